#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "numbers/BigDecimal.h"

namespace harbour {

// One JSON key of a configuration record and the member it fills. The member's type gives the
// key's JSON type; a text (or texts) marked decimal must hold decimal numbers. An amount
// (BigDecimal) is a whole number in the 32-bit range or, for any other value, decimal text.
template <class Record>
struct ConfigField {
    using Member =
        std::variant<bool Record::*, int32_t Record::*, float Record::*, double Record::*,
                     std::string Record::*, std::vector<int32_t> Record::*, std::vector<float> Record::*,
                     std::vector<std::string> Record::*, BigDecimal Record::*>;

    std::string_view key;
    Member member;
    bool decimal = false;
};

}  // namespace harbour
