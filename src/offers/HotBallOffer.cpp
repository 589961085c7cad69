/*
 * Finds the VIP record for the stored level plus one at scene start and lets it time the balloon's
 * announcements. Without a record CanAppear stays false, which matters because NextShowTime reads
 * the record unchecked.
 */
#include "offers/HotBallOffer.h"

#include "config/GameConfig.h"
#include "config/TakeOutCoatConfig.h"
#include "core/GameMgr.h"
#include "engine/Log.h"
#include "world/GameController.h"

namespace harbour {

HotBallOffer::HotBallOffer(VipShopperDialog& dialog) : OfferOf(RewardType::HotBall, dialog) {}

void HotBallOffer::Start(GameController& controller) {
    const int32_t level = GameMgr::Instance().level();
    hotBallConfig = controller.gameConfig->GetTakeOutCoatConfig(level + 1);
    if (hotBallConfig == nullptr)
        engine::Log::Error("no VIP record for level {}: the balloon will not come", level);
    dialog_.SetGameController(&controller, hotBallConfig);
}

void HotBallOffer::Open() {
    Show();
    dialog_.Open();
}

bool HotBallOffer::CanAppear(float now) const {
    return hotBallConfig != nullptr && now >= static_cast<float>(hotBallConfig->start_time);
}

void HotBallOffer::GetReward() {
    dialog_.GetReward();
}

float HotBallOffer::NextShowTime(float now) const {
    // TimedOffer::Grant calls this after GetReward, so the wait follows the type the dialog holds
    // once it has paid.
    return now + hotBallConfig->GetWaitTime(dialog_.type);
}

}  // namespace harbour
