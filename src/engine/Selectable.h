#pragma once

#include "engine/Behaviour.h"

namespace harbour::engine {

// An interface control that the pointer presses. PointerDispatcher delivers to the nearest
// active and interactable Selectable at or above the graphic under the pointer:
// OnPointerDown when the pointer goes down on it, OnPointerUp when that pointer goes up
// (wherever it is then), and OnPointerClick after OnPointerUp when it goes up over the same
// control. A control that is not interactable still hides what lies below it but gets nothing.
class Selectable : public Behaviour {
public:
    ~Selectable() override;

    bool interactable = true;

    // Between OnPointerDown and OnPointerUp (the front end draws the pressed look).
    bool isPressed() const { return pressed_; }

    virtual void OnPointerDown() { pressed_ = true; }
    virtual void OnPointerUp() { pressed_ = false; }
    // Hidden or disabled, it loses a press in progress (and gets no OnPointerUp for it).
    void OnDisable() override;

private:
    bool pressed_ = false;
};

}  // namespace harbour::engine
