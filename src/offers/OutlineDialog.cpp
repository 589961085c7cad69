#include "offers/OutlineDialog.h"

#include <algorithm>
#include <string>

#include "config/AdverstItem.h"
#include "core/DeTime.h"
#include "core/GameMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "numbers/NumberUnit.h"
#include "view/AudioType.h"
#include "world/GameController.h"

namespace harbour {

void OutlineDialog::SetGameController(GameController* controller, const AdverstItem* item) {
    gameController = controller;
    adverstItem = item;
}

void OutlineDialog::Open(double lastQuitTime) {
    const double now = DeTime::GetTimeStamp();
    maxHourText->text = std::to_string(static_cast<int>(kMaxHours));
    const double hours = lastQuitTime == 0.0 ? 0.0 : std::min(kMaxHours, (now - lastQuitTime) / 3600.0);
    outlineTimeSlide->SetValue(static_cast<float>(hours) / static_cast<float>(kMaxHours));
    outlineProfit = BigDecimal(hours) * gameController->GetAllShopProfitMinunte() * BigDecimal(60.0);
    outlineProfitText->text = NumberUnit::NumUnitString(outlineProfit, 2);
    diamondProfitMutiflyText->text = "x" + std::to_string(adverstItem->outLineDiamondMutif);
    // TRANSLATORS: {0} is the number of diamonds that triples the offline income
    diamondCostText->text = engine::TrFormat("{0}diamonds", adverstItem->outLineDiamondCost);
    videoProfitMutiflyText->text = "x" + std::to_string(adverstItem->ProfitMutifly);
    engine::Log::Info("offline income for {} hours: {}", hours, outlineProfit.ToString());
}

void OutlineDialog::Pay(const BigDecimal& amount) {
    // Hidden before the coins arrive: a close-all that the new coins set off (a tutorial step
    // among them) finds no dialog left to pay again.
    gameObject()->SetActive(false);
    gameController->AddCoin(amount);
    gameController->PlayUIRewardEffect(0, NumberUnit::NumUnitString(amount, 0));
}

void OutlineDialog::GetVedioReward() {
    if (!gameObject()->activeSelf()) return;
    Pay(outlineProfit * BigDecimal(adverstItem->ProfitMutifly));
    gameController->PlayAudio(AudioType::Cashregister1);
}

void OutlineDialog::GetDiamondReward() {
    if (!gameObject()->activeSelf()) return;
    bool enough = false;
    gameController->SubtractDiamond(adverstItem->outLineDiamondCost, enough);
    if (!enough) {
        engine::Log::Error("钻石不足");
        return;
    }
    gameController->PlayAudio(AudioType::Cashregister1);
    Pay(outlineProfit * BigDecimal(adverstItem->outLineDiamondMutif));
}

void OutlineDialog::Cancel() {
    if (!gameObject()->activeSelf()) return;
    Pay(outlineProfit);
}

void OutlineDialog::OnDestroy() {
    if (!gameObject()->activeSelf()) return;
    GameMgr& gameMgr = GameMgr::Instance();
    gameMgr.AddCoin(outlineProfit);
    gameMgr.SaveArchive();
}

}  // namespace harbour
