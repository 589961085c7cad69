#include <gtest/gtest.h>

#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/CameraRig.h"
#include "engine/Image.h"
#include "engine/PointerFixture.h"
#include "view/CameraController.h"
#include "view/CameraMove.h"
#include "view/LookForwardCanvas.h"

namespace harbour {
namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

// Records, for each tap on its collider, whether the camera was being dragged: the test that
// GameController::OpenDialog makes before it opens a building's dialog.
class TapProbe : public engine::Behaviour {
public:
    CameraMove* camera = nullptr;
    std::vector<bool> tapsWhileMoving;
    void OnPointerClick() override { tapsWhileMoving.push_back(camera->isMovingCamera()); }
};

// A camera 40 units up and back from its follow point, looking down at 45 degrees, on an
// 800 x 600 screen; the follow point is turned the same way, so a pan stays on the ground. A
// wide building under the whole view takes taps.
class CameraControlTest : public engine::PointerFixture {
protected:
    static constexpr Vector3 kOffset{0.0f, 40.0f, -40.0f};
    static constexpr Vector2 kCentre{400.0f, 300.0f};
    static constexpr float kFrame = 1.0f / 60.0f;

    CameraControlTest() {
        scene.Build([this](engine::Scene& s) {
            follow = s.CreateGameObject("FollowPoint")->transform();
            follow->SetEulerAngles({45.0f, 0.0f, 0.0f});
            engine::GameObject* object = s.CreateGameObject("Camera");
            object->SetTag(engine::Camera::kMainCameraTag);
            object->transform()->SetPosition(kOffset);
            object->transform()->SetEulerAngles({45.0f, 0.0f, 0.0f});
            object->AddComponent<engine::Camera>();
            rig = object->AddComponent<engine::CameraRig>();
            rig->follow = follow;
            rig->followOffset = kOffset;
            rig->orthographicSize = 30.0f;
            move = object->AddComponent<CameraMove>();
            move->fo = follow;
            move->referenceObject = follow;
            object->AddComponent<CameraController>();

            engine::GameObject* building = s.CreateGameObject("Building");
            building->AddComponent<engine::BoxCollider>()->size = Vector3(200.0f, 1.0f, 200.0f);
            probe = building->AddComponent<TapProbe>();
            probe->camera = move;
        });
        Frame();
    }

    void MoveTo(Vector2 at) {
        Input::MovePointer(at);
        Frame();
    }
    void Pinch(float distance) {
        Input::MoveTouch(0, kCentre);
        Input::MoveTouch(1, kCentre + Vector2(distance, 0.0f));
        Frame();
    }
    // Pixels to ground units at the current zoom: orthographic size x width x 0.01 / height.
    float k() const { return rig->orthographicSize * 800.0f * 0.01f / 600.0f; }
    float size() const { return rig->orthographicSize; }

    engine::Transform* follow = nullptr;
    engine::CameraRig* rig = nullptr;
    CameraMove* move = nullptr;
    TapProbe* probe = nullptr;
};

TEST_F(CameraControlTest, DragPansAgainstThePointerBySpeedZoomAndFrameTime) {
    move->CanNotControl(true);
    move->moveSpeed = 2.0f;
    Press(kCentre);
    MoveTo(kCentre + Vector2(100.0f, 0.0f));
    EXPECT_TRUE(move->isMovingCamera());
    ExpectNear(follow->position(), {-100.0f * k() * kFrame * 2.0f, 0.0f, 0.0f});

    // Holding still moves nothing; moving up the screen pans along the ground, not up.
    const Vector3 held = follow->position();
    Frame();
    ExpectNear(follow->position(), held);
    MoveTo(kCentre + Vector2(100.0f, 50.0f));
    ExpectNear(follow->position(),
               held + Vector3(0.0f, 0.0f, -50.0f * k() * kFrame * 2.0f * glm::sqrt(2.0f)));

    // Zoomed out twice as far, the same movement covers twice the ground.
    rig->orthographicSize = 60.0f;
    const Vector3 before = follow->position();
    MoveTo(kCentre + Vector2(0.0f, 50.0f));
    EXPECT_FLOAT_EQ(k(), 0.8f);
    EXPECT_NEAR(follow->position().x - before.x, 100.0f * k() * kFrame * 2.0f, 1e-4f);

    // After the release a moving pointer pans nothing.
    Release(kCentre);
    EXPECT_FALSE(move->isMovingCamera());
    const Vector3 released = follow->position();
    MoveTo(kCentre + Vector2(300.0f, 200.0f));
    ExpectNear(follow->position(), released);
}

TEST_F(CameraControlTest, OnlyAFrameOfMoreThanATenthOfAPixelMakesADragThatSwallowsTheTap) {
    move->CanNotControl(true);
    // Sixteenths of a pixel per frame add up to far more than 0.1 without ever making a drag,
    // so the building is tapped as usual.
    Press(kCentre);
    for (int i = 1; i <= 8; ++i) {
        MoveTo(kCentre + Vector2(0.0625f * static_cast<float>(i), 0.0f));
        EXPECT_FALSE(move->isMovingCamera());
    }
    Release(Input::pointerPosition());
    EXPECT_EQ(probe->tapsWhileMoving, std::vector<bool>{false});

    // A quarter pixel in one frame is a drag; the building's tap at its release still sees it,
    // and the drag is over after that frame.
    Press(kCentre);
    MoveTo(kCentre + Vector2(0.25f, 0.0f));
    EXPECT_TRUE(move->isMovingCamera());
    Release(kCentre);
    EXPECT_EQ(probe->tapsWhileMoving, (std::vector<bool>{false, true}));
    EXPECT_FALSE(move->isMovingCamera());
}

TEST_F(CameraControlTest, AReleaseAndANewPressInOneFrameStartAFreshPan) {
    move->CanNotControl(true);
    Press(kCentre);
    MoveTo(kCentre + Vector2(20.0f, 0.0f));
    Input::ReleasePointer(kCentre + Vector2(20.0f, 0.0f));
    Input::PressPointer(kCentre);
    Frame();
    EXPECT_FALSE(move->isMovingCamera());
    const Vector3 at = follow->position();
    MoveTo(kCentre + Vector2(0.0f, 30.0f));
    EXPECT_TRUE(move->isMovingCamera());
    EXPECT_LT(follow->position().z, at.z);
}

TEST_F(CameraControlTest, PressOverTheInterfaceOrWithASecondFingerNeverPans) {
    move->CanNotControl(true);
    engine::RectTransform* canvas = MakeCanvas();
    engine::Image* panel = MakeWidget<engine::Image>(canvas, "Panel", {0.0f, 0.0f}, {200.0f, 200.0f});
    Press(kCentre);
    MoveTo(kCentre + Vector2(100.0f, 50.0f));
    EXPECT_FALSE(move->isMovingCamera());
    Release(kCentre + Vector2(100.0f, 50.0f));
    ExpectNear(follow->position(), Vector3(0.0f));

    panel->gameObject()->SetActive(false);
    Input::BeginTouch(0, kCentre);
    Input::BeginTouch(1, kCentre + Vector2(100.0f, 0.0f));
    Press(kCentre);
    Input::MoveTouch(0, kCentre + Vector2(60.0f, 40.0f));
    MoveTo(kCentre + Vector2(60.0f, 40.0f));
    EXPECT_FALSE(move->isMovingCamera());
    ExpectNear(follow->position(), Vector3(0.0f));
}

TEST_F(CameraControlTest, BoundsHoldThePointEveryControlledFrameButNotATrackedTarget) {
    move->constrains[0] = -5.0f;
    move->constrains[1] = 5.0f;
    move->constrains[2] = -3.0f;
    move->constrains[3] = 3.0f;
    engine::Transform* target = scene.CreateGameObject("Target")->transform();
    target->SetPosition({20.0f, 1.0f, -20.0f});

    // Placed outside while the player has no control, the point stays there ...
    move->SetBuildFollow(target);
    Frame();
    ExpectNear(follow->position(), {20.0f, 1.0f, -20.0f});
    // ... and goes to the nearest bound in the first frame with control, without any drag.
    move->CanNotControl(true);
    Frame();
    ExpectNear(follow->position(), {5.0f, 1.0f, -3.0f});

    // A long drag stops at the bound; y is never bounded.
    Press(kCentre);
    MoveTo(kCentre + Vector2(-5000.0f, -5000.0f));
    ExpectNear(follow->position(), {5.0f, 1.0f, 3.0f});
    Release(kCentre);

    // Tracking comes after the bounds, so a followed target may lie outside them.
    move->SetFollow(target);
    Frame();
    ExpectNear(follow->position(), {20.0f, 1.0f, -20.0f});
}

TEST_F(CameraControlTest, PinchZoomsWithinTheLimitsAndStartsAfreshForEachPinch) {
    move->CanNotControl(true);
    Input::BeginTouch(0, kCentre);
    Input::BeginTouch(1, kCentre + Vector2(100.0f, 0.0f));
    Frame();
    EXPECT_FLOAT_EQ(size(), 30.0f);
    struct Case {
        float distance;
        float size;
    };
    // Spreading by a pixel zooms in by 0.1; the size stops at 10 and 60.
    const Case cases[] = {{150.0f, 25.0f}, {50.0f, 35.0f}, {1000.0f, 10.0f}, {900.0f, 20.0f}, {0.0f, 60.0f}};
    for (const Case& c : cases) {
        Pinch(c.distance);
        EXPECT_FLOAT_EQ(size(), c.size) << c.distance;
        EXPECT_FLOAT_EQ(CameraMove::current, c.size) << c.distance;
    }
    // A finger lifted ends the pinch: the next one starts from its own first distance.
    Input::EndTouch(1, kCentre);
    Frame();
    Frame();
    Input::BeginTouch(1, kCentre + Vector2(400.0f, 0.0f));
    Frame();
    EXPECT_FLOAT_EQ(size(), 60.0f);
    Pinch(450.0f);
    EXPECT_FLOAT_EQ(size(), 55.0f);
}

TEST_F(CameraControlTest, WheelZoomsByTwoWithinTheLimitsAndPinchCarriesOnFromIt) {
    move->CanNotControl(true);
    auto scroll = [this](float steps, int frames) {
        for (int i = 0; i < frames; ++i) {
            Input::Scroll(steps);
            Frame();
        }
    };
    scroll(1.0f, 1);
    EXPECT_FLOAT_EQ(size(), 28.0f);
    scroll(-3.0f, 1);
    EXPECT_FLOAT_EQ(size(), 30.0f);
    scroll(-1.0f, 20);
    EXPECT_FLOAT_EQ(size(), 60.0f);
    scroll(1.0f, 30);
    EXPECT_FLOAT_EQ(size(), 10.0f);

    Input::BeginTouch(0, kCentre);
    Input::BeginTouch(1, kCentre + Vector2(100.0f, 0.0f));
    Frame();
    Pinch(80.0f);
    EXPECT_FLOAT_EQ(size(), 12.0f);
}

TEST_F(CameraControlTest, WheelOverTheInterfaceLeavesTheZoomAlone) {
    move->CanNotControl(true);
    engine::RectTransform* canvas = MakeCanvas();
    MakeWidget<engine::Image>(canvas, "List", {0.0f, 0.0f}, {200.0f, 200.0f});
    MoveTo(kCentre);
    Input::Scroll(-1.0f);
    Frame();
    EXPECT_FLOAT_EQ(size(), 30.0f);
    MoveTo(kCentre + Vector2(300.0f, 0.0f));
    Input::Scroll(-1.0f);
    Frame();
    EXPECT_FLOAT_EQ(size(), 32.0f);
}

TEST_F(CameraControlTest, WithoutControlNothingPansOrZoomsAndTakingControlEndsADrag) {
    move->CanNotControl(true);
    Press(kCentre);
    MoveTo(kCentre + Vector2(20.0f, 0.0f));
    EXPECT_TRUE(move->isMovingCamera());
    move->CanNotControl(false);
    EXPECT_FALSE(move->isMovingCamera());

    const Vector3 at = follow->position();
    MoveTo(kCentre + Vector2(200.0f, 100.0f));
    Release(kCentre);
    Press(kCentre);
    MoveTo(kCentre + Vector2(-200.0f, 0.0f));
    Input::Scroll(1.0f);
    Input::BeginTouch(0, kCentre);
    Input::BeginTouch(1, kCentre + Vector2(100.0f, 0.0f));
    Frame();
    Pinch(300.0f);
    EXPECT_FALSE(move->isMovingCamera());
    ExpectNear(follow->position(), at);
    EXPECT_FLOAT_EQ(size(), 30.0f);
    Release(kCentre);
    // The drag that control was taken from swallows no tap, then or later.
    EXPECT_EQ(probe->tapsWhileMoving, (std::vector<bool>{false, false}));
}

TEST_F(CameraControlTest, GlideReportsTheArrivalOnceAndTracksUntilReleased) {
    int arrivals = 0;
    move->ArriveToFollowEvent.Add([&arrivals] { ++arrivals; });
    engine::Transform* target = scene.CreateGameObject("Target")->transform();
    target->SetPosition({30.0f, 0.0f, 20.0f});
    engine::Transform* camera = move->transform();

    // Without control too: the point jumps to the target and the camera glides after it.
    move->SetFollow(target);
    ExpectNear(follow->position(), target->position());
    EXPECT_FALSE(move->isArrive);
    EXPECT_FLOAT_EQ(rig->damping.x, 2.0f);
    Frame();
    EXPECT_EQ(arrivals, 0);
    for (int i = 0; i < 180 && arrivals == 0; ++i) {
        Frame();
        if (arrivals == 0) {
            EXPECT_GE(glm::distance(camera->position(), target->position() + kOffset), 0.5f);
        }
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(move->isArrive);
    EXPECT_LT(glm::distance(camera->position(), target->position() + kOffset), 0.5f);

    // Still tracked after the arrival, which is not reported again.
    target->SetPosition({31.0f, 0.0f, 20.0f});
    for (int i = 0; i < 60; ++i) Frame();
    ExpectNear(follow->position(), target->position());
    EXPECT_EQ(arrivals, 1);

    // Released, the point stays; giving control back softens the damping for the player.
    move->SetFollow(nullptr);
    target->SetPosition({-30.0f, 0.0f, 0.0f});
    Frame();
    ExpectNear(follow->position(), {31.0f, 0.0f, 20.0f});
    move->CanNotControl(true);
    EXPECT_FLOAT_EQ(rig->damping.z, 0.3f);

    // A new glide reports its own arrival.
    move->SetFollow(target);
    for (int i = 0; i < 240; ++i) Frame();
    EXPECT_EQ(arrivals, 2);
}

TEST_F(CameraControlTest, WorldLabelsTurnToReadUprightAndUnmirroredOnScreen) {
    engine::GameObject* label = nullptr;
    scene.Build([&label](engine::Scene& s) {
        label = s.CreateGameObject("Label");
        label->AddComponent<LookForwardCanvas>();
    });
    const engine::Camera* camera = engine::Camera::main(scene);
    engine::Transform* at = label->transform();
    at->SetPosition({3.0f, 0.0f, 2.0f});
    // The label's x axis runs right across the screen and its y axis up it.
    const Vector3 origin = camera->WorldToScreenPoint(at->position());
    const Vector3 right = camera->WorldToScreenPoint(at->TransformPoint({1.0f, 0.0f, 0.0f})) - origin;
    const Vector3 up = camera->WorldToScreenPoint(at->TransformPoint({0.0f, 1.0f, 0.0f})) - origin;
    EXPECT_GT(right.x, 0.0f);
    EXPECT_NEAR(right.y, 0.0f, 1e-3f);
    EXPECT_GT(up.y, 0.0f);
    EXPECT_NEAR(up.x, 0.0f, 1e-3f);
    // It faces the camera squarely: its forward is the camera's view direction.
    ExpectNear(at->forward(), camera->transform()->forward());
}

}  // namespace
}  // namespace harbour
