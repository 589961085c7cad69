/*
 * Checks shapes as signed distances, then the raster that turns those distances into coverage and
 * blends paint by it, and finally the gradients. Distances are negative inside a shape and
 * positive outside, and the expected coverage of a pixel follows from the distance at its centre.
 * Faster or combined drawing paths are held against a plain reference: a fill against a test of
 * each pixel, an outlined fill against two separate calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/pictures/Raster.h"
#include "art/pictures/Shape.h"

namespace harbour::art {
namespace {

using V = Vector2;

// The expected distance is negative for a point inside the shape.
struct DistanceCase {
    std::string what;
    Shape shape;
    V point;
    float expected;
};

TEST(ShapeTest, SignedDistances) {
    // An L: the square 0..10 without its upper right quarter 5..10 x 0..5.
    const Shape ell = Shape::Polygon({V(0, 0), V(5, 0), V(5, 5), V(10, 5), V(10, 10), V(0, 10)});
    const Shape reversed = Shape::Polygon({V(0, 10), V(10, 10), V(10, 5), V(5, 5), V(5, 0), V(0, 0)});
    // Distances are worked out by hand. For the rounded corner, the arc's centre is (8, 8), so
    // (11, 11) is sqrt(18) away, less the radius of 2. A polyline's second argument is half its
    // width: (13, 0) is 3 past the end, less 2, giving 1. An intersection takes the larger of its
    // two distances: at (2, 0) the circle gives -8 and the rectangle -2, so -2. Shapes without
    // area or points answer 1e9, far from everything.
    const std::vector<DistanceCase> cases = {
        {"circle inside", Shape::Circle(V(0, 0), 5), V(1, 0), -4},
        {"circle outside", Shape::Circle(V(0, 0), 5), V(0, 8), 3},
        {"ellipse on the long axis", Shape::Ellipse(V(0, 0), V(20, 4)), V(24, 0), 4},
        {"ellipse on the short axis", Shape::Ellipse(V(0, 0), V(20, 4)), V(0, -2), -2},
        {"rounded corner", Shape::RoundedRect(V(0, 0), V(10, 10), 2), V(11, 11), std::sqrt(18.0f) - 2},
        {"rectangle side", Shape::Rectangle(V(10, 10), V(0, 0)), V(5, -3), 3},
        {"polygon in the notch", ell, V(8, 2), 3},
        {"polygon inside the arm", ell, V(2, 2), -2},
        {"polygon either winding", reversed, V(2, 2), -2},
        {"polygon of two points", Shape::Polygon({V(0, 0), V(9, 9)}), V(0, 0), 1e9f},
        {"segment end", Shape::Polyline({V(0, 0), V(10, 0)}, 2), V(13, 0), 1},
        {"segment of no length", Shape::Polyline({V(3, 3), V(3, 3)}, 1), V(3, 5), 1},
        {"polyline corner", Shape::Polyline({V(0, 0), V(10, 0), V(10, 10)}, 1), V(12, 5), 1},
        {"polyline of one point", Shape::Polyline({V(4, 4)}, 2), V(4, 4), -2},
        {"empty polyline", Shape::Polyline({}, 2), V(0, 0), 1e9f},
        {"intersection inside both",
         Shape::Intersection(Shape::Circle(V(0, 0), 10), Shape::Rectangle(V(0, -20), V(20, 20))), V(2, 0),
         -2},
        {"intersection outside the clip",
         Shape::Intersection(Shape::Circle(V(0, 0), 10), Shape::Rectangle(V(0, -20), V(20, 20))), V(-3, 0),
         3},
    };
    for (const DistanceCase& c : cases) {
        // The margin is absolute up to a distance of 1 and grows with it beyond, so the 1e9 cases
        // are allowed 1e6.
        EXPECT_NEAR(c.shape.Distance(c.point), c.expected, 1e-3f * std::max(1.0f, std::fabs(c.expected)))
            << c.what;
    }
}

// The coverage each pixel would get when tested one by one.
float PixelCoverage(const Shape& shape, int x, int y) {
    // Coverage is 0.5 when the pixel's centre lies on the outline, 1 from half a pixel inside and
    // 0 from half a pixel outside.
    return std::clamp(0.5f - shape.Distance(V(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)),
                      0.0f, 1.0f);
}

TEST(RasterTest, FillMatchesPixelByPixelCoverage) {
    // Thin, eccentric, concave and clipped outlines, where skipping whole tiles could go wrong.
    const std::vector<Shape> shapes = {
        Shape::Ellipse(V(40, 30), V(36, 3)),
        Shape::Ellipse(V(20, 40), V(4, 30)),
        Shape::Polygon({V(2, 2), V(70, 10), V(10, 20), V(60, 60), V(4, 70)}),
        Shape::Polyline({V(5, 60), V(30, 5), V(75, 70)}, 0.7f),
        Shape::RoundedRect(V(-10, -10), V(90, 90), 30),
        Shape::Intersection(Shape::Circle(V(40, 40), 30), Shape::Polyline({V(0, 0), V(80, 80)}, 3)),
    };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        Raster raster(80, 80);
        // Opaque white on an empty raster leaves the coverage itself in the alpha channel.
        raster.Fill(shapes[i], Color(1, 1, 1, 1));
        float worst = 0.0f;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) {
                // Pixels the fill never touched are compared as well, so a tile skipped by mistake
                // shows up as a large error.
                worst = std::max(worst, std::fabs(raster.At(x, y).a - PixelCoverage(shapes[i], x, y)));
            }
        }
        EXPECT_LT(worst, 1e-4f) << "shape " << i;
    }
}

TEST(RasterTest, OutlinedFillIsAFillThenAStroke) {
    const Shape shape = Shape::Polygon({V(4, 30), V(20, 3), V(36, 30), V(20, 22)});
    // Paint and outline are both partly transparent, so blending them in the wrong order or
    // counting an edge twice would change the result.
    const Paint paint = Paint::Linear(V(0, 0), Color(1, 0.8f, 0, 1), V(0, 32), Color(0.2f, 0.4f, 1, 0.7f));
    const Color outline(0.1f, 0.1f, 0.2f, 0.9f);
    Raster once(40, 34);
    once.FillOutlined(shape, paint, outline, 2.5f);
    Raster twice(40, 34);
    twice.Fill(shape, paint);
    // Half of the stroke falls inside the shape and covers the fill there, so the fill has to come
    // first. Note that width and colour swap places between Stroke and FillOutlined.
    twice.Stroke(shape, 2.5f, outline);
    EXPECT_EQ(once.ToRgba8(), twice.ToRgba8());
}

TEST(RasterTest, EdgesAreAntiAliasedAndAreaIsKept) {
    Raster raster(40, 40);
    raster.Fill(Shape::Circle(V(20, 20), 10), Color(1, 0, 0, 1));
    // Summing alpha gives the covered area in pixels, which should be near 10 * 10 * pi, about
    // 314. Hard edges could come close to that too, so partly covered pixels are counted
    // separately.
    float area = 0.0f;
    int partial = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const float a = raster.At(x, y).a;
            area += a;
            if (a > 0.05f && a < 0.95f) ++partial;
        }
    }
    EXPECT_NEAR(area, std::numbers::pi_v<float> * 100.0f, 3.0f);
    EXPECT_GT(partial, 30);
    EXPECT_EQ(raster.At(20, 20), Color(1, 0, 0, 1));
    EXPECT_EQ(raster.At(0, 0), Color(0, 0, 0, 0));
    // Reading outside the raster gives transparent black instead of failing.
    EXPECT_EQ(raster.At(-1, 5), Color(0, 0, 0, 0));
}

TEST(RasterTest, StrokeCoversOnlyTheBand) {
    Raster raster(40, 40);
    // A width of 4 around radius 12 covers distances 10 to 14 from the middle. The pixel at x = 35
    // has its centre about 15.5 away, more than half a pixel beyond the band.
    raster.Stroke(Shape::Circle(V(20, 20), 12), 4, Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(raster.At(20, 20).a, 0.0f);
    EXPECT_FLOAT_EQ(raster.At(32, 20).a, 1.0f);  // pixel centre 12.5 from the middle
    EXPECT_FLOAT_EQ(raster.At(35, 20).a, 0.0f);
}

TEST(RasterTest, BlendsOverAndWritesStraightAlpha) {
    Raster raster(2, 1);
    raster.Fill(Shape::Rectangle(V(0, 0), V(2, 1)), Color(0, 0, 1, 1));
    // Half red over opaque blue: red 0.5 * 1, blue 0.5 * 1, alpha 0.5 + 0.5 * 1 = 1.
    raster.Fill(Shape::Rectangle(V(0, 0), V(1, 1)), Color(1, 0, 0, 0.5f));
    const Color over = raster.At(0, 0);
    EXPECT_NEAR(over.r, 0.5f, 1e-6f);
    EXPECT_NEAR(over.b, 0.5f, 1e-6f);
    EXPECT_NEAR(over.a, 1.0f, 1e-6f);

    Raster glass(1, 1);
    glass.Fill(Shape::Rectangle(V(0, 0), V(1, 1)), Color(1, 0.5f, 0, 0.5f));
    // Straight alpha keeps the colour undimmed: red stays 255 although alpha is half. Both 0.5
    // values become 127.5 and round up to 128.
    const std::vector<std::uint8_t> expected = {255, 128, 0, 128};
    EXPECT_EQ(glass.ToRgba8(), expected);
}

TEST(PaintTest, GradientsClampAtTheirEnds) {
    const Paint linear = Paint::Linear(V(0, 0), Color(0, 0, 0, 1), V(10, 0), Color(1, 1, 1, 1));
    EXPECT_EQ(linear.At(V(-5, 3)), Color(0, 0, 0, 1));
    // Only the position along the line from start to end counts: x = 5 of 10 gives one half,
    // whatever y is.
    EXPECT_NEAR(linear.At(V(5, 7)).r, 0.5f, 1e-6f);
    EXPECT_EQ(linear.At(V(20, 0)), Color(1, 1, 1, 1));
    const Paint radial = Paint::Radial(V(0, 0), Color(1, 0, 0, 1), 4, Color(0, 0, 1, 0));
    // Distance 2 of radius 4 is halfway. Red is 0.5 there even though the outer colour is
    // transparent, so the channels are mixed without weighting by alpha.
    EXPECT_NEAR(radial.At(V(0, 2)).r, 0.5f, 1e-6f);
    EXPECT_EQ(radial.At(V(9, 9)), Color(0, 0, 1, 0));
    // Both ends coincide, so there is no direction to measure along and the first colour applies.
    const Paint degenerate = Paint::Linear(V(1, 1), Color(0, 1, 0, 1), V(1, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(degenerate.At(V(3, 3)), Color(0, 1, 0, 1));
}

}  // namespace
}  // namespace harbour::art
