/*
 * Checks rotation conventions, local and world values through a hierarchy, and what reparenting
 * keeps or changes. The first two tests work on the static Euler conversions alone; the others
 * build small scenes and read back positions, child lists and active state. Comparisons use a
 * tolerance because the values pass through quaternions and floating-point scaling.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"

namespace harbour::engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(TransformTest, EulerAnglesFollowTheAxesConvention) {
    struct Case {
        Vector3 euler, forward, right, up;
    };
    // Each row turns the three unit axes by one angle, which fixes both the axis an angle belongs
    // to and its sign.
    for (const Case& c : {
             Case{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
             Case{{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // positive yaw turns +z toward +x
             Case{{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},  // positive pitch looks down
             Case{{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},  // positive roll lifts +x
         }) {
        const Quaternion q = Transform::FromEuler(c.euler);
        ExpectNear(q * Vector3(0, 0, 1), c.forward);
        ExpectNear(q * Vector3(1, 0, 0), c.right);
        ExpectNear(q * Vector3(0, 1, 0), c.up);
    }
}

TEST(TransformTest, EulerRoundTripsIntoZeroTo360) {
    // At a pitch of 90 degrees yaw and roll turn about the same line, so many angle triples
    // describe one rotation. That is why the test compares rotations and not the angles it put in.
    for (const Vector3& euler : {Vector3(0, -110, 0), Vector3(30, 45, 60), Vector3(-20, 200, -10),
                                 Vector3(90, 30, 0), Vector3(0, 0, 0)}) {
        const Vector3 read = Transform::ToEuler(Transform::FromEuler(euler));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(read[axis], 0);
            EXPECT_LT(read[axis], 360);
        }
        // Same rotation, whatever the angles' spelling.
        const Quaternion back = Transform::FromEuler(read);
        // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1;
        // abs accepts both.
        EXPECT_NEAR(std::abs(glm::dot(back, Transform::FromEuler(euler))), 1, 1e-5);
    }
    ExpectNear(Transform::ToEuler(Transform::FromEuler({0, -110, 0})), {0, 250, 0}, 1e-3f);
}

TEST(TransformTest, WorldValuesComposeThroughParents) {
    Scene scene;
    Transform* parent = scene.CreateGameObject("parent")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = scene.CreateGameObject("child", parent)->transform();
    child->SetLocalPosition({0, 0, 1});

    // Scale applies first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), yaw 90
    // turns it to (2, 0, 0), and the parent's position makes it (12, 0, 0).
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->InverseTransformPoint(child->position()), {0, 0, 0});
    child->SetPosition({10, 4, 0});
    // The way back: (10, 4, 0) less the parent's position is (0, 4, 0), which lies on the yaw axis
    // and so does not turn, and halving it gives (0, 2, 0).
    ExpectNear(child->localPosition(), {0, 2, 0});

    EXPECT_EQ(parent->childCount(), 1u);
    EXPECT_EQ(parent->GetChild(0), child);
    EXPECT_EQ(parent->GetChild(1), nullptr);
    EXPECT_EQ(parent->Find("child"), child);
}

TEST(TransformTest, SetParentKeepsWorldOrLocalValuesAndRefusesCycles) {
    Scene scene;
    Transform* a = scene.CreateGameObject("a")->transform();
    a->SetLocalPosition({5, 0, 0});
    Transform* b = scene.CreateGameObject("b")->transform();
    b->SetLocalPosition({1, 1, 1});

    // By default the world position is kept, so the local one is recomputed as 1 - 5 = -4 on x.
    // Passing false below keeps the local values instead, and the object jumps to (-4, 1, 1).
    b->SetParent(a);
    ExpectNear(b->position(), {1, 1, 1});
    ExpectNear(b->localPosition(), {-4, 1, 1});
    b->SetParent(nullptr, false);
    ExpectNear(b->position(), {-4, 1, 1});
    EXPECT_EQ(a->childCount(), 0u);

    b->SetParent(a);
    // Accepting this would make a loop, and any walk up the parents would never end. The call
    // leaves the hierarchy as it was.
    a->SetParent(b);  // b is inside a's subtree
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(TransformTest, ReparentingUnderAHiddenObjectHidesIt) {
    Scene scene;
    GameObject* hidden = scene.CreateGameObject("hidden");
    hidden->SetActive(false);
    GameObject* moved = scene.CreateGameObject("moved");
    moved->transform()->SetParent(hidden->transform());
    // The object's own active flag was not touched, so it shows again as soon as it leaves the
    // hidden parent.
    EXPECT_FALSE(moved->activeInHierarchy());
    moved->transform()->SetParent(nullptr);
    EXPECT_TRUE(moved->activeInHierarchy());
}

}  // namespace
}  // namespace harbour::engine
