/*
 * Turns a goods name into a small icon without any image files. The name is split into lower-case
 * words, the first entry of a priority table with a matching keyword picks the drawing function,
 * and a hash of the name picks the colours and the badge behind the drawing. The drawing functions
 * paint straight onto the shared raster through one Icon, back to front, so the order of their
 * calls decides what covers what. Their coordinates are laid out on a square of 64 units with its
 * middle at (32, 32). The same name gives the same picture, and apart from constants the state
 * here belongs to one call.
 */
#include "art/pictures/GoodsIcons.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/pictures/Figures.h"
#include "art/pictures/Tint.h"

namespace harbour::art {
namespace {

using figure::Points;
using tint::Hex;
using tint::Shade;
using tint::WithAlpha;
using V = Vector2;

constexpr float kPi = std::numbers::pi_v<float>;
// Width of the ink outline around a piece. InkLine adds it on both sides of a stroke, so changing
// it changes the weight of nearly the whole icon set.
constexpr float kLine = 1.75f;
const Color kInk = Hex(0x3a2f45);
const Color kWhite = Hex(0xfbf8f2);
const Color kGold = Hex(0xf7c531);
const Color kBrown = Hex(0x9a6034);
const Color kWood = Hex(0xc98d52);
const Color kGreen = Hex(0x5cbf4a);
const Color kLeaf = Hex(0x3f9c45);
const Color kRed = Hex(0xe8453c);
const Color kSteel = Hex(0xb9c3cf);
// Partly transparent, so the order matters around it: what is drawn before a glass piece shows
// through it, what is drawn after it lies in front.
const Color kGlass = Hex(0xbfe6f7, 0.85f);
const Color kDarkBlue = Hex(0x2d3e78);

// Lower-case words of a name: runs of letters and digits.
std::vector<std::string> WordsOf(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : name) {
        // isalnum and tolower are undefined for negative values, which a plain char can hold for
        // bytes above 127, so the byte is made unsigned first.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) {
            word.push_back(static_cast<char>(std::tolower(u)));
        } else if (!word.empty()) {
            // Any other character ends a word, and a run of them adds no empty words: "Fish &
            // Chips" gives "fish" and "chips".
            words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is emptied explicitly before the
            // next word is collected.
            word.clear();
        }
    }
    // A name that ends in a letter or digit has no separator to push its last word.
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// A keyword matches a word that begins with it, or ends with it before an optional plural
// ending; a keyword of three letters or fewer only the whole word or its plural.
bool WordMatches(std::string_view word, std::string_view keyword) {
    // An empty keyword would match every word through starts_with, so it is refused here. This
    // also makes doubled spaces in a keyword list harmless.
    if (keyword.empty() || word.size() < keyword.size()) return false;
    // Short keywords turn up inside unrelated words: "tea" must not take "steak", nor "top" take
    // "laptop".
    const bool whole = keyword.size() <= 3;
    if (!whole && word.starts_with(keyword)) return true;
    // The empty ending tests the word as it stands, then the plurals are cut off. "boxes" fails
    // with "s" (stem "boxe") and matches "box" with "es"; "cheesecakes" matches "cake" through its
    // stem "cheesecake".
    for (std::string_view ending : {"", "s", "es"}) {
        if (!word.ends_with(ending)) continue;
        const std::string_view stem = word.substr(0, word.size() - ending.size());
        if (whole ? stem == keyword : stem.ends_with(keyword)) return true;
    }
    return false;
}

// True when any space-separated keyword matches any word.
bool AnyMatches(const std::vector<std::string>& words, std::string_view keywords) {
    // Takes one keyword off the front per round. An empty list skips the loop and matches nothing,
    // which is how the fallback motif can have no keywords.
    while (!keywords.empty()) {
        const std::size_t space = keywords.find(' ');
        // Without a space, find returns npos and substr takes the whole rest; the line at the end
        // of the loop then empties the list, which stops it.
        const std::string_view keyword = keywords.substr(0, space);
        for (const std::string& word : words) {
            if (WordMatches(word, keyword)) return true;
        }
        keywords = space == std::string_view::npos ? std::string_view{} : keywords.substr(space + 1);
    }
    return false;
}

// A vertical gradient, shaded by 0.3 at y = top and by -0.15 at y = bottom. Both are picture
// coordinates, not relative to the shape, so a piece that is moved needs its range moved as well.
// Pieces given the same range blend without a seam.
Paint Gloss(Color c, float top, float bottom) {
    return Paint::Linear(V(0.0f, top), Shade(c, 0.3f), V(0.0f, bottom), Shade(c, -0.15f));
}

// What a drawing function needs: the target, the colours of the name and its words for variations.
// It refers to the raster and the words without owning them, so both must outlive it. The methods
// can be const and still paint, because the raster is held by reference.
struct Icon {
    Raster& r;
    // Derived from the name's hash, but Draw replaces it with gold for some names before the motif
    // is drawn. Accent() reads it at each call, so the change reaches the whole drawing.
    Color accent;
    // The full hash of the name, for choices other than the accent, such as the second colour or
    // the number of petals.
    std::uint32_t hash;
    const std::vector<std::string>& words;

    // The list holds alternatives, not a phrase: Has("double banquet") is true for a name with
    // either word.
    bool Has(std::string_view keywords) const { return AnyMatches(words, keywords); }
    // A piece with the ink outline.
    void Body(const Shape& s, const Paint& p) const { r.FillOutlined(s, p, kInk, kLine); }
    // Fills without ink. Besides details, this serves to paint over outlines that would otherwise
    // show between overlapping pieces.
    void Flat(const Shape& s, const Paint& p) const { r.Fill(s, p); }
    // Takes the full width of the stroke, while the polyline is given half of it.
    void Line(Points points, float width, const Paint& p) const {
        r.Fill(Shape::Polyline(std::move(points), width * 0.5f), p);
    }
    // A stroke with the ink outline around it.
    void InkLine(const Points& points, float width, Color c) const {
        // The wide ink stroke goes first and the coloured one on top of it. A width of 3 gives 6.5
        // units of ink, of which 1.75 stay visible on each side.
        Line(points, width + 2.0f * kLine, kInk);
        Line(points, width, c);
    }
    // A highlight that lets the colour below show through, so it has to be drawn after the piece
    // it lies on.
    void Shine(V centre, V radii) const { Flat(Shape::Ellipse(centre, radii), WithAlpha(kWhite, 0.55f)); }
    Color Accent(float shade = 0.0f) const { return Shade(accent, shade); }
    // A second colour, from other bits of the name's hash than the accent.
    Color Second() const { return tint::Hsv(static_cast<float>(hash % 997u) / 997.0f + 0.33f, 0.6f, 0.95f); }
};

// Four tips with an inner radius of 0.3 give a thin twinkle. It has no outline, so it stays light
// against the dark pieces.
void Sparkle(const Icon& ic, V at, float size) {
    ic.Flat(Shape::Polygon(figure::Star(at, size, size * 0.3f, 4)), kWhite);
}

// --- Food -------------------------------------------------------------------------------------

void DrawBurger(Icon& ic) {
    // Number of layers: three for "tower", two for "double" or "banquet", otherwise one. The first
    // test wins when a name has several of these words.
    const int patties = ic.Has("tower") ? 3 : ic.Has("double banquet") ? 2 : 1;
    const bool fish = ic.Has("fish");
    const Color bun = ic.Has("golden") ? kGold : Hex(0xe9a24c);
    const float step = 7.0f;
    // Taller burgers start lower so that the stack stays near the middle: the bottom bun begins at
    // y = 46 with one patty and at y = 52 with three.
    float y = 46.0f + static_cast<float>(patties - 1) * 3.0f;
    ic.Body(Shape::RoundedRect(V(13, y), V(51, y + 7), 3.5f), Gloss(bun, y, y + 7));
    for (int i = 0; i < patties; ++i) {
        // y moves up before each patty is drawn, so after the loop it is the top edge of the
        // highest patty. The bacon, the lettuce and the upper bun are placed from it.
        y -= step;
        ic.Body(Shape::RoundedRect(V(12, y), V(52, y + 7), 3.5f),
                fish ? Paint(Hex(0xf0b45a)) : Paint(Hex(0x7a4327)));
        ic.Body(Shape::Polygon({V(13, y), V(51, y), V(44, y + 5), V(36, y), V(28, y + 5), V(20, y)}), kGold);
    }
    if (ic.Has("bacon")) ic.InkLine(figure::Arc(V(32, y - 1), V(18, 2), kPi, 2 * kPi, 6), 3.0f, kRed);
    // A whole flattened ring, drawn before the dome, which then hides its upper part and leaves a
    // green edge below the bun.
    ic.Line(figure::Arc(V(32, y - 1), V(20, 1.5f), 0, kPi * 2, 24), 3.0f, kGreen);
    const Points dome =
        figure::Arc(V(32, y - 1), V(20, 18.0f - static_cast<float>(patties) * 2.0f), kPi, 2 * kPi, 18);
    ic.Body(Shape::Polygon(dome), Gloss(bun, y - 18, y));
    for (const V seed : {V(25, y - 9), V(33, y - 11), V(40, y - 8), V(30, y - 5)}) {
        ic.Flat(Shape::Ellipse(seed, V(1.6f, 1.0f)), kWhite);
    }
}

// Stacks tiers upward from the plate. `bottom` is the lower edge of the next tier and ends as the
// top of the cake, where the cherry goes. Three tiers of 11 end at y = 20, two tiers of 14 at y =
// 25.
void DrawCake(Icon& ic) {
    const int tiers = ic.Has("wedding") ? 3 : 2;
    // "ice" has three letters, so it must be a whole word: "Ice Cream Cake" gets the pink sponge,
    // "Iced Cake" does not.
    const Color sponge = ic.Has("ice") ? Hex(0xf6c7d8) : Hex(0xf2d49b);
    ic.Body(Shape::Ellipse(V(32, 53), V(24, 4)), kSteel);
    float bottom = 53.0f;
    for (int i = 0; i < tiers; ++i) {
        // The tiers narrow by 5 on each side: half widths of 20, 15 and, for a wedding cake, 10.
        const float half = 20.0f - static_cast<float>(i) * 5.0f;
        const float height = tiers == 3 ? 11.0f : 14.0f;
        ic.Body(Shape::RoundedRect(V(32 - half, bottom - height), V(32 + half, bottom), 3.0f),
                Gloss(i % 2 == 0 ? sponge : kWhite, bottom - height, bottom));
        ic.Line({V(33 - half, bottom - height + 3), V(31 + half, bottom - height + 3)}, 3.0f, ic.Accent());
        bottom -= height;
    }
    ic.Body(Shape::Circle(V(32, bottom - 3), 3.5f), kRed);
    ic.Shine(V(31, bottom - 4), V(1.2f, 1.0f));
}

void DrawSundae(Icon& ic) {
    ic.Body(Shape::RoundedRect(V(22, 52), V(42, 56), 2.0f), kGlass);
    ic.Body(Shape::Polygon({V(30, 40), V(34, 40), V(35, 53), V(29, 53)}), kGlass);
    ic.Body(Shape::Circle(V(24, 30), 8.0f), ic.Accent());
    ic.Body(Shape::Circle(V(40, 30), 8.0f), Hex(0x8b5a3c));
    ic.Body(Shape::Circle(V(32, 24), 9.0f), Hex(0xfbe7c0));
    // Goes in front of the scoops but behind the bowl, whose glass is drawn next and covers its
    // lower part.
    if (ic.Has("banana split")) ic.Body(Shape::Ellipse(V(32, 36), V(18, 4)), Hex(0xf7dc5a));
    // Angles from 0 to pi run through the bottom of the ellipse, since y grows downward. The
    // polygon closes along the straight edge at y = 34, which becomes the rim. Other bowls and
    // cups here use the same half, and domes use pi to 2 pi.
    ic.Body(Shape::Polygon(figure::Arc(V(32, 34), V(18, 10), 0, kPi, 14)),
            Paint::Linear(V(0, 34), kGlass, V(0, 44), WithAlpha(kSteel, 0.9f)));
    ic.Body(Shape::Circle(V(34, 13), 4.0f), kRed);
    ic.Line({V(35, 10), V(39, 5)}, 1.5f, kLeaf);
    ic.Shine(V(22, 38), V(2, 3));
}

// The biscuit is common to both forms, soft swirl and scoops. The scoops come after it and cover
// its upper edge.
void DrawCone(Icon& ic) {
    ic.Body(Shape::Polygon({V(20, 30), V(44, 30), V(32, 58)}), Hex(0xdc9a4e));
    for (int i = 0; i < 3; ++i) {
        // The lower ends lie much closer together than the upper ones, so the grooves run toward
        // the tip: x goes from 23 to 33 for the first and from 35 to 35.4 for the last.
        const float d = static_cast<float>(i) * 6.0f;
        ic.Line({V(23 + d, 31), V(33 + d * 0.2f, 52)}, 1.2f, Hex(0xa8692f));
    }
    if (ic.Has("swirl")) {
        for (int i = 0; i < 3; ++i) {
            // Three discs, narrower and higher each time: half widths 13, 9.5 and 6 at y = 27, 21
            // and 15.
            const float w = 13.0f - static_cast<float>(i) * 3.5f;
            const float y = 27.0f - static_cast<float>(i) * 6.0f;
            ic.Body(Shape::Ellipse(V(32, y), V(w, 4.5f)), Gloss(ic.Accent(0.35f), y - 4, y + 4));
        }
        ic.Body(Shape::Polygon({V(30, 10), V(36, 12), V(32, 5)}), ic.Accent(0.35f));
        // A swirl is finished here; without the return the scoops would be drawn over it.
        return;
    }
    const int scoops = ic.Has("trio") ? 3 : 2;
    // One flavour per possible scoop. The third entry is reached only by "trio", so more scoops
    // would need more entries.
    const Color flavours[] = {ic.Accent(0.2f), ic.Has("vanilla") ? Hex(0xfff2c9) : ic.Second(),
                              Hex(0x8b5a3c)};
    for (int i = 0; i < scoops; ++i) {
        // Three scoops form a triangle, two at y = 25 and the last on top at y = 14. Two scoops
        // stand in a column at y = 26 and y = 15.
        const V at = scoops == 3 ? (i == 2 ? V(32, 14) : V(25 + static_cast<float>(i) * 14, 25))
                                 : V(32, 26 - static_cast<float>(i) * 11);
        ic.Body(Shape::Circle(at, 9.5f), Gloss(flavours[i], at.y - 9, at.y + 9));
        ic.Shine(at + V(-3, -4), V(2.5f, 1.5f));
    }
}

void DrawGlass(Icon& ic) {
    const bool coffee = ic.Has("latte brew");
    const Color drink = coffee ? Hex(0xb07a4f) : ic.Accent(0.1f);
    // The straw comes in two parts. This upper one is drawn before the glass, so the rim passes in
    // front of it; the lower part is added after the drink so that it stays visible.
    ic.Line({V(36, 4), V(34, 18)}, 3.5f, kRed);
    ic.Body(Shape::Polygon({V(18, 14), V(46, 14), V(42, 57), V(22, 57)}), WithAlpha(kGlass, 0.6f));
    ic.Flat(Shape::Polygon({V(20, 24), V(44, 24), V(42, 55), V(22, 55)}),
            Paint::Linear(V(0, 24), coffee ? Hex(0xf1e0c8) : Shade(drink, 0.4f), V(0, 55), drink));
    for (const V cube : {V(27, 28), V(36, 33)}) {
        // Subtracting a number from a vector shifts both coordinates, so this is an 8 by 8 square
        // around the point.
        ic.Flat(Shape::RoundedRect(cube - 4.0f, cube + 4.0f, 2.0f), WithAlpha(kWhite, 0.6f));
    }
    ic.Line({V(36, 18), V(33, 52)}, 3.5f, kRed);
    ic.Shine(V(22, 36), V(1.5f, 9));
}

void DrawCup(Icon& ic) {
    ic.Body(Shape::Ellipse(V(32, 51), V(24, 5)), kWhite);
    // The right half of an ellipse, from top to bottom. The cup is painted next and hides the ends
    // where the handle joins.
    ic.InkLine(figure::Arc(V(46, 36), V(6, 7), -kPi / 2, kPi / 2, 10), 3.0f, ic.Accent());
    // The two rim points run left to right, and the arc begins on the right at (50, 34), so the
    // outline goes straight down, round the bottom and back up. With the arc reversed the polygon
    // would cross itself.
    ic.Body(
        Shape::Polygon(figure::Join({V(14, 26), V(50, 26)}, figure::Arc(V(32, 34), V(18, 16), 0, kPi, 12))),
        Gloss(ic.Accent(), 26, 50));
    ic.Body(Shape::Ellipse(V(32, 26), V(18, 4)), ic.Has("cappuccino") ? Hex(0xf3e2c7) : Hex(0x6b3b22));
    for (int i = 0; i < 3; ++i) {
        const float x = 24.0f + static_cast<float>(i) * 8.0f;
        ic.Line({V(x, 20), V(x - 2, 15), V(x + 1, 10), V(x - 1, 6)}, 2.0f, WithAlpha(kWhite, 0.8f));
    }
    ic.Shine(V(21, 34), V(2, 5));
}

void DrawBean(Icon& ic) {
    const V beans[] = {V(22, 38), V(42, 38), V(32, 24)};
    for (std::size_t i = 0; i < 3; ++i) {
        const V at = beans[i];
        // Turns the three beans by -0.5, 0.2 and 0.9 radians, so they do not lie parallel.
        const float turn = static_cast<float>(i) * 0.7f - 0.5f;
        // A leaf outline centred on the bean: 11 units each way from the middle makes it 22 long,
        // and it is 15 wide.
        ic.Body(Shape::Polygon(figure::Leaf(at - V(std::cos(turn), std::sin(turn)) * 11.0f,
                                            at + V(std::cos(turn), std::sin(turn)) * 11.0f, 15.0f)),
                Gloss(Hex(0x7a4a2a), at.y - 8, at.y + 8));
        // The seam bends a little because its left end is moved down by one unit and its middle up
        // by one.
        ic.Line({at - V(std::cos(turn), std::sin(turn)) * 7.0f + V(0, 1), at + V(0, -1),
                 at + V(std::cos(turn), std::sin(turn)) * 7.0f},
                2.0f, Hex(0x3f2416));
    }
}

void DrawBowl(Icon& ic) {
    for (int i = 0; i < 3; ++i) {
        const float x = 24.0f + static_cast<float>(i) * 8.0f;
        ic.Line({V(x, 22), V(x + 2, 16), V(x - 1, 11), V(x + 1, 6)}, 2.0f, WithAlpha(kWhite, 0.85f));
    }
    // The foot is drawn before the bowl, whose round bottom at y = 51 covers its upper edge.
    ic.Body(Shape::RoundedRect(V(25, 50), V(39, 55), 2.0f), ic.Accent(-0.2f));
    ic.Body(Shape::Polygon(figure::Arc(V(32, 30), V(22, 21), 0, kPi, 16)), Gloss(ic.Accent(), 30, 51));
    const bool paella = ic.Has("paella");
    // The surface of the food is an ellipse as wide as the bowl, centred on the flat edge of the
    // half ellipse, which gives the bowl its opening.
    ic.Body(Shape::Ellipse(V(32, 30), V(22, 6)), paella ? Hex(0xf4c431) : Hex(0xe5803a));
    if (paella) {
        ic.Body(Shape::Ellipse(V(25, 29), V(4, 2)), Hex(0xf07a6a));
        ic.Body(Shape::Ellipse(V(38, 30), V(4, 2)), Hex(0xf07a6a));
        ic.Flat(Shape::Circle(V(32, 28), 1.8f), kGreen);
    } else {
        ic.Body(Shape::Polygon({V(24, 29), V(36, 27), V(40, 25), V(40, 31), V(36, 30)}), Hex(0xcfd8e3));
    }
    ic.Shine(V(18, 38), V(2, 4));
}

void DrawPie(Icon& ic) {
    ic.Body(Shape::Polygon({V(8, 34), V(56, 34), V(50, 48), V(14, 48)}), Gloss(Hex(0xd9974a), 34, 48));
    // Lies on the upper edge of the dish and hides it, so the dish reads as the side below a round
    // top.
    ic.Body(Shape::Ellipse(V(32, 34), V(24, 9)), Hex(0xe8b36a));
    // A tart shows an open filling with berries in the second colour, a pie a closed lid with
    // three slits.
    if (ic.Has("tart")) {
        ic.Flat(Shape::Ellipse(V(32, 34), V(19, 6.5f)), ic.Accent(-0.1f));
        for (const V berry : {V(24, 33), V(31, 31), V(38, 34), V(30, 37), V(41, 31)}) {
            ic.Body(Shape::Circle(berry, 2.8f), ic.Second());
        }
    } else {
        for (int i = -1; i <= 1; ++i) {
            const float x = 32.0f + static_cast<float>(i) * 8.0f;
            ic.Line({V(x - 3, 32), V(x + 3, 35)}, 2.0f, Hex(0xa0602c));
        }
        ic.Flat(Shape::Circle(V(32, 30), 2.0f), ic.Accent());
    }
    // Crimps the edge with a bead every 30 degrees. The beads sit on an ellipse slightly smaller
    // than the lid and are drawn last, so they cover the rim of the filling.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) / 12.0f * 2.0f * kPi;
        ic.Body(Shape::Circle(V(32 + 23 * std::cos(a), 34 + 8.5f * std::sin(a)), 2.2f), Hex(0xf0c47f));
    }
}

void DrawCloche(Icon& ic) {
    ic.Body(Shape::Ellipse(V(32, 48), V(26, 6)), kWhite);
    // The dome's colour is 60 percent steel and 40 percent accent, so it still looks like metal
    // while differing from name to name.
    ic.Body(Shape::Polygon(figure::Arc(V(32, 46), V(21, 24), kPi, 2 * kPi, 18)),
            Gloss(glm::mix(kSteel, ic.accent, 0.4f), 22, 46));
    // Covers the straight lower edge of the dome at y = 46.
    ic.Line({V(12, 45), V(52, 45)}, 3.0f, ic.Accent());
    ic.Body(Shape::Circle(V(32, 20), 3.5f), ic.Accent());
    ic.Shine(V(23, 32), V(3, 6));
    if (ic.Has("lobster")) {
        ic.Body(Shape::Circle(V(12, 50), 3.0f), kRed);
        ic.Body(Shape::Circle(V(52, 50), 3.0f), kRed);
    }
}

void DrawPineapple(Icon& ic) {
    for (int i = -2; i <= 2; ++i) {
        // Fans five leaves out by up to 0.7 radians to each side. The angle is measured from
        // straight up, hence sine for x and minus cosine for y.
        const float a = static_cast<float>(i) * 0.35f;
        ic.Body(Shape::Polygon(figure::Leaf(V(32, 24), V(32 + 16 * std::sin(a), 24 - 16 * std::cos(a)), 6)),
                kLeaf);
    }
    // Kept as a shape of its own because the hatching below is clipped against it.
    const Shape fruit = Shape::Ellipse(V(32, 40), V(13, 16));
    ic.Body(fruit, Gloss(Hex(0xf2b33a), 24, 56));
    for (int i = -2; i <= 2; ++i) {
        const float d = static_cast<float>(i) * 7.0f;
        // The strokes run past the fruit, and the intersection cuts them at its edge. The second
        // stroke is the mirror image of the first, so together they form the diamond pattern.
        ic.Flat(Shape::Intersection(Shape::Polyline({V(24 + d, 27), V(40 + d, 53)}, 0.6f), fruit),
                Hex(0xb0702a));
        ic.Flat(Shape::Intersection(Shape::Polyline({V(40 - d, 27), V(24 - d, 53)}, 0.6f), fruit),
                Hex(0xb0702a));
    }
}

// --- Outings and places -----------------------------------------------------------------------

void DrawLantern(Icon& ic) {
    ic.InkLine(figure::Arc(V(32, 14), V(7, 7), kPi, 2 * kPi, 10), 2.0f, kSteel);
    // The glow fades to zero alpha at radius 20, which is also the radius of the circle, so no
    // edge shows. Change both numbers together.
    ic.Flat(Shape::Circle(V(32, 36), 20.0f),
            Paint::Radial(V(32, 36), WithAlpha(kGold, 0.6f), 20, WithAlpha(kGold, 0.0f)));
    ic.Body(Shape::Polygon({V(22, 20), V(42, 20), V(38, 14), V(26, 14)}), kInk);
    // The glass has its bright centre at (32, 34) and reaches plain gold 14 units out, so the
    // light seems to come from inside the lantern.
    ic.Body(Shape::RoundedRect(V(22, 20), V(42, 48), 4.0f),
            Paint::Radial(V(32, 34), Hex(0xfff3b0), 14, kGold));
    ic.Line({V(32, 22), V(32, 46)}, 2.0f, ic.Accent(-0.3f));
    ic.Body(Shape::RoundedRect(V(20, 48), V(44, 54), 2.0f), ic.Accent(-0.3f));
}

void DrawCabin(Icon& ic) {
    ic.Line({V(32, 4), V(32, 16)}, 3.0f, kInk);
    ic.Body(Shape::RoundedRect(V(14, 16), V(50, 22), 3.0f), ic.Accent(-0.3f));
    // Begins at y = 20, two units above the lower edge of the roof, so roof and cabin overlap
    // without a gap.
    ic.Body(Shape::RoundedRect(V(16, 20), V(48, 54), 8.0f), Gloss(ic.Accent(), 20, 54));
    ic.Body(Shape::RoundedRect(V(21, 26), V(43, 40), 3.0f), kGlass);
    ic.Line({V(32, 26), V(32, 40)}, 1.8f, kInk);
    // The two extras are independent, so a name with both words gets both inside the window.
    if (ic.Has("sunset")) ic.Flat(Shape::Circle(V(27, 37), 3.5f), Hex(0xf6913b));
    if (ic.Has("dinner")) ic.Flat(Shape::Ellipse(V(38, 38), V(4, 1.5f)), kWhite);
    ic.Shine(V(22, 46), V(2, 3));
}

void DrawTicket(Icon& ic) {
    // Half sizes of 23 and 13 make the ticket 46 by 26. The corner points are kept because the
    // decoration is placed from them.
    const Points outline = figure::Turned(V(32, 32), V(23, 13), -0.25f);
    ic.Body(Shape::Polygon(outline), Gloss(ic.Accent(), 16, 48));
    // One unit along the ticket's long edge, and below it one unit down its short edge. Positions
    // counted in them turn with the ticket. The divisors 46 and 26 are its side lengths and must
    // follow its size.
    const V along = (outline[1] - outline[0]) / 46.0f;
    const V down = (outline[3] - outline[0]) / 26.0f;
    ic.Line({outline[0] + along * 32.0f + down * 3.0f, outline[0] + along * 32.0f + down * 23.0f}, 1.5f,
            kWhite);
    // Placed at 16 along and 13 down, which is halfway down the ticket. The dot beyond the tear
    // line is on the same level.
    ic.Body(Shape::Polygon(figure::Star(outline[0] + along * 16.0f + down * 13.0f, 8, 3.5f, 5)), kGold);
    ic.Flat(Shape::Circle(outline[0] + along * 39.0f + down * 13.0f, 3.0f), WithAlpha(kWhite, 0.8f));
}

void DrawRod(Icon& ic) {
    ic.Line({V(50, 10), V(50, 40)}, 1.0f, kInk);
    ic.InkLine({V(12, 54), V(50, 10)}, 3.0f, kWood);
    ic.Body(Shape::Circle(V(21, 44), 5.5f), ic.Accent());
    ic.Flat(Shape::Circle(V(21, 44), 2.0f), kInk);
    ic.Body(Shape::Circle(V(50, 44), 5.0f), kWhite);
    // Angles from pi to 2 pi give the upper half, so the float is red above and white below.
    ic.Flat(Shape::Polygon(figure::Arc(V(50, 44), V(5, 5), kPi, 2 * kPi, 10)), kRed);
    // The red half was painted after the ball's outline, so the ring is drawn again on top of both
    // colours.
    ic.r.Stroke(Shape::Circle(V(50, 44), 5.0f), kLine, kInk);
}

void DrawMoon(Icon& ic) {
    ic.Body(Shape::Circle(V(32, 32), 24.0f), Paint::Linear(V(0, 8), kDarkBlue, V(0, 56), Hex(0x4b5fa8)));
    ic.Flat(Shape::Circle(V(30, 32), 15.0f), Hex(0xfbe18a));
    // Cuts the crescent by painting sky over the yellow disc. The gradient has the same ends as
    // the night disc, and since these are picture coordinates the patch matches the sky around it.
    // Change both gradients together.
    ic.Flat(Shape::Circle(V(37, 26), 13.0f), Paint::Linear(V(0, 8), kDarkBlue, V(0, 56), Hex(0x4b5fa8)));
    for (const V star : {V(44, 42), V(20, 18), V(46, 18)}) {
        ic.Flat(Shape::Polygon(figure::Star(star, 3.5f, 1.3f, 5)), kWhite);
    }
    ic.Flat(Shape::Circle(V(24, 46), 3.0f), ic.Accent(0.3f));
}

void DrawTrophy(Icon& ic) {
    // Angles from a quarter to three quarters of a turn give the left half of an ellipse, and the
    // next line the right half. The cup is drawn later and covers the inner ends.
    ic.InkLine(figure::Arc(V(17, 24), V(6, 7), kPi / 2, kPi * 1.5f, 10), 3.0f, kGold);
    ic.InkLine(figure::Arc(V(47, 24), V(6, 7), -kPi / 2, kPi / 2, 10), 3.0f, kGold);
    ic.Body(Shape::RoundedRect(V(20, 50), V(44, 56), 2.0f), ic.Accent(-0.2f));
    ic.Body(Shape::Polygon({V(28, 36), V(36, 36), V(38, 50), V(26, 50)}), kGold);
    // A straight rim at y = 14 joined to a half ellipse that starts at y = 16, with the points in
    // the same order as in DrawCup.
    ic.Body(
        Shape::Polygon(figure::Join({V(16, 14), V(48, 14)}, figure::Arc(V(32, 16), V(16, 22), 0, kPi, 14))),
        Gloss(kGold, 14, 38));
    ic.Flat(Shape::Polygon(figure::Star(V(32, 24), 6, 2.6f, 5)), kWhite);
}

void DrawBucket(Icon& ic) {
    ic.InkLine(figure::Arc(V(32, 26), V(17, 16), kPi, 2 * kPi, 14), 2.5f, kSteel);
    ic.Body(Shape::Polygon({V(15, 26), V(49, 26), V(44, 55), V(20, 55)}), Gloss(ic.Accent(), 26, 55));
    for (const float x : {26.0f, 34.0f, 40.0f}) {
        // The strokes start at y = 26, in the middle of the dark opening that is painted
        // afterwards. It hides their lower ends, so they seem to come out of the bucket.
        ic.InkLine({V(x, 26), V(x + 3, 20), V(x, 16)}, 2.5f, Hex(0xf08aa0));
    }
    ic.Body(Shape::Ellipse(V(32, 26), V(17, 4)), Hex(0x6b4a2e));
    ic.Shine(V(21, 38), V(2, 6));
}

// Draws a fish that faces left. Tail and fin come before the body, which covers the places where
// they join it.
void DrawFish(Icon& ic) {
    const Color body = ic.Has("sardine") ? Hex(0x9fb6cc) : ic.Accent();
    ic.Body(Shape::Polygon({V(42, 33), V(57, 22), V(54, 33), V(57, 44)}), Shade(body, -0.2f));
    ic.Body(Shape::Polygon({V(24, 24), V(34, 15), V(38, 25)}), Shade(body, -0.2f));
    ic.Body(Shape::Ellipse(V(30, 33), V(18, 11)), Gloss(body, 22, 44));
    ic.Line({V(20, 26), V(17, 33), V(20, 40)}, 1.5f, kInk);
    ic.Flat(Shape::Circle(V(15, 30), 3.0f), kWhite);
    ic.Flat(Shape::Circle(V(14.5f, 30), 1.5f), kInk);
    ic.Shine(V(31, 27), V(6, 2));
    if (ic.Has("chips")) {
        for (int i = 0; i < 4; ++i) {
            // Four chips at x = 20, 27, 34 and 41, starting at y = 46, just below the belly.
            const float x = 20.0f + static_cast<float>(i) * 7.0f;
            ic.Body(Shape::RoundedRect(V(x, 46), V(x + 4, 58), 1.5f), kGold);
        }
    }
}

void DrawBoat(Icon& ic) {
    ic.Body(Shape::RoundedRect(V(22, 22), V(38, 36), 2.0f), kWhite);
    ic.Flat(Shape::Circle(V(27, 29), 2.2f), kGlass);
    ic.Flat(Shape::Circle(V(33, 29), 2.2f), kGlass);
    ic.Line({V(30, 22), V(30, 10)}, 2.0f, kInk);
    // Uses the second colour, so the pennant stands apart from the hull, which has the accent.
    ic.Body(Shape::Polygon({V(31, 10), V(41, 13), V(31, 16)}), ic.Second());
    ic.Body(Shape::Polygon({V(8, 36), V(56, 36), V(48, 48), V(16, 48)}), Gloss(ic.Accent(), 36, 48));
    ic.Line({V(12, 40), V(52, 40)}, 2.0f, kWhite);
    for (int i = 0; i < 3; ++i) {
        // Each wave is 12 units wide and they start 14 apart, at x = 12, 26 and 40, so a gap of
        // two units separates them.
        const float x = 12.0f + static_cast<float>(i) * 14.0f;
        ic.Line({V(x, 54), V(x + 4, 51), V(x + 8, 54), V(x + 12, 51)}, 2.5f, Hex(0x3d8ed6));
    }
}

void DrawHorseshoe(Icon& ic) {
    // The arc runs from pi down to 0, which takes it through the bottom, and the two single points
    // extend it upward on both sides. The result is a U that is open at the top.
    const Points shoe =
        figure::Join({V(18, 12)}, figure::Join(figure::Arc(V(32, 34), V(15, 16), kPi, 0, 16), {V(46, 12)}));
    // The same path is stroked again, narrower and darker, to form the groove in the middle of the
    // iron.
    ic.InkLine(shoe, 9.0f, Shade(kSteel, 0.2f));
    ic.Line(shoe, 3.0f, Shade(kSteel, -0.25f));
    // The path has 19 points, so the nails land on points 2, 6, 10 and 14. The condition leaves
    // out the last point, the open end of the shoe.
    for (std::size_t i = 2; i + 1 < shoe.size(); i += 4) ic.Flat(Shape::Circle(shoe[i], 1.5f), kInk);
    ic.Body(Shape::Polygon(figure::Star(V(32, 30), 8, 3.5f, 5)), ic.Accent());
}

void DrawSheep(Icon& ic) {
    // Legs first, so that the wool covers their upper ends.
    for (const float x : {22.0f, 40.0f}) ic.InkLine({V(x, 44), V(x, 54)}, 3.0f, kInk);
    // The fleece is built from outlined circles whose ink crosses inside the body. The next two
    // steps wipe that ink away.
    for (const V puff : {V(24, 28), V(34, 25), V(44, 30), V(46, 40), V(36, 44), V(25, 42), V(32, 35)}) {
        ic.Body(Shape::Circle(puff, 8.5f), kWhite);
    }
    // The same centres with a radius of 7 instead of 8.5: enough to cover the lines between
    // neighbouring puffs, while the ink on the outside remains. A puff moved above must be moved
    // here too.
    for (const V puff : {V(24, 28), V(34, 25), V(44, 30), V(46, 40), V(36, 44), V(25, 42)}) {
        ic.Flat(Shape::Circle(puff, 7.0f), kWhite);
    }
    // Fills the middle, which the outer six circles do not reach completely.
    ic.Flat(Shape::Circle(V(34, 34), 9.0f), kWhite);
    ic.Body(Shape::Ellipse(V(15, 33), V(7, 8)), Hex(0x4a3f4f));
    ic.Flat(Shape::Circle(V(13, 31), 1.5f), kWhite);
    ic.Body(Shape::Ellipse(V(20, 26), V(4, 2)), Hex(0x4a3f4f));
    ic.Flat(Shape::Circle(V(38, 50), 3.0f), ic.Accent());
}

void DrawBear(Icon& ic) {
    // Slightly transparent, for the look of gum. Ears and limbs come before the belly and the
    // head, so they seem to be attached behind.
    const Color gum = WithAlpha(ic.Accent(), 0.92f);
    ic.Body(Shape::Circle(V(23, 14), 4.5f), gum);
    ic.Body(Shape::Circle(V(41, 14), 4.5f), gum);
    for (const V limb : {V(17, 36), V(47, 36), V(22, 53), V(42, 53)}) ic.Body(Shape::Circle(limb, 5.5f), gum);
    ic.Body(Shape::Ellipse(V(32, 42), V(13, 14)), gum);
    ic.Body(Shape::Circle(V(32, 22), 11.0f), gum);
    ic.Flat(Shape::Circle(V(28, 20), 1.6f), kInk);
    ic.Flat(Shape::Circle(V(36, 20), 1.6f), kInk);
    ic.Flat(Shape::Ellipse(V(32, 26), V(3, 2)), Shade(gum, -0.4f));
    ic.Shine(V(26, 38), V(3, 5));
}

void DrawYarn(Icon& ic) {
    // The needles cross behind the ball, which covers the crossing point.
    ic.InkLine({V(14, 16), V(46, 56)}, 2.5f, kWood);
    ic.InkLine({V(50, 16), V(18, 56)}, 2.5f, kWood);
    ic.Body(Shape::Circle(V(32, 34), 17.0f), Gloss(ic.Accent(), 17, 51));
    for (int i = 0; i < 3; ++i) {
        const float r = 10.0f + static_cast<float>(i) * 5.0f;
        // Quarter arcs around a point near the ball's upper left edge, with radii of 10, 15 and
        // 20. They stay inside the ball, so no clipping is needed.
        ic.Line(figure::Arc(V(18, 22), V(r, r), 0.1f, 1.5f, 10), 1.5f, ic.Accent(-0.3f));
    }
    ic.Line(figure::Arc(V(46, 46), V(14, 14), 3.5f, 4.6f, 8), 1.5f, ic.Accent(-0.3f));
    ic.InkLine({V(45, 44), V(52, 50), V(50, 56), V(57, 58)}, 2.0f, ic.Accent());
}

void DrawCheese(Icon& ic) {
    // Goat's cheese is pale, other cheese yellow. The faces and holes are shades of this one
    // colour.
    const Color cheese = ic.Has("goat") ? Hex(0xf4efdc) : Hex(0xf6cf4a);
    ic.Body(Shape::Polygon({V(10, 34), V(54, 34), V(54, 50), V(10, 50)}), Gloss(cheese, 34, 50));
    ic.Body(Shape::Polygon({V(10, 34), V(44, 18), V(54, 34)}), Shade(cheese, 0.35f));
    // Three holes lie on the front face, and the last one, at y = 29, on the upper face.
    for (const V hole : {V(20, 42), V(33, 45), V(46, 40), V(39, 29)}) {
        ic.Flat(Shape::Ellipse(hole, V(3, 2.5f)), Shade(cheese, -0.25f));
    }
    // The cheese itself has fixed colours, so this dot is where the name's accent shows. Several
    // motifs below carry such a dot for the same effect.
    ic.Flat(Shape::Circle(V(14, 54), 3.0f), ic.Accent());
}

void DrawButter(Icon& ic) {
    ic.Body(Shape::Ellipse(V(32, 44), V(26, 9)), ic.Accent(0.5f));
    // Front, top and side of a block that meet at (42, 38). The faces share corners, so moving one
    // corner means changing it in each polygon that uses it.
    ic.Body(Shape::Polygon({V(16, 38), V(42, 38), V(42, 48), V(16, 48)}), Hex(0xf9dc72));
    ic.Body(Shape::Polygon({V(16, 38), V(26, 30), V(50, 30), V(42, 38)}), Hex(0xfde9a0));
    ic.Body(Shape::Polygon({V(42, 38), V(50, 30), V(50, 40), V(42, 48)}), Hex(0xe6c354));
    ic.InkLine({V(30, 18), V(50, 26)}, 3.0f, kSteel);
}

void DrawMilk(Icon& ic) {
    ic.Body(Shape::Polygon(
                {V(26, 12), V(38, 12), V(38, 20), V(44, 28), V(44, 56), V(20, 56), V(20, 28), V(26, 20)}),
            Gloss(kWhite, 12, 56));
    // The cap reaches down to y = 14 and overlaps the neck, which begins at y = 12.
    ic.Body(Shape::RoundedRect(V(25, 8), V(39, 14), 2.0f), ic.Accent());
    ic.Body(Shape::RoundedRect(V(22, 34), V(42, 48), 2.0f), ic.Accent(0.3f));
    ic.Flat(Shape::Circle(V(32, 41), 3.5f), kWhite);
    ic.Shine(V(24, 30), V(1.5f, 5));
}

void DrawBottle(Icon& ic) {
    // Cider has its own amber colour; other drinks in this bottle take the accent.
    const Color drink = ic.Has("cider") ? Hex(0xe6a63a) : ic.Accent();
    ic.Body(Shape::Polygon(
                {V(28, 8), V(36, 8), V(36, 22), V(44, 30), V(44, 56), V(20, 56), V(20, 30), V(28, 22)}),
            Gloss(drink, 8, 56));
    ic.Body(Shape::RoundedRect(V(27, 5), V(37, 11), 2.0f), kBrown);
    ic.Body(Shape::RoundedRect(V(22, 36), V(42, 48), 2.0f), kWhite);
    ic.Body(Shape::Polygon(figure::Leaf(V(28, 44), V(36, 39), 5)), kGreen);
    ic.Shine(V(24, 32), V(1.5f, 6));
}

void DrawPolish(Icon& ic) {
    ic.Body(Shape::RoundedRect(V(26, 6), V(38, 26), 3.0f), Gloss(kInk, 6, 26));
    ic.Body(Shape::RoundedRect(V(16, 26), V(48, 56), 7.0f), Gloss(ic.Accent(), 26, 56));
    ic.Shine(V(22, 34), V(2, 6));
    // A spilled drop in the colour of the varnish, its tip at about y = 41.6 and its round end at
    // y = 54.
    ic.Body(Shape::Polygon(figure::Drop(V(48, 50), 4.0f)), ic.Accent());
}

void DrawApple(Icon& ic) {
    const Color skin = ic.Has("golden") ? kGold : kRed;
    // The stalk starts at y = 24, inside the fruit, which is painted later and hides the lower
    // end.
    ic.InkLine({V(32, 24), V(34, 12)}, 2.5f, kBrown);
    ic.Body(Shape::Polygon(figure::Leaf(V(34, 15), V(46, 9), 7)), kGreen);
    ic.Body(Shape::Circle(V(25, 37), 14.0f), Gloss(skin, 23, 51));
    ic.Body(Shape::Circle(V(39, 37), 14.0f), Gloss(skin, 23, 51));
    // Covers the inner outlines of the two circles so that they become one apple. It is invisible
    // because it uses the same gradient range, 23 to 51, as they do.
    ic.Flat(Shape::Ellipse(V(32, 37), V(12, 13)), Gloss(skin, 23, 51));
    // A short dark stroke restores the dimple at the top, where the ellipse has just covered the
    // ink.
    ic.Line({V(32, 23), V(32, 27)}, 2.0f, Shade(skin, -0.4f));
    ic.Shine(V(22, 30), V(3, 5));
    ic.Flat(Shape::Circle(V(45, 50), 3.0f), ic.Accent(0.2f));
}

void DrawCherry(Icon& ic) {
    // Both stems and the leaf meet at (34, 12). The cherries follow and cover the lower ends of
    // the stems.
    ic.InkLine({V(22, 40), V(34, 12)}, 2.0f, kLeaf);
    ic.InkLine({V(42, 44), V(34, 12)}, 2.0f, kLeaf);
    ic.Body(Shape::Polygon(figure::Leaf(V(34, 12), V(48, 14), 7)), kGreen);
    // The gradient spans the cherry exactly: centre 44 plus and minus the radius of 9 gives 35 to
    // 53.
    ic.Body(Shape::Circle(V(22, 44), 9.0f), Gloss(Hex(0xc8202f), 35, 53));
    ic.Body(Shape::Circle(V(42, 47), 9.0f), Gloss(Hex(0xc8202f), 38, 56));
    ic.Shine(V(19, 41), V(2, 3));
    ic.Shine(V(39, 44), V(2, 3));
    ic.Flat(Shape::Circle(V(14, 16), 3.0f), ic.Accent());
}

void DrawBanana(Icon& ic) {
    const Points outer = figure::Arc(V(30, 6), V(28, 42), 0.55f, 2.5f, 18);
    // Runs from the larger angle to the smaller, opposite to the outer curve. Joined, the two form
    // one closed loop; in the same direction the outline would cross over itself.
    Points inner = figure::Arc(V(32, 2), V(24, 36), 2.4f, 0.7f, 18);
    ic.Body(Shape::Polygon(figure::Join(outer, inner)), Gloss(Hex(0xf7d948), 30, 48));
    // The brown ends are taken from the first and last points of the outer curve, so they follow
    // it when it changes.
    ic.Body(Shape::Circle(outer.front(), 2.5f), kBrown);
    ic.Body(Shape::Circle(outer.back(), 2.5f), kBrown);
    ic.Flat(Shape::Circle(V(32, 56), 2.5f), ic.Accent());
}

void DrawWatermelon(Icon& ic) {
    // Three half discs around the same centre, with radii of 26, 23 and 21, leave a rind of 3
    // units and a white layer of 2.
    ic.Body(Shape::Polygon(figure::Arc(V(32, 24), V(26, 26), 0, kPi, 18)), Hex(0x3a9c3e));
    ic.Flat(Shape::Polygon(figure::Arc(V(32, 24), V(23, 23), 0, kPi, 18)), kWhite);
    ic.Flat(Shape::Polygon(figure::Arc(V(32, 24), V(21, 21), 0, kPi, 18)), Gloss(Hex(0xf0505a), 24, 44));
    for (const V seed : {V(24, 30), V(32, 34), V(40, 30), V(28, 40), V(36, 40)}) {
        ic.Flat(Shape::Polygon(figure::Drop(seed, 1.4f)), kInk);
    }
    ic.Flat(Shape::Circle(V(32, 56), 2.5f), ic.Accent());
}

void DrawMelon(Icon& ic) {
    const Color rind = ic.Has("golden") ? kGold : Hex(0x8dc860);
    ic.Body(Shape::Ellipse(V(32, 36), V(21, 18)), Gloss(rind, 18, 54));
    for (int i = -2; i <= 2; ++i) {
        const float x = 32.0f + static_cast<float>(i) * 8.0f;
        ic.Line(figure::Arc(V(32, 36), V(std::fabs(x - 32) + 0.5f, 17), -kPi / 2, kPi / 2, 10), 1.5f,
                Shade(rind, -0.25f));
    }
    ic.InkLine({V(32, 18), V(34, 12)}, 2.5f, kBrown);
    ic.Shine(V(24, 28), V(3, 4));
}

void DrawPumpkin(Icon& ic) {
    // The stalk goes first, so the ribs cover its foot.
    ic.InkLine({V(32, 22), V(35, 12)}, 3.5f, kLeaf);
    ic.Body(Shape::Ellipse(V(20, 38), V(11, 15)), Gloss(Hex(0xef8a2e), 23, 53));
    ic.Body(Shape::Ellipse(V(44, 38), V(11, 15)), Gloss(Hex(0xef8a2e), 23, 53));
    // The middle rib is one unit taller and drawn over the side ribs. Their ink is left standing
    // here, because the lines between them shape the pumpkin.
    ic.Body(Shape::Ellipse(V(32, 38), V(11, 16)), Gloss(Hex(0xf59b3a), 22, 54));
    ic.Body(Shape::Polygon(figure::Leaf(V(36, 16), V(50, 12), 7)), kGreen);
}

void DrawJar(Icon& ic) {
    ic.Body(Shape::RoundedRect(V(18, 22), V(46, 56), 6.0f), WithAlpha(kGlass, 0.7f));
    // The filling begins at y = 30 while the glass begins at y = 22, which leaves an empty space
    // below the lid.
    ic.Flat(Shape::RoundedRect(V(20, 30), V(44, 54), 5.0f), Gloss(ic.Accent(-0.1f), 30, 54));
    ic.Body(Shape::RoundedRect(V(24, 36), V(40, 46), 2.0f), kWhite);
    ic.Body(Shape::Polygon(figure::Leaf(V(27, 41), V(37, 41), 5)), ic.Accent());
    ic.Body(Shape::RoundedRect(V(16, 12), V(48, 22), 3.0f), kRed);
    for (int i = 0; i < 4; ++i) {
        // Four stripes of 4 units with gaps of 4, starting at x = 18, inside the lid that spans 16
        // to 48.
        const float x = 18.0f + static_cast<float>(i) * 8.0f;
        ic.Flat(Shape::RoundedRect(V(x, 14), V(x + 4, 20), 1.0f), kWhite);
    }
}

// --- Nature -----------------------------------------------------------------------------------

void DrawTreeAt(Icon& ic, V base, float scale) {
    ic.Body(Shape::RoundedRect(base + V(-3, -18) * scale, base + V(3, 0), 2.0f), kBrown);
    // Offsets are measured from the foot of the trunk, so the crown has negative y. The circles
    // share one gradient range, which shades the crown as a single mass.
    for (const V puff : {V(0, -28), V(-10, -20), V(10, -20), V(0, -16)}) {
        ic.Body(Shape::Circle(base + puff * scale, 11.0f * scale),
                Gloss(kGreen, base.y - 40 * scale, base.y - 8 * scale));
    }
    // Repeats three of the four circles with a smaller radius and no ink, to remove the lines
    // inside the crown. The lowest circle is left out and keeps its shading.
    for (const V puff : {V(0, -28), V(-10, -20), V(10, -20)}) {
        ic.Flat(Shape::Circle(base + puff * scale, 9.0f * scale), kGreen);
    }
    for (const V fruit : {V(-7, -24), V(6, -30), V(9, -17), V(-2, -17)}) {
        ic.Body(Shape::Circle(base + fruit * scale, 2.5f * scale), ic.Accent());
    }
}

void DrawTree(Icon& ic) {
    DrawTreeAt(ic, V(32, 56), 1.0f);
}

void DrawBonsai(Icon& ic) {
    ic.InkLine({V(32, 44), V(28, 34), V(34, 26)}, 4.0f, kBrown);
    for (const V cloud : {V(22, 22), V(40, 18), V(34, 30)}) ic.Body(Shape::Ellipse(cloud, V(10, 6)), kGreen);
    // The pot comes last and hides the foot of the trunk, which ends at y = 44 on its rim.
    ic.Body(Shape::Polygon({V(12, 44), V(52, 44), V(46, 56), V(18, 56)}), Gloss(ic.Accent(), 44, 56));
}

void DrawGreenhouse(Icon& ic) {
    // The outline goes up the left wall, over the half ellipse from left to right and down the
    // right wall. The arc's ends at y = 34 are where the walls stop.
    ic.Body(Shape::Polygon(figure::Join(
                {V(10, 54)}, figure::Join(figure::Arc(V(32, 34), V(22, 20), kPi, 2 * kPi, 16), {V(54, 54)}))),
            WithAlpha(kGlass, 0.8f));
    for (const float x : {21.0f, 32.0f, 43.0f}) ic.Line({V(x, 15), V(x, 54)}, 1.5f, kWhite);
    ic.Line({V(10, 36), V(54, 36)}, 1.5f, kWhite);
    for (const float x : {16.0f, 26.0f, 38.0f, 48.0f}) {
        // The plants are drawn after the pane, so their green is not tinted by it. The base strip
        // below then covers their feet.
        ic.Body(Shape::Polygon(figure::Leaf(V(x, 54), V(x - 2, 42), 7)), kGreen);
    }
    ic.Body(Shape::RoundedRect(V(8, 52), V(56, 57), 2.0f), ic.Accent(-0.2f));
}

void DrawBasket(Icon& ic) {
    ic.InkLine(figure::Arc(V(32, 32), V(18, 20), kPi, 2 * kPi, 14), 3.0f, kWood);
    const Color goods[] = {ic.Accent(), kRed, Hex(0xf5d04a), kGreen};
    const V at[] = {V(22, 30), V(32, 27), V(42, 30), V(28, 33)};
    for (int i = 0; i < 4; ++i)
        ic.Body(Shape::Circle(at[i], 7.0f), Gloss(goods[i], at[i].y - 7, at[i].y + 7));
    // The front of the basket covers the lower part of the goods, which reach down to about y =
    // 40, so they appear to lie inside.
    ic.Body(Shape::Polygon({V(10, 34), V(54, 34), V(48, 56), V(16, 56)}), Gloss(kWood, 34, 56));
    for (const float y : {40.0f, 46.0f, 52.0f}) ic.Line({V(13, y), V(51, y)}, 1.2f, Hex(0x8a5a30));
    for (const float x : {20.0f, 28.0f, 36.0f, 44.0f})
        ic.Line({V(x, 36), V(x + (x - 32) * 0.1f, 55)}, 1.2f, Hex(0x8a5a30));
}

void DrawFlowerHead(Icon& ic, V at, float size, int petals, bool rainbow) {
    // Sets the petals in a ring. Their centres lie 0.62 of the size from the middle and their
    // radius is 0.42, so the flower reaches 1.04 times `size`.
    for (int i = 0; i < petals; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(petals);
        // The hue goes up in equal steps and stops one step short of 1, so the last petal does not
        // repeat the first one's colour.
        const Color petal = rainbow
                                ? tint::Hsv(static_cast<float>(i) / static_cast<float>(petals), 0.65f, 0.98f)
                                : ic.Accent(0.1f);
        ic.Body(Shape::Circle(at + V(std::cos(a), std::sin(a)) * size * 0.62f, size * 0.42f), petal);
    }
    // Drawn after the petals, to cover their inner edges.
    ic.Body(Shape::Circle(at, size * 0.36f), Hex(0xf6c531));
}

void DrawFlower(Icon& ic) {
    ic.InkLine({V(32, 34), V(32, 58)}, 3.0f, kLeaf);
    ic.Body(Shape::Polygon(figure::Leaf(V(32, 50), V(46, 42), 7)), kGreen);
    ic.Body(Shape::Polygon(figure::Leaf(V(32, 54), V(18, 46), 7)), kGreen);
    // The hash adds 0 to 3 petals to five, so two flower names can differ in shape as well as
    // colour. A remainder of 2 gives seven.
    DrawFlowerHead(ic, V(32, 24), 18.0f, 5 + static_cast<int>(ic.hash % 4u), ic.Has("rainbow"));
}

void DrawTulip(Icon& ic) {
    ic.InkLine({V(32, 34), V(32, 58)}, 3.0f, kLeaf);
    ic.Body(Shape::Polygon(figure::Leaf(V(32, 56), V(18, 36), 8)), kGreen);
    ic.Body(Shape::Polygon(figure::Leaf(V(32, 56), V(46, 38), 8)), kGreen);
    // The arc runs from the right around the bottom to the left, and the five listed points return
    // along the jagged top to the right. That order keeps the outline free of crossings.
    ic.Body(Shape::Polygon(figure::Join(figure::Arc(V(32, 24), V(13, 14), 0, kPi, 12),
                                        {V(19, 12), V(25, 18), V(32, 9), V(39, 18), V(45, 12)})),
            Gloss(ic.Accent(), 10, 38));
}

void DrawRoseAt(Icon& ic, V at, float size, Color color) {
    for (int i = 0; i < 5; ++i) {
        // Five outer petals with centres at 0.45 of the size and a radius of 0.55, so they reach
        // exactly `size` from the middle. The extra 0.3 radians turns the ring slightly.
        const float a = 2.0f * kPi * static_cast<float>(i) / 5.0f + 0.3f;
        ic.Body(Shape::Circle(at + V(std::cos(a), std::sin(a)) * size * 0.45f, size * 0.55f),
                Shade(color, -0.12f));
    }
    ic.Body(Shape::Circle(at, size * 0.62f), Gloss(color, at.y - size * 0.6f, at.y + size * 0.6f));
    // About six sevenths of a circle, from 1.5 to 6.9 radians. The gap makes it look like a rolled
    // petal.
    ic.Line(figure::Arc(at + V(1, 0), V(size * 0.32f), 1.5f, 2 * kPi + 0.6f, 12), 1.5f, Shade(color, -0.4f));
}

void DrawRose(Icon& ic) {
    ic.InkLine({V(32, 36), V(32, 58)}, 3.0f, kLeaf);
    ic.Body(Shape::Polygon(figure::Leaf(V(32, 48), V(46, 42), 8)), kGreen);
    ic.Body(Shape::Polygon(figure::Leaf(V(32, 52), V(18, 46), 8)), kGreen);
    if (ic.Has("rainbow")) {
        for (int i = 0; i < 5; ++i) {
            // Five bands whose radii grow by 2, the same as the stroke width, so they touch
            // without gaps. They come before the flower, which stands in front of the rainbow.
            ic.Line(
                figure::Arc(V(32, 27), V(17.0f + static_cast<float>(i) * 2.0f), kPi * 1.1f, kPi * 1.9f, 10),
                2.0f, tint::Hsv(static_cast<float>(i) / 6.0f, 0.7f, 1.0f));
        }
    }
    DrawRoseAt(ic, V(32, 24), 15.0f, ic.Accent());
}

void DrawBouquet(Icon& ic) {
    // The flowers go from back to front, with the pale rose last. The paper then covers the lower
    // flowers' bottoms, so no stems have to be drawn.
    DrawRoseAt(ic, V(22, 22), 8.0f, ic.Accent());
    DrawRoseAt(ic, V(42, 22), 8.0f, ic.Second());
    DrawFlowerHead(ic, V(32, 14), 10.0f, 6, false);
    DrawRoseAt(ic, V(32, 29), 8.0f, Hex(0xf7f0f3));
    ic.Body(Shape::Polygon({V(14, 30), V(50, 30), V(34, 60), V(30, 60)}), Gloss(Hex(0xf3e3c3), 30, 60));
    // The bow is two loops, with the knot drawn over the point where they meet.
    ic.Body(Shape::Ellipse(V(26, 44), V(5, 3)), ic.Accent(-0.1f));
    ic.Body(Shape::Ellipse(V(38, 44), V(5, 3)), ic.Accent(-0.1f));
    ic.Body(Shape::Circle(V(32, 44), 2.5f), ic.Accent(-0.2f));
}

void DrawArch(Icon& ic) {
    for (const float x : {14.0f, 50.0f}) ic.Body(Shape::RoundedRect(V(x - 3, 30), V(x + 3, 58), 1.5f), kWood);
    const Points arch = figure::Arc(V(32, 32), V(18, 20), kPi, 2 * kPi, 16);
    ic.InkLine(arch, 5.0f, kLeaf);
    // The arc has 17 points and every second one gets a blossom, nine in total. Those at multiples
    // of 4 have the accent, so the colours alternate and both ends match.
    for (std::size_t i = 0; i < arch.size(); i += 2) {
        ic.Body(Shape::Circle(arch[i], 3.5f), i % 4 == 0 ? ic.Accent() : ic.Second());
    }
}

void DrawSeeds(Icon& ic) {
    ic.Body(Shape::Polygon({V(14, 10), V(44, 8), V(48, 50), V(18, 52)}), Gloss(ic.Accent(), 8, 52));
    // Separates the flower from the packet. Both are painted in shades of the accent and would
    // otherwise run together.
    ic.Body(Shape::Circle(V(31, 26), 9.0f), kWhite);
    DrawFlowerHead(ic, V(31, 26), 10.0f, 6, false);
    ic.Line({V(20, 42), V(42, 41)}, 2.0f, kWhite);
    for (const V seed : {V(44, 56), V(50, 53), V(38, 58), V(54, 58)})
        ic.Body(Shape::Ellipse(seed, V(2, 1.4f)), kBrown);
}

void DrawPottedPlant(Icon& ic) {
    for (int i = -2; i <= 2; ++i) {
        const float a = static_cast<float>(i) * 0.45f;
        // The leaves fan out by up to 0.9 radians from straight up. The outer two and the middle
        // one are light, the two between them dark; negative odd numbers also leave a remainder
        // other than 0.
        ic.Body(Shape::Polygon(figure::Leaf(V(32, 36), V(32 + 20 * std::sin(a), 36 - 22 * std::cos(a)), 9)),
                i % 2 == 0 ? kGreen : kLeaf);
    }
    ic.Body(Shape::Polygon({V(18, 38), V(46, 38), V(42, 58), V(22, 58)}), Gloss(Hex(0xd77a45), 38, 58));
    ic.Body(Shape::RoundedRect(V(16, 34), V(48, 40), 2.0f), Hex(0xe48b55));
    ic.Flat(Shape::Circle(V(32, 48), 3.0f), ic.Accent());
}

void DrawSpade(Icon& ic) {
    // Two tools crossed: the first with its steel blade, then the second over it, with its head in
    // the accent.
    ic.InkLine({V(14, 50), V(40, 18)}, 3.5f, kWood);
    ic.Body(Shape::Polygon({V(36, 22), V(46, 10), V(56, 14), V(54, 24), V(44, 28)}), Gloss(kSteel, 10, 28));
    ic.InkLine({V(50, 50), V(24, 18)}, 3.5f, kWood);
    ic.Body(Shape::Polygon(figure::Leaf(V(26, 20), V(14, 6), 10)), Gloss(ic.Accent(), 6, 22));
}

// --- Goods of the shops -----------------------------------------------------------------------

void DrawStamp(Icon& ic) {
    ic.Body(Shape::RoundedRect(V(14, 12), V(50, 52), 1.0f), kWhite);
    // Seven white bumps per side, 6 units apart across and about 6.7 down, give the stamp its
    // perforated edge. Both ends are included, so a corner is painted twice, which does not show
    // in a solid colour.
    for (int i = 0; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        for (const V edge :
             {V(14 + 36 * t, 12), V(14 + 36 * t, 52), V(14, 12 + 40 * t), V(50, 12 + 40 * t)}) {
            ic.Flat(Shape::Circle(edge, 2.6f), kWhite);
        }
    }
    ic.Flat(Shape::RoundedRect(V(19, 17), V(45, 47), 1.0f), Gloss(ic.Accent(), 17, 47));
    ic.Flat(Shape::Polygon({V(19, 47), V(28, 33), V(34, 40), V(38, 35), V(45, 47)}), ic.Accent(-0.35f));
    ic.Flat(Shape::Circle(V(37, 25), 4.0f), kGold);
}

void DrawPostcard(Icon& ic) {
    // A card of 48 by 32, slightly turned. As with the ticket, its corners give the axes for what
    // is printed on it.
    const Points card = figure::Turned(V(32, 32), V(24, 16), -0.12f);
    ic.Body(Shape::Polygon(card), kWhite);
    const V along = (card[1] - card[0]) / 48.0f;
    const V down = (card[3] - card[0]) / 32.0f;
    const V o = card[0];
    // The picture takes up the left half, from 3 to 24 along. The gradient's two points are also
    // counted in card units, so the sky tilts together with the card.
    ic.Flat(Shape::Polygon({o + along * 3.0f + down * 3.0f, o + along * 24.0f + down * 3.0f,
                            o + along * 24.0f + down * 29.0f, o + along * 3.0f + down * 29.0f}),
            Paint::Linear(o + down * 3.0f, Hex(0x8fd3f4), o + down * 29.0f, ic.Accent()));
    ic.Flat(Shape::Circle(o + along * 14.0f + down * 12.0f, 4.0f), kGold);
    for (int i = 0; i < 3; ++i) {
        // Three address lines at 16, 21 and 26 units down, which leaves the corner above them for
        // the stamp.
        const float y = 16.0f + static_cast<float>(i) * 5.0f;
        ic.Line({o + along * 28.0f + down * y, o + along * 44.0f + down * y}, 1.2f, Hex(0x9aa4b0));
    }
    ic.Flat(Shape::Polygon({o + along * 37.0f + down * 4.0f, o + along * 45.0f + down * 4.0f,
                            o + along * 45.0f + down * 12.0f, o + along * 37.0f + down * 12.0f}),
            kRed);
}

void DrawCards(Icon& ic) {
    // The rear card shows its back in the accent. It leans the other way from the front card, so a
    // strip of it stays visible.
    ic.Body(Shape::Polygon(figure::Turned(V(26, 32), V(13, 18), -0.3f)), Gloss(ic.Accent(), 12, 52));
    ic.Body(Shape::Polygon(figure::Turned(V(38, 32), V(13, 18), 0.2f)), kWhite);
    ic.Body(Shape::Polygon(figure::Heart(V(38, 32), 14.0f)), kRed);
    ic.Flat(Shape::Polygon(figure::Heart(V(31, 18), 5.0f)), kRed);
}

void DrawSunglasses(Icon& ic) {
    // The fill is the ink colour itself, so InkLine gives one solid stroke of 2.5 + 3.5 = 6 units.
    ic.InkLine({V(8, 26), V(12, 30)}, 2.5f, kInk);
    ic.InkLine({V(56, 26), V(52, 30)}, 2.5f, kInk);
    ic.InkLine(figure::Arc(V(32, 32), V(5, 3), kPi * 1.1f, kPi * 1.9f, 6), 2.5f, kInk);
    for (const float x : {20.0f, 44.0f}) {
        ic.Body(Shape::RoundedRect(V(x - 11, 26), V(x + 11, 42), 7.0f),
                Paint::Linear(V(0, 26), ic.Accent(-0.5f), V(0, 42), ic.Accent(0.1f)));
        ic.Shine(V(x - 5, 31), V(3, 1.5f));
    }
}

void DrawEye(Icon& ic) {
    // A leaf lying on its side has the pointed corners of an eye. It is 48 long and 30 across, so
    // it spans y = 17 to 47.
    ic.Body(Shape::Polygon(figure::Leaf(V(8, 32), V(56, 32), 30)), kWhite);
    ic.Body(Shape::Circle(V(32, 32), 10.0f), Gloss(ic.Accent(), 22, 42));
    ic.Flat(Shape::Circle(V(32, 32), 4.5f), kInk);
    ic.Flat(Shape::Circle(V(29, 29), 2.0f), kWhite);
    for (int i = -2; i <= 2; ++i) {
        // The lashes follow the curve of the lid: the outer ones start lower and lean outward. The
        // middle one goes from (32, 19) to (32, 13), the last from (48, 22) to (51, 17).
        const float x = 32.0f + static_cast<float>(i) * 8.0f;
        ic.Line({V(x, 19 + std::fabs(static_cast<float>(i)) * 1.5f),
                 V(x + static_cast<float>(i) * 1.5f, 13 + std::fabs(static_cast<float>(i)) * 2.0f)},
                2.0f, kInk);
    }
}

void DrawTowel(Icon& ic) {
    ic.Body(Shape::RoundedRect(V(10, 14), V(54, 50), 3.0f), kWhite);
    for (int i = 0; i < 3; ++i) {
        // Three stripes 11 units apart; the middle one has the second colour.
        const float y = 18.0f + static_cast<float>(i) * 11.0f;
        ic.Flat(Shape::Rectangle(V(11, y), V(53, y + 5)), i == 1 ? ic.Second() : ic.Accent());
    }
    ic.Body(Shape::Ellipse(V(32, 52), V(22, 5)), ic.Accent(-0.2f));
    ic.Flat(Shape::Ellipse(V(32, 52), V(8, 2)), ic.Accent(0.3f));
}

void DrawSnorkel(Icon& ic) {
    // Tube and strap are drawn before the mask, which hides the parts that run behind it.
    ic.InkLine({V(50, 8), V(50, 44), V(44, 50), V(40, 46)}, 4.0f, ic.Second());
    ic.Line({V(8, 32), V(56, 32)}, 4.0f, kInk);
    ic.Body(Shape::RoundedRect(V(12, 22), V(48, 44), 10.0f), ic.Accent());
    ic.Body(Shape::RoundedRect(V(16, 26), V(44, 40), 7.0f), kGlass);
    ic.Shine(V(22, 30), V(3, 1.5f));
}

void DrawTent(Icon& ic) {
    ic.Line({V(6, 54), V(58, 54)}, 3.0f, Hex(0x6aa84f));
    ic.Body(Shape::Polygon({V(32, 12), V(56, 54), V(8, 54)}), Gloss(ic.Accent(), 12, 54));
    ic.Body(Shape::Polygon({V(32, 30), V(40, 54), V(24, 54)}), ic.Accent(-0.45f));
    ic.Line({V(32, 12), V(32, 5)}, 2.0f, kInk);
    ic.Body(Shape::Polygon({V(33, 5), V(42, 8), V(33, 11)}), kGold);
}

void DrawTelescope(Icon& ic) {
    ic.InkLine({V(30, 36), V(18, 58)}, 2.5f, kWood);
    ic.InkLine({V(30, 36), V(42, 58)}, 2.5f, kWood);
    ic.InkLine({V(30, 36), V(30, 58)}, 2.5f, kWood);
    // A negative angle lifts the right end, since y grows downward.
    ic.Body(Shape::Polygon(figure::Turned(V(32, 26), V(20, 6), -0.45f)), Gloss(Hex(0xd7a13c), 14, 38));
    // The wide end piece is centred on the end of the main tube: from (32, 26), 20 units at -0.45
    // radians lead to about (50, 17). A new angle or length means a new centre.
    ic.Body(Shape::Polygon(figure::Turned(V(50, 17), V(5, 8), -0.45f)), Gloss(Hex(0xe8b84e), 10, 26));
    ic.Line({V(16, 32), V(40, 20)}, 2.0f, ic.Accent());
}

void DrawChest(Icon& ic) {
    // The light behind the chest fades out exactly at the edge of its circle, as with the lantern.
    ic.Flat(Shape::Circle(V(32, 24), 20.0f),
            Paint::Radial(V(32, 24), WithAlpha(kGold, 0.7f), 20, WithAlpha(kGold, 0.0f)));
    ic.Body(Shape::Polygon(figure::Join(
                {V(12, 30)}, figure::Join(figure::Arc(V(32, 30), V(20, 12), kPi, 2 * kPi, 12), {V(52, 30)}))),
            Gloss(ic.Accent(-0.2f), 18, 30));
    ic.Body(Shape::RoundedRect(V(12, 30), V(52, 54), 2.0f), Gloss(ic.Accent(-0.2f), 30, 54));
    for (const float x : {18.0f, 46.0f}) ic.Flat(Shape::Rectangle(V(x - 2, 19), V(x + 2, 54)), kGold);
    // The lock spans the line at y = 30 where lid and box meet, so it has to come after both.
    ic.Body(Shape::RoundedRect(V(28, 28), V(36, 38), 2.0f), kGold);
    Sparkle(ic, V(20, 12), 5.0f);
    Sparkle(ic, V(46, 10), 4.0f);
}

void DrawSafe(Icon& ic) {
    ic.Body(Shape::RoundedRect(V(12, 12), V(52, 52), 4.0f), Gloss(kSteel, 12, 52));
    ic.Body(Shape::RoundedRect(V(16, 16), V(48, 48), 3.0f), Gloss(Shade(kSteel, -0.1f), 16, 48));
    ic.Body(Shape::Circle(V(32, 32), 8.0f), ic.Accent());
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * kPi / 2.0f;
        // Four spokes at right angles, 6 units long, which keeps them within the dial's radius of
        // 8.
        ic.Line({V(32, 32), V(32 + 6 * std::cos(a), 32 + 6 * std::sin(a))}, 1.5f, kInk);
    }
    ic.Body(Shape::RoundedRect(V(18, 52), V(24, 56), 1.0f), kInk);
    ic.Body(Shape::RoundedRect(V(40, 52), V(46, 56), 1.0f), kInk);
}

void DrawParcel(Icon& ic) {
    const Color card = ic.Has("chocolate") ? Hex(0x8a4b2c) : Hex(0xd5a064);
    // Front, top and right side of a box that share the corner (38, 26). Lighter and darker shades
    // of one card colour make it look solid.
    ic.Body(Shape::Polygon({V(10, 26), V(38, 26), V(38, 54), V(10, 54)}), Gloss(card, 26, 54));
    ic.Body(Shape::Polygon({V(10, 26), V(24, 14), V(52, 14), V(38, 26)}), Shade(card, 0.25f));
    ic.Body(Shape::Polygon({V(38, 26), V(52, 14), V(52, 42), V(38, 54)}), Shade(card, -0.2f));
    // The ribbon on top slants by 14 across and 12 up, as the edges of the box do. Its lower end
    // spans x = 21 to 27, where the strip on the front continues it.
    ic.Flat(Shape::Polygon({V(21, 26), V(35, 14), V(41, 14), V(27, 26)}), ic.Accent());
    ic.Flat(Shape::Rectangle(V(21, 26), V(27, 54)), ic.Accent());
}

void DrawChart(Icon& ic) {
    ic.Body(Shape::RoundedRect(V(8, 10), V(56, 54), 4.0f), kWhite);
    const float heights[] = {10, 16, 14, 26};
    for (int i = 0; i < 4; ++i) {
        const float x = 14.0f + static_cast<float>(i) * 10.0f;
        // The bars stand on y = 48 and grow upward by their height. The last and tallest one has
        // the full accent, the others a shade of it.
        ic.Body(Shape::Rectangle(V(x, 48 - heights[i]), V(x + 7, 48)),
                i == 3 ? ic.Accent() : ic.Accent(0.4f));
    }
    ic.InkLine({V(14, 34), V(26, 26), V(34, 30), V(48, 16)}, 2.5f, kGreen);
    // The arrowhead sits around (48, 16), the last point of the line above, so the two belong
    // together.
    ic.Body(Shape::Polygon({V(50, 12), V(50, 21), V(43, 14)}), kGreen);
}

void DrawCoins(Icon& ic) {
    for (int stack = 0; stack < 3; ++stack) {
        const float x = 18.0f + static_cast<float>(stack) * 14.0f;
        // Evaluated as (stack % 2) * 2, which makes the stacks 3, 5 and 3 coins high.
        const int count = 3 + stack % 2 * 2;
        for (int i = 0; i < count; ++i) {
            // Builds from the bottom up. Coins are 7 units high but only 5 apart, so each one
            // overlaps the coin below it.
            const float y = 52.0f - static_cast<float>(i) * 5.0f;
            ic.Body(Shape::RoundedRect(V(x - 9, y - 4), V(x + 9, y + 3), 3.5f), Gloss(kGold, y - 4, y + 3));
        }
    }
    ic.Body(Shape::Circle(V(40, 18), 11.0f), Gloss(ic.Accent(), 7, 29));
    ic.r.Stroke(Shape::Circle(V(40, 18), 7.5f), 1.5f, ic.Accent(-0.4f));
}

void DrawGoldBars(Icon& ic) {
    // Two bars at the bottom and the third on top; it is last in the list because it covers the
    // upper edges of the others.
    const V bars[] = {V(20, 48), V(44, 48), V(32, 34)};
    for (const V at : bars) {
        ic.Body(Shape::Polygon({at + V(-12, 6), at + V(12, 6), at + V(8, -6), at + V(-8, -6)}),
                Gloss(kGold, at.y - 6, at.y + 6));
        ic.Flat(Shape::Polygon({at + V(-7, -5), at + V(7, -5), at + V(5, -2), at + V(-5, -2)}),
                WithAlpha(kWhite, 0.5f));
    }
    Sparkle(ic, V(48, 24), 5.0f);
    ic.Flat(Shape::Circle(V(14, 24), 3.0f), ic.Accent());
}

void DrawWand(Icon& ic) {
    ic.InkLine({V(14, 54), V(38, 26)}, 4.0f, kInk);
    ic.Line({V(16, 52), V(21, 46)}, 4.0f, kWhite);
    // The star sits beyond the stick's upper end and covers it. Its gradient range is the centre,
    // 20, plus and minus the outer radius of 13.
    ic.Body(Shape::Polygon(figure::Star(V(42, 20), 13, 5.5f, 5)), Gloss(ic.Accent(0.2f), 7, 33));
    Sparkle(ic, V(20, 18), 5.0f);
    Sparkle(ic, V(52, 40), 4.0f);
    Sparkle(ic, V(30, 10), 3.0f);
}

void DrawTopHat(Icon& ic) {
    // The brim goes first, so the crown hides the middle of it and seems to stand on it.
    ic.Body(Shape::Ellipse(V(32, 48), V(24, 6)), kInk);
    ic.Body(Shape::RoundedRect(V(18, 14), V(46, 48), 3.0f), Gloss(Hex(0x3c3550), 14, 48));
    ic.Flat(Shape::Rectangle(V(18, 38), V(46, 44)), ic.Accent());
    ic.Shine(V(24, 24), V(1.5f, 6));
}

void DrawStrawHat(Icon& ic) {
    ic.Body(Shape::Ellipse(V(32, 42), V(27, 10)), Gloss(Hex(0xf0d089), 32, 52));
    // The arc has to start on the right, after the point (46, 40), and still go over the top.
    // Running from 0 to -pi does that; pi to 2 pi would start on the left and cross the outline.
    ic.Body(
        Shape::Polygon(figure::Join({V(18, 40), V(46, 40)}, figure::Arc(V(32, 40), V(14, 16), 0, -kPi, 12))),
        Gloss(Hex(0xe8c478), 24, 40));
    ic.Flat(Shape::Rectangle(V(18, 34), V(46, 40)), ic.Accent());
    ic.Body(Shape::Polygon(figure::Leaf(V(44, 37), V(52, 30), 6)), ic.Accent(-0.2f));
}

void DrawCrystal(Icon& ic) {
    ic.Body(Shape::Polygon({V(18, 56), V(46, 56), V(40, 44), V(24, 44)}), Gloss(kGold, 44, 56));
    // The gradient's centre lies up and left of the ball's centre, so the ball looks lit from that
    // side. The highlight that follows sits in the same area.
    ic.Body(Shape::Circle(V(32, 28), 18.0f),
            Paint::Radial(V(26, 22), Shade(ic.accent, 0.75f), 24, ic.Accent(-0.2f)));
    ic.Flat(Shape::Ellipse(V(25, 20), V(5, 3)), WithAlpha(kWhite, 0.75f));
    Sparkle(ic, V(36, 32), 4.0f);
}

void DrawStar(Icon& ic) {
    // A halo in a shade of the accent that reaches zero alpha at its own edge, radius 24.
    ic.Flat(Shape::Circle(V(32, 34), 24.0f),
            Paint::Radial(V(32, 34), WithAlpha(ic.Accent(0.5f), 0.8f), 24, WithAlpha(ic.accent, 0.0f)));
    ic.Body(Shape::Polygon(figure::Star(V(32, 34), 21, 9, 5)), Gloss(ic.Accent(0.15f), 13, 55));
    ic.Shine(V(27, 30), V(3, 2));
    Sparkle(ic, V(12, 14), 5.0f);
    Sparkle(ic, V(52, 12), 4.0f);
    Sparkle(ic, V(52, 52), 3.5f);
}

void DrawWindmill(Icon& ic) {
    ic.Body(Shape::Polygon({V(24, 58), V(40, 58), V(37, 26), V(27, 26)}), Gloss(Hex(0xf0e2c8), 26, 58));
    ic.Body(Shape::Polygon({V(25, 27), V(39, 27), V(32, 16)}), ic.Accent(-0.2f));
    ic.Body(Shape::RoundedRect(V(29, 48), V(35, 58), 2.0f), kBrown);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns, plus 0.4 radians so that the sails do not stand as an upright cross.
        const float a = static_cast<float>(i) * kPi / 2.0f + 0.4f;
        const V dir(std::cos(a), std::sin(a));
        // A sail is 20 units long and centred 13 from the hub, so it reaches from 3 to 23. The
        // hub, with a radius of 3, covers the inner ends.
        ic.Body(Shape::Polygon(figure::Turned(V(32, 24) + dir * 13.0f, V(10, 3.5f), a)), kWhite);
    }
    ic.Body(Shape::Circle(V(32, 24), 3.0f), kInk);
}

void DrawTower(Icon& ic) {
    // The two beams start at (32, 16), inside the lamp room that is painted later and covers their
    // narrow ends.
    ic.Flat(Shape::Polygon({V(32, 16), V(4, 6), V(4, 22)}), WithAlpha(kGold, 0.55f));
    ic.Flat(Shape::Polygon({V(32, 16), V(60, 6), V(60, 22)}), WithAlpha(kGold, 0.55f));
    ic.Body(Shape::Polygon({V(22, 58), V(42, 58), V(38, 24), V(26, 24)}), kWhite);
    for (int i = 0; i < 3; ++i) {
        const float y = 30.0f + static_cast<float>(i) * 10.0f;
        // The wall moves inward by 4 units over the 34 from y = 58 to y = 24. At y = 30 the band
        // starts 28 * 4 / 34, or about 3.3 units, further in than the foot.
        const float inset = (58.0f - y) * 4.0f / 34.0f;
        // The lower edge of the band is wider by 0.6 on each side, which is how much the wall
        // spreads over the band's height of 5.
        ic.Flat(Shape::Polygon({V(22 + inset - 0.6f, y + 5), V(42 - inset + 0.6f, y + 5), V(42 - inset, y),
                                V(22 + inset, y)}),
                ic.Has("lighthouse") ? kRed : ic.Accent());
    }
    ic.Body(Shape::RoundedRect(V(25, 14), V(39, 24), 2.0f), Hex(0xfff1a6));
    ic.Body(Shape::Polygon({V(23, 14), V(41, 14), V(32, 5)}), ic.Accent(-0.3f));
    if (ic.Has("climb")) ic.InkLine({V(44, 56), V(46, 30)}, 2.0f, kWood);
}

void DrawSun(Icon& ic) {
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) / 10.0f * 2.0f * kPi;
        const V dir(std::cos(a), std::sin(a));
        // A ray is a triangle with its tip 24 units from the sun's centre and its base at 15.
        // (-dir.y, dir.x) is perpendicular to the ray and gives the base its width of 8.
        ic.Flat(Shape::Polygon({V(32, 30) + dir * 24.0f, V(32, 30) + V(-dir.y, dir.x) * 4.0f + dir * 15.0f,
                                V(32, 30) - V(-dir.y, dir.x) * 4.0f + dir * 15.0f}),
                Hex(0xf8a63a));
    }
    ic.Body(Shape::Circle(V(32, 30), 14.0f), Paint::Radial(V(32, 30), Hex(0xffe27a), 14, Hex(0xf6913b)));
    // The water covers what lies below y = 40. The sun reaches down to y = 44, so it appears to be
    // sinking, and the lower rays disappear.
    ic.Flat(Shape::Rectangle(V(4, 40), V(60, 60)),
            Paint::Linear(V(0, 40), ic.Accent(), V(0, 60), ic.Accent(-0.4f)));
    for (int i = 0; i < 3; ++i) {
        const float y = 45.0f + static_cast<float>(i) * 5.0f;
        // Reflections that narrow toward the viewer: 20, 16 and 12 units long.
        ic.Line({V(22 + static_cast<float>(i) * 2, y), V(42 - static_cast<float>(i) * 2, y)}, 2.0f,
                WithAlpha(Hex(0xffe27a), 0.8f));
    }
}

void DrawFlag(Icon& ic) {
    ic.InkLine({V(18, 58), V(18, 8)}, 3.0f, kWood);
    // The lower edge repeats the upper one 22 units further down, in reverse order, so the cloth
    // keeps its height along the wave.
    ic.Body(
        Shape::Polygon({V(20, 9), V(32, 6), V(44, 11), V(54, 8), V(54, 30), V(44, 33), V(32, 28), V(20, 31)}),
        Gloss(ic.Accent(), 6, 33));
    ic.Flat(Shape::Polygon(figure::Star(V(36, 19), 6, 2.6f, 5)), kWhite);
    ic.Body(Shape::Circle(V(18, 8), 3.0f), kGold);
}

void DrawHouse(Icon& ic) {
    // Chimney and walls come before the roof, which covers the tops of both.
    ic.Body(Shape::RoundedRect(V(40, 10), V(46, 26), 1.0f), kBrown);
    ic.Body(Shape::Rectangle(V(14, 30), V(50, 56)), Gloss(Hex(0xf4ead8), 30, 56));
    ic.Body(Shape::Polygon({V(8, 32), V(32, 10), V(56, 32)}), Gloss(ic.Accent(), 10, 32));
    ic.Body(Shape::RoundedRect(V(27, 40), V(37, 56), 2.0f), ic.Accent(-0.3f));
    ic.Body(Shape::Rectangle(V(17, 36), V(24, 43)), kGlass);
    ic.Body(Shape::Rectangle(V(40, 36), V(47, 43)), kGlass);
}

void DrawScreen(Icon& ic) {
    ic.Body(Shape::Polygon({V(26, 46), V(38, 46), V(42, 54), V(22, 54)}), kSteel);
    ic.Body(Shape::RoundedRect(V(8, 12), V(56, 46), 4.0f), kInk);
    ic.Flat(Shape::RoundedRect(V(12, 16), V(52, 42), 2.0f),
            Paint::Linear(V(12, 16), ic.Accent(0.4f), V(52, 42), ic.Accent(-0.2f)));
    // A pale shape over the lit screen. It ends on the screen's lower edge at y = 42 and stays
    // within its sides.
    ic.Flat(Shape::Polygon({V(12, 34), V(24, 24), V(34, 32), V(40, 27), V(52, 36), V(52, 42), V(12, 42)}),
            WithAlpha(kWhite, 0.35f));
    ic.Flat(Shape::Circle(V(52, 50), 2.0f), kGreen);
}

void DrawWasher(Icon& ic) {
    ic.Body(Shape::RoundedRect(V(12, 8), V(52, 58), 4.0f), Gloss(kWhite, 8, 58));
    ic.Line({V(13, 18), V(51, 18)}, 1.5f, kSteel);
    ic.Flat(Shape::Circle(V(20, 13), 2.0f), ic.Accent());
    ic.Flat(Shape::Circle(V(27, 13), 2.0f), kGreen);
    // The steel ring is what remains of this disc once the glass, 4 units smaller in radius, lies
    // on it.
    ic.Body(Shape::Circle(V(32, 38), 14.0f), kSteel);
    ic.Body(Shape::Circle(V(32, 38), 10.0f), Paint::Linear(V(0, 28), kGlass, V(0, 48), ic.Accent()));
    ic.Shine(V(28, 34), V(3, 2));
}

void DrawChair(Icon& ic) {
    for (const float x : {16.0f, 46.0f}) ic.Body(Shape::Rectangle(V(x, 50), V(x + 3, 58)), kBrown);
    // Back, seat and arms are drawn in that order, from the farthest to the nearest, and the arms
    // cover the sides of the seat.
    ic.Body(Shape::RoundedRect(V(16, 10), V(48, 40), 8.0f), Gloss(ic.Accent(), 10, 40));
    ic.Body(Shape::RoundedRect(V(14, 38), V(50, 52), 4.0f), Gloss(ic.Accent(-0.1f), 38, 52));
    ic.Body(Shape::RoundedRect(V(8, 28), V(18, 50), 4.0f), ic.Accent(-0.2f));
    ic.Body(Shape::RoundedRect(V(46, 28), V(56, 50), 4.0f), ic.Accent(-0.2f));
    ic.Flat(Shape::Circle(V(32, 25), 2.0f), ic.Accent(-0.35f));
}

void DrawTrolley(Icon& ic) {
    ic.InkLine({V(6, 14), V(14, 14), V(20, 46), V(50, 46)}, 2.5f, kSteel);
    // Slightly transparent, so the frame drawn before it shows faintly through the basket.
    ic.Body(Shape::Polygon({V(15, 20), V(56, 20), V(50, 40), V(19, 40)}), WithAlpha(ic.Accent(), 0.9f));
    for (const float x : {25.0f, 33.0f, 41.0f, 49.0f}) ic.Line({V(x, 21), V(x - 1, 39)}, 1.2f, kWhite);
    ic.Line({V(17, 30), V(53, 30)}, 1.2f, kWhite);
    ic.Body(Shape::Circle(V(24, 53), 4.0f), kInk);
    ic.Body(Shape::Circle(V(46, 53), 4.0f), kInk);
}

void DrawPlaster(Icon& ic) {
    // Two crossed strips, each with its own pad. The second strip covers nearly all of the first
    // one's pad, so one pad shows in the middle.
    for (const float turn : {0.6f, -0.6f}) {
        const V dir(std::cos(turn), std::sin(turn));
        ic.InkLine({V(32, 32) - dir * 20.0f, V(32, 32) + dir * 20.0f}, 12.0f, Hex(0xf2c49b));
        ic.Line({V(32, 32) - dir * 5.0f, V(32, 32) + dir * 5.0f}, 7.0f, Hex(0xfbe3cc));
    }
    ic.Flat(Shape::Circle(V(32, 32), 2.0f), ic.Accent());
}

void DrawCross(Icon& ic) {
    ic.Body(Shape::Circle(V(32, 32), 22.0f), kWhite);
    ic.r.Stroke(Shape::Circle(V(32, 32), 19.0f), 2.0f, ic.Accent());
    ic.Body(Shape::RoundedRect(V(27, 16), V(37, 48), 2.0f), kRed);
    ic.Body(Shape::RoundedRect(V(16, 27), V(48, 37), 2.0f), kRed);
    // The horizontal bar has just drawn its outline across the upright one. This fill without ink
    // opens the crossing, so the two bars read as one cross.
    ic.Flat(Shape::RoundedRect(V(28, 17), V(36, 47), 1.0f), kRed);
}

void DrawDrop(Icon& ic) {
    for (const V stone : {V(22, 54), V(40, 54), V(31, 48)})
        ic.Body(Shape::Ellipse(stone, V(10, 4.5f)), Gloss(Hex(0x8f96a3), stone.y - 4, stone.y + 4));
    // The tip is 2.1 radii above the centre, at about y = 5, and the round end at y = 42; the
    // gradient spans the same range.
    ic.Body(Shape::Polygon(figure::Drop(V(32, 30), 12.0f)), Gloss(ic.Accent(0.2f), 5, 42));
    ic.Shine(V(27, 30), V(2.5f, 4));
    ic.Body(Shape::Polygon(figure::Leaf(V(44, 40), V(56, 26), 8)), kGreen);
}

void DrawHeart(Icon& ic) {
    ic.Body(Shape::Polygon(figure::Heart(V(32, 32), 44.0f)),
            Gloss(ic.Has("wedding") ? kRed : ic.Accent(), 12, 54));
    ic.Shine(V(22, 24), V(4, 3));
    if (ic.Has("wedding")) {
        ic.r.Stroke(Shape::Circle(V(46, 46), 6.0f), 2.5f, kGold);
        ic.Flat(Shape::Polygon(figure::Star(V(46, 39), 3, 1.5f, 4)), kWhite);
    }
}

void DrawFerrisWheel(Icon& ic) {
    ic.InkLine({V(32, 30), V(18, 58)}, 3.0f, kSteel);
    ic.InkLine({V(32, 30), V(46, 58)}, 3.0f, kSteel);
    ic.r.Stroke(Shape::Circle(V(32, 30), 20.0f), 3.0f, kInk);
    // White over a wider ink ring leaves a dark line on both sides, the same method as InkLine
    // uses for open strokes.
    ic.r.Stroke(Shape::Circle(V(32, 30), 20.0f), 1.5f, kWhite);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) / 8.0f * 2.0f * kPi;
        const V rim = V(32, 30) + V(std::cos(a), std::sin(a)) * 20.0f;
        ic.Line({V(32, 30), rim}, 1.2f, kInk);
        // The box is set off from the rim point by fixed amounts, 2 up and 5 down, and does not
        // turn with the angle, so the cabins hang upright all around the wheel.
        ic.Body(Shape::RoundedRect(rim - V(4, 2), rim + V(4, 5), 2.0f),
                i % 2 == 0 ? ic.Accent() : ic.Second());
    }
    // Hides the point where the eight spokes and the two supports meet.
    ic.Body(Shape::Circle(V(32, 30), 3.5f), kGold);
}

void DrawShirt(Icon& ic) {
    ic.Body(Shape::Polygon({V(22, 10), V(28, 13), V(36, 13), V(42, 10), V(56, 20), V(50, 30), V(44, 26),
                            V(44, 56), V(20, 56), V(20, 26), V(14, 30), V(8, 20)}),
            Gloss(ic.Accent(), 10, 56));
    ic.Body(Shape::Polygon(figure::Arc(V(32, 12), V(5, 5), 0, kPi, 8)), ic.Accent(-0.3f));
    ic.Body(Shape::Polygon(figure::Star(V(32, 34), 7, 3, 5)), kWhite);
}

void DrawSuit(Icon& ic) {
    ic.Body(Shape::Polygon({V(18, 10), V(46, 10), V(54, 56), V(10, 56)}), Gloss(Hex(0x3e4a6b), 10, 56));
    // The white triangle is the shirt front. The tie goes on it, and the dark line then traces its
    // two slanted edges as lapels.
    ic.Body(Shape::Polygon({V(25, 10), V(39, 10), V(32, 36)}), kWhite);
    ic.Body(Shape::Polygon({V(30, 14), V(34, 14), V(35, 30), V(32, 34), V(29, 30)}), ic.Accent());
    ic.Line({V(25, 10), V(32, 36), V(39, 10)}, 2.0f, Hex(0x2a3350));
    for (const float y : {42.0f, 49.0f}) ic.Flat(Shape::Circle(V(32, y), 1.6f), kGold);
}

void DrawDress(Icon& ic) {
    ic.InkLine(figure::Arc(V(32, 8), V(4, 4), kPi, 2.2f * kPi, 8), 1.5f, kSteel);
    ic.InkLine({V(14, 18), V(32, 10), V(50, 18)}, 2.0f, kSteel);
    ic.Body(Shape::Polygon(figure::Join({V(24, 16), V(28, 20), V(36, 20), V(40, 16), V(40, 32)},
                                        figure::Arc(V(32, 40), V(22, 18), 0.1f, kPi - 0.1f, 12))),
            Gloss(ic.Accent(), 16, 58));
    ic.Body(Shape::RoundedRect(V(23, 30), V(41, 34), 2.0f), ic.Second());
    // Either word is enough, so a plain "gown" sparkles too.
    if (ic.Has("couture gown")) Sparkle(ic, V(30, 46), 4.0f);
}

void DrawBag(Icon& ic) {
    ic.InkLine(figure::Arc(V(32, 26), V(10, 12), kPi, 2 * kPi, 12), 3.0f, ic.Accent(-0.3f));
    ic.Body(Shape::Polygon({V(12, 26), V(52, 26), V(56, 56), V(8, 56)}), Gloss(ic.Accent(), 26, 56));
    ic.Body(Shape::RoundedRect(V(27, 30), V(37, 36), 2.0f), kGold);
    ic.Shine(V(16, 40), V(2, 8));
}

void DrawEggs(Icon& ic) {
    ic.Body(Shape::Ellipse(V(32, 48), V(26, 10)), Gloss(Hex(0xb88250), 38, 58));
    const V eggs[] = {V(22, 38), V(42, 38), V(32, 34)};
    for (const V at : eggs) {
        // An egg from two half ellipses of the same width: 9 units deep below, 13 high above. The
        // halves meet at the widest line, so the outline has no step there.
        ic.Body(Shape::Polygon(figure::Join(figure::Arc(at, V(8, 9), 0, kPi, 10),
                                            figure::Arc(at, V(8, 13), kPi, 2 * kPi, 10))),
                Gloss(Hex(0xfaf0de), at.y - 13, at.y + 9));
    }
    for (int i = 0; i < 7; ++i) {
        const float x = 10.0f + static_cast<float>(i) * 7.0f;
        ic.Line({V(x, 44), V(x + 6, 52)}, 1.2f, Hex(0x8a5a30));
    }
    ic.Flat(Shape::Circle(V(29, 28), 2.0f), ic.Accent());
}

void DrawTractor(Icon& ic) {
    ic.InkLine({V(42, 26), V(42, 12)}, 3.0f, kInk);
    ic.Body(Shape::RoundedRect(V(14, 26), V(52, 44), 3.0f), Gloss(ic.Accent(), 26, 44));
    ic.Body(Shape::RoundedRect(V(14, 12), V(32, 30), 2.0f), Gloss(ic.Accent(-0.1f), 12, 30));
    ic.Body(Shape::RoundedRect(V(18, 16), V(28, 26), 1.0f), kGlass);
    // The wheels come after the body to stand in front of it, the large one at the rear and the
    // small one under the bonnet.
    ic.Body(Shape::Circle(V(22, 46), 11.0f), kInk);
    ic.Flat(Shape::Circle(V(22, 46), 4.5f), kGold);
    ic.Body(Shape::Circle(V(46, 50), 7.0f), kInk);
    ic.Flat(Shape::Circle(V(46, 50), 3.0f), kGold);
}

void DrawLollipop(Icon& ic) {
    ic.InkLine({V(32, 34), V(32, 60)}, 3.5f, kWhite);
    ic.Body(Shape::Circle(V(32, 24), 18.0f), Gloss(ic.Accent(), 6, 42));
    Points spiral;
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40.0f;
        // Winds two and a half turns (5 pi) while the radius grows from 2 to 16. With half the
        // stroke width added it reaches 17.5 and stays within the sweet's radius of 18.
        spiral.push_back(V(32, 24) + V(std::cos(t * 5 * kPi), std::sin(t * 5 * kPi)) * (2.0f + t * 14.0f));
    }
    ic.Line(spiral, 3.0f, kWhite);
}

void DrawToffee(Icon& ic) {
    // The twisted ends reach two units into the sweet, which is drawn after them and covers the
    // joints.
    ic.Body(Shape::Polygon({V(20, 32), V(6, 20), V(10, 32), V(6, 44)}), ic.Accent(0.2f));
    ic.Body(Shape::Polygon({V(44, 32), V(58, 20), V(54, 32), V(58, 44)}), ic.Accent(0.2f));
    ic.Body(Shape::Ellipse(V(32, 32), V(14, 11)), Gloss(ic.Accent(), 21, 43));
    for (const float x : {26.0f, 32.0f, 38.0f})
        ic.Line({V(x, 23), V(x - 2, 41)}, 1.8f, WithAlpha(kWhite, 0.7f));
    ic.Shine(V(26, 27), V(3, 2));
}

void DrawCane(Icon& ic) {
    Points cane = figure::Arc(V(32, 20), V(10, 10), kPi, 2 * kPi, 12);
    // Puts the foot of the stick before the arc's first point at (22, 20), so stick and hook are
    // one stroke without a seam.
    cane.insert(cane.begin(), V(22, 58));
    ic.InkLine(cane, 8.0f, kWhite);
    Points dense;
    for (std::size_t i = 1; i < cane.size(); ++i) {
        // Splits each of the 13 segments into three equal parts. The step stops at two thirds,
        // because the end of a segment is the start of the next; only the final point has to be
        // added after the loop.
        for (int k = 0; k < 3; ++k)
            dense.push_back(glm::mix(cane[i - 1], cane[i], static_cast<float>(k) / 3.0f));
    }
    dense.push_back(cane.back());
    // Paints one piece in four red. With 40 points the pieces start at 0, 4 and so on up to 36,
    // which makes ten stripes.
    for (std::size_t i = 0; i + 1 < dense.size(); i += 4) ic.Line({dense[i], dense[i + 1]}, 8.0f, kRed);
    ic.Flat(Shape::Circle(V(48, 50), 4.0f), ic.Accent());
}

void DrawScissors(Icon& ic) {
    ic.Body(Shape::Polygon({V(30, 36), V(52, 8), V(36, 38)}), Gloss(kSteel, 8, 38));
    ic.Body(Shape::Polygon({V(34, 36), V(12, 8), V(28, 38)}), Gloss(kSteel, 8, 38));
    // Both ink rings are drawn before both coloured ones. The colour is 3 units narrower, so 1.5
    // units of ink remain on each side.
    ic.r.Stroke(Shape::Circle(V(22, 48), 7.0f), 6.5f, kInk);
    ic.r.Stroke(Shape::Circle(V(42, 48), 7.0f), 6.5f, kInk);
    ic.r.Stroke(Shape::Circle(V(22, 48), 7.0f), 3.5f, ic.Accent());
    ic.r.Stroke(Shape::Circle(V(42, 48), 7.0f), 3.5f, ic.Accent());
    ic.Body(Shape::Circle(V(32, 36), 2.5f), kGold);
}

void DrawMirror(Icon& ic) {
    ic.InkLine({V(32, 44), V(32, 60)}, 6.0f, ic.Accent(-0.2f));
    ic.Body(Shape::Ellipse(V(32, 26), V(19, 21)), Gloss(ic.Accent(), 5, 47));
    // Smaller than the frame by 5 units in both directions, which leaves an even border.
    ic.Body(Shape::Ellipse(V(32, 26), V(14, 16)),
            Paint::Linear(V(20, 12), Hex(0xeaf7fd), V(44, 40), Hex(0x9fd3ee)));
    ic.Line({V(24, 22), V(30, 14)}, 2.0f, WithAlpha(kWhite, 0.9f));
    ic.Line({V(26, 28), V(36, 16)}, 2.0f, WithAlpha(kWhite, 0.9f));
}

void DrawCrown(Icon& ic) {
    ic.Body(Shape::Polygon({V(10, 50), V(8, 18), V(20, 32), V(32, 12), V(44, 32), V(56, 18), V(54, 50)}),
            Gloss(kGold, 12, 50));
    ic.Body(Shape::RoundedRect(V(10, 44), V(54, 52), 2.0f), Shade(kGold, -0.15f));
    for (const V gem : {V(20, 48), V(32, 48), V(44, 48)}) ic.Body(Shape::Circle(gem, 2.5f), ic.Accent());
    // The pearls sit on the three points of the crown's outline, so both lists have to change
    // together.
    for (const V tip : {V(8, 18), V(32, 12), V(56, 18)}) ic.Body(Shape::Circle(tip, 3.0f), ic.Second());
}

void DrawCroissant(Icon& ic) {
    for (int i = 0; i < 5; ++i) {
        // Places five pieces along the upper part of a circle around (32, 50), from 1.15 pi to
        // 1.85 pi. The third lies at 1.5 pi, the top, at (32, 30).
        const float a = kPi * (1.15f + static_cast<float>(i) * 0.175f);
        // Thickest in the middle: 6, 8, 10, 8, 6. Drawing from left to right makes each piece
        // overlap the one before, like rolled dough.
        const float size = i == 2 ? 10.0f : i == 1 || i == 3 ? 8.0f : 6.0f;
        const V at = V(32, 50) + V(std::cos(a), std::sin(a)) * 20.0f;
        ic.Body(Shape::Ellipse(at, V(size, size * 0.85f)), Gloss(Hex(0xe4a04a), at.y - size, at.y + size));
    }
    ic.Flat(Shape::Circle(V(52, 54), 2.5f), ic.Accent());
}

void DrawBun(Icon& ic) {
    ic.Body(Shape::Circle(V(32, 34), 20.0f), Gloss(Hex(0xd18a4a), 14, 54));
    Points spiral;
    for (int i = 0; i <= 36; ++i) {
        const float t = static_cast<float>(i) / 36.0f;
        // The same spiral as on the lollipop, but ending at radius 17 inside a bun of radius 20.
        spiral.push_back(V(32, 34) + V(std::cos(t * 5 * kPi), std::sin(t * 5 * kPi)) * (2.0f + t * 15.0f));
    }
    ic.Line(spiral, 2.5f, Hex(0x8a4f25));
    ic.Line({V(18, 26), V(26, 32), V(32, 24), V(38, 32), V(46, 26)}, 3.0f, WithAlpha(kWhite, 0.9f));
    ic.Flat(Shape::Circle(V(48, 50), 2.5f), ic.Accent());
}

void DrawBread(Icon& ic) {
    if (ic.Has("roll")) {
        for (const V at : {V(20, 40), V(44, 40), V(32, 30)}) {
            ic.Body(Shape::Ellipse(at, V(12, 10)), Gloss(Hex(0xdc9550), at.y - 10, at.y + 10));
            ic.Line({at + V(-4, -4), at + V(4, -6)}, 1.8f, Hex(0xf3cf93));
        }
        // Rolls are complete at this point; the loaf and its extras below are a different picture.
        return;
    }
    ic.Body(Shape::RoundedRect(V(8, 24), V(56, 50), 13.0f), Gloss(Hex(0xd99450), 24, 50));
    for (int i = 0; i < 4; ++i) {
        const float x = 17.0f + static_cast<float>(i) * 10.0f;
        ic.Line({V(x, 33), V(x + 6, 28)}, 2.5f, Hex(0xf3cf93));
    }
    // Either "stone" or "ground" adds the loose grains.
    if (ic.Has("stone ground")) {
        for (const V grain : {V(14, 56), V(22, 57), V(44, 56), V(51, 57)})
            ic.Body(Shape::Ellipse(grain, V(2.5f, 1.5f)), kGold);
    }
    ic.Flat(Shape::Circle(V(52, 18), 2.5f), ic.Accent());
}

void DrawPancakes(Icon& ic) {
    ic.Body(Shape::Ellipse(V(32, 52), V(26, 5)), kWhite);
    for (int i = 0; i < 4; ++i) {
        // From the bottom up, at y = 47, 41, 35 and 29. A pancake is 8 units high and the step is
        // 6, so they overlap and the stack has no gaps.
        const float y = 47.0f - static_cast<float>(i) * 6.0f;
        ic.Body(Shape::RoundedRect(V(12, y - 5), V(52, y + 3), 4.0f), Gloss(Hex(0xe2a75c), y - 5, y + 3));
    }
    // Centred on y = 24, the top edge of the highest pancake, so the syrup covers that edge.
    ic.Body(Shape::Ellipse(V(32, 24), V(18, 4)), ic.Accent());
    ic.Flat(Shape::Polygon(figure::Drop(V(16, 34), 2.5f)), ic.Accent());
    ic.Flat(Shape::Polygon(figure::Drop(V(46, 38), 2.5f)), ic.Accent());
    ic.Body(Shape::RoundedRect(V(27, 16), V(37, 22), 1.5f), Hex(0xfbe38a));
}

void DrawSack(Icon& ic) {
    // The points go across the neck, down the right shoulder, around the bottom and up to the left
    // shoulder. The arc extends 0.2 radians past a half turn at both ends, which makes the sack
    // bulge.
    ic.Body(Shape::Polygon(figure::Join(
                {V(24, 18), V(40, 18), V(46, 26)},
                figure::Join(figure::Arc(V(32, 42), V(18, 15), -0.2f, kPi + 0.2f, 12), {V(18, 26)}))),
            Gloss(Hex(0xeedcb8), 18, 57));
    ic.Body(Shape::Polygon({V(24, 18), V(20, 8), V(32, 14), V(44, 8), V(40, 18)}), Hex(0xe0c998));
    // The tie covers the line where the body and the loose top of the sack meet.
    ic.Line({V(22, 18), V(42, 18)}, 3.0f, ic.Accent());
    ic.Line({V(32, 50), V(32, 30)}, 1.8f, Hex(0xc49a3c));
    for (int i = 0; i < 3; ++i) {
        const float y = 33.0f + static_cast<float>(i) * 5.0f;
        ic.Flat(Shape::Polygon(figure::Leaf(V(32, y), V(26, y - 4), 3)), Hex(0xc49a3c));
        ic.Flat(Shape::Polygon(figure::Leaf(V(32, y), V(38, y - 4), 3)), Hex(0xc49a3c));
    }
}

void DrawGift(Icon& ic) {
    ic.Body(Shape::Ellipse(V(25, 18), V(7, 5)), ic.Second());
    ic.Body(Shape::Ellipse(V(39, 18), V(7, 5)), ic.Second());
    ic.Body(Shape::RoundedRect(V(12, 22), V(52, 32), 2.0f), Gloss(ic.Accent(0.1f), 22, 32));
    ic.Body(Shape::RoundedRect(V(15, 32), V(49, 56), 2.0f), Gloss(ic.Accent(), 32, 56));
    // One strip over lid and box together, from y = 22 to 56, so the ribbon has no break where
    // they meet.
    ic.Flat(Shape::Rectangle(V(29, 22), V(35, 56)), ic.Second());
}

// One row of the table that links words to a drawing function. The views point at string literals,
// so a row can be kept and returned without copying text.
struct Motif {
    // What MotifOf returns. It plays no part in matching and may differ from the keywords.
    std::string_view name;
    // Separated by single spaces and written in lower case, since the words of a name are lowered
    // before they are compared.
    std::string_view keywords;
    void (*draw)(Icon&);
};

// In priority order: a name takes the first motif that one of its words matches.
constexpr Motif kMotifs[] = {
    {"burger", "burger bacon deluxe", DrawBurger},
    {"pancakes", "pancake", DrawPancakes},
    {"cake", "cake", DrawCake},
    {"sundae", "sundae split", DrawSundae},
    {"cone", "cone swirl gelato", DrawCone},
    {"glass", "latte brew smoothie", DrawGlass},
    {"cup", "espresso cappuccino mocha coffee tea", DrawCup},
    {"bean", "bean roast", DrawBean},
    {"bowl", "soup paella", DrawBowl},
    {"pineapple", "tropical pineapple", DrawPineapple},
    {"pie", "pie tart", DrawPie},
    {"lantern", "lantern", DrawLantern},
    {"cabin", "cabin vip", DrawCabin},
    {"cloche", "lobster dinner platter feast banquet lunch", DrawCloche},
    {"ticket", "ticket permit", DrawTicket},
    {"rod", "rod", DrawRod},
    {"moon", "night moon", DrawMoon},
    {"trophy", "trophy", DrawTrophy},
    {"bucket", "bait bucket", DrawBucket},
    {"fish", "fish sardine", DrawFish},
    {"boat", "boat rowing trip", DrawBoat},
    {"horseshoe", "pony ponies horse", DrawHorseshoe},
    {"sheep", "sheep", DrawSheep},
    {"bear", "gummy bear", DrawBear},
    {"yarn", "wool yarn", DrawYarn},
    {"cheese", "cheese", DrawCheese},
    {"butter", "butter", DrawButter},
    {"milk", "milk", DrawMilk},
    {"bottle", "cider bottle wine", DrawBottle},
    {"polish", "manicure polish", DrawPolish},
    {"apple", "apple", DrawApple},
    {"cherry", "cherry cherries", DrawCherry},
    {"banana", "banana", DrawBanana},
    {"watermelon", "watermelon", DrawWatermelon},
    {"melon", "melon", DrawMelon},
    {"pumpkin", "pumpkin", DrawPumpkin},
    {"jar", "jam jar honey", DrawJar},
    {"bonsai", "bonsai", DrawBonsai},
    {"tree", "orchard tree", DrawTree},
    {"greenhouse", "greenhouse", DrawGreenhouse},
    {"basket", "harvest basket hamper grocer", DrawBasket},
    {"stamp", "stamp", DrawStamp},
    {"postcard", "postcard letter", DrawPostcard},
    {"cards", "card", DrawCards},
    {"sunglasses", "sunglass", DrawSunglasses},
    {"eye", "eye", DrawEye},
    {"towel", "towel", DrawTowel},
    {"snorkel", "snorkel mask", DrawSnorkel},
    {"tent", "camping tent", DrawTent},
    {"telescope", "telescope", DrawTelescope},
    {"chest", "treasure chest", DrawChest},
    {"safe", "safe", DrawSafe},
    {"parcel", "parcel box package", DrawParcel},
    {"chart", "investment", DrawChart},
    {"coins", "currency exchange saving coin money", DrawCoins},
    {"gold bars", "bars", DrawGoldBars},
    {"wand", "wand", DrawWand},
    {"top hat", "top", DrawTopHat},
    {"straw hat", "straw hat", DrawStrawHat},
    {"crystal ball", "crystal", DrawCrystal},
    {"star", "magic show illusion sculpture", DrawStar},
    {"windmill", "mill sail", DrawWindmill},
    {"tower", "lighthouse tower climb", DrawTower},
    {"sun", "sunset sun", DrawSun},
    {"flag", "tour guide", DrawFlag},
    {"house", "household house stay", DrawHouse},
    {"screen", "electronic", DrawScreen},
    {"washer", "appliance", DrawWasher},
    {"chair", "furniture chair sofa", DrawChair},
    {"trolley", "trolley store", DrawTrolley},
    {"plaster", "plaster", DrawPlaster},
    {"drop", "spa", DrawDrop},
    {"cross", "check physio clinic", DrawCross},
    {"bouquet", "bouquet", DrawBouquet},
    {"heart", "wellness health wedding sky retreat love", DrawHeart},
    {"seeds", "seed", DrawSeeds},
    {"potted plant", "herb potted", DrawPottedPlant},
    {"spade", "tool", DrawSpade},
    {"tulip", "tulip", DrawTulip},
    {"rose", "rose", DrawRose},
    {"arch", "arch", DrawArch},
    {"tractor", "tractor", DrawTractor},
    {"ferris wheel", "ride wheel", DrawFerrisWheel},
    {"suit", "suit", DrawSuit},
    {"shirt", "shirt", DrawShirt},
    {"dress", "dress gown couture", DrawDress},
    {"bag", "bag", DrawBag},
    {"flower", "daisy daisies orchid flower design", DrawFlower},
    {"eggs", "egg", DrawEggs},
    {"lollipop", "lollipop", DrawLollipop},
    {"candy cane", "cane", DrawCane},
    {"toffee", "toffee candy sweet", DrawToffee},
    {"scissors", "hair", DrawScissors},
    {"mirror", "facial makeover", DrawMirror},
    {"crown", "royal pampering crown", DrawCrown},
    {"croissant", "croissant", DrawCroissant},
    {"bun", "bun cinnamon", DrawBun},
    {"bread", "bread roll loaf", DrawBread},
    {"sack", "flour sack", DrawSack},
};

// The fallback, kept outside the table: its empty keyword list matches nothing, so Choose returns
// it explicitly.
constexpr Motif kGiftMotif{"gift", "", DrawGift};

// Returns a reference to a constant with static lifetime, so the result stays valid after the
// words are gone.
const Motif& Choose(const std::vector<std::string>& words) {
    // The order settles names that fit several rows. "pineapple" and "watermelon" end with "apple"
    // and "melon", so their rows have to come earlier, as "postcard" must before "card". "Wedding
    // Cake" reaches the cake row before the heart row. A new row should go above any row whose
    // keyword is part of its own.
    for (const Motif& motif : kMotifs) {
        if (AnyMatches(words, motif.keywords)) return motif;
    }
    return kGiftMotif;
}

}  // namespace

// Uses the same two steps as Draw, so the name it reports belongs to the picture that Draw makes.
// The view refers to the static table.
std::string_view GoodsIcons::MotifOf(std::string_view goodsName) {
    return Choose(WordsOf(goodsName)).name;
}

Raster GoodsIcons::Draw(std::string_view goodsName) {
    Raster raster(kSize, kSize);
    // Must stay alive until the drawing is finished, as the Icon below holds a reference to it.
    const std::vector<std::string> words = WordsOf(goodsName);
    const std::uint32_t hash = tint::NameHash(goodsName);
    // The low 16 bits as a fraction from 0 up to just below 1; 0x8000 gives a hue of 0.5.
    const float hue = static_cast<float>(hash & 0xffffu) / 65536.0f;
    // Filled in by position, so the order here has to match the order of the fields in Icon.
    Icon icon{raster, tint::Hsv(hue, 0.62f, 0.93f), hash, words};
    // Replaces the accent only; the second colour and the badge still follow the hash. "gold" also
    // matches at the end of a word, so "Marigold" turns gold as well.
    if (icon.Has("golden gold")) icon.accent = kGold;

    // Badge: a soft disc lit from the top, in a hue of its own (other bits of the hash than the
    // accent's), with one of four rims; two names rarely share all three.
    const float badgeHue = static_cast<float>(hash >> 16) / 65536.0f;
    const Color light = tint::Hsv(badgeHue, 0.16f, 1.0f);
    const Color rim = tint::Hsv(badgeHue, 0.38f, 0.85f);
    // The gradient is centred up and to the left of the middle, so the disc is lightest there and
    // reaches the rim colour 40 units away.
    raster.Fill(Shape::Circle(V(32, 32), 30.5f), Paint::Radial(V(26, 22), light, 40, rim));
    raster.Stroke(Shape::Circle(V(32, 32), 29.5f), 2.0f, Shade(rim, -0.2f));
    const Color mark = WithAlpha(kWhite, 0.75f);
    // Takes bits 8 and 9 of the hash. For 0x1234 the shift leaves 0x12, which is 18, and the
    // remainder 2 selects the thin ring.
    switch ((hash >> 8) % 4u) {
        case 1:
            // Sixteen dots, one every 22.5 degrees, on a circle of radius 26.5.
            for (int i = 0; i < 16; ++i) {
                const float a = static_cast<float>(i) / 16.0f * 2.0f * kPi;
                raster.Fill(Shape::Circle(V(32 + 26.5f * std::cos(a), 32 + 26.5f * std::sin(a)), 1.3f), mark);
            }
            break;
        case 2:
            raster.Stroke(Shape::Circle(V(32, 32), 26.0f), 1.2f, mark);
            break;
        case 3:
            // The circle is divided into twelve sectors of 30 degrees, and the step of 2 fills six
            // of them, which gives a pattern of rays.
            for (int i = 0; i < 12; i += 2) {
                const float a = static_cast<float>(i) / 12.0f * 2.0f * kPi;
                const float b = static_cast<float>(i + 1) / 12.0f * 2.0f * kPi;
                raster.Fill(Shape::Polygon({V(32, 32), V(32 + 29 * std::cos(a), 32 + 29 * std::sin(a)),
                                            V(32 + 29 * std::cos(b), 32 + 29 * std::sin(b))}),
                            WithAlpha(kWhite, 0.3f));
            }
            break;
        // A remainder of 0 leaves the disc plain.
        default:
            break;
    }

    // The motif comes after the badge because it paints over it on the same raster.
    Choose(words).draw(icon);

    // Marks special goods with a gold star in the upper right corner. It is drawn last, so no
    // motif can cover it. The words count wherever they stand in the name, and "vip" only as a
    // word of its own or in the plural.
    if (icon.Has(
            "golden gold royal grand champion prize vip enchanted masterpiece rare giant jumbo deluxe")) {
        raster.FillOutlined(Shape::Polygon(figure::Star(V(53, 11), 8.0f, 3.6f, 5)), kGold, kInk, 1.5f);
    }
    return raster;
}

}  // namespace harbour::art
