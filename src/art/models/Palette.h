/*
 * Holds the named colours the model shapes are given, as red, green and blue parts between 0 and
 * 1. They must stay compile-time constants, because the shopper's shirt table in MeshLibrary.cpp
 * is itself constexpr and is built from them. Being inline, they have one definition however many
 * source files include them. Code may derive further tones by scaling, as kBlue * 0.6f does for a
 * pair of trousers.
 */
#pragma once

#include "engine/Math.h"

// The town's bright, slightly warm colours, shared by the generated models.
namespace harbour::art::palette {

using engine::Vector3;

inline constexpr Vector3 kWhite{0.96f, 0.95f, 0.92f};
inline constexpr Vector3 kCream{1.00f, 0.92f, 0.76f};
inline constexpr Vector3 kStone{0.84f, 0.82f, 0.78f};
inline constexpr Vector3 kGrey{0.60f, 0.63f, 0.68f};
inline constexpr Vector3 kDark{0.26f, 0.28f, 0.33f};
inline constexpr Vector3 kAsphalt{0.42f, 0.44f, 0.48f};
inline constexpr Vector3 kRed{0.92f, 0.31f, 0.28f};
inline constexpr Vector3 kOrange{0.98f, 0.60f, 0.22f};
inline constexpr Vector3 kYellow{1.00f, 0.84f, 0.30f};
inline constexpr Vector3 kGrass{0.47f, 0.80f, 0.38f};
inline constexpr Vector3 kGreen{0.36f, 0.74f, 0.36f};
inline constexpr Vector3 kDarkGreen{0.22f, 0.56f, 0.30f};
inline constexpr Vector3 kBlue{0.29f, 0.56f, 0.90f};
inline constexpr Vector3 kSky{0.56f, 0.80f, 0.97f};
inline constexpr Vector3 kGlass{0.62f, 0.86f, 0.96f};
inline constexpr Vector3 kWater{0.22f, 0.58f, 0.86f};
inline constexpr Vector3 kTeal{0.27f, 0.74f, 0.71f};
inline constexpr Vector3 kPink{0.98f, 0.62f, 0.75f};
inline constexpr Vector3 kPurple{0.60f, 0.44f, 0.85f};
inline constexpr Vector3 kBrown{0.58f, 0.38f, 0.24f};
inline constexpr Vector3 kWood{0.77f, 0.57f, 0.37f};
inline constexpr Vector3 kSand{0.95f, 0.86f, 0.62f};
inline constexpr Vector3 kSkin{0.98f, 0.80f, 0.64f};

}  // namespace harbour::art::palette
