/*
 * Shows a reward by activating a burst object and an amount label, and hides both again. The burst
 * goes when its particles stop, through HideStopped; the label goes after kTextSeconds, through a
 * delayed call. Start hides everything and connects the stop events, so both bursts must be set by
 * then.
 */
#include "view/RewardEffectController.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "view/LookForwardCanvas.h"
#include "view/ParticlePlayFinish.h"

namespace harbour {

namespace {

void Show(engine::Component* component, bool shown) {
    component->gameObject()->SetActive(shown);
}

void HideStopped(ParticlePlayFinish* burst) {
    Show(burst, false);
}

}  // namespace

void RewardEffectController::Start() {
    Show(coinEffect, false);
    Show(diamondEffect, false);
    if (countText != nullptr) Show(countText, false);
    if (countmeshText != nullptr) {
        Show(countmeshText, false);
        // This turns the whole effect, not just the label, and is done only when a world label is
        // set.
        LookForwardCanvas::FaceCamera(*transform());
    }
    Listen(coinEffect->ParticleStopedEvent, HideStopped);
    Listen(diamondEffect->ParticleStopedEvent, HideStopped);
}

void RewardEffectController::PlayRewardEffct(int type, const engine::Vector3& pos, const std::string& count) {
    if (countmeshText != nullptr) {
        Show(countmeshText, true);
        countmeshText->text = "+" + count;
    }
    transform()->SetPosition(pos);
    // Hiding first makes the activation in ShowBurst a real change, which is what starts the
    // particles again.
    Show(coinEffect, false);
    ShowBurst(type);
    Invoke("HideMeshText", kTextSeconds, [this] {
        if (countmeshText != nullptr) Show(countmeshText, false);
    });
}

void RewardEffectController::PlayUIRewardEffct(int type, const engine::Vector3& pos,
                                               const std::string& count) {
    if (countText != nullptr) {
        Show(countText, true);
        countText->text = "+" + count;
    }
    transform()->SetLocalPosition(pos);
    ShowBurst(type);
    Invoke("HideText", kTextSeconds, [this] {
        if (countText != nullptr) Show(countText, false);
    });
}

void RewardEffectController::ShowBurst(int type) {
    Show(type == 0 ? coinEffect : diamondEffect, true);
}

}  // namespace harbour
