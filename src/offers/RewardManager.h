#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "offers/QuickServeController.h"
#include "offers/RewardType.h"

namespace harbour {

struct AdverstingTable;
struct TakeOutCoatConfig;
class DoubleOnlineDialog;
class GameController;
class MorePeopleDialog;
class OutlineDialog;
class QuickServiceDialog;
class VipShopperDialog;

// Decides when each reward offer is announced, opens an offer's dialog when the player taps its
// announcement and grants the offer when the player accepts it. Quick service, more shoppers
// and the balloon are announced on engine-time timers (none while the tutorial runs); the
// offline income is offered once, 0.2 s after the scene starts; double income is opened from
// the HUD at any time.
class RewardManager : public engine::Behaviour {
public:
    // The quick-service period, which the next quick-service announcement waits out.
    static constexpr float kQuickServiceSeconds = static_cast<float>(QuickServeController::kSeconds);
    // Engine seconds after the scene starts at which the offline income is offered.
    static constexpr float kOutProfitDelay = 0.2f;

    // A timed offer became available.
    engine::Event<RewardType> BubbleAppearEvent;
    // An offer was granted.
    engine::Event<RewardType> BubbleDisappearEvent;

    GameController* gameController = nullptr;
    QuickServiceDialog* quickServiceDialog = nullptr;
    MorePeopleDialog* morePeopleDialog = nullptr;
    DoubleOnlineDialog* doubleOnlineDialog = nullptr;
    OutlineDialog* outlineDialog = nullptr;
    VipShopperDialog* vipShopperDialog = nullptr;
    const AdverstingTable* adverstingTable = nullptr;
    // The balloon's VIP record; null when the stored level has none (the balloon never comes).
    const TakeOutCoatConfig* hotBallConfig = nullptr;

    float nextQuickServiceShowTime = 0.0f;
    float nextMoreShopperShowTime = 0.0f;
    float nextHotBallShowTime = 0.0f;
    bool quickServiceShow = false;
    bool moreShopperIsShow = false;
    bool hotballIsShow = false;

    void Start() override;
    void Update() override;

    // Shows and prepares the dialog of an offer (a RewardType value); other values do nothing.
    void Open(int32_t rewardType);
    // The accept action of every offer dialog.
    void ClickAdBtn(int32_t reward);
    // Grants the offer whose dialog is shown and re-arms its timer; a grant asked for while
    // the offer's dialog is hidden does nothing, so one acceptance pays once.
    void RewardSuccessFul(RewardType rewardType);
    // Offers the offline income when the app was away long enough, outside the tutorial.
    void OpenOutProfit();
    // Whether the dialog of that offer is shown.
    bool IsOpen(RewardType rewardType) const;

private:
    engine::Behaviour* DialogOf(RewardType rewardType) const;
};

}  // namespace harbour
