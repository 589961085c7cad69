#pragma once

#include <string>
#include <string_view>

#include "config/ShopType.h"
#include "engine/Math.h"
#include "ui/InterfaceBuilder.h"
#include "world/TownFixture.h"

namespace harbour {

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace test {

// The small test town with the shipped configuration, a shop object for every building (the
// three of TownFixture and the other twenty) and the interface built on top. Change `config`
// and `status` before StartInterface().
class InterfaceFixture : public TownFixture {
protected:
    InterfaceFixture();
    ~InterfaceFixture() override;

    // Starts the town, adds the shops and the interface, and runs it for a second.
    void StartInterface();
    // Frames of 0.1 s for `seconds` of game time.
    void RunFor(float seconds);

    // The active object of that name (fails the test when there is none).
    engine::GameObject* Find(std::string_view name) const;
    // The text of the active object of that name.
    const std::string& TextOf(std::string_view name) const;
    bool Shown(std::string_view name) const;
    // Frames until every dialog shown takes presses, as a player sees it open before tapping.
    void WaitForDialogs();
    // A press on the centre of the widget in one frame and its release in the next, once every
    // dialog shown takes presses.
    void Tap(const engine::GameObject& widget);
    void Tap(std::string_view name);
    // A press at a screen point in one frame and its release in the next.
    void TapAt(engine::Vector2 at);
    // The centre of a widget in screen pixels.
    static engine::Vector2 CentreOf(const engine::GameObject& widget);

    Shop& ShopConfig(ShopType type);

    Interface ui;
};

}  // namespace test
}  // namespace harbour
