#pragma once

#include <string_view>

#include "art/pictures/Raster.h"

namespace harbour::art {

// Goods icons, drawn from the goods name alone: a motif chosen by the words of the name (a
// fish, a cup, a flower, ...) on a round badge whose colour comes from the name, so that every
// name gets its own icon and the same name always the same one.
class GoodsIcons {
public:
    static constexpr int kSize = 64;

    // The motif of a name: the first motif, in priority order, with a keyword that begins or
    // ends a word of the name (letters and digits, any case; a plural "s" or "es" may follow
    // at the end); "gift" when none has.
    static std::string_view MotifOf(std::string_view goodsName);
    // The kSize x kSize icon of a goods name.
    static Raster Draw(std::string_view goodsName);
};

}  // namespace harbour::art
