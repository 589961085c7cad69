/*
 * Raises a shield over a dialog whenever it is enabled and drops it at the first update where the
 * wait has passed and the pointer is up.
 */
#include "ui/DialogInputGuard.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace harbour {

void DialogInputGuard::OnEnable() {
    shownAt_ = engine::Time::realtimeSinceStartup();
    if (shield != nullptr) shield->SetActive(true);
}

void DialogInputGuard::Update() {
    if (shield == nullptr || !shield->activeSelf()) return;
    if (engine::Time::realtimeSinceStartup() - shownAt_ >= seconds && !engine::Input::pointerHeld())
        shield->SetActive(false);
}

}  // namespace harbour
