/*
 * Checks the text that shapes and drawings turn into as SVG. Single shapes are compared by path
 * and clip strings, a small SvgDrawing by fragments of its output, and the whole application icon
 * by its ids: each defined once, and each reference pointing at a defined one.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "art/pictures/AppIcon.h"
#include "art/pictures/SvgDrawing.h"

namespace harbour::art {
namespace {

using V = Vector2;

TEST(SvgDrawingTest, ShapesBecomePaths) {
    EXPECT_EQ(Shape::Polygon({V(0, 0), V(4, 0), V(0, 3)}).SvgPath(), "M0.00 0.00 L4.00 0.00 L0.00 3.00 Z");
    // An open line has no closing Z, and its width of 0.5 is not part of the path.
    EXPECT_EQ(Shape::Polyline({V(1, 1), V(2, 2), V(3, 1)}, 0.5f).SvgPath(),
              "M1.00 1.00 L2.00 2.00 L3.00 1.00");
    EXPECT_EQ(Shape::Rectangle(V(0, 0), V(2, 1)).SvgPath(),
              "M0.00 0.00 L2.00 0.00 L2.00 1.00 L0.00 1.00 L0.00 0.00 Z");
    // Two half circles, from x 5 - 2 = 3 to 7 and back, because SVG drops an arc that ends where
    // it starts.
    EXPECT_EQ(Shape::Circle(V(5, 5), 2).SvgPath(),
              "M3.00 5.00 A2.00 2.00 0 1 0 7.00 5.00 A2.00 2.00 0 1 0 3.00 5.00 Z");
    // An intersection is its first part, clipped by the others (nested ones too).
    const Shape clipped = Shape::Intersection(
        Shape::Intersection(Shape::Circle(V(0, 0), 1), Shape::Circle(V(1, 0), 1)), Shape::Circle(V(0, 1), 1));
    EXPECT_EQ(clipped.SvgPath(), Shape::Circle(V(0, 0), 1).SvgPath());
    // Nesting is flattened in order: the inner intersection's second circle comes first, then the
    // outer one's.
    EXPECT_EQ(clipped.SvgClips(), (std::vector<std::string>{Shape::Circle(V(1, 0), 1).SvgPath(),
                                                            Shape::Circle(V(0, 1), 1).SvgPath()}));
}

TEST(SvgDrawingTest, PaintsAndClipsAreDefinedOnce) {
    SvgDrawing svg(10, 10);
    svg.Fill(Shape::Circle(V(5, 5), 4),
             Paint::Linear(V(0, 0), Color(1, 0, 0, 1), V(0, 10), Color(0, 0, 1, 0.5f)));
    svg.FillOutlined(Shape::Intersection(Shape::Rectangle(V(0, 0), V(10, 5)), Shape::Circle(V(5, 5), 4)),
                     Color(0, 1, 0, 1), Color(0, 0, 0, 1), 1.0f);
    svg.Stroke(Shape::Polyline({V(0, 0), V(10, 10)}, 0.0f), 2.0f, Color(1, 1, 1, 1));
    const std::string text = svg.Text();
    // The gradient's end colour is split: its alpha of 0.5 goes to stop-opacity, and the hex
    // colour holds just red, green and blue.
    EXPECT_NE(text.find(R"(<stop offset="1" stop-color="#0000ff" stop-opacity="0.5"/>)"), std::string::npos)
        << text;
    // The raw string needs the x delimiter, since the text itself contains a bracket followed by a
    // quote, which would end a plain one.
    EXPECT_NE(text.find(R"x(<g clip-path="url(#c1)"><path d="M0.00 0.00 L10.00 0.00)x"), std::string::npos)
        << text;
    // The stroke width is the 2.0 given to Stroke, not the polyline's own 0.
    EXPECT_NE(
        text.find(
            R"(fill="none" stroke="#ffffff" stroke-opacity="1" stroke-width="2.00" stroke-linecap="round")"),
        std::string::npos)
        << text;
}

TEST(SvgDrawingTest, TheIconsReferencesAllResolve) {
    const std::string svg = AppIcon::Svg(256);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    ASSERT_EQ(svg.rfind(R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256")", 0), 0u);
    std::set<std::string> defined;
    const std::regex id(R"x(id="([^"]+)")x");
    // insert reports false for an id seen before. The iterator refers to svg and the regex, so
    // both are named variables that outlive the loop.
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), id); it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(defined.insert((*it)[1]).second) << "defined twice: " << (*it)[1];
    const std::regex use(R"x(url\(#([^)]+)\))x");
    int uses = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), use); it != std::sregex_iterator();
         ++it, ++uses)
        EXPECT_TRUE(defined.count((*it)[1])) << "undefined: " << (*it)[1];
    // Without a minimum, an icon with no references at all would pass.
    EXPECT_GE(uses, 3);  // two gradients and the sea's clip
}

}  // namespace
}  // namespace harbour::art
