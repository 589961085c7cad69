/*
 * Maps each JSON key of the flat records to the member it fills, as compile-time tables that hold
 * no configuration values themselves. ConfigReader walks a table, finds each key in the JSON
 * object and lets the type of the member pointer choose the conversion, so a new key needs a
 * member in the record and a row here. A key that is absent leaves the member at its default. The
 * key texts are part of the file format, odd spellings included: change one and existing files no
 * longer fill that member, with no complaint from the reader.
 */
#pragma once

#include <array>
#include <string_view>

#include "config/AdverstItem.h"
#include "config/ConfigField.h"
#include "config/ProccessConfig.h"
#include "config/Shop.h"
#include "config/TakeOutCoatConfig.h"
#include "config/TaskConfig.h"

namespace harbour {

// The keys of the configuration's flat records, shared by the validator and the reader. Which
// keys must be present is the validator's business.
struct ConfigSchema {
    // The count is written out by hand: a row too many does not compile, while a count too large
    // leaves an entry with an empty key and a null member pointer. The rows marked true must hold
    // decimal numbers as text; the reader copies them without looking at the flag.
    static constexpr std::array<ConfigField<Shop>, 33> kShop = {{
        {"id", &Shop::id},
        {"requirement", &Shop::requirement},
        {"build_cost", &Shop::build_cost},
        {"base_cost", &Shop::base_cost},
        {"grow_cost", &Shop::grow_cost},
        {"grow_production", &Shop::grow_production},
        {"start_speed", &Shop::start_speed},
        {"start_sell_price", &Shop::start_sell_price},
        {"id_zone", &Shop::id_zone},
        {"max_level", &Shop::max_level},
        {"max_queue", &Shop::max_queue},
        {"is_shop", &Shop::is_shop},
        {"is_checkout", &Shop::is_checkout},
        {"bonus_level", &Shop::bonus_level},
        {"bonus_type", &Shop::bonus_type},
        {"bonus_parameter", &Shop::bonus_parameter},
        {"employee_price", &Shop::employee_price, true},
        {"visual_level", &Shop::visual_level},
        {"visual_prefab", &Shop::visual_prefab},
        {"controller", &Shop::controller},
        {"salary_price", &Shop::salary_price, true},
        {"salary_bonus", &Shop::salary_bonus},
        {"bonus_stellar", &Shop::bonus_stellar},
        {"Construction", &Shop::Construction},
        {"CurrentGoodName", &Shop::CurrentGoodName},
        {"DESCRIPTION", &Shop::DESCRIPTION},
        {"extension", &Shop::extension},
        {"employ", &Shop::employ},
        {"upgrade", &Shop::upgrade},
        {"initial", &Shop::initial},
        {"initial_leve", &Shop::initial_leve},
        {"salary_leve", &Shop::salary_leve},
        {"initialemployee_quantity", &Shop::initialemployee_quantity},
    }};

    // Used for each take-out record that the text contains; a record left out altogether keeps its
    // defaults.
    static constexpr std::array<ConfigField<TakeOutCoatConfig>, 9> kTakeOutCoat = {{
        {"id", &TakeOutCoatConfig::id},
        {"cash_probability", &TakeOutCoatConfig::cash_probability},
        {"probabilities", &TakeOutCoatConfig::probabilities},
        {"min_amount", &TakeOutCoatConfig::min_amount},
        {"max_amount", &TakeOutCoatConfig::max_amount},
        {"min_wait_time", &TakeOutCoatConfig::min_wait_time},
        {"max_wait_time", &TakeOutCoatConfig::max_wait_time},
        {"start_time", &TakeOutCoatConfig::start_time},
        {"gemstone", &TakeOutCoatConfig::gemstone},
    }};

    // All offers share this table, though each uses only some of the keys. An offer without
    // outLineDiamondCost and CoinReward ends up with 30 and 0, the defaults of AdverstItem.
    static constexpr std::array<ConfigField<AdverstItem>, 12> kAdverstItem = {{
        {"ProfitMutifly", &AdverstItem::ProfitMutifly},
        {"FirstTime", &AdverstItem::FirstTime},
        {"MinTimeInternal", &AdverstItem::MinTimeInternal},
        {"MaxTimeInternal", &AdverstItem::MaxTimeInternal},
        {"Min", &AdverstItem::Min},
        {"Max", &AdverstItem::Max},
        {"ContinueTime", &AdverstItem::ContinueTime},
        {"VideoStage", &AdverstItem::VideoStage},
        {"DiamondReward", &AdverstItem::DiamondReward},
        {"CoinReward", &AdverstItem::CoinReward},
        {"outLineDiamondCost", &AdverstItem::outLineDiamondCost},
        {"outLineDiamondMutif", &AdverstItem::outLineDiamondMutif},
    }};

    // Applied to a fresh record per element of the Task array, so nothing carries over from one
    // task to the next. Keys listed in kUnread, such as targetMap, keep their row and are still
    // copied when present.
    static constexpr std::array<ConfigField<TaskConfig>, 9> kTask = {{
        {"id", &TaskConfig::id},
        {"title", &TaskConfig::title},
        {"type", &TaskConfig::type},
        {"targetMap", &TaskConfig::targetMap},
        {"targetShop", &TaskConfig::targetShop},
        {"targetValue", &TaskConfig::targetValue, true},
        {"taskDescribe", &TaskConfig::taskDescribe},
        {"rewardType", &TaskConfig::rewardType},
        {"rewardValue", &TaskConfig::rewardValue},
    }};

    // Keys that the file format carries and the game does not read, by the JSON path of their records
    // ("<building>" for each building); they may be left out.
    static constexpr auto kUnread = std::to_array<std::string_view>({
        "ShopConfig.<building>.id_zone",
        "ShopConfig.<building>.is_shop",
        "ShopConfig.<building>.is_checkout",
        "ShopConfig.<building>.bonus_type",
        "ShopConfig.<building>.visual_level",
        "ShopConfig.<building>.visual_prefab",
        "ShopConfig.<building>.controller",
        "ShopConfig.<building>.bonus_stellar",
        "ShopConfig.<building>.DESCRIPTION",
        "TakeOutCoat.<record>.id",
        "TakeOutCoat.<record>.cash_probability",
        "Adversting.<offer>.CoinReward",
        "Task[].id",
        "Task[].targetMap",
    });

    // Applied to each step of each tutorial chapter; the steps keep the order of their JSON array.
    static constexpr std::array<ConfigField<ProccessConfig>, 7> kProccess = {{
        {"type", &ProccessConfig::type},
        {"talk", &ProccessConfig::talk},
        {"fingerPos", &ProccessConfig::fingerPos},
        {"face", &ProccessConfig::face},
        {"Event", &ProccessConfig::Event},
        {"isStopGame", &ProccessConfig::isStopGame},
        {"disappearEvent", &ProccessConfig::disappearEvent},
    }};
};

}  // namespace harbour
