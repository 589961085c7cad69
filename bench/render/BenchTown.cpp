/*
 * Fills a scene with a fixed, crowded view for the renderer to draw. BuildBenchTown lays out the
 * world and ends with Hud, which adds the screen overlay; Thing makes the mesh objects, Element
 * the child rectangles of the canvases, and Label puts a text on an Element. Places, turns and
 * sizes come from loop indices and not from random numbers, so two runs with the same shopper
 * count build the same scene and their timings can be compared.
 */
#include "BenchTown.h"

#include <cmath>
#include <string>

#include "art/models/BuildingModels.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Visual.h"

namespace harbour::render {

namespace {

using engine::Vector2;
using engine::Vector3;

// `yaw` is in degrees about the vertical axis. `scale` goes to the visual and not to the
// transform, whose own scale is left as created.
engine::GameObject* Thing(engine::Scene& scene, const std::string& name, const std::string& mesh, Vector3 at,
                          Vector3 scale = Vector3(1.0f), float yaw = 0.0f) {
    engine::GameObject* object = scene.CreateGameObject(name);
    object->transform()->SetPosition(at);
    object->transform()->SetEulerAngles({0.0f, yaw, 0.0f});
    auto* visual = object->AddComponent<engine::Visual>();
    visual->mesh = mesh;
    visual->scale = scale;
    return object;
}

// The object is created with a RectTransform as its transform, which is what makes the static_cast
// valid. Both anchors take the same point, so `offset` is measured from that one point of the
// parent.
engine::RectTransform* Element(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                               Vector2 anchor, Vector2 size, Vector2 offset) {
    auto* rect = static_cast<engine::RectTransform*>(
        scene.CreateGameObject<engine::RectTransform>(name, parent)->transform());
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::Text* Label(engine::Scene& scene, const std::string& name, engine::Transform* parent, Vector2 anchor,
                    Vector2 size, Vector2 offset, const std::string& text, int fontSize) {
    auto* label =
        Element(scene, name, parent, anchor, size, offset)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

void Hud(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateGameObject<engine::RectTransform>("HUD");
    auto* canvas = root->AddComponent<engine::Canvas>();
    // At 1920 x 1080 both sides are 1.5 times this reference, so the weighting between width and
    // height makes no difference there.
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    // Steps of 280 leave gaps of 20 between panels 260 wide. The third text mixes Chinese and
    // Latin characters, so the overlay needs glyphs of both scripts.
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* panel =
            Element(scene, "Panel" + std::to_string(i), root->transform(), {0.0f, 1.0f}, {260.0f, 64.0f},
                    {150.0f + 280.0f * static_cast<float>(i), -50.0f});
        panel->gameObject()->AddComponent<engine::Image>()->color = {0.1f, 0.25f, 0.45f, 0.75f};
        Label(scene, "Value" + std::to_string(i), panel, {0.5f, 0.5f}, {240.0f, 56.0f}, {0.0f, 0.0f},
              i == 0 ? "1.23K" : (i == 1 ? "60.00/min" : "任务完成 Task completed"), 26);
    }
    for (int i = 0; i < 2; ++i) {
        engine::RectTransform* button =
            Element(scene, "Button" + std::to_string(i), root->transform(), {1.0f, 0.0f}, {180.0f, 72.0f},
                    {-110.0f, 60.0f + 90.0f * static_cast<float>(i)});
        button->gameObject()->AddComponent<engine::Image>()->color = {1.0f, 0.6f, 0.2f, 1.0f};
        // Only the first button can be pressed, so the frame holds one button in each state.
        button->gameObject()->AddComponent<engine::Button>()->interactable = i == 0;
        Label(scene, "ButtonText", button, {0.5f, 0.5f}, {170.0f, 60.0f}, {0.0f, 0.0f},
              i == 0 ? "Build" : "Task", 28);
    }
    engine::RectTransform* bar =
        Element(scene, "Bar", root->transform(), {0.5f, 0.0f}, {500.0f, 28.0f}, {0.0f, 40.0f});
    bar->gameObject()->AddComponent<engine::Slider>()->SetValue(0.6f);
}

}  // namespace

// Adds to whatever the scene already holds and clears nothing, so a second call would double the
// town. With `shoppers` at zero or below the shopper loop adds nobody.
void BuildBenchTown(engine::Scene& scene, int shoppers) {
    engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition({0.0f, 60.0f, -60.0f});
    cameraObject->transform()->SetEulerAngles({40.0f, 20.0f, 0.0f});
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = 32.0f;

    Thing(scene, "Water", "water", {0.0f, -0.6f, 0.0f}, {240.0f, 1.0f, 240.0f});
    Thing(scene, "Island", "ground", {0.0f, 0.0f, 0.0f}, {80.0f, 1.0f, 70.0f});
    // Seven streets run each way, at -30 to 30 in steps of 10.
    for (int i = -3; i <= 3; ++i) {
        Thing(scene, "StreetX", "street", {0.0f, 0.0f, 10.0f * static_cast<float>(i)}, {76.0f, 1.0f, 3.0f},
              0.0f);
        Thing(scene, "StreetZ", "street", {10.0f * static_cast<float>(i), 0.0f, 0.0f}, {3.0f, 1.0f, 66.0f},
              0.0f);
    }
    const auto names = art::BuildingModels::names();
    // Seven lots to a row: index 8 is column 1 of row 1, so its lot is centred at x = -15, z =
    // -10. The number ending the mesh name cycles from 0 to kStageCount - 1, so neighbouring
    // buildings differ in stage as well as in model.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float x = -30.0f + 10.0f * static_cast<float>(i % 7);
        const float z = -25.0f + 10.0f * static_cast<float>(i / 7);
        Thing(scene, "Lot", "lot", {x + 5.0f, 0.0f, z + 5.0f}, {7.0f, 1.0f, 7.0f});
        Thing(
            scene, std::string(names[i]),
            "building/" + std::string(names[i]) + "/" + std::to_string(i % art::BuildingModels::kStageCount),
            {x + 5.0f, 0.05f, z + 5.0f});
    }
    Thing(scene, "Sign", "marker/canBuild", {25.0f, 0.0f, 15.0f});
    Thing(scene, "Sign", "marker/cannotBuild", {35.0f, 0.0f, 15.0f});
    // Each tree turns about 137.5 degrees on from the last, which spreads them round the ring
    // without lining up in spokes. The radius varies from 28 to 36 and x is stretched by 1.2: tree
    // 1 has radius 32.9 and stands near x = -29.2, z = 22.3.
    for (int i = 0; i < 300; ++i) {
        const float a = static_cast<float>(i) * 2.39996f;
        const float r = 28.0f + 8.0f * std::fmod(static_cast<float>(i) * 0.618f, 1.0f);
        Thing(scene, "Tree", "tree", {std::cos(a) * r * 1.2f, 0.0f, std::sin(a) * r},
              Vector3(0.8f + 0.002f * i));
    }
    // The remainders scatter the shoppers over x from -35 to 35 and z from -30 to 30: shopper 10
    // gets x = -31.9, z = 7.7 and a yaw of 110. Nothing here depends on the total, so a larger
    // crowd contains the smaller one unchanged.
    for (int i = 0; i < shoppers; ++i) {
        const float t = static_cast<float>(i);
        engine::GameObject* shopper =
            Thing(scene, "Shopper", "shopper/" + std::to_string(i % 8),
                  {-35.0f + std::fmod(t * 7.31f, 70.0f), 0.05f, -30.0f + std::fmod(t * 3.77f, 60.0f)},
                  Vector3(1.0f), std::fmod(t * 47.0f, 360.0f));
        // Every third shopper, from the first on, stands still; the others walk.
        shopper->AddComponent<engine::Animator>()->SetBool("IsMoving", i % 3 != 0);
    }
    Thing(scene, "Pier", "pier", {0.0f, -0.3f, -40.0f}, {4.0f, 1.0f, 12.0f});
    for (int i = 0; i < 4; ++i)
        Thing(scene, "Berth", "berth", {-12.0f + 8.0f * static_cast<float>(i), -0.3f, -47.0f},
              {3.0f, 1.0f, 3.0f});
    // The first four boats share the x of the four berths, -12 to 12; the fifth, the take-out
    // boat, lies at x = 20 beyond them.
    for (int i = 0; i < 5; ++i)
        Thing(scene, "Boat", i == 4 ? "takeout_boat" : "boat",
              {-12.0f + 8.0f * static_cast<float>(i), -0.4f, -52.0f}, Vector3(1.0f), 180.0f);
    // Pieces 2 long at steps of 2 meet end to end, their centres running from z = -29 to 29 along
    // the x where the train stands.
    for (int i = 0; i < 30; ++i)
        Thing(scene, "Track", "track", {45.0f, 0.0f, -29.0f + 2.0f * static_cast<float>(i)},
              {2.0f, 1.0f, 2.0f});
    Thing(scene, "Station", "station", {50.0f, 0.0f, 0.0f}, Vector3(1.0f), 90.0f);
    Thing(scene, "Train", "train", {45.0f, 0.1f, 10.0f});
    Thing(scene, "Balloon", "balloon", {-20.0f, 12.0f, 20.0f});

    for (int i = 0; i < 4; ++i) {
        engine::GameObject* burst = scene.CreateGameObject(i % 2 == 0 ? "CoinEffect" : "DiamondEffect");
        burst->transform()->SetPosition({-20.0f + 10.0f * static_cast<float>(i), 4.0f, 0.0f});
        auto* particles = burst->AddComponent<engine::ParticleSystem>();
        particles->loop = true;
        particles->burstCount = 30;
        particles->startSize = 0.6f;
    }
    // Amount labels and progress bars over the buildings, in the world.
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The canvas is laid out in its own units and shrunk by 0.02, so 200 x 60 becomes 4 x 1.2
        // in the world. It hangs 7 above the centre of lot `i`, so this position must follow any
        // change to the lot grid.
        engine::GameObject* root = scene.CreateGameObject<engine::RectTransform>("WorldLabel");
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
        auto* rect = static_cast<engine::RectTransform*>(root->transform());
        rect->sizeDelta = {200.0f, 60.0f};
        rect->SetPosition(
            {-25.0f + 10.0f * static_cast<float>(i % 7), 7.0f, -20.0f + 10.0f * static_cast<float>(i / 7)});
        rect->SetLocalScale(Vector3(0.02f));
        // The same angles as the main camera's, so the labels face it squarely; change both
        // together.
        rect->SetEulerAngles({40.0f, 20.0f, 0.0f});
        Label(scene, "Amount", rect, {0.5f, 0.5f}, {200.0f, 40.0f}, {0.0f, 20.0f}, "+1K", 36);
        // Fill levels cycle from 0 to 0.9: building 13 shows 0.3.
        Element(scene, "Progress", rect, {0.5f, 0.5f}, {160.0f, 16.0f}, {0.0f, -16.0f})
            ->gameObject()
            ->AddComponent<engine::Slider>()
            ->SetValue(static_cast<float>(i % 10) / 10.0f);
    }
    Hud(scene);
}

}  // namespace harbour::render
