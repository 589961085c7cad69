/*
 * Runs the Selectable handling of a press or release first, then invokes the matching event.
 */
#include "engine/Button.h"

namespace harbour::engine {

void Button::OnPointerDown() {
    Selectable::OnPointerDown();
    onPress.Invoke();
}

void Button::OnPointerUp() {
    Selectable::OnPointerUp();
    onRelease.Invoke();
}

}  // namespace harbour::engine
