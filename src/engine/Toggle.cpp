/*
 * Stores the state before raising the event; setting an equal value raises nothing.
 */
#include "engine/Toggle.h"

namespace harbour::engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    onValueChanged.Invoke(value);
}

}  // namespace harbour::engine
