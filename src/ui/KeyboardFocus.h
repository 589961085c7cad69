#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Rect.h"

namespace harbour {

namespace engine {
class GameObject;
class RectTransform;
class Selectable;
class Text;
class Transform;
}  // namespace engine
class GameController;
class ShopController;

// Plays the interface from the keyboard. Tab and Shift+Tab move a ring across the controls of the
// top dialog, or of the HUD when none is open, and then across the built shops and the wharf
// (named on a chip, since they are in the town); Return and Space press the control or open the
// building's dialog; Up, Down, Page Up and Page Down scroll the top dialog's list. Escape stays
// with the dialogs. The ring goes when its control does.
class KeyboardFocus : public engine::Behaviour {
public:
    GameController* gameController = nullptr;
    // The layers, topmost first: the first with a shown child is the one Tab moves across.
    std::vector<engine::Transform*> layers;
    engine::Transform* hud = nullptr;
    // The ring, a child of the canvas root laid over the focused control.
    engine::RectTransform* ring = nullptr;
    // Names the building in focus.
    engine::GameObject* buildingChip = nullptr;
    engine::Text* buildingName = nullptr;

    // The focused control's object name, or the building's type name; empty for none.
    std::string FocusedName() const;

    void Update() override;
    void LateUpdate() override;

private:
    struct Item {
        engine::Selectable* control = nullptr;
        ShopController* building = nullptr;
        bool wharf = false;
        bool operator==(const Item&) const = default;
    };

    std::vector<Item> Items() const;
    // An element's rectangle in the canvas root's space.
    engine::Rect InCanvas(const engine::Transform& element) const;
    bool OnScreen(const engine::Selectable& control) const;
    void Move(int step);
    void Press(const Item& item);
    void Scroll(float rows, bool pages);
    void Show();

    Item focused_;
    bool hasFocus_ = false;
};

}  // namespace harbour
