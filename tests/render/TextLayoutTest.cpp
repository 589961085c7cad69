/*
 * Checks the way from UTF-8 text to placed glyphs: decoding, the weight of the rendered strokes,
 * wrapping, shrinking, alignment and the growth of the atlas. Most tests lay a text out through a
 * shared font set and atlas, then judge the glyph rectangles by their common bounds or by the
 * lines they form. The checks use tolerances and relations between sizes, since the fonts come
 * from the machine the tests run on. In these rectangles y grows upwards, so the first line of a
 * text has the highest y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "render/FontSet.h"
#include "render/GlyphAtlas.h"
#include "render/TextLayout.h"

namespace harbour::render {
namespace {

using engine::Rect;
using engine::TextAnchor;

TEST(DecodeUtf8Test, ReadsChineseAndReplacesMalformedSequences) {
    EXPECT_EQ(DecodeUtf8("成功 ok"), U"成功 ok");
    struct Case {
        const char* text;
        std::u32string expected;
    };
    // The number of replacement characters depends on the fault. A sequence cut short, E6 88,
    // gives one for both bytes, while the overlong C0 AF and the surrogate ED A0 80 give one for
    // each byte. In E6 x 88 the x must survive between two replacements. The first literal is
    // split because "\xffb" would be read as a single hex escape.
    for (const Case& c : {Case{"a\xff"
                               "b",
                               U"a\uFFFDb"},
                          Case{"\xe6\x88", U"\uFFFD"}, Case{"\xc0\xaf", U"\uFFFD\uFFFD"},
                          Case{"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"}, Case{"\xe6x\x88", U"\uFFFDx\uFFFD"}}) {
        EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
    }
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test's body from running, so no test has to deal with an
        // empty font set.
        if (fonts_.empty()) GTEST_SKIP() << "fontconfig finds no font here";
    }

    std::vector<PlacedGlyph> Layout(std::string_view text, const Rect& area, TextAnchor alignment,
                                    float fontSize = 20.0f) {
        std::vector<PlacedGlyph> out;
        TextStyle style;
        style.fontSize = fontSize;
        style.alignment = alignment;
        LayoutText(atlas_, text, area, style, out);
        return out;
    }

    static Rect Bounds(const std::vector<PlacedGlyph>& glyphs) {
        // The starting values lie outside any real layout, so the first glyph replaces them. An
        // empty list would give a width and height of -2e9, which passes an upper limit, so check
        // the glyphs first where that matters.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const PlacedGlyph& g : glyphs) {
            x0 = std::min(x0, g.min.x);
            y0 = std::min(y0, g.min.y);
            x1 = std::max(x1, g.max.x);
            y1 = std::max(y1, g.max.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    static std::size_t Lines(const std::vector<PlacedGlyph>& glyphs) {
        std::set<int> tops;
        // Tops are rounded to steps of 10, so that letters of slightly different height count as
        // one line: 96 and 104 both become 10.
        for (const PlacedGlyph& g : glyphs) tops.insert(static_cast<int>(std::lround(g.max.y / 10.0f)));
        return tops.size();
    }

    // Must stay declared before the atlas, which is built from it and destroyed first.
    FontSet fonts_;
    GlyphAtlas atlas_{fonts_};
};

TEST_F(TextLayoutTest, ChineseTextIsDrawnFromTheFallbackFont) {
    EXPECT_EQ(Layout("加载游戏成功", {0, 0, 400, 40}, TextAnchor::UpperLeft).size(), 6u);
}

// The widest run of solid pixels (coverage over half) across the glyph's middle row, or down its
// middle column.
int Stroke(const FontSet::Bitmap& glyph, bool across) {
    int longest = 0;
    int run = 0;
    const int count = across ? glyph.width : glyph.height;
    for (int i = 0; i < count; ++i) {
        const int x = across ? i : glyph.width / 2;
        const int y = across ? glyph.height / 2 : i;
        // Coverage is one byte per pixel, row after row. A pixel at or under half coverage sets
        // the run back to 0, so separate strokes are not added together.
        run = glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] > 127 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Chinese beside bold Latin in one line draws in a like weight: the stroke of "一" is as thick
// as the stem of a bold "l", within a pixel (the regular Chinese face once drew it half as thick).
TEST_F(TextLayoutTest, ChineseStrokesAreAsHeavyAsTheBoldLatinOnes) {
    constexpr int kPixels = 40;
    // The stem of "l" stands upright and is measured across, while "一" lies flat and is measured
    // down.
    const int latin = Stroke(fonts_.Render(U'l', kPixels), true);
    const int chinese = Stroke(fonts_.Render(U'一', kPixels), false);
    // With a Latin stem of 5 pixels, a Chinese stroke of 4 to 7 passes.
    EXPECT_GE(chinese + 1, latin) << "Chinese " << chinese << " px, Latin " << latin << " px";
    EXPECT_LE(chinese, latin + 2) << "Chinese " << chinese << " px, Latin " << latin << " px";
}

TEST_F(TextLayoutTest, LongLinesWrapAtSpacesAndInsideOverlongWords) {
    const Rect area{0, 0, 120, 200};
    const auto words = Layout("Upgrade the coffee shop now", area, TextAnchor::UpperLeft);
    EXPECT_GE(Lines(words), 3u);
    EXPECT_LE(Bounds(words).x + Bounds(words).width, area.width + 1.0f);
    const auto word = Layout("Supercalifragilistic", area, TextAnchor::UpperLeft);
    EXPECT_GE(Lines(word), 2u);
    EXPECT_LE(Bounds(word).x + Bounds(word).width, area.width + 1.0f);
    EXPECT_EQ(Lines(Layout("a\nb", {0, 0, 0, 100}, TextAnchor::UpperLeft)), 2u);
}

// Closing punctuation stays at the end of the line it closes and an opening bracket moves down
// with what it opens: in an area that holds four characters but not five, the break falls
// before the fourth.
TEST_F(TextLayoutTest, ChineseLinesBreakNeitherBeforeClosingNorAfterOpeningPunctuation) {
    const auto sameLine = [](const PlacedGlyph& a, const PlacedGlyph& b) {
        // The check is not symmetric: only b's middle has to lie within a's height. The small "。"
        // is therefore passed second, against the taller "四".
        const float middle = (b.min.y + b.max.y) * 0.5f;
        return middle >= a.min.y && middle <= a.max.y;
    };
    // The test counts on an area of width 0 leaving the five characters on one line, so that their
    // full width can be measured.
    const float width = Bounds(Layout("一二三四一", {0, 0, 0, 40}, TextAnchor::UpperLeft)).width;
    for (const std::string_view text : {"一二三四。", "一二三（四"}) {
        const auto glyphs = Layout(text, {0, 0, width, 200}, TextAnchor::UpperLeft);
        ASSERT_EQ(glyphs.size(), 5u) << text;
        // Both texts must split into glyphs 0 to 2 and 3 to 4. The full stop takes "四" down with
        // it, and the bracket goes down with "四" although it would have fitted as the fourth
        // character.
        EXPECT_TRUE(sameLine(glyphs[0], glyphs[2])) << text;
        EXPECT_TRUE(sameLine(glyphs[3], glyphs[4])) << text;
        EXPECT_FALSE(sameLine(glyphs[2], glyphs[3])) << text;
    }
}

TEST_F(TextLayoutTest, ATextTooLongForItsAreaShrinksDownToItsLeastSize) {
    const Rect line{0, 0, 220, 36};
    const std::string name = "Captain's Chowder House";
    std::vector<PlacedGlyph> wrapped;
    TextStyle style;
    style.fontSize = 24.0f;
    LayoutText(atlas_, name, line, style, wrapped);
    // If the name fitted at size 24, the checks after this would prove nothing about shrinking.
    EXPECT_GT(Bounds(wrapped).height, line.height) << "the name fits without shrinking";
    std::vector<PlacedGlyph> fitted;
    // From here on the size may go down from 24 to 12. The style keeps this limit for the short
    // and the oversized text below.
    style.minFontSize = 12.0f;
    LayoutText(atlas_, name, line, style, fitted);
    EXPECT_EQ(fitted.size(), wrapped.size());
    EXPECT_LE(Bounds(fitted).y + Bounds(fitted).height, line.y + line.height + 1.0f);
    EXPECT_GE(Bounds(fitted).y, line.y - 1.0f);
    EXPECT_LE(Bounds(fitted).x + Bounds(fitted).width, line.width + 1.0f);
    // A text that fits keeps its size; one that cannot fit stops at the least size.
    std::vector<PlacedGlyph> shortName;
    LayoutText(atlas_, "Cafe", line, style, shortName);
    EXPECT_NEAR(Bounds(shortName).height, Bounds(Layout("Cafe", line, TextAnchor::UpperLeft, 24.0f)).height,
                0.5f);
    std::vector<PlacedGlyph> tiny;
    LayoutText(atlas_, name + " " + name + " " + name, {0, 0, 60, 10}, style, tiny);
    // Even when the least size is still too big for the area, the text is laid out and not
    // dropped.
    EXPECT_FALSE(tiny.empty());
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheRectangle) {
    // The area spans x from 100 to 500 and y from 50 to 250, so its middle is (300, 150) and its
    // upper edge is at 250.
    const Rect area{100, 50, 400, 200};
    const Rect middle = Bounds(Layout("FPS:60.00", area, TextAnchor::MiddleCenter));
    EXPECT_NEAR(middle.x + middle.width * 0.5f, 300.0f, 2.0f);
    EXPECT_NEAR(middle.y + middle.height * 0.5f, 150.0f, 6.0f);
    const Rect upperLeft = Bounds(Layout("FPS:60.00", area, TextAnchor::UpperLeft));
    EXPECT_NEAR(upperLeft.x, 100.0f, 3.0f);
    EXPECT_LE(upperLeft.y + upperLeft.height, 250.0f);
    EXPECT_GT(upperLeft.y + upperLeft.height, 250.0f - 20.0f);
    const Rect lowerRight = Bounds(Layout("FPS:60.00", area, TextAnchor::LowerRight));
    EXPECT_NEAR(lowerRight.x + lowerRight.width, 500.0f, 3.0f);
    EXPECT_LT(lowerRight.y, 50.0f + 20.0f);
}

TEST_F(TextLayoutTest, AtlasGrowsWithoutMovingGlyphsAlreadyPlaced) {
    GlyphAtlas small(fonts_, 64);
    // Taken by value, so it keeps the place the glyph had before the atlas grew.
    const GlyphAtlas::Glyph first = small.Get(U'W', 40);
    const std::vector<std::uint8_t> before(small.pixels().begin(), small.pixels().begin() + 64);
    // Twenty-six more letters at 40 pixels do not fit in 64 by 64, which forces the growth.
    for (char32_t c = U'a'; c <= U'z'; ++c) small.Get(c, 40);
    EXPECT_GT(small.size(), 64);
    EXPECT_TRUE(small.grown());
    const GlyphAtlas::Glyph& again = small.Get(U'W', 40);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), small.pixels().begin()));
}

}  // namespace
}  // namespace harbour::render
