/*
 * Computes the coins earned during an absence and settles them when the dialog is left. Open
 * stores the earnings; the accept, diamond and close actions each hand a multiple of them to Pay,
 * which hides the dialog. An active dialog therefore means the earnings are still owed, and these
 * actions and OnDestroy test that first.
 */
#include "offers/OutlineDialog.h"

#include <algorithm>
#include <string>

#include "config/AdverstItem.h"
#include "core/DeTime.h"
#include "core/GameMgr.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "numbers/NumberUnit.h"
#include "offers/OfferTexts.h"
#include "view/AudioType.h"
#include "world/GameController.h"

namespace harbour {

void OutlineDialog::SetGameController(GameController* controller, const AdverstItem* item) {
    gameController = controller;
    adverstItem = item;
}

void OutlineDialog::Open(double lastQuitTime) {
    const double now = DeTime::GetTimeStamp();
    maxHourText->text = engine::TrFormat("max {0} h", static_cast<int>(kMaxHours));
    // A stamp of 0 would otherwise give a huge span, and a clock set back a negative one.
    const double away = lastQuitTime == 0.0 ? 0.0 : std::max(0.0, now - lastQuitTime);
    // Only the paid hours are capped: after 12.5 hours the text says 12 h 30 min, while 10 hours
    // are paid.
    const double hours = std::min(kMaxHours, away / 3600.0);
    awayTimeText->text =
        away / 3600.0 > kMaxHours
            ? engine::TrFormat("Away {0}, {1} h paid", HoursMinutesText(away), static_cast<int>(kMaxHours))
            : engine::TrFormat("Away {0}", HoursMinutesText(away));
    outlineTimeSlide->SetValue(static_cast<float>(hours) / static_cast<float>(kMaxHours));
    // The income is per minute, hence the 60: 2 hours at 50 coins a minute give 6000.
    outlineProfit = BigDecimal(hours) * gameController->GetAllShopProfitMinunte() * BigDecimal(60.0);
    outlineProfitText->text = NumberUnit::NumUnitString(outlineProfit, 2);
    diamondProfitMutiflyText->text = "x" + std::to_string(adverstItem->outLineDiamondMutif);
    diamondCostText->text = DiamondsText(adverstItem->outLineDiamondCost);
    videoProfitMutiflyText->text = "x" + std::to_string(adverstItem->ProfitMutifly);
    ShowDiamondPrice();
    engine::Log::Info("offline income for {} hours: {}", hours, outlineProfit.ToString());
}

void OutlineDialog::Update() {
    ShowDiamondPrice();
}

void OutlineDialog::ShowDiamondPrice() {
    // A cost of 20 against 15 diamonds leaves 5 missing; a surplus is negative and never reaches
    // the unsigned cast below.
    const int32_t missing = adverstItem->outLineDiamondCost - gameController->diamond();
    diamondBtn->interactable = missing <= 0;
    diamondShortText->text = missing <= 0
                                 ? std::string()
                                 : engine::NTrFormat("{0} more diamond needed", "{0} more diamonds needed",
                                                     static_cast<uint64_t>(missing), missing);
}

// Does not test whether the dialog is shown, so callers have to do that first.
void OutlineDialog::Pay(const BigDecimal& amount) {
    // Hidden before the coins arrive: a close-all that the new coins set off (a tutorial step
    // among them) finds no dialog left to pay again.
    gameObject()->SetActive(false);
    gameController->AddCoin(amount);
    gameController->PlayUIRewardEffect(0, NumberUnit::NumUnitString(amount, 2));
}

void OutlineDialog::GetVedioReward() {
    if (!gameObject()->activeSelf()) return;
    Pay(outlineProfit * BigDecimal(adverstItem->ProfitMutifly));
    gameController->PlayAudio(AudioType::Cashregister1);
}

void OutlineDialog::GetDiamondReward() {
    if (!gameObject()->activeSelf()) return;
    bool enough = false;
    // The button's state is only as fresh as the last update, so the result of the subtraction
    // decides.
    gameController->SubtractDiamond(adverstItem->outLineDiamondCost, enough);
    if (!enough) {
        engine::Log::Error("too few diamonds for the offline income's diamond claim");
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
    // Credits the saved state directly, without the coin effect; the save has to follow, or the
    // archive would lack these coins.
    gameMgr.AddCoin(outlineProfit);
    gameMgr.SaveArchive();
}

}  // namespace harbour
