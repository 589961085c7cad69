/*
 * Checks the rules that a configuration document must pass before the game uses it. Each test
 * edits the valid fixture document, runs the validator and compares the resulting lines, made of
 * path and message, with the exact expected text. Errors and warnings are compared apart from each
 * other, and their order counts. Single-error rules sit in one table that drives a parameterised
 * test; warnings have a similar table near the end, and the tests between them cover combinations,
 * optional keys and number texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "config/AdverstingTable.h"
#include "config/ConfigFixture.h"
#include "config/ConfigValidator.h"

namespace harbour {
namespace {

using json = nlohmann::json;
using ::testing::IsEmpty;

// Keeps the issues of one severity in the order the validator gave them, so that callers can check
// the order with ElementsAre.
std::vector<std::string> Lines(const std::vector<ConfigIssue>& issues, ConfigIssue::Severity severity) {
    std::vector<std::string> lines;
    for (const ConfigIssue& issue : issues) {
        if (issue.severity == severity) lines.push_back(issue.ToString());
    }
    return lines;
}

// Leaves warnings out, so a rule case may also cause a warning without failing. Tests that must
// rule out warnings call Validate directly.
std::vector<std::string> Errors(const json& root) {
    return Lines(ConfigValidator::Validate(root), ConfigIssue::Severity::Error);
}

// This helper and the three below return references into root, so an assignment through them edits
// the document. The non-const operator[] adds a null value for a key that is absent, so calling a
// helper after erasing its record would put the key back.
json& Misc(json& root) {
    return root["ShopConfig"]["MiscShop"];
}
json& Wharf(json& root) {
    return root["ShopConfig"]["TouristWharf"];
}
json& Vans(json& root) {
    return root["TakeOutCoat"]["VANS"];
}
// In the fixture this is a talk step without fingerPos, which the tutorial cases rely on when they
// change its type.
json& FirstStep(json& root) {
    return root["NewPlayerTeach"]["FirstSell"][0];
}

// The other tests expect exact lists of issues and so depend on the fixture having none, not even
// a warning. When many tests here fail together, look at this one first.
TEST(ConfigValidatorTest, FixtureIsValid) {
    EXPECT_THAT(ConfigValidator::Validate(test::ValidConfigJson()), IsEmpty());
}

// One row of the rule table: an edit that breaks a valid document in one way, and the line it must
// produce.
struct RuleCase {
    // Becomes part of the test's name, so it must be unique in the table and consist of letters,
    // digits or underscores only.
    const char* name;
    std::function<void(json&)> change;
    const char* error;  // the one error expected, path and message
};

// Has no state of its own; it only carries the table row to the test body.
class ConfigRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ConfigRuleTest, ReportsTheOneErrorByPath) {
    json root = test::ValidConfigJson();
    // The edit works on a document built for this row alone, so rows cannot affect each other.
    // ElementsAre with a single entry also fails when the broken rule sets off a second error.
    GetParam().change(root);
    EXPECT_THAT(Errors(root), ::testing::ElementsAre(GetParam().error));
}

// Expected texts are compared whole, so a change of wording in the validator has to be made here
// as well. Where a limit is tested, the value is often just past it: 10001 digits against the
// 10000 allowed.
const RuleCase kRuleCases[] = {
    // presence and JSON types
    {"RootNotObject", [](json& r) { r = json::array(); },
     "expected a JSON object at the top, found an array"},
    {"MissingRoot", [](json& r) { r.erase("Adversting"); }, "Adversting: missing"},
    {"MissingShop", [](json& r) { r["ShopConfig"].erase("Windmill"); }, "ShopConfig.Windmill: missing"},
    {"ShopNotObject", [](json& r) { r["ShopConfig"]["Farm"] = 3; },
     "ShopConfig.Farm: expected an object, found 3"},
    {"MissingShopKey", [](json& r) { Misc(r).erase("max_queue"); }, "ShopConfig.MiscShop.max_queue: missing"},
    {"IntAsText", [](json& r) { Misc(r)["max_level"] = "5"; },
     "ShopConfig.MiscShop.max_level: expected an integer, found \"5\""},
    {"IntWithFraction", [](json& r) { Misc(r)["max_level"] = 1.5; },
     "ShopConfig.MiscShop.max_level: expected an integer, found 1.5"},
    {"IntOutOfRange", [](json& r) { Misc(r)["max_queue"] = 3000000000LL; },
     "ShopConfig.MiscShop.max_queue: 3000000000 is out of the 32-bit integer range"},
    {"FloatOutOfRange", [](json& r) { Misc(r)["grow_cost"] = 1e39; },
     "ShopConfig.MiscShop.grow_cost: 1e+39 is out of the single-precision range"},
    {"BoolAsNumber", [](json& r) { Misc(r)["initial"] = 1; },
     "ShopConfig.MiscShop.initial: expected true or false, found 1"},
    {"ArrayElementType", [](json& r) { Misc(r)["bonus_parameter"][1] = "2"; },
     "ShopConfig.MiscShop.bonus_parameter[1]: expected a number, found \"2\""},
    {"UnreadKeyStillTyped", [](json& r) { Misc(r)["DESCRIPTION"] = "text"; },
     "ShopConfig.MiscShop.DESCRIPTION: expected an array, found \"text\""},
    {"DecimalMangled", [](json& r) { Misc(r)["employee_price"][2] = "1.2.3"; },
     "ShopConfig.MiscShop.employee_price[2]: \"1.2.3\" is not a decimal number"},
    {"DecimalAsNumber", [](json& r) { Misc(r)["salary_price"][1] = 50; },
     "ShopConfig.MiscShop.salary_price[1]: expected a decimal number as text, found 50"},
    {"InitialGold", [](json& r) { r["Initial_gold"] = "lots"; },
     "Initial_gold: \"lots\" is not a decimal number"},
    {"DecimalPastTheSave", [](json& r) { r["Initial_gold"] = std::string(10'001, '7'); },
     "Initial_gold: has 10001 digits; a save holds at most 10000"},
    {"NegativeMaxLevel", [](json& r) { Misc(r)["max_level"] = -1; },
     "ShopConfig.MiscShop.max_level: must not be negative, found -1"},
    {"MaxLevelPastTheLimit", [](json& r) { Wharf(r)["max_level"] = 2000000; },
     "ShopConfig.TouristWharf.max_level: 2000000 is above the supported 100000"},
    {"LongHiringTable",
     [](json& r) {
         // The list is emptied first and then filled with 10001 valid prices, one more than the
         // limit, so its length is the only thing wrong with it.
         Misc(r)["employee_price"] = json::array();
         for (int i = 0; i < 10001; ++i) Misc(r)["employee_price"].push_back("1");
     },
     "ShopConfig.MiscShop.employee_price: has 10001 entries, more than the supported 10000"},
    {"RequirementCycle",
     [](json& r) {
         // The two shops require each other. The loop is reported once, at MiscShop, and not a
         // second time at Farm.
         Misc(r)["requirement"] = "Farm";
         r["ShopConfig"]["Farm"]["requirement"] = "MiscShop";
     },
     "ShopConfig.MiscShop.requirement: requirements form a cycle (MiscShop -> Farm -> MiscShop), so none of "
     "these can be built"},
    {"RequiresItself", [](json& r) { Misc(r)["requirement"] = "MiscShop"; },
     "ShopConfig.MiscShop.requirement: requirements form a cycle (MiscShop -> MiscShop), so none of these "
     "can "
     "be built"},
    {"NegativeOfferInterval", [](json& r) { r["Adversting"]["QuickService"]["MinTimeInternal"] = -5; },
     "Adversting.QuickService.MinTimeInternal: must not be negative, found -5"},
    {"NegativeTakeOutStart", [](json& r) { Vans(r)["start_time"] = -1; },
     "TakeOutCoat.VANS.start_time: must not be negative, found -1"},
    // shop rules
    {"EmptyStages", [](json& r) { Misc(r)["bonus_level"] = json::array(); },
     "ShopConfig.MiscShop.bonus_level: must not be empty"},
    {"StagesNotAscending",
     [](json& r) {
         // Equal neighbours are refused too: the second 5 is not above the first, and the error
         // points at index 2, the later of the two.
         Misc(r)["bonus_level"] = {1, 5, 5};
     },
     "ShopConfig.MiscShop.bonus_level[2]: must be above the entry before it (5), found 5"},
    {"ShortBonus",
     [](json& r) {
         // The fixture has three bonus levels, so the third one would be left without a parameter.
         Misc(r)["bonus_parameter"] = {1, 2};
     },
     "ShopConfig.MiscShop.bonus_parameter: has 2 entries, fewer than the 3 of bonus_level"},
    {"ShortSalaryBonus", [](json& r) { Misc(r)["salary_bonus"] = {0}; },
     "ShopConfig.MiscShop.salary_bonus: has 1 entry, fewer than the 3 of salary_price"},
    {"EmptyHiring", [](json& r) { Misc(r)["employee_price"] = json::array(); },
     "ShopConfig.MiscShop.employee_price: must not be empty"},
    {"EmptyGoods", [](json& r) { Misc(r)["CurrentGoodName"] = json::array(); },
     "ShopConfig.MiscShop.CurrentGoodName: must not be empty"},
    {"HalfPair", [](json& r) { Misc(r)["employ"] = {"Hire"}; },
     "ShopConfig.MiscShop.employ: needs two texts, found 1"},
    {"ZeroServiceTime", [](json& r) { Misc(r)["start_speed"] = 0; },
     "ShopConfig.MiscShop.start_speed: must be above 0, found 0"},
    {"NegativeBuildCost", [](json& r) { Misc(r)["build_cost"] = -1; },
     "ShopConfig.MiscShop.build_cost: must not be negative, found -1"},
    {"NegativeSalary", [](json& r) { Misc(r)["salary_price"][1] = "-5"; },
     "ShopConfig.MiscShop.salary_price[1]: must not be negative, found \"-5\""},
    // the wharf reads fewer keys and only salary_price[0] of its salary list
    {"WharfNeedsBerthFactor", [](json& r) { Wharf(r)["salary_price"] = json::array(); },
     "ShopConfig.TouristWharf.salary_price: must not be empty"},
    {"WharfPair", [](json& r) { Wharf(r)["upgrade"] = {"Advertise"}; },
     "ShopConfig.TouristWharf.upgrade: needs two texts, found 1"},
    {"WharfMissingLevel", [](json& r) { Wharf(r).erase("initial_leve"); },
     "ShopConfig.TouristWharf.initial_leve: missing"},
    // payout tables
    {"MissingVip1", [](json& r) { r["TakeOutCoat"].erase("VIP_1"); }, "TakeOutCoat.VIP_1: missing"},
    {"VansMissingKey", [](json& r) { Vans(r).erase("start_time"); }, "TakeOutCoat.VANS.start_time: missing"},
    {"VipNeedsDiamonds", [](json& r) { r["TakeOutCoat"]["VIP_1"].erase("gemstone"); },
     "TakeOutCoat.VIP_1.gemstone: missing"},
    {"NoChances", [](json& r) { Vans(r)["probabilities"] = json::array(); },
     "TakeOutCoat.VANS.probabilities: must not be empty"},
    {"NegativeChance",
     [](json& r) {
         // The two chances still add up to 100, so a check of the sum alone would let them pass;
         // the entries have to be checked one by one.
         Vans(r)["probabilities"] = {110, -10};
     },
     "TakeOutCoat.VANS.probabilities[1]: must not be negative, found -10"},
    {"RangeShorterThanTypes",
     [](json& r) {
         // The fixture's chances 60, 30 and 10 make types 0, 1 and 2 possible. Type 2 needs an
         // entry at index 2, and this list ends at index 1.
         Vans(r)["min_amount"] = {100, 300};
     },
     "TakeOutCoat.VANS.min_amount: has 2 entries, but probabilities can draw type 2"},
    {"RangeUpsideDown", [](json& r) { Vans(r)["max_wait_time"][1] = 80; },
     "TakeOutCoat.VANS.max_wait_time[1]: 80 is below min_wait_time[1] (90)"},
    // offers
    {"MissingOffer", [](json& r) { r["Adversting"].erase("DoubleOutline"); },
     "Adversting.DoubleOutline: missing"},
    {"OfferMissingReadKey", [](json& r) { r["Adversting"]["DoubleOnline"].erase("VideoStage"); },
     "Adversting.DoubleOnline.VideoStage: missing"},
    {"OfferBoundsUpsideDown", [](json& r) { r["Adversting"]["MoreShopper"]["Max"] = 2; },
     "Adversting.MoreShopper.Max: 2 is below Min (3)"},
    {"MoreShoppersThanTheTownHolds", [](json& r) { r["Adversting"]["MoreShopper"]["Max"] = 100000000; },
     "Adversting.MoreShopper.Max: 100000000 is above the supported 1000"},
    // tasks
    {"TaskNotArray", [](json& r) { r["Task"] = json::object(); }, "Task: expected an array, found an object"},
    {"TaskType", [](json& r) { r["Task"][0]["type"] = 7; }, "Task[0].type: 7 is not a task type (0 to 6)"},
    {"TaskTarget", [](json& r) { r["Task"][0]["targetValue"] = "--5"; },
     "Task[0].targetValue: \"--5\" is not a decimal number"},
    // a coin reward is a 32-bit whole number or decimal text; diamonds only the number
    {"CoinRewardText", [](json& r) { r["Task"][0]["rewardValue"] = "1.2.3"; },
     "Task[0].rewardValue: \"1.2.3\" is not a decimal number"},
    {"CoinRewardBeyond32Bits", [](json& r) { r["Task"][0]["rewardValue"] = 3000000000; },
     "Task[0].rewardValue: 3000000000 is not a whole number up to 2147483647; write a larger or fractional "
     "coin "
     "reward as decimal text (\"3000000000\")"},
    {"CoinRewardFraction", [](json& r) { r["Task"][0]["rewardValue"] = 2.5; },
     "Task[0].rewardValue: 2.5 is not a whole number up to 2147483647; write a larger or fractional coin "
     "reward as decimal text (\"2.5\")"},
    {"DiamondRewardText",
     [](json& r) {
         // The fixture's reward type 0 is coins, for which "18" would be fine as text. Type 1 pays
         // diamonds and takes a number only, so both fields have to change.
         r["Task"][0]["rewardType"] = 1;
         r["Task"][0]["rewardValue"] = "18";
     },
     "Task[0].rewardValue: a diamond reward is a whole number up to 2147483647, found \"18\""},
    {"DiamondRewardBeyond32Bits",
     [](json& r) {
         // Reward type 2 follows the same diamond rule as type 1. For coins the same number would
         // get a different message, one that suggests decimal text.
         r["Task"][0]["rewardType"] = 2;
         r["Task"][0]["rewardValue"] = 3000000000;
     },
     "Task[0].rewardValue: a diamond reward is a whole number up to 2147483647, found 3000000000"},
    // tutorial
    {"MissingChapter", [](json& r) { r["NewPlayerTeach"].erase("ToSecondCity"); },
     "NewPlayerTeach.ToSecondCity: missing"},
    {"EmptyChapter", [](json& r) { r["NewPlayerTeach"]["UpdateShop"] = json::array(); },
     "NewPlayerTeach.UpdateShop: must not be empty"},
    {"StepType", [](json& r) { FirstStep(r)["type"] = "walk"; },
     "NewPlayerTeach.FirstSell[0].type: \"walk\" is not a step type (talk, FollowFirstBoat, "
     "FollowFirstShopper, "
     "WorldFingger, UIFingger, MoveToPoint)"},
    {"TalkWithoutFace", [](json& r) { FirstStep(r).erase("face"); },
     "NewPlayerTeach.FirstSell[0].face: missing"},
    {"WorldFingerShort",
     [](json& r) {
         // The type alone decides how many values fingerPos needs: three here, but one for the
         // UIFingger cases below.
         FirstStep(r)["type"] = "WorldFingger";
         FirstStep(r)["fingerPos"] = {1, 2};
     },
     "NewPlayerTeach.FirstSell[0].fingerPos: a \"WorldFingger\" step needs 3 values, found 2"},
    {"MoveWithoutPosition", [](json& r) { FirstStep(r)["type"] = "MoveToPoint"; },
     "NewPlayerTeach.FirstSell[0].fingerPos: missing"},
    {"UiFingerEmpty",
     [](json& r) {
         // An empty list is reported by its length, in contrast to the missing key of the case
         // above.
         FirstStep(r)["type"] = "UIFingger";
         FirstStep(r)["fingerPos"] = json::array();
     },
     "NewPlayerTeach.FirstSell[0].fingerPos: a \"UIFingger\" step needs 1 value, found 0"},
    {"UiFingerNegative",
     [](json& r) {
         // One value is enough for this type, so the length passes and the error names the entry
         // itself, fingerPos[0].
         FirstStep(r)["type"] = "UIFingger";
         FirstStep(r)["fingerPos"] = {-1};
     },
     "NewPlayerTeach.FirstSell[0].fingerPos[0]: must not be negative, found -1"},
};

// The generator names each test after its row, so a failure shows the rule and not just a number.
INSTANTIATE_TEST_SUITE_P(Rules, ConfigRuleTest, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Breaks several records at once to show that the validator does not stop at the first error and
// that the order of its report is stable.
TEST(ConfigValidatorTest, ReportsEveryProblemInDocumentOrder) {
    json root = test::ValidConfigJson();
    root["Initial_gold"] = "lots";
    Misc(root)["employee_price"][0] = "1.2.3";
    // Two prices against the fixture's three salary bonuses cause no length error, since only too
    // few bonuses are refused. That leaves "-" as the one fault in this list.
    Misc(root)["salary_price"] = {"1", "-"};
    // A boolean is neither of the two forms a coin reward may take, so the message names both.
    root["Task"][0]["rewardValue"] = true;
    EXPECT_THAT(Errors(root),
                ::testing::ElementsAre(
                    "Initial_gold: \"lots\" is not a decimal number",
                    "ShopConfig.MiscShop.employee_price[0]: \"1.2.3\" is not a decimal number",
                    "ShopConfig.MiscShop.salary_price[1]: \"-\" is not a decimal number",
                    "Task[0].rewardValue: expected a whole number or a decimal number as text, found true"));
}

TEST(ConfigValidatorTest, KeysNobodyReadsMayBeLeftOut) {
    json root = test::ValidConfigJson();
    // The wharf can do without all of these. It still needs others, such as initial_leve, whose
    // absence is an error in the rule table.
    for (const char* key :
         {"bonus_level", "bonus_parameter", "salary_bonus", "CurrentGoodName", "Construction", "employ",
          "start_speed", "build_cost", "requirement", "initial"}) {
        Wharf(root).erase(key);
    }
    // What an offer must have depends on which offer it is: QuickService can do without these
    // keys, while DoubleOnline without VideoStage is an error.
    for (const char* key : {"ProfitMutifly", "Min", "Max", "VideoStage", "DiamondReward"}) {
        root["Adversting"]["QuickService"].erase(key);
    }
    // VANS may go without gemstone; the VIP records may not.
    Vans(root).erase("gemstone");
    root["Task"][0].erase("id");
    root["Task"][0].erase("targetShop");
    root["Task"][0]["type"] = 5;  // holding coins names no building
    // Unlike a talk step, this type reads neither text nor face, so both can go.
    FirstStep(root)["type"] = "FollowFirstBoat";
    FirstStep(root).erase("talk");
    FirstStep(root).erase("face");
    // Checks the whole list of issues, so leaving out an unread key must not cause a warning
    // either.
    EXPECT_THAT(ConfigValidator::Validate(root), IsEmpty());
}

// Each offer is required by name, and so is every key it reads; the lists are the records' own.
TEST(ConfigValidatorTest, EachOfferAndEachKeyItReadsIsRequiredByName) {
    // Walks the table of offer records instead of a list of its own, so an offer or key added to
    // that table is tested without a change here.
    for (const AdverstRecord& record : kAdverstingTableRecords) {
        const std::string path = "Adversting." + std::string(record.name);
        json root = test::ValidConfigJson();
        root["Adversting"].erase(std::string(record.name));
        // A missing record gives one error for the record, not one more for each key inside it.
        EXPECT_THAT(Errors(root), ::testing::ElementsAre(path + ": missing"));
        for (std::string_view key : record.reads) {
            // Starts again from a valid document for each key; erasing from a shared one would
            // pile up the errors.
            json lacking = test::ValidConfigJson();
            lacking["Adversting"][std::string(record.name)].erase(std::string(key));
            EXPECT_THAT(Errors(lacking), ::testing::ElementsAre(path + "." + std::string(key) + ": missing"));
        }
    }
}

TEST(ConfigValidatorTest, OptionalVipRecordIsCheckedWhenPresent) {
    json root = test::ValidConfigJson();
    // The fixture leaves VIP_3 out without any error. Once it is there, it has to meet the same
    // demands as VIP_1, diamonds included.
    root["TakeOutCoat"]["VIP_3"] = Vans(root);
    root["TakeOutCoat"]["VIP_3"].erase("gemstone");
    // The copied min_amount starts at 100, so a maximum of 50 turns the first range upside down.
    // Both faults in the record must be reported, the missing key first.
    root["TakeOutCoat"]["VIP_3"]["max_amount"][0] = 50;
    EXPECT_THAT(Errors(root),
                ::testing::ElementsAre("TakeOutCoat.VIP_3.gemstone: missing",
                                       "TakeOutCoat.VIP_3.max_amount[0]: 50 is below min_amount[0] (100)"));
}

TEST(ConfigValidatorTest, PayoutArraysNeedOnlyTheTypesThatCanBeDrawn) {
    json root = test::ValidConfigJson();
    // Cuts all four lists to one entry, enough for type 0 alone. With 100 in each of them no
    // maximum falls below its minimum.
    for (const char* key : {"min_amount", "max_amount", "min_wait_time", "max_wait_time"})
        Vans(root)[key] = {100};
    Vans(root)["probabilities"] = {100, 50};  // the draw stays below 100: type 1 never comes
    EXPECT_THAT(Errors(root), IsEmpty());
    // Now the first chance is 0 and the draw always lands on type 1, for which the lists have no
    // entry at index 1.
    Vans(root)["probabilities"] = {0, 100};
    // Contains rather than ElementsAre, because all four lists are too short now and this checks
    // the line for just one of them.
    EXPECT_THAT(Errors(root),
                ::testing::Contains("TakeOutCoat.VANS.max_amount: has 1 entry, but probabilities can "
                                    "draw type 1"));
}

TEST(ConfigValidatorTest, BuildingNamesThatNameNoBuildingAreWarnings) {
    json root = test::ValidConfigJson();
    Misc(root)["requirement"] = "Bakery";
    // A valid name next to the bad one, which must bring no warning. It makes no loop either, as
    // MiscShop requires Bakery and not Farm.
    root["ShopConfig"]["Farm"]["requirement"] = "MiscShop";
    root["Task"][0]["targetShop"] = "Nowhere";
    root["Task"].push_back(root["Task"][0]);
    // Type 4 needs a building. With targetShop erased the name counts as empty, and the warning
    // shows it as "".
    root["Task"][1]["type"] = 4;
    root["Task"][1].erase("targetShop");
    // Copied from the first task and so also aimed at "Nowhere", but its type does not use the
    // name, and no warning follows.
    root["Task"].push_back(root["Task"][0]);
    root["Task"][2]["type"] = 3;  // collecting take-out boats names no building
    // The copies all had id 1, and a repeated id brings a warning of its own that would upset the
    // exact list below.
    root["Task"][1]["id"] = 2;
    root["Task"][2]["id"] = 3;
    const std::vector<ConfigIssue> issues = ConfigValidator::Validate(root);
    EXPECT_THAT(Lines(issues, ConfigIssue::Severity::Error), IsEmpty());
    EXPECT_THAT(
        Lines(issues, ConfigIssue::Severity::Warning),
        ::testing::ElementsAre(
            "ShopConfig.MiscShop.requirement: \"Bakery\" names no building, so the shop has no requirement",
            "Task[0].targetShop: \"Nowhere\" names no building, so the task cannot be completed",
            "Task[1].targetShop: \"\" names no building, so the task cannot be completed"));
}

TEST(ConfigValidatorTest, DecimalTextsAreReadAsTheNumberTypeReadsThem) {
    using Reading = ConfigValidator::DecimalReading;
    // AsWritten means the text is taken as it stands, with separators allowed between digits:
    // "1,000". Dropping means a number still comes out once unfit characters are left out, as
    // "1e5" becomes 15. Invalid means no number can be made of it, as with two points or a minus
    // in the wrong place.
    const std::pair<const char*, Reading> cases[] = {
        {"0", Reading::AsWritten},       {"007", Reading::AsWritten},
        {"12.50", Reading::AsWritten},   {"-3.25", Reading::AsWritten},
        {".5", Reading::AsWritten},      {"5.", Reading::AsWritten},
        {"1,000", Reading::AsWritten},   {"1 000 000", Reading::AsWritten},
        {"1_000.5", Reading::AsWritten}, {"123456789012345678901234567890", Reading::AsWritten},
        {"1e5", Reading::Dropping},      {"12a", Reading::Dropping},
        {"+1", Reading::Dropping},       {" 1", Reading::Dropping},
        {"1,", Reading::Dropping},       {"", Reading::Dropping},
        {"-", Reading::Invalid},         {".", Reading::Invalid},
        {"-.", Reading::Invalid},        {"lots", Reading::Invalid},
        {"1.2.3", Reading::Invalid},     {"--1", Reading::Invalid},
        {"1-", Reading::Invalid},
    };
    // Prints the text on a mismatch, since the row could not be told from the reading alone.
    for (const auto& [text, reading] : cases) EXPECT_EQ(ConfigValidator::ReadDecimal(text), reading) << text;

    // Runs the same readings through a whole document: "1,000" must pass in silence, while "1e5"
    // is accepted with a warning that gives the value really used.
    json root = test::ValidConfigJson();
    root["Initial_gold"] = "1,000";
    root["Task"][0]["targetValue"] = "1e5";
    // A complete and valid shop record, so the unknown name is the only thing to report.
    root["ShopConfig"]["Bakery"] = Misc(root);
    const std::vector<ConfigIssue> issues = ConfigValidator::Validate(root);
    EXPECT_THAT(Lines(issues, ConfigIssue::Severity::Error), IsEmpty());
    EXPECT_THAT(Lines(issues, ConfigIssue::Severity::Warning),
                ::testing::ElementsAre("ShopConfig.Bakery: is not a building; it is ignored",
                                       "Task[0].targetValue: \"1e5\" is read as 15"));
}

// Configurations the game can play but probably not as meant: each one warning at its place.
TEST(ConfigValidatorTest, WhatTheGameWouldReadOtherwiseThanMeantIsAWarning) {
    // One row per warning: what labels the row in failure output, edit makes the change, and
    // warning is the full line expected.
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* warning;
    };
    // A near miss such as "max_leve", or a difference in case alone such as "task", brings a
    // suggestion. A key that resembles no other, such as "colour", is reported without one.
    const Case cases[] = {
        {"misspelt key", [](json& d) { Misc(d)["max_leve"] = 20; },
         "ShopConfig.MiscShop.max_leve: is not a key the game reads; it is ignored (did you mean "
         "\"max_level\"?)"},
        {"key in the wrong case", [](json& d) { d["task"] = json::array(); },
         "task: is not a key the game reads; it is ignored (did you mean \"Task\"?)"},
        {"key of a step", [](json& d) { FirstStep(d)["disapearEvent"] = "Click"; },
         "NewPlayerTeach.FirstSell[0].disapearEvent: is not a key the game reads; it is ignored (did you "
         "mean "
         "\"disappearEvent\"?)"},
        {"key like no other", [](json& d) { Vans(d)["colour"] = "red"; },
         "TakeOutCoat.VANS.colour: is not a key the game reads; it is ignored"},
        {"offer record misspelt", [](json& d) { d["Adversting"]["QuickServices"] = json::object(); },
         "Adversting.QuickServices: is not a key the game reads; it is ignored (did you mean "
         "\"QuickService\"?)"},
        {"chapter misspelt", [](json& d) { d["NewPlayerTeach"]["firstSell"] = json::array(); },
         "NewPlayerTeach.firstSell: is not a key the game reads; it is ignored (did you mean "
         "\"FirstSell\"?)"},
        {"building misspelt", [](json& d) { d["ShopConfig"]["Windmil"] = json::object(); },
         "ShopConfig.Windmil: is not a building; it is ignored (did you mean \"Windmill\"?)"},
        {"two tasks of one id", [](json& d) { d["Task"].push_back(d["Task"][0]); },
         "Task[1].id: 1 is also the id of Task[0]; the chain goes by order, not by id"},
        {"fewer goods than stages", [](json& d) { Misc(d)["CurrentGoodName"] = {"Tea"}; },
         "ShopConfig.MiscShop.CurrentGoodName: has 1 entry, fewer than the 3 of bonus_level, so the later "
         "stages "
         "sell the last goods under its name"},
        {"fewer chances than payout kinds",
         [](json& d) {
             // Type 0 takes the whole draw, so the three-entry lists are long enough and nothing
             // is an error. The reverse, a list too short for a type that can be drawn, is an
             // error in the rule table.
             Vans(d)["probabilities"] = {100, 0};
         },
         "TakeOutCoat.VANS.probabilities: has 2 entries, fewer than the 3 of min_amount, so the kinds past "
         "it are "
         "never drawn"},
        {"a finger with a world position",
         [](json& d) {
             // Three values are what a WorldFingger step takes. This type uses the first and
             // ignores the other two, so the step still works and gets a warning, whereas too few
             // values would be an error.
             FirstStep(d) = {{"type", "UIFingger"},
                             {"fingerPos", {1, 0, 2}},
                             {"Event", "Auto"},
                             {"isStopGame", false},
                             {"disappearEvent", "Click"}};
         },
         "NewPlayerTeach.FirstSell[0].fingerPos: a \"UIFingger\" step reads 1 value, found 3; the rest are "
         "ignored"},
    };
    for (const Case& c : cases) {
        // Adds the row's label to any failure in this round, as all rows share one test.
        SCOPED_TRACE(c.what);
        json root = test::ValidConfigJson();
        c.edit(root);
        const std::vector<ConfigIssue> issues = ConfigValidator::Validate(root);
        // Both checks are needed: the edit must leave the document usable, and it must bring
        // exactly the one warning.
        EXPECT_THAT(Lines(issues, ConfigIssue::Severity::Error), IsEmpty());
        EXPECT_THAT(Lines(issues, ConfigIssue::Severity::Warning), ::testing::ElementsAre(c.warning));
    }
}

}  // namespace
}  // namespace harbour
