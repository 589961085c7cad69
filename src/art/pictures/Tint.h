#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Math.h"

// Colour helpers of the generated pictures.
namespace harbour::art::tint {

using engine::Color;

// 0xRRGGBB, opaque unless `alpha` says otherwise.
Color Hex(std::uint32_t rgb, float alpha = 1.0f);
// Hue in turns (0 to 1, wrapping), saturation and value from 0 to 1.
Color Hsv(float hue, float saturation, float value, float alpha = 1.0f);
// `amount` > 0 mixes toward white, < 0 toward black; alpha is kept.
Color Shade(Color color, float amount);
Color WithAlpha(Color color, float alpha);
// A stable, well-mixed 32-bit hash of a text (FNV-1a with a final mix), the seed of colours
// derived from names.
std::uint32_t NameHash(std::string_view text);

}  // namespace harbour::art::tint
