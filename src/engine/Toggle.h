#pragma once

#include "engine/Event.h"
#include "engine/Selectable.h"

namespace harbour::engine {

// An on/off control; a click flips it.
class Toggle : public Selectable {
public:
    // Raised with the new state whenever it changes.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);

    void OnPointerClick() override { SetIsOn(!isOn_); }

private:
    bool isOn_ = false;
};

}  // namespace harbour::engine
