#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"

namespace harbour {

namespace engine {
class Image;
class Text;
}  // namespace engine

// The popup that shows a gain of diamonds, with a picture that grows with the amount.
class DiamondDialog : public engine::Behaviour {
public:
    // Lower bounds of the amounts that take pictures 2 to 6.
    static constexpr std::array<int32_t, 5> imgLine{500, 1200, 2500, 6500, 14000};

    engine::Text* diamondCountText = nullptr;
    engine::Image* diamondImg = nullptr;

    // The resource path of the picture for `count` diamonds: "UI/Diamond/recharge1" to "...6".
    static std::string ImagePath(int32_t count);

    void Open(int32_t count);
    void Close();
};

}  // namespace harbour
