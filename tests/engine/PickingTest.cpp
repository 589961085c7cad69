#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerFixture.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Runner.h"
#include "engine/Toggle.h"

namespace harbour::engine {
namespace {

class TapCounter : public Behaviour {
public:
    int taps = 0;
    void OnPointerClick() override { ++taps; }
};

class PickingTest : public PointerFixture {
protected:
    // Records every hook of a button as "<name>.<hook>".
    Button* MakeButton(Transform* parent, const std::string& name, Vector2 anchored) {
        Button* button = MakeWidget<Button>(parent, name, anchored, {100, 100});
        button->gameObject()->AddComponent<Image>();
        button->onPress.Add([this, name] { calls.push_back(name + ".press"); });
        button->onRelease.Add([this, name] { calls.push_back(name + ".release"); });
        button->onClick.Add([this, name] { calls.push_back(name + ".click"); });
        return button;
    }

    // A camera 40 units up and back, looking down at 45 degrees; 20 units of view height.
    Camera* MakeCamera() {
        GameObject* object = scene.CreateGameObject("camera");
        object->SetTag(Camera::kMainCameraTag);
        object->transform()->SetPosition({0, 40, -40});
        object->transform()->SetEulerAngles({45, 0, 0});
        Camera* camera = object->AddComponent<Camera>();
        camera->orthographicSize = 10;
        return camera;
    }

    TapCounter* MakeBox(const std::string& name, Vector3 position, Vector3 euler = {},
                        Vector3 scale = {1, 1, 1}) {
        GameObject* object = scene.CreateGameObject(name);
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        object->transform()->SetLocalScale(scale);
        object->AddComponent<BoxCollider>();
        return object->AddComponent<TapCounter>();
    }

    Vector2 ScreenOf(const Camera& camera, Vector3 world) {
        return Vector2(camera.WorldToScreenPoint(world));
    }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(PickingTest, ButtonPressReleaseAndClick) {
    RectTransform* canvas = MakeCanvas();
    MakeButton(canvas, "a", {-100, 0});
    Button* b = MakeButton(canvas, "b", {100, 0});
    const Vector2 onA{300, 300}, onB{500, 300}, outside{50, 50};

    Tap(onA);
    EXPECT_EQ(Take(), (Calls{"a.press", "a.release", "a.click"}));
    // Down on one and up on another: the first is released without a click, the second gets nothing.
    Press(onA);
    EXPECT_TRUE(canvas->Find("a")->gameObject()->GetComponent<Button>()->isPressed());
    Release(onB);
    EXPECT_EQ(Take(), (Calls{"a.press", "a.release"}));
    Press(onB);
    Release(outside);
    EXPECT_EQ(Take(), (Calls{"b.press", "b.release"}));
    EXPECT_FALSE(b->isPressed());

    // Down and up within one frame still make a click.
    Input::PressPointer(onB);
    Input::ReleasePointer(onB);
    Frame();
    EXPECT_EQ(Take(), (Calls{"b.press", "b.release", "b.click"}));
}

TEST_F(PickingTest, PressOnAChildGraphicGoesToTheButtonAbove) {
    RectTransform* canvas = MakeCanvas();
    Button* button = MakeButton(canvas, "button", {0, 0});
    auto* icon = MakeWidget<Image>(button->transform(), "icon", {0, 0}, {40, 40});
    ASSERT_EQ(PointerDispatcher::RaycastUI(scene, {400, 300}), icon);
    Tap({400, 300});
    EXPECT_EQ(Take(), (Calls{"button.press", "button.release", "button.click"}));

    // A control that is not interactable swallows the pointer and reacts to nothing.
    button->interactable = false;
    Tap({400, 300});
    EXPECT_EQ(Take(), Calls{});
    EXPECT_TRUE(PointerDispatcher::IsPointerOverUI(scene));
}

TEST_F(PickingTest, ControlThatBecomesUnusableWhilePressedGetsNoClick) {
    RectTransform* canvas = MakeCanvas();
    Button* button = MakeButton(canvas, "button", {0, 0});
    Press({400, 300});
    button->interactable = false;
    Release({400, 300});
    EXPECT_EQ(Take(), (Calls{"button.press", "button.release"}));

    // Hidden while held, it loses the press; shown again, it is not stuck pressed.
    button->interactable = true;
    Press({400, 300});
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(button->isPressed());
    button->gameObject()->SetActive(true);
    Release({400, 300});
    EXPECT_EQ(Take(), (Calls{"button.press"}));

    // Destroyed while held: the release finds nothing to deliver to.
    Press({400, 300});
    scene.Destroy(button->gameObject());
    Frame();
    Release({400, 300});
    EXPECT_EQ(Take(), (Calls{"button.press"}));
}

TEST_F(PickingTest, ToggleFlipsOnClick) {
    RectTransform* canvas = MakeCanvas();
    auto* toggle = MakeWidget<Toggle>(canvas, "toggle", {0, 0}, {50, 50});
    toggle->gameObject()->AddComponent<Image>();
    std::vector<bool> changes;
    toggle->onValueChanged.Add([&changes](bool on) { changes.push_back(on); });
    Tap({400, 300});
    Tap({400, 300});
    toggle->SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(PickingTest, TapReachesTurnedAndScaledBoxThroughTheCamera) {
    Camera* camera = MakeCamera();
    // Turned 45 degrees and stretched to 6 units along its own x axis.
    TapCounter* lot = MakeBox("lot", {3, 0, 2}, {0, 45, 0}, {6, 1, 1});
    TapCounter* other = MakeBox("other", {-6, 0, 0});
    Transform* at = lot->transform();

    Tap(ScreenOf(*camera, at->TransformPoint({0.45f, 0, 0})));
    EXPECT_EQ(lot->taps, 1);
    // Just beyond its thin side near the top, and where an unturned box would reach.
    Tap(ScreenOf(*camera, at->TransformPoint({0, 0.45f, 0.6f})));
    Tap(ScreenOf(*camera, {5.5f, 0, 2}));
    EXPECT_EQ(lot->taps, 1);
    EXPECT_EQ(other->taps, 0);

    // Only active behaviours of the tapped object hear it.
    auto* second = at->gameObject()->AddComponent<TapCounter>();
    lot->SetEnabled(false);
    Tap(ScreenOf(*camera, at->position()));
    EXPECT_EQ(lot->taps, 1);
    EXPECT_EQ(second->taps, 1);
}

TEST_F(PickingTest, NearestColliderAlongTheRayTakesTheTap) {
    Camera* camera = MakeCamera();
    TapCounter* ground = MakeBox("ground", {0, 0, 0}, {}, {10, 1, 10});
    TapCounter* house = MakeBox("house", {0, 2, 0}, {}, {2, 2, 2});
    const Vector2 onHouse = ScreenOf(*camera, {0, 2, 0});

    Tap(onHouse);
    EXPECT_EQ(house->taps, 1);
    EXPECT_EQ(ground->taps, 0);
    house->gameObject()->SetActive(false);
    Tap(onHouse);
    EXPECT_EQ(ground->taps, 1);
    house->gameObject()->SetActive(true);
    house->GetComponent<BoxCollider>()->enabled = false;
    Tap(onHouse);
    EXPECT_EQ(ground->taps, 2);
}

TEST_F(PickingTest, DragBetweenCollidersIsNotATap) {
    Camera* camera = MakeCamera();
    TapCounter* a = MakeBox("a", {-3, 0, 0});
    TapCounter* b = MakeBox("b", {3, 0, 0});
    Press(ScreenOf(*camera, {-3, 0, 0}));
    Input::MovePointer(ScreenOf(*camera, {3, 0, 0}));
    Frame();
    Release(ScreenOf(*camera, {3, 0, 0}));
    EXPECT_EQ(a->taps, 0);
    EXPECT_EQ(b->taps, 0);

    // Away and back onto the same collider is still a tap.
    Press(ScreenOf(*camera, {-3, 0, 0}));
    Input::MovePointer({0, 0});
    Frame();
    Release(ScreenOf(*camera, {-3, 0, 0}));
    EXPECT_EQ(a->taps, 1);
}

TEST_F(PickingTest, TapOverAWidgetIsDropped) {
    Camera* camera = MakeCamera();
    TapCounter* box = MakeBox("box", {0, 0, 0});
    const Vector2 onBox = ScreenOf(*camera, {0, 0, 0});
    RectTransform* canvas = MakeCanvas();
    RectTransform* panel = MakeElement(canvas, "panel", onBox - Vector2(400, 300), {60, 60});
    auto* image = panel->gameObject()->AddComponent<Image>();

    // Press over the panel, release after the panel has gone.
    Press(onBox);
    panel->gameObject()->SetActive(false);
    Release(onBox);
    // Press on the box, release over the panel that has appeared.
    Press(onBox);
    panel->gameObject()->SetActive(true);
    Release(onBox);
    EXPECT_EQ(box->taps, 0);

    // A panel that lets the pointer through does not drop it.
    image->raycastTarget = false;
    Tap(onBox);
    EXPECT_EQ(box->taps, 1);
}

TEST_F(PickingTest, ColliderDestroyedWhilePressedIsForgotten) {
    Camera* camera = MakeCamera();
    TapCounter* box = MakeBox("box", {0, 0, 0});
    const Vector2 onBox = ScreenOf(*camera, {0, 0, 0});
    Press(onBox);
    scene.Destroy(box->gameObject());
    Frame();
    TapCounter* next = MakeBox("next", {0, 0, 0});
    Release(onBox);
    EXPECT_EQ(next->taps, 0);
    // Without a main camera nothing in the world can be tapped.
    scene.Find("camera")->SetTag("Untagged");
    Tap(onBox);
    EXPECT_EQ(next->taps, 0);
}

TEST_F(PickingTest, OuterCanvasesFollowTheHierarchy) {
    const auto outer = [this] {
        std::vector<Transform*> found;
        for (Canvas* canvas : Canvas::outer()) {
            if (&canvas->scene() == &scene) found.push_back(canvas->transform());
        }
        return found;
    };
    using List = std::vector<Transform*>;
    RectTransform* a = MakeCanvas();
    RectTransform* b = MakeCanvas();
    EXPECT_EQ(outer(), (List{a, b}));
    b->SetParent(a);
    EXPECT_EQ(outer(), (List{a}));
    a->gameObject()->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(outer(), (List{}));  // b stays inside a's canvas, enabled or not
    b->SetParent(nullptr);
    EXPECT_EQ(outer(), (List{b}));
    a->gameObject()->GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_EQ(outer(), (List{a, b}));  // in the order they were made

    RectTransform* holder = MakeElement(nullptr, "holder", {0, 0}, {10, 10});
    b->SetParent(holder);
    EXPECT_EQ(outer(), (List{a, b}));
    holder->gameObject()->AddComponent<Canvas>();
    EXPECT_EQ(outer(), (List{a, holder}));
    scene.Destroy(holder->gameObject());
    Frame();
    EXPECT_EQ(outer(), (List{a}));
}

TEST_F(PickingTest, ScenesOfARunnerGetThePointer) {
    Runner runner;
    int clicks = 0;
    runner.RegisterScene("menu", [&clicks](Scene& menu) {
        GameObject* canvas = menu.CreateGameObject<RectTransform>("canvas");
        canvas->AddComponent<Canvas>();
        GameObject* button = menu.CreateGameObject<RectTransform>("button", canvas->transform());
        button->AddComponent<Image>();
        button->AddComponent<Button>()->onClick.Add([&clicks] { ++clicks; });
    });
    runner.LoadScene("menu");
    Input::PressPointer({400, 300});
    runner.Step();
    Input::BeginFrame();
    Input::ReleasePointer({400, 300});
    runner.Step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace harbour::engine
