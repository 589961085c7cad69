/*
 * Turns a held press into a run of clicks: pointer events set or clear the hold flag, and Update
 * watches the clock while it is set.
 */
#include "ui/ContinueClickBtn.h"

#include "engine/Input.h"
#include "engine/Time.h"

namespace harbour {

void ContinueClickBtn::OnPointerDown() {
    isDowm = true;
    Button::OnPointerDown();
    Click();
}

void ContinueClickBtn::OnPointerUp() {
    isDowm = false;
    Button::OnPointerUp();
}

void ContinueClickBtn::OnDisable() {
    isDowm = false;
    Button::OnDisable();
}

void ContinueClickBtn::Update() {
    if (!isDowm) return;
    const float now = engine::Time::time();
    if (now - lastExecuteTime <= frequency) return;
    if (!engine::Input::pointerHeld()) {
        isDowm = false;
        return;
    }
    Click();
}

void ContinueClickBtn::Click() {
    lastExecuteTime = engine::Time::time();
    // The press itself counts, so with the defaults the first repeat waits 0.49 s.
    frequency *= quickSpeed;
    onClick.Invoke();
}

}  // namespace harbour
