/*
 * Runs the double-income offer's dialog: it draws the day's claim progress, counts down to two
 * wall-clock stamps and makes claims. The stamps are copies of the game status, taken when the
 * dialog is enabled and after a successful claim, so each update only subtracts the current time.
 * SetGameController has to come before Open and GetReward, which read the record it stores.
 */
#include "offers/DoubleOnlineDialog.h"

#include <string>

#include "config/AdverstItem.h"
#include "core/DeTime.h"
#include "core/GameMgr.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "offers/OfferTexts.h"
#include "world/GameController.h"

namespace harbour {

void DoubleOnlineDialog::SetGameController(GameController* controller, const AdverstItem* item) {
    gameController = controller;
    doubleOnline = item;
    diamondText->text = DiamondsText(doubleOnline->DiamondReward);
}

void DoubleOnlineDialog::ReadPeriod() {
    const GameStatus& status = GameMgr::Instance().gameStatus();
    resetTime = status.todayFirstOnlineTime + GameMgr::kOnlineWindowSeconds;
    cutOffOnlineTime = status.cutOffOnlineTime;
}

void DoubleOnlineDialog::OnEnable() {
    resetTimeText->text.clear();
    ReadPeriod();
}

void DoubleOnlineDialog::Update() {
    const double now = DeTime::GetTimeStamp();
    // Written only while time is left; OnEnable clears the text, so a reset already past shows
    // nothing from an earlier showing.
    if (resetTime - now > 0.0) resetTimeText->text = DeTime::FormatTimeStamp(resetTime - now);
    releavedoubleTimeText->text = RestText(cutOffOnlineTime - now);
}

std::string DoubleOnlineDialog::RestText(double rest) {
    // TRANSLATORS: the double income left while no period runs
    if (rest <= 0.0) return engine::Tr("not running");
    // Below a minute the fraction is cut: 59.9 reads as 59 seconds.
    if (rest >= 60.0) return DeTime::FormatTimeStamp(rest);
    const auto seconds = static_cast<uint64_t>(rest);
    return engine::NTrFormat("{0} second", "{0} seconds", seconds, seconds);
}

void DoubleOnlineDialog::Open(int32_t curPro) {
    // The casts keep the fraction: 2 claims with a VideoStage of 5 give 0.4, where integer
    // division would give 0.
    const float progress = static_cast<float>(curPro) / static_cast<float>(doubleOnline->VideoStage);
    videoProgress->SetValue(progress);
    // Back to the open look when the day's count has been reset.
    const bool finished = progress >= 1.0f;
    FinisishHideObj->SetActive(!finished);
    FinisishShowObj->SetActive(finished);
    lightObj->SetActive(finished);
    if (acceptBtn != nullptr)
        acceptBtn->interactable = GameMgr::Instance().doubleOnlineOpen(doubleOnline->VideoStage);
}

void DoubleOnlineDialog::GetReward(int32_t curPro) {
    // A refused claim ends here, before anything is drawn or paid.
    if (!gameController->DoubleOnline(static_cast<double>(doubleOnline->ContinueTime))) return;
    ShowDoubleIcon();
    ReadPeriod();
    // curPro was counted before this claim, hence the 1: with a VideoStage of 5, a curPro of 4
    // fills the bar and pays the diamonds below.
    Open(curPro + 1);
    if (curPro + 1 == doubleOnline->VideoStage) {
        gameController->AddDiamond(doubleOnline->DiamondReward);
        gameController->PlayUIRewardEffect(1, std::to_string(doubleOnline->DiamondReward));
        gameObject()->SetActive(false);
    }
}

void DoubleOnlineDialog::ShowDoubleIcon() {
    ProfitIcon->SetActive(true);
    profitMutifly->text = "x" + std::to_string(doubleOnline->ProfitMutifly);
    isDoubleOnline = true;
}

void DoubleOnlineDialog::HideDoubleIcon() {
    ProfitIcon->SetActive(false);
    isDoubleOnline = false;
}

}  // namespace harbour
