#include "offers/DoubleOnlineDialog.h"

#include <string>

#include "config/AdverstItem.h"
#include "core/DeTime.h"
#include "core/GameMgr.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "world/GameController.h"

namespace harbour {

void DoubleOnlineDialog::SetGameController(GameController* controller, const AdverstItem* item) {
    gameController = controller;
    doubleOnline = item;
    // TRANSLATORS: {0} is a number of diamonds, as "diamondsx5"
    diamondText->text = engine::TrFormat("diamondsx{0}", doubleOnline->DiamondReward);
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
    if (resetTime - now > 0.0) resetTimeText->text = DeTime::FormatTimeStamp(resetTime - now);
    const double rest = cutOffOnlineTime - now;
    if (rest > 0.0)
        // TRANSLATORS: after a time of under a minute, as "45 sec"
        releavedoubleTimeText->text = DeTime::FormatTimeStamp(rest) + (rest < 60.0 ? engine::Tr("sec") : "");
}

void DoubleOnlineDialog::Open(int32_t curPro) {
    const float progress = static_cast<float>(curPro) / static_cast<float>(doubleOnline->VideoStage);
    videoProgress->SetValue(progress);
    if (progress >= 1.0f) {
        FinisishHideObj->SetActive(false);
        FinisishShowObj->SetActive(true);
        lightObj->SetActive(true);
    }
}

void DoubleOnlineDialog::GetReward(int32_t curPro) {
    ShowDoubleIcon();
    gameController->DoubleOnline(static_cast<double>(doubleOnline->ContinueTime));
    ReadPeriod();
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

void DoubleOnlineDialog::Cancel() {
    gameObject()->SetActive(false);
}

}  // namespace harbour
