#pragma once

#include <cstdint>

namespace harbour {

// The one-shot sounds of the game, each with its own clip.
enum class AudioType : int32_t {
    Cashregister1 = 0,
    Cashregister2 = 1,
    Cashregister3 = 2,
    Cashregister4 = 3,
    Train = 4,
    Gold = 5,
    Build = 6,
    Evolution = 7,
    Upgrade = 8,
    Click = 9,
    Close = 10,
    Extension = 11,
};

}  // namespace harbour
