/*
 * Turns reward events into moving offer bubbles, with the listed ones forming a column ordered
 * from oldest to newest. Start subscribes to the events; an appearance adds a bubble and lays the
 * whole column out again, while a disappearance slides one bubble away and drops it from the list.
 * The hot ball answers the same events but never enters the list.
 */
#include "offers/BubbleQueue.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "offers/HotBallController.h"
#include "offers/RewardManager.h"

namespace harbour {

void BubbleQueue::Start() {
    bubbles.clear();
    Listen(rewardManage->BubbleAppearEvent, [this](RewardType reward) { ShowBubble(reward); });
    Listen(rewardManage->BubbleDisappearEvent, [this](RewardType reward) { HideBubble(reward); });
}

void BubbleQueue::ShowBubble(RewardType reward) {
    switch (reward) {
        case RewardType::QuickService:
            BubbleAppear(QuickServiceBubble);
            break;
        case RewardType::MoreShopper:
            BubbleAppear(MoreShopperBubble);
            break;
        case RewardType::HotBall:
            HotBall->Come();
            break;
        default:
            break;
    }
}

void BubbleQueue::HideBubble(RewardType reward) {
    switch (reward) {
        case RewardType::QuickService:
            Remove(QuickServiceBubble);
            break;
        case RewardType::MoreShopper:
            Remove(MoreShopperBubble);
            break;
        case RewardType::HotBall:
            HotBall->Leave();
            break;
        default:
            break;
    }
}

void BubbleQueue::BubbleAppear(engine::Transform* bubble) {
    // A bubble already listed keeps its place, and the repeated event starts no movement.
    if (std::find(bubbles.begin(), bubbles.end(), bubble) != bubbles.end()) return;
    bubbles.push_back(bubble);
    LayOut();
}

void BubbleQueue::LayOut() {
    // Drops the oldest bubble when the list is over its limit. This must come before n is read, or
    // the loop would index past the shortened list.
    if (std::ssize(bubbles) > maxBubbleCount) Remove(bubbles.front());
    const auto n = std::ssize(bubbles);
    const engine::Vector3 bottom = appearPos->position();
    // The spacing is in the slot's own units, so the column keeps its shape at any screen size.
    const engine::Vector3 step = appearPos->up() * internaldis * appearPos->lossyScale().y;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        engine::Transform* bubble = bubbles[static_cast<size_t>(i)];
        if (i == n - 1) {
            MovePos(bubble, bottom, initPos->position(), true);
        } else {
            // With three bubbles the older two go 3 and 2 steps up while the newest takes the
            // bottom.
            MovePos(bubble, bottom + step * static_cast<float>(n - i), bubble->position(), true);
        }
    }
}

// The bubbles left behind stay where they are until the next appearance runs LayOut.
void BubbleQueue::Remove(engine::Transform* bubble) {
    MovePos(bubble, disAppearPos->position(), bubble->position(), false);
    std::erase(bubbles, bubble);
}

void BubbleQueue::MovePos(engine::Transform* bubble, const engine::Vector3& pos, const engine::Vector3& from,
                          bool appaer) {
    engine::Tweens& tweens = scene().tweens();
    // A settled bubble sways in an endless loop, which would otherwise compete with the new move.
    tweens.Kill(*bubble);
    engine::Tween& move = tweens.Move(*bubble, pos, kMoveSeconds).From(from);
    if (!appaer) return;
    // x is read on arrival, so the sway runs between the resting place and amplitude below it on
    // the local x axis.
    move.OnComplete([this, bubble] {
        const float x = bubble->localPosition().x;
        scene()
            .tweens()
            .LocalMoveX(*bubble, x, kSwaySeconds)
            .From(x - amplitude)
            .SetLoops(-1, engine::LoopType::Yoyo);
    });
}

}  // namespace harbour
