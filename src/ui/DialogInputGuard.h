#pragma once

#include "engine/Behaviour.h"

namespace harbour {

namespace engine {
class GameObject;
}

// Keeps a dialog from taking presses meant for what was under the pointer before it opened: a
// clear shield over the dialog catches every press from the moment it is shown until `seconds`
// of real time have passed and the pointer is up (so a press that began before, or a double
// click's second press, lands on nothing).
class DialogInputGuard : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.2f;

    // The shield: the dialog's last child, covering it.
    engine::GameObject* shield = nullptr;
    float seconds = kSeconds;

    void OnEnable() override;
    void Update() override;

private:
    float shownAt_ = 0.0f;
};

}  // namespace harbour
