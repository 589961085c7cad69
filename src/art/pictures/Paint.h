#pragma once

#include "engine/Math.h"

namespace harbour::art {

using engine::Color;
using engine::Vector2;

// What a shape is filled with: one colour, or a gradient that runs linearly from `start` to
// `end` (or outward from `start` to a radius of |end - start|), clamped at both ends.
// Colours are straight (not premultiplied) RGBA from 0 to 1.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    Color from{0.0f, 0.0f, 0.0f, 1.0f};
    Color to{0.0f, 0.0f, 0.0f, 1.0f};
    Vector2 start{0.0f};
    Vector2 end{0.0f};

    Paint() = default;
    // A solid paint; implicit so that a colour can be passed where a paint is asked for.
    Paint(Color color) : from(color), to(color) {}  // NOLINT(google-explicit-constructor)

    static Paint Linear(Vector2 start, Color from, Vector2 end, Color to);
    static Paint Radial(Vector2 centre, Color inner, float radius, Color outer);

    Color At(Vector2 p) const;
};

}  // namespace harbour::art
