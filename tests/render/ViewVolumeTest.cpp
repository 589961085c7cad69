#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "render/ViewVolume.h"

namespace harbour::render {
namespace {

using engine::Vector3;

TEST(ViewVolumeTest, SeesBallsThatReachIntoTheViewOnly) {
    // Looking down -z from (0, 0, 10) at a 20 x 10 window, depth 1 to 100 (the scene 9 to -90).
    const glm::mat4 viewProjection = glm::ortho(-10.0f, 10.0f, -5.0f, 5.0f, 1.0f, 100.0f) *
                                     glm::lookAt(Vector3(0, 0, 10), Vector3(0), Vector3(0, 1, 0));
    const ViewVolume volume(viewProjection);
    struct Case {
        Vector3 center;
        float radius;
        bool seen;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0.1f, true},          // in the middle
        {{9.9f, 4.9f, -50}, 0.0f, true},  // a point in a corner
        {{12, 0, 0}, 1.9f, false},        // right, just out
        {{12, 0, 0}, 2.1f, true},         // right, reaching in
        {{-12, 0, 0}, 1.9f, false},       // left
        {{0, 7, 0}, 1.9f, false},         // above
        {{0, -7, 0}, 2.1f, true},         // below, reaching in
        {{0, 0, 9.5f}, 1.0f, true},       // across the near plane
        {{0, 0, 10.5f}, 1.0f, false},     // between the camera and the near plane
        {{0, 0, -95}, 4.0f, false},       // beyond the far plane
        // Off a corner, out of the view but within reach of both sides: kept, as the test is one
        // plane at a time.
        {{11, 6, 0}, 1.2f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(volume.MaySee(c.center, c.radius), c.seen)
            << c.center.x << ", " << c.center.y << ", " << c.center.z << " r " << c.radius;
}

TEST(ViewVolumeTest, TellsBallsThatShowOnlyInsideAnArea) {
    // As above: x -10..10 and y -5..5 in the scene are -1..1 on screen.
    const glm::mat4 viewProjection = glm::ortho(-10.0f, 10.0f, -5.0f, 5.0f, 1.0f, 100.0f) *
                                     glm::lookAt(Vector3(0, 0, 10), Vector3(0), Vector3(0, 1, 0));
    const ViewVolume volume(viewProjection);
    // The screen's middle half: x -5..5, y -2.5..2.5 in the scene.
    const Area middle{{-0.5f, -0.5f}, {0.5f, 0.5f}};
    struct Case {
        Vector3 center;
        float radius;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0, 0}, 1.0f, true},      // well inside
        {{4.5f, 0, 0}, 0.4f, true},   // near the right side
        {{4.5f, 0, 0}, 0.6f, false},  // across the right side
        {{0, -2, 0}, 0.6f, false},    // across the bottom
        {{0, 2, 0}, 0.4f, true},      // near the top
        {{8, 0, 0}, 0.1f, false},     // beside the area
        {{0, 0, 9.5f}, 0.4f, true},   // across the near plane: depth does not matter
    };
    for (const Case& c : cases)
        EXPECT_EQ(volume.ShowsOnlyIn(c.center, c.radius, middle), c.inside)
            << c.center.x << ", " << c.center.y << ", " << c.center.z << " r " << c.radius;
}

}  // namespace
}  // namespace harbour::render
