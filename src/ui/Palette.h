#pragma once

#include "engine/Math.h"

namespace harbour {

// The interface's colours. Every text stands out from its ground by at least 4.5:1 (WCAG AA;
// PaletteTest measures the pairs the interface uses), and no state is told by red against green
// alone: inactive buttons are darker grey, locked rows say what they need.
namespace Palette {

using engine::Color;

inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color kBackdrop{0.02f, 0.06f, 0.14f, 0.55f};
inline constexpr Color kPanel{0.97f, 0.97f, 0.95f, 1.0f};
inline constexpr Color kCard{0.89f, 0.92f, 0.97f, 1.0f};
inline constexpr Color kHeader{0.13f, 0.38f, 0.66f, 1.0f};
inline constexpr Color kInk{0.15f, 0.19f, 0.32f, 1.0f};
inline constexpr Color kMutedInk{0.36f, 0.41f, 0.52f, 1.0f};
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kGold{1.0f, 0.78f, 0.20f, 1.0f};
inline constexpr Color kGem{0.12f, 0.42f, 0.78f, 1.0f};
// Active buttons, and green text on the light panels and cards.
inline constexpr Color kGo{0.10f, 0.46f, 0.21f, 1.0f};
inline constexpr Color kBuilt{0.80f, 0.93f, 0.82f, 1.0f};
inline constexpr Color kOff{0.42f, 0.45f, 0.50f, 1.0f};
inline constexpr Color kClose{0.76f, 0.21f, 0.19f, 1.0f};
inline constexpr Color kChip{0.07f, 0.15f, 0.30f, 0.80f};
inline constexpr Color kIncome{0.60f, 0.95f, 0.60f, 1.0f};
inline constexpr Color kQuick{0.68f, 0.28f, 0.0f, 0.95f};
inline constexpr Color kWarning{0.70f, 0.16f, 0.14f, 0.94f};
inline constexpr Color kOffer{0.74f, 0.32f, 0.02f, 1.0f};
inline constexpr Color kBubbleQuick{0.68f, 0.28f, 0.0f, 0.96f};
inline constexpr Color kBubbleShoppers{0.12f, 0.42f, 0.78f, 0.95f};
// The keyboard's focus ring: bright against the panels and the town alike.
inline constexpr Color kFocus{1.0f, 0.55f, 0.0f, 1.0f};

}  // namespace Palette
}  // namespace harbour
