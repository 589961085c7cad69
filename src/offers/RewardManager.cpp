/*
 * Takes reward offers from announcement to grant. Start hands the dialogs their records and
 * schedules the offline offer, Update raises BubbleAppearEvent for timed offers that are due, Open
 * shows and fills a dialog, and ClickAdBtn leads to RewardSuccessFul, which pays and raises
 * BubbleDisappearEvent. The shown flag of a timed offer stays set from its announcement to its
 * grant, so opening or cancelling its dialog does not announce it again. A null dialog is passed
 * over in Start and makes Open do nothing.
 */
#include "offers/RewardManager.h"

#include "config/AdverstingTable.h"
#include "config/GameConfig.h"
#include "config/TakeOutCoatConfig.h"
#include "core/GameMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "offers/DoubleOnlineDialog.h"
#include "offers/MorePeopleDialog.h"
#include "offers/OutlineDialog.h"
#include "offers/QuickServiceDialog.h"
#include "offers/VipShopperDialog.h"
#include "world/GameController.h"

namespace harbour {

namespace {

void Show(engine::Behaviour* dialog) {
    if (dialog != nullptr) dialog->gameObject()->SetActive(true);
}

}  // namespace

void RewardManager::Start() {
    const GameConfig& config = *gameController->gameConfig;
    adverstingTable = &config.Adversting;
    // Looked up one above the stored level: a stored level of 0 reads the record for 1.
    hotBallConfig = config.GetTakeOutCoatConfig(GameMgr::Instance().level() + 1);
    if (hotBallConfig == nullptr)
        engine::Log::Error("no VIP record for level {}: the balloon will not come",
                           GameMgr::Instance().level());
    if (quickServiceDialog != nullptr)
        quickServiceDialog->SetGameController(gameController, &adverstingTable->QuickService);
    if (morePeopleDialog != nullptr)
        morePeopleDialog->SetGameController(gameController, &adverstingTable->MoreShopper);
    if (doubleOnlineDialog != nullptr)
        doubleOnlineDialog->SetGameController(gameController, &adverstingTable->DoubleOnline);
    if (outlineDialog != nullptr)
        outlineDialog->SetGameController(gameController, &adverstingTable->DoubleOutline);
    if (vipShopperDialog != nullptr) vipShopperDialog->SetGameController(gameController, hotBallConfig);
    // Update only takes the icon down, so a double-income period already running when the scene
    // starts has to put it up here.
    if (doubleOnlineDialog != nullptr && gameController->isDoubleOnline())
        doubleOnlineDialog->ShowDoubleIcon();
    Invoke("OpenOutProfit", kOutProfitDelay, [this] { OpenOutProfit(); });
}

void RewardManager::OpenOutProfit() {
    // The delayed call comes once per Start, so during the tutorial the offline offer is dropped
    // rather than put off.
    if (gameController->isNewPlayerTeaching) return;
    if (adverstingTable->DoubleOutline.doubleOutlinecanAppear(GameMgr::Instance().quickAppTime()))
        Open(static_cast<int32_t>(RewardType::Double_OutLine));
}

void RewardManager::Update() {
    if (gameController->isNewPlayerTeaching) return;
    const float now = engine::Time::time();
    // The next-show time starts at 0, so at first noDoublecanAppear alone holds the offer back;
    // after a grant the time set in RewardSuccessFul does so as well.
    if (!quickServiceShow && adverstingTable->QuickService.noDoublecanAppear() &&
        now > nextQuickServiceShowTime) {
        BubbleAppearEvent.Invoke(RewardType::QuickService);
        quickServiceShow = true;
    }
    if (!moreShopperIsShow && adverstingTable->MoreShopper.noDoublecanAppear() &&
        now > nextMoreShopperShowTime) {
        BubbleAppearEvent.Invoke(RewardType::MoreShopper);
        moreShopperIsShow = true;
    }
    if (doubleOnlineDialog != nullptr && doubleOnlineDialog->isDoubleOnline &&
        !gameController->isDoubleOnline())
        doubleOnlineDialog->HideDoubleIcon();
    // start_time delays the first visit, counted in engine time, and nextHotBallShowTime spaces
    // out the later ones.
    if (!hotballIsShow && hotBallConfig != nullptr && now >= static_cast<float>(hotBallConfig->start_time) &&
        now > nextHotBallShowTime) {
        BubbleAppearEvent.Invoke(RewardType::HotBall);
        hotballIsShow = true;
    }
}

// Gives IsOpen one way to reach the dialogs through their common base; a value outside the
// enumeration falls through to null.
engine::Behaviour* RewardManager::DialogOf(RewardType rewardType) const {
    switch (rewardType) {
        case RewardType::QuickService:
            return quickServiceDialog;
        case RewardType::MoreShopper:
            return morePeopleDialog;
        case RewardType::Double_Online:
            return doubleOnlineDialog;
        case RewardType::Double_OutLine:
            return outlineDialog;
        case RewardType::HotBall:
            return vipShopperDialog;
    }
    return nullptr;
}

bool RewardManager::IsOpen(RewardType rewardType) const {
    const engine::Behaviour* dialog = DialogOf(rewardType);
    return dialog != nullptr && dialog->gameObject()->activeSelf();
}

void RewardManager::Open(int32_t rewardType) {
    GameMgr& gameMgr = GameMgr::Instance();
    switch (static_cast<RewardType>(rewardType)) {
        case RewardType::QuickService:
            if (quickServiceDialog == nullptr) return;
            Show(quickServiceDialog);
            quickServiceDialog->Open();
            return;
        case RewardType::MoreShopper:
            if (morePeopleDialog == nullptr) return;
            Show(morePeopleDialog);
            morePeopleDialog->Open();
            return;
        case RewardType::Double_Online:
            if (doubleOnlineDialog == nullptr) return;
            // Comes before onlineVideoTimes is read, so the dialog is given the count as it stands
            // after the reset.
            gameMgr.ResetOnline();
            Show(doubleOnlineDialog);
            doubleOnlineDialog->Open(gameMgr.onlineVideoTimes());
            return;
        case RewardType::Double_OutLine:
            if (outlineDialog == nullptr) return;
            Show(outlineDialog);
            outlineDialog->Open(gameMgr.quickAppTime());
            return;
        case RewardType::HotBall:
            if (vipShopperDialog == nullptr) return;
            Show(vipShopperDialog);
            vipShopperDialog->Open();
            return;
    }
}

void RewardManager::ClickAdBtn(int32_t reward) {
    RewardSuccessFul(static_cast<RewardType>(reward));
}

void RewardManager::RewardSuccessFul(RewardType rewardType) {
    // IsOpen is also false for a null dialog, which is why the cases below use the pointers
    // unchecked.
    if (!IsOpen(rewardType)) {
        engine::Log::Warning("reward {} granted with its dialog closed: ignored",
                             static_cast<int32_t>(rewardType));
        return;
    }
    const float now = engine::Time::time();
    switch (rewardType) {
        case RewardType::QuickService:
            quickServiceDialog->GetReward();
            quickServiceShow = false;
            // The wait runs from the end of the service, not from the grant: granted at 300 s with
            // an appearTime of 60, the next announcement comes after 300 + 120 + 60 = 480 s.
            nextQuickServiceShowTime =
                now + kQuickServiceSeconds + static_cast<float>(adverstingTable->QuickService.appearTime());
            break;
        case RewardType::MoreShopper:
            morePeopleDialog->GetReward();
            moreShopperIsShow = false;
            nextMoreShopperShowTime = now + static_cast<float>(adverstingTable->MoreShopper.appearTime());
            break;
        case RewardType::Double_Online:
            doubleOnlineDialog->GetReward(GameMgr::Instance().onlineVideoTimes());
            break;
        case RewardType::Double_OutLine:
            outlineDialog->GetVedioReward();
            break;
        case RewardType::HotBall:
            vipShopperDialog->GetReward();
            hotballIsShow = false;
            // The wait depends on the payout type that the dialog drew in Open, which GetReward
            // leaves unchanged.
            nextHotBallShowTime = now + hotBallConfig->GetWaitTime(vipShopperDialog->type);
            break;
    }
    // Raised last, so listeners find the reward paid and the timer already re-armed.
    BubbleDisappearEvent.Invoke(rewardType);
}

}  // namespace harbour
