/*
 * Checks the layout and hit testing of UI elements, canvas scaling, and the clamping of widget
 * values. Elements are placed by anchors, pivot and size within their parent's rectangle, and the
 * tests compare the resulting world corners with rectangles worked out by hand. For an overlay
 * canvas those corners are screen pixels, on a screen of 800 by 600 unless a test resizes it.
 * Pointer tests ask PointerDispatcher what lies at a screen point, and the fixture's Frame lets a
 * canvas take in a changed screen or resolution.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PointerFixture.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace harbour::engine {
namespace {

// Lower-left and upper-right world corners.
Rect WorldRect(const RectTransform& rect) {
    // Two opposite corners describe the rectangle just as long as the element is not rotated;
    // turned elements are tested by hits instead.
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class WidgetTest : public PointerFixture {};

TEST_F(WidgetTest, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect expected;
    };
    // Size is the span between the anchors plus sizeDelta, and the pivot sits at the anchor point
    // plus the anchored offset. For the bottom bar the anchors span 800, so the width is 800 - 20
    // = 780, and centred on 400 it starts at x = 10. For the top right corner the pivot lands on
    // (790, 590), and 100 by 40 below and left of it starts at (690, 550).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {350, 275, 100, 50}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {100, 40}, {-10, -10}, {690, 550, 100, 40}},
        {"bottom bar stretched", {0, 0}, {1, 0}, {0.5f, 0}, {-20, 60}, {0, 5}, {10, 5, 780, 60}},
        {"full screen inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {0, 0}, {50, 50, 700, 500}},
    };
    RectTransform* canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast is valid because the template argument makes the object's transform a
        // RectTransform; a plain CreateGameObject would not.
        auto* rect =
            static_cast<RectTransform*>(scene.CreateGameObject<RectTransform>(c.name, canvas)->transform());
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        rect->sizeDelta = c.sizeDelta;
        // Comes after the fields, because the anchored position is measured from the anchors and
        // pivot set above.
        rect->SetAnchoredPosition(c.anchored);
        ExpectRect(WorldRect(*rect), c.expected);
        EXPECT_NEAR(glm::distance(rect->anchoredPosition(), c.anchored), 0.0f, 1e-4f);
    }
}

TEST_F(WidgetTest, NestedElementsLayOutInTheirParentsRectangle) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* panel = MakeElement(canvas, "panel", {0, 0}, {200, 200});
    panel->SetLocalScale({2, 2, 1});
    RectTransform* corner = MakeElement(panel, "corner", {0, 0}, {50, 50});
    // Anchor and pivot both at the top right, so the anchored position is the distance between the
    // two top right corners, in the panel's units.
    corner->anchorMin = corner->anchorMax = corner->pivot = Vector2(1, 1);
    corner->SetAnchoredPosition({-10, 0});
    // The panel spans 200..600 x 100..500 on screen; the corner sits 20 pixels left of its top right.
    ExpectRect(WorldRect(*corner), {480, 400, 100, 100});
    // Screen position and anchored position are two views of one place.
    corner->SetPosition({300, 300, 0});
    // From the panel's top right (600, 500) to (300, 300) is (-300, -200) pixels, and half of that
    // in panel units.
    EXPECT_NEAR(glm::distance(corner->anchoredPosition(), Vector2(-150, -100)), 0.0f, 1e-4f);
}

TEST_F(WidgetTest, RelayoutMovesTheElementAndKeepsWhatIsBelowItAnchored) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* panel = MakeElement(canvas, "panel", {0, 0}, {400, 200});
    RectTransform* corner = MakeElement(panel, "corner", {0, 0}, {50, 50});
    corner->anchorMin = corner->anchorMax = corner->pivot = Vector2(0, 1);
    corner->SetAnchoredPosition({10, -10});
    RectTransform* inner = MakeElement(corner, "inner", {0, 0}, {10, 10});
    inner->anchorMin = inner->anchorMax = inner->pivot = Vector2(1, 0);
    inner->SetAnchoredPosition({0, 0});

    // Taller and narrower, hung from the top of the screen.
    panel->Relayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 500}, {0, -20});
    ExpectRect(WorldRect(*panel), {300, 80, 200, 500});
    // Still 10 in and 10 down from the panel's top left, now (300, 580): left 310, top 570, bottom
    // 520. The inner element follows in turn, its lower right corner on the corner element's at
    // (360, 520).
    ExpectRect(WorldRect(*corner), {310, 520, 50, 50});
    ExpectRect(WorldRect(*inner), {350, 520, 10, 10});
    // Setting the fields alone leaves the children where they were.
    panel->sizeDelta = {400, 500};
    ExpectRect(WorldRect(*corner), {310, 520, 50, 50});
}

TEST_F(WidgetTest, CanvasScalesToTheScreenAndKeepsAnchoredPositions) {
    RectTransform* root = MakeCanvas();
    Canvas* canvas = root->gameObject()->GetComponent<Canvas>();
    canvas->referenceResolution = {1600, 1200};
    RectTransform* badge = MakeElement(root, "badge", {0, 0}, {200, 100});
    badge->anchorMin = badge->anchorMax = badge->pivot = Vector2(1, 1);
    badge->SetAnchoredPosition({-20, -20});
    // The scale reaches the layout in a frame, so the world corners are read after one.
    Frame();
    // Half the reference resolution: every canvas unit is half a pixel.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    // 200 by 100 units become 100 by 50 pixels, and the offset of -20 becomes 10 pixels, which
    // puts the right edge at 790 and the top at 590.
    ExpectRect(WorldRect(*badge), {690, 540, 100, 50});

    Screen::SetSize(1600, 900);
    // The default match follows width alone: 1600 / 1600 gives a scale of 1, although the height
    // ratio is 0.75. The badge keeps its 20 units from the new corner (1600, 900).
    Frame();
    EXPECT_NEAR(glm::distance(badge->anchoredPosition(), Vector2(-20, -20)), 0.0f, 1e-3f);
    ExpectRect(WorldRect(*badge), {1380, 780, 200, 100});

    // Width and height blended in log space.
    canvas->referenceResolution = {1000, 1000};
    canvas->matchWidthOrHeight = 0.5f;
    Screen::SetSize(800, 600);
    // The ratios are 0.8 and 0.6. Blending their logarithms half and half gives the geometric
    // mean, about 0.693, where a plain average would give 0.7. A match of 1 uses the height alone.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(0.8f * 0.6f), 1e-5f);
    canvas->matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(canvas->scaleFactor(), 0.6f, 1e-5f);
}

TEST_F(WidgetTest, HitTestFindsTheTopmostGraphicThatCatchesThePointer) {
    RectTransform* root = MakeCanvas();
    // On screen, back and label cover x 200 to 600, front 350 to 450 and inner 400 to 450. So x =
    // 425 lies in all four, 370 misses inner, 250 misses front as well, and 100 misses everything.
    auto* back = MakeWidget<Image>(root, "back", {0, 0}, {400, 400});
    auto* front = MakeWidget<Image>(root, "front", {0, 0}, {100, 100});
    auto* inner = MakeWidget<Image>(front->transform(), "inner", {25, 0}, {50, 50});
    auto* label = MakeWidget<Text>(root, "label", {0, 0}, {400, 400});

    // Later siblings are on top, children over parents; labels let the pointer through.
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {425, 300}), inner);
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {370, 300}), front);
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {250, 300}), back);
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {100, 300}), nullptr);

    label->raycastTarget = true;
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {425, 300}), label);
    label->raycastTarget = false;
    // Turning off raycastTarget affects this graphic alone: its child is still hit, unlike with
    // SetActive below, which takes the whole subtree out.
    front->raycastTarget = false;
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {370, 300}), back);
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {425, 300}), inner);

    // A hidden parent hides its children; a disabled graphic catches nothing.
    front->gameObject()->SetActive(false);
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {425, 300}), back);
    back->SetEnabled(false);
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {250, 300}), nullptr);
}

TEST_F(WidgetTest, HitTestOrdersCanvasesAndSkipsOnesThatCannotBeHit) {
    // Created first on purpose. Were hierarchy order to decide, the later canvas would win.
    RectTransform* top = MakeCanvas(5);
    RectTransform* bottom = MakeCanvas(0);
    auto* onTop = MakeWidget<Image>(top, "onTop", {0, 0}, {100, 100});
    auto* below = MakeWidget<Image>(bottom, "below", {0, 0}, {100, 100});
    // The higher sorting order wins even though it comes first in the hierarchy.
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {400, 300}), onTop);

    // Disabling the canvas component takes its graphics out of the test, though their objects stay
    // active.
    top->gameObject()->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {400, 300}), below);

    // A world-space canvas is drawn in the town and never catches the pointer.
    Canvas* world = bottom->gameObject()->GetComponent<Canvas>();
    world->renderMode = Canvas::RenderMode::WorldSpace;
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {400, 300}), nullptr);

    // Nor does an image without a rectangle.
    scene.CreateGameObject("plain", bottom)->AddComponent<Image>();
    world->renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    below->gameObject()->SetActive(false);
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {400, 300}), nullptr);
}

TEST_F(WidgetTest, RotatedElementIsHitInsideItsTurnedRectangle) {
    RectTransform* root = MakeCanvas();
    auto* bar = MakeWidget<Image>(root, "bar", {0, 0}, {200, 20});
    bar->transform()->SetLocalEulerAngles({0, 0, 90});
    // Turned by 90 degrees the bar covers x 390 to 410 and y 200 to 400. The first point is inside
    // just because of the turn, and the second would be inside just without it.
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {400, 390}), bar);
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {490, 300}), nullptr);
    // Collapsed to a line (a pop-in tween at its start, say), it catches nothing.
    bar->transform()->SetLocalScale({0, 1, 1});
    // With an x scale of 0 the transform has no inverse, so a screen point cannot be brought into
    // the element's space. Even its centre must report no hit instead of dividing by zero.
    EXPECT_EQ(PointerDispatcher::RaycastUI(scene, {400, 300}), nullptr);
}

TEST_F(WidgetTest, PointerOverUiFollowsThePointerAndEachTouch) {
    RectTransform* root = MakeCanvas();
    MakeWidget<Image>(root, "panel", {0, 0}, {100, 100});
    Input::MovePointer({400, 300});
    Input::BeginTouch(3, {10, 10});
    Input::BeginTouch(4, {410, 310});
    // Without an id the question is about the mouse pointer, at the panel's centre; with one it is
    // about that touch alone. An id that no touch has, such as 9, counts as not over the UI.
    EXPECT_TRUE(PointerDispatcher::IsPointerOverUI(scene));
    EXPECT_FALSE(PointerDispatcher::IsPointerOverUI(scene, 3));
    EXPECT_TRUE(PointerDispatcher::IsPointerOverUI(scene, 4));
    EXPECT_FALSE(PointerDispatcher::IsPointerOverUI(scene, 9));
    Input::MovePointer({10, 10});
    EXPECT_FALSE(PointerDispatcher::IsPointerOverUI(scene));
}

TEST_F(WidgetTest, ScreenPointToLocalPointInRectangle) {
    RectTransform* root = MakeCanvas();
    Canvas* canvas = root->gameObject()->GetComponent<Canvas>();
    RectTransform* panel = MakeElement(root, "panel", {100, 50}, {200, 200});
    Vector2 local;
    // Local coordinates start at the pivot, here the screen's centre (400, 300), so (500, 400)
    // becomes (100, 100).
    ASSERT_TRUE(canvas->ScreenPointToLocalPointInRectangle(*root, {500, 400}, local));
    EXPECT_NEAR(glm::distance(local, Vector2(100, 100)), 0.0f, 1e-4f);
    // Relative to the element's pivot (on screen at 500, 350), outside its rectangle too.
    ASSERT_TRUE(canvas->ScreenPointToLocalPointInRectangle(*panel, {0, 0}, local));
    EXPECT_NEAR(glm::distance(local, Vector2(-500, -350)), 0.0f, 1e-3f);

    // A world-space canvas converts through its camera, and fails without one, behind it or edge-on.
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    EXPECT_FALSE(canvas->ScreenPointToLocalPointInRectangle(*root, {400, 300}, local));
    GameObject* eye = scene.CreateGameObject("eye");
    Camera* camera = eye->AddComponent<Camera>();
    // Unrotated, the camera looks along +z at the canvas plane from 50 units in front. The middle
    // of the screen is its line of sight, which meets the canvas at its centre, (0, 0) locally.
    eye->transform()->SetPosition({400, 300, -50});
    canvas->worldCamera = camera;
    ASSERT_TRUE(canvas->ScreenPointToLocalPointInRectangle(*root, {400, 300}, local));
    EXPECT_NEAR(glm::distance(local, Vector2(0, 0)), 0.0f, 1e-3f);
    // Now the plane lies behind the camera, where a line extended backwards would still meet it;
    // such a crossing must not count. With the yaw of 90 degrees below, the line of sight runs
    // parallel to the plane and never meets it.
    eye->transform()->SetPosition({400, 300, 50});
    EXPECT_FALSE(canvas->ScreenPointToLocalPointInRectangle(*root, {400, 300}, local));
    eye->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(canvas->ScreenPointToLocalPointInRectangle(*root, {400, 300}, local));
}

TEST(WidgetValueTest, FillAmountAndSliderStayInRange) {
    Scene scene;
    GameObject* object = scene.CreateGameObject("bar");
    auto* image = object->AddComponent<Image>();
    // NaN compares false with both limits, so an ordinary clamp would let it through; it has to be
    // turned into the lower limit on its own.
    const float fills[][2] = {{0.25f, 0.25f}, {1.7f, 1.0f}, {-0.5f, 0.0f}, {NAN, 0.0f}};
    for (const auto& [set, read] : fills) {
        image->SetFillAmount(set);
        EXPECT_FLOAT_EQ(image->fillAmount(), read) << set;
    }

    auto* slider = object->AddComponent<Slider>();
    slider->minValue = 10;
    slider->maxValue = 20;
    // Each row holds the value set, the value read and its place between the limits: 15 between 10
    // and 20 is 0.5. Values outside stop at the nearer limit, and NaN becomes the minimum.
    const float values[][3] = {{15, 15, 0.5f}, {25, 20, 1}, {5, 10, 0}, {NAN, 10, 0}};
    for (const auto& [set, value, normalized] : values) {
        slider->SetValue(set);
        EXPECT_FLOAT_EQ(slider->value(), value) << set;
        EXPECT_FLOAT_EQ(slider->normalizedValue(), normalized) << set;
    }
    // With equal limits the span is zero, and (value - min) / span would be 0 / 0; the slider
    // reports 0 instead of NaN.
    slider->maxValue = 10;
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f);
}

}  // namespace
}  // namespace harbour::engine
