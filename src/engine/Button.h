#pragma once

#include "engine/Event.h"
#include "engine/Selectable.h"

namespace harbour::engine {

// A control with press, release and click hooks. Subclasses that change how a click is
// handled override the pointer hooks and call these to keep the normal handling.
class Button : public Selectable {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override { onClick.Invoke(); }
};

}  // namespace harbour::engine
