#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "offers/RewardType.h"

namespace harbour {

namespace engine {
class Transform;
}
class HotBallController;
class RewardManager;

// Turns the reward manager's announcements into motion: the quick-service and more-shoppers
// bubbles slide into a short column on the HUD and sway there until granted, then slide out;
// the balloon's announcements go to the balloon.
class BubbleQueue : public engine::Behaviour {
public:
    // Seconds of a slide in or out, and of one sway.
    static constexpr float kMoveSeconds = 1.5f;
    static constexpr float kSwaySeconds = 0.5f;

    int32_t maxBubbleCount = 2;
    // The bubbles now in the column, oldest first.
    std::vector<engine::Transform*> bubbles;
    engine::Transform* QuickServiceBubble = nullptr;
    engine::Transform* MoreShopperBubble = nullptr;
    HotBallController* HotBall = nullptr;
    // Where a bubble enters from, the column's bottom slot (its up direction is the way the
    // column grows) and where a granted bubble leaves to.
    engine::Transform* initPos = nullptr;
    engine::Transform* appearPos = nullptr;
    engine::Transform* disAppearPos = nullptr;
    // The column's spacing unit, in the bottom slot's units (the canvas's on the HUD).
    float internaldis = 100.0f;
    RewardManager* rewardManage = nullptr;
    // The sideways sway, in the bubble's local units.
    float amplitude = 0.0f;

    void Start() override;

    void ShowBubble(RewardType reward);
    void HideBubble(RewardType reward);
    void BubbleAppear(engine::Transform* bubble);
    void Remove(engine::Transform* bubble);
    // Moves the bubble from `from` to `pos` in kMoveSeconds; when it arrives and `appaer` is
    // set, it starts to sway.
    void MovePos(engine::Transform* bubble, const engine::Vector3& pos, const engine::Vector3& from,
                 bool appaer);
    // Moves the bubbles shown to their places in the column, the newest in from `initPos`: after
    // a bubble joins, and after the column itself moved (the screen's size changed).
    void LayOut();
};

}  // namespace harbour
