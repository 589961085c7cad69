/*
 * Measures the contrast between the interface's text colours and the grounds they are drawn on,
 * using plain arithmetic with no scene. See-through grounds are first blended into the opaque
 * colour the player sees, and then both colours are reduced to luminance and compared as a ratio.
 * A new pairing of text and ground needs its own row in the table to be covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ui/BuildListItem.h"
#include "ui/Palette.h"

namespace harbour {
namespace {

using engine::Color;
using namespace Palette;

// WCAG 2 relative luminance of an sRGB colour.
double Luminance(const Color& c) {
    // Undoes the sRGB curve, which is linear near black and a power above it; 0 stays 0 and 1
    // stays 1.
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white has luminance 1 and black 0. Alpha is ignored, which is
    // why see-through colours must go through Over first.
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// A colour with alpha laid over an opaque ground.
Color Over(const Color& top, const Color& ground) {
    // Black at alpha 0.5 over white gives 0 * 0.5 + 1 * 0.5 = 0.5 in each channel.
    const auto mix = [&](float a, float b) { return a * top.a + b * (1.0f - top.a); };
    return {mix(top.r, ground.r), mix(top.g, ground.g), mix(top.b, ground.b), 1.0f};
}

// The lighter colour is always the one divided, so the order of the arguments does not matter.
// White on black gives 1.05 / 0.05 = 21, the highest ratio possible.
double Contrast(const Color& a, const Color& b) {
    const double x = Luminance(a) + 0.05;
    const double y = Luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

// Every text colour the interface draws on each ground it draws it on, at AA's 4.5:1. The HUD's
// chips are see-through: measured over white, the lightest the town gets.
TEST(PaletteTest, EveryTextStandsOutFromItsGroundByAtLeastAA) {
    const Color chip = Over(kChip, kWhite);
    const struct {
        const char* what;
        Color text;
        Color ground;
    } pairs[] = {
        {"dialog text", kInk, kPanel},
        {"card text", kInk, kCard},
        {"captions on cards", kMutedInk, kCard},
        {"captions on panels", kMutedInk, kPanel},
        {"titles and blue buttons", kWhite, kHeader},
        {"blue figures on cards", kHeader, kCard},
        {"active price buttons", kWhite, kGo},
        {"inactive price buttons", kWhite, kOff},
        {"green text on cards", kGo, kCard},
        {"green text on panels", kGo, kPanel},
        {"the built marker", kGo, kBuilt},
        {"close and new-game buttons", kWhite, kClose},
        {"the maximum marker", kInk, kGold},
        {"diamond buttons", kWhite, kGem},
        {"offer buttons", kWhite, kOffer},
        {"HUD figures", kWhite, chip},
        {"HUD income", kIncome, chip},
        {"quick-service chip", kWhite, Over(kQuick, kWhite)},
        {"quick-service bubble", kWhite, Over(kBubbleQuick, kWhite)},
        {"more-shoppers bubble", kWhite, Over(kBubbleShoppers, kWhite)},
        {"save warning", kWhite, Over(kWarning, kWhite)},
        {"build list rows", BuildListItem::kNormalColor, kCard},
        {"a locked row's need", BuildListItem::kMissingColor, kCard},
        {"a locked row's name", BuildListItem::kLockedNameColor, kCard},
    };
    // EXPECT rather than ASSERT, so one run reports every pair that falls short, each by its name.
    for (const auto& pair : pairs) EXPECT_GE(Contrast(pair.text, pair.ground), 4.5) << pair.what;
}

}  // namespace
}  // namespace harbour
