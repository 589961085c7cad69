#pragma once

#include <cstdint>

namespace harbour {

// Which wharf a boat spawner sends its boats to.
enum class TargetWharf : int32_t {
    TakeOutWharf = 0,
    TouristWharf = 1,
};

}  // namespace harbour
