/*
 * Checks the orthographic camera's mapping between world, screen and clip space against points
 * worked out by hand, and then the rig that moves the camera after a target. The fixture makes an
 * 800 x 600 screen and tags the camera's object as the main camera. Time and Screen are global, so
 * the fixture resets Time before each test and Screen after it. The rig acts during Scene::Step,
 * so its test steps the scene and then reads the camera's transform.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/CameraRig.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace harbour::engine {
namespace {

// Measures the distance between the points, so the tolerance limits the error on the three axes
// together.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        Time::Reset();
        Screen::SetSize(800, 600);
        object->SetTag(Camera::kMainCameraTag);
    }
    ~CameraTest() override { Screen::Reset(); }

    // These are initialised in this order, each from the one before, and are ready when the
    // constructor's body sets the tag.
    Scene scene{"test"};
    GameObject* object = scene.CreateGameObject("camera");
    Camera* camera = object->AddComponent<Camera>();
};

TEST_F(CameraTest, WorldAndScreenPointsMapBothWays) {
    camera->orthographicSize = 5;
    // Unturned at the origin: the view is 2 x 5 high and 4/3 as wide, looking along +z.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {400, 300, 10});
    // Half the height is 5 and half the width 5 x 800 / 600 = 20/3, so this point falls on the
    // corner (0, 0). Screen y grows upwards, and z carries the depth unchanged.
    ExpectNear(camera->WorldToScreenPoint({-20.0f / 3, -5, 3}), {0, 0, 3});
    ExpectNear(camera->WorldToScreenPoint({20.0f / 3, 5, 3}), {800, 600, 3});

    // Looking straight down from above, turned so that screen up is world +x.
    object->transform()->SetPosition({10, 50, 20});
    object->transform()->SetEulerAngles({90, 90, 0});
    ExpectNear(camera->WorldToScreenPoint({10, 0, 20}), {400, 300, 50});
    // 600 pixels show 10 units, which is 60 pixels each. Five units along +x are 300 pixels above
    // the centre: 300 + 300 = 600.
    ExpectNear(camera->WorldToScreenPoint({15, 0, 20}), {400, 600, 50});
    const Vector3 points[] = {{0, 0, 0}, {12.5f, -3, 17}, {-4, 8, 30}};
    for (const Vector3& point : points)
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), point);
    // A wider screen widens the view, not the height.
    Screen::SetSize(1200, 600);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // The height still gives 60 pixels per unit, so y stays 600, while the centre moves to x =
    // 1200 / 2 = 600.
    ExpectNear(camera->WorldToScreenPoint({15, 0, 20}), {600, 600, 50});
}

TEST_F(CameraTest, RayStartsOnTheNearPlaneAndRunsForward) {
    object->transform()->SetPosition({0, 40, -40});
    object->transform()->SetEulerAngles({45, 0, 0});
    camera->orthographicSize = 10;
    const Vector3 target{3, 0, 2};
    const Vector3 screen = camera->WorldToScreenPoint(target);
    const Ray ray = camera->ScreenPointToRay(Vector2(screen));
    ExpectNear(ray.direction, object->transform()->forward());
    EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane, 1e-3f);
    // The ray starts at the near plane's depth, so the remaining distance to the target is its own
    // depth less that.
    ExpectNear(ray.GetPoint(screen.z - camera->nearClipPlane), target);
}

TEST_F(CameraTest, ViewProjectionMatrixAgreesWithTheScreenMapping) {
    object->transform()->SetPosition({5, 30, -25});
    object->transform()->SetEulerAngles({40, 20, 0});
    camera->orthographicSize = 12;
    camera->nearClipPlane = 1;
    camera->farClipPlane = 101;
    const Vector3 points[] = {{0, 0, 0}, {7, 2, 9}, {-10, 5, 3}};
    for (const Vector3& point : points) {
        // An orthographic projection leaves w at 1, so no division is needed before comparing.
        const Vector4 clip = camera->viewProjectionMatrix() * Vector4(point, 1);
        const Vector3 screen = camera->WorldToScreenPoint(point);
        // Clip coordinates run from -1 to 1: x = -1 is pixel 0, x = 0 is pixel 400 and x = 1 is
        // pixel 800.
        EXPECT_NEAR((clip.x + 1) * 400, screen.x, 1e-2f);
        EXPECT_NEAR((clip.y + 1) * 300, screen.y, 1e-2f);
        // The planes lie at 1 and 101, so depth 1 gives -1, depth 51 gives 0 and depth 101 gives
        // 1.
        EXPECT_NEAR(clip.z, (screen.z - 1) / 50 - 1, 1e-4f);
    }
    EXPECT_EQ(Camera::main(scene), camera);
    // The tag alone is not enough: a camera on an inactive object is not found.
    object->SetActive(false);
    EXPECT_EQ(Camera::main(scene), nullptr);
}

TEST_F(CameraTest, RigGlidesAfterItsTargetWithDamping) {
    auto* rig = object->AddComponent<CameraRig>();
    GameObject* point = scene.CreateGameObject("point");
    rig->follow = point->transform();
    // Added to the target's position, this makes the goal (100, 15, -10).
    rig->followOffset = {0, 10, -10};
    rig->damping = {2, 0, 2};
    rig->orthographicSize = 30;
    point->transform()->SetPosition({100, 5, 0});

    scene.Step(0.1f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 30.0f);
    const Vector3 early = object->transform()->position();
    // y has no damping and snaps; x and z are part of the way there.
    EXPECT_FLOAT_EQ(early.y, 15.0f);
    EXPECT_GT(early.x, 0.0f);
    EXPECT_LT(early.x, 50.0f);
    // With the first step this makes 20 x 0.1 = 2 seconds, the full damping time. From 0, x has
    // then covered 99 of 100 and z 9.9 of 10.
    for (int i = 0; i < 19; ++i) scene.Step(0.1f);
    // After the damping time 1% of the way is left.
    EXPECT_NEAR(object->transform()->position().x, 99.0f, 0.05f);
    EXPECT_NEAR(object->transform()->position().z, -9.9f, 0.05f);

    // Frozen time freezes the glide; the lens still follows the rig.
    Time::SetTimeScale(0);
    const Vector3 frozen = object->transform()->position();
    rig->orthographicSize = 12;
    scene.Step(0.1f);
    ExpectNear(object->transform()->position(), frozen, 1e-5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12.0f);

    // Without a target the camera stays.
    Time::SetTimeScale(1);
    // Time runs again here, so it is the missing target that keeps the camera still.
    rig->follow = nullptr;
    scene.Step(0.1f);
    ExpectNear(object->transform()->position(), frozen, 1e-5f);
}

}  // namespace
}  // namespace harbour::engine
