/*
 * Small colour functions and a text hash that depend on nothing but their arguments, so equal
 * input gives an equal result whenever they are called.
 */
#include "art/pictures/Tint.h"

#include <cmath>

namespace harbour::art::tint {

Color Hex(std::uint32_t rgb, float alpha) {
    return Color(static_cast<float>((rgb >> 16) & 0xffu) / 255.0f,
                 static_cast<float>((rgb >> 8) & 0xffu) / 255.0f, static_cast<float>(rgb & 0xffu) / 255.0f,
                 alpha);
}

Color Hsv(float hue, float saturation, float value, float alpha) {
    // Taking the floor off wraps the hue, so -0.25 acts as 0.75, and 6 is the number of colour
    // sectors. Hue 0.5 with full saturation and value gives h = 3, c = 1, x = 1 and m = 0: case 3,
    // cyan.
    const float h = (hue - std::floor(hue)) * 6.0f;
    const float c = value * saturation;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    // A tiny negative hue can round to a whole turn, making h exactly 6; the remainder sends it to
    // sector 0.
    switch (static_cast<int>(h) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return Color(r + m, g + m, b + m, alpha);
}

Color Shade(Color color, float amount) {
    const engine::Vector3 target = amount >= 0.0f ? engine::Vector3(1.0f) : engine::Vector3(0.0f);
    // Keep `amount` within -1 to 1, since mix extrapolates beyond that. Shading 0.5 by -0.3 gives
    // 0.35.
    const engine::Vector3 rgb = glm::mix(engine::Vector3(color), target, std::fabs(amount));
    return Color(rgb, color.a);
}

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

std::uint32_t NameHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, so the
        // hash is the same on each platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Mix the bits so that every part of the hash depends on the whole text.
    hash ^= hash >> 16;
    hash *= 0x85ebca6bu;
    hash ^= hash >> 13;
    hash *= 0xc2b2ae35u;
    hash ^= hash >> 16;
    return hash;
}

}  // namespace harbour::art::tint
