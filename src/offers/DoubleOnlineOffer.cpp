/*
 * Connects the double-income dialog to the day's claim count and the running period. Start has to
 * run first, because it stores the controller that Update and Grantable read.
 */
#include "offers/DoubleOnlineOffer.h"

#include "config/GameConfig.h"
#include "core/GameMgr.h"
#include "world/GameController.h"

namespace harbour {

DoubleOnlineOffer::DoubleOnlineOffer(DoubleOnlineDialog& dialog)
    : OfferOf(RewardType::Double_Online, dialog) {}

void DoubleOnlineOffer::Start(GameController& controller) {
    controller_ = &controller;
    dialog_.SetGameController(&controller, &controller.gameConfig->Adversting.DoubleOnline);
    if (controller.isDoubleOnline()) dialog_.ShowDoubleIcon();
}

void DoubleOnlineOffer::Update(float now, engine::Event<RewardType>& announce) {
    (void)now;  // announced by no timer
    (void)announce;
    // The dialog's flag is tested first, so the icon is switched off once, not on each update
    // without a period.
    if (dialog_.isDoubleOnline && !controller_->isDoubleOnline()) dialog_.HideDoubleIcon();
}

void DoubleOnlineOffer::Open() {
    GameMgr& gameMgr = GameMgr::Instance();
    // Runs before the count is read below, so that the bar reflects a reset.
    gameMgr.ResetOnline();
    Show();
    dialog_.Open(gameMgr.onlineVideoTimes());
}

bool DoubleOnlineOffer::Grantable() const {
    return GameMgr::Instance().doubleOnlineOpen(controller_->gameConfig->Adversting.DoubleOnline.VideoStage);
}

void DoubleOnlineOffer::Grant(float now) {
    (void)now;  // nothing to re-arm
    dialog_.GetReward(GameMgr::Instance().onlineVideoTimes());
}

}  // namespace harbour
