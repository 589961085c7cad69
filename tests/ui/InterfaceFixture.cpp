/*
 * Builds the complete interface on the test town and gives tests the means to act on it as a
 * player would. StartInterface() comes first, since the other helpers work on the scene it fills.
 * Lookups go by object name and see active objects only, so being found also means being shown.
 * Taps go through the same pointer input as real ones, one frame for the press and one for the
 * release.
 */
#include "ui/InterfaceFixture.h"

#include <gtest/gtest.h>

#include "config/ConfigReader.h"
#include "config/ShopConifgTable.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PointerDispatcher.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "world/GameController.h"
#include "world/ShopController.h"

namespace harbour::test {

InterfaceFixture::InterfaceFixture() {
    config = ConfigReader::ReadFile(engine::Resources::AssetsRoot() / "Config/GameConfig.json");
    // Screen and dispatcher are static state shared by all tests, so they are reset here and again
    // in the destructor.
    engine::Screen::Reset();
    engine::PointerDispatcher::Reset();
}

InterfaceFixture::~InterfaceFixture() {
    engine::PointerDispatcher::Reset();
    engine::Screen::Reset();
}

void InterfaceFixture::StartInterface() {
    StartTown();
    runner->scene()->Build([this](engine::Scene& scene) {
        // Counting starts at 1, so the type with value 0 gets no shop. Types the town already has
        // are skipped to avoid a second object for one building.
        for (int32_t value = 1; value < kShopTypeCount; ++value) {
            const auto type = static_cast<ShopType>(value);
            if (shops.contains(type)) continue;
            auto* shop =
                scene.CreateGameObject(std::string(ShopTypeName(type)))->AddComponent<ShopController>();
            shop->shopType = type;
            shops[type] = shop;
        }
        ui = BuildInterface(scene, *controller);
    });
    // Past the first interval of a fresh hold-to-repeat button.
    RunFor(1.0f);
}

void InterfaceFixture::RunFor(float seconds) {
    // The added half rounds to the nearest frame: 0.5 s at 0.1 s a frame gives 5, even if the
    // float quotient falls just below 5.
    const int frames = static_cast<int>(seconds / runner->fixedDeltaTime() + 0.5f);
    for (int i = 0; i < frames; ++i) Step();
}

engine::GameObject* InterfaceFixture::Find(std::string_view name) const {
    engine::GameObject* found = runner->scene()->Find(name);
    EXPECT_NE(found, nullptr) << "no active object " << name;
    return found;
}

const std::string& InterfaceFixture::TextOf(std::string_view name) const {
    // Static, so that the returned reference stays valid when the object or its text is missing.
    static const std::string none;
    engine::GameObject* object = Find(name);
    const engine::Text* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->text : none;
}

bool InterfaceFixture::Shown(std::string_view name) const {
    return runner->scene()->Find(name) != nullptr;
}

engine::Vector2 InterfaceFixture::CentreOf(const engine::GameObject& widget) {
    engine::Vector3 corners[4];
    static_cast<const engine::RectTransform*>(widget.transform())->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre.
    return engine::Vector2((corners[0] + corners[2]) * 0.5f);
}

void InterfaceFixture::WaitForDialogs() {
    // Gives up after 100 frames without failing, so a guard that never goes away cannot hang the
    // test.
    for (int frame = 0; frame < 100 && runner->scene()->Find("inputGuard") != nullptr; ++frame) Step();
}

void InterfaceFixture::Tap(const engine::GameObject& widget) {
    WaitForDialogs();
    TapAt(CentreOf(widget));
}

void InterfaceFixture::TapAt(engine::Vector2 at) {
    engine::Input::BeginFrame();
    engine::Input::PressPointer(at);
    runner->Step();
    engine::Input::BeginFrame();
    engine::Input::ReleasePointer(at);
    runner->Step();
}

void InterfaceFixture::Tap(std::string_view name) {
    // Find has already recorded the failure when it returns null, so the tap is just skipped.
    if (engine::GameObject* widget = Find(name)) Tap(*widget);
}

Shop& InterfaceFixture::ShopConfig(ShopType type) {
    // The table holds member pointers indexed by the type's value. The result refers into `config`
    // itself, so writing to it changes the configuration.
    return config.ShopConfig.*kShopConifgTableRecords[static_cast<size_t>(type)];
}

}  // namespace harbour::test
