#pragma once

#include <nlohmann/json.hpp>

#include "core/GameStatus.h"

namespace harbour {

// A GameStatus as JSON, keyed by the field names in declaration order: numbers as numbers
// (a non-finite double as the text "NaN", "Infinity" or "-Infinity"), Coin as exact plain
// decimal text with as many fraction digits as its exponent gives (so that "1.50" reads back
// as 150 x 10^-2), each building's status as an object of its four fields.
class GameStatusJson {
public:
    static nlohmann::ordered_json ToJson(const GameStatus& status);
    // Every field must be present with its type, and no other: throws std::invalid_argument
    // naming the field, e.g. "field 'Windmill.level': missing".
    static GameStatus FromJson(const nlohmann::ordered_json& json);
};

}  // namespace harbour
