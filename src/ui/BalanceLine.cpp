/*
 * Writes the coin balance into the text when the line is enabled, and again on each coin event
 * until it is disabled.
 */
#include "ui/BalanceLine.h"

#include "engine/Text.h"
#include "numbers/NumberUnit.h"
#include "world/GameController.h"

namespace harbour {

void BalanceLine::OnEnable() {
    coinChanged_ = gameController->UpdateCoinEvent.Subscribe([this] { Refresh(); });
    Refresh();
}

void BalanceLine::OnDisable() {
    coinChanged_.Reset();
}

void BalanceLine::Refresh() {
    coinText->text = NumberUnit::NumUnitString(gameController->coin(), 2);
}

}  // namespace harbour
