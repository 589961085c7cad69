/*
 * Builds the JSON document that the configuration tests start from. It makes one shop, one payout
 * table, one offer and one tutorial step, copies each under the names that need it, and joins the
 * copies under the root keys. Each call returns a new document, so a test can change its own
 * freely, but the values here have to agree with each other.
 */
#include "config/ConfigFixture.h"

#include "config/ShopType.h"

namespace harbour::test {

nlohmann::json ValidConfigJson() {
    // Hiring and salary prices are decimal text, while the plain costs are numbers. Lists that
    // belong together have equal lengths: three bonus levels with three bonus parameters and three
    // goods, three salary prices with three salary bonuses.
    const nlohmann::json shop = {
        {"id", "Misc"},
        {"requirement", ""},
        {"build_cost", 500.0},
        {"base_cost", 100.0},
        {"grow_cost", 0.5},
        {"grow_production", 0.5},
        {"start_speed", 6},
        {"start_sell_price", 10},
        {"max_level", 100},
        {"max_queue", 5},
        {"bonus_level", {1, 5, 10}},
        {"bonus_parameter", {1, 2, 3}},
        {"employee_price", {"0", "100", "200"}},
        {"salary_price", {"0.5", "50", "100"}},
        {"salary_bonus", {0, 0.05, 0.1}},
        {"Construction", {"Build it", "Needs another shop"}},
        {"CurrentGoodName", {"Tea", "Cake", "Pie"}},
        {"extension", {"Level up", "Top level"}},
        {"employ", {"Hire", "Fully staffed"}},
        {"upgrade", {"Raise salary", "Top salary"}},
        {"initial", false},
        {"initial_leve", 1},
        {"salary_leve", 1},
        {"initialemployee_quantity", 1},
    };
    nlohmann::json shops = nlohmann::json::object();
    // The names come from the table of building names, so a building added there gets its record
    // here too.
    for (std::string_view name : kShopTypeNames) shops[std::string(name)] = shop;

    // The chances add up to 100 and can draw types 0 to 2, so each range list needs three entries,
    // with each maximum at or above its minimum: type 1 has amounts from 300 to 600.
    const nlohmann::json takeOut = {
        {"probabilities", {60, 30, 10}},
        {"min_amount", {100, 300, 1000}},
        {"max_amount", {200, 600, 2000}},
        {"min_wait_time", {60, 90, 120}},
        {"max_wait_time", {120, 180, 240}},
        {"start_time", 30},
        {"gemstone", 5},
    };
    const nlohmann::json offer = {
        {"ProfitMutifly", 2},     {"FirstTime", 60}, {"MinTimeInternal", 90},
        {"MaxTimeInternal", 120}, {"Min", 3},        {"Max", 6},
        {"ContinueTime", 120},    {"VideoStage", 6}, {"DiamondReward", 10},
    };
    // A talk step needs a text and a face but no fingerPos; tests that change the type have to add
    // that themselves.
    const nlohmann::json step = {{"type", "talk"},  {"talk", "Welcome"},  {"face", 0},
                                 {"Event", "Auto"}, {"isStopGame", true}, {"disappearEvent", "Click"}};
    nlohmann::json teach = nlohmann::json::object();
    for (const char* chapter :
         {"FirstSell", "UpdateShop", "UpdateWharf", "GainTakeOutBoat", "BuildSecondShop", "ToSecondCity"}) {
        // An array of one step (a braced {step} is a copy of the step under clang).
        teach[chapter] = nlohmann::json::array({step});
    }
    return {
        {"Initial_gold", "1000"},
        {"ShopConfig", shops},
        {"TakeOutCoat", {{"VANS", takeOut}, {"VIP_1", takeOut}}},
        {"Adversting",
         {{"QuickService", offer},
          {"MoreShopper", offer},
          {"DoubleOnline", offer},
          {"DoubleOutline", offer}}},
        {"Task",
         {{{"id", 1},
           {"title", "Grow"},
           {"type", 0},
           {"targetShop", "MiscShop"},
           {"targetValue", "5"},
           {"taskDescribe", "Raise the shop"},
           {"rewardType", 0},
           {"rewardValue", 100}}}},
        {"NewPlayerTeach", teach},
    };
}

}  // namespace harbour::test
