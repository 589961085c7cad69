/*
 * Finds the label of a priced button and decides which of the two buttons shows. Check keeps no
 * state: it reads the maximum marker's own active flag, so callers set the marker first.
 */
#include "ui/PriceButtons.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "world/GameController.h"

namespace harbour {

engine::Text* PriceButtons::FirstChildText(const engine::GameObject& button) {
    const engine::Transform* child = button.transform()->GetChild(0);
    // Also null when the first child exists but carries no text itself.
    return child != nullptr ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
}

engine::Text* PriceButtons::FirstText(const engine::GameObject& button) {
    return button.GetComponentInChildren<engine::Text>(true);
}

void PriceButtons::Check(const GameController& gameController, const engine::GameObject& maxMarker,
                         engine::GameObject& active, engine::GameObject& inactive, const BigDecimal& price) {
    if (maxMarker.activeSelf()) {
        active.SetActive(false);
        inactive.SetActive(false);
        return;
    }
    // From here exactly one of the pair is switched on.
    const bool enough = gameController.CoinIsEnough(price);
    active.SetActive(enough);
    inactive.SetActive(!enough);
}

}  // namespace harbour
