#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "numbers/BigDecimal.h"
#include "offers/RewardType.h"

namespace harbour {

class GameController;
class HotBallController;
class RewardManager;
class NewPlayerTeachController;

// Plays the town without a player, for `harbour simulate`. With Idle it buys nothing: the town
// earns what it earns by itself (and the offers it takes). With Greedy, every `decisionSeconds` of game time
// it collects the moored take-out boats (as a tap would) and buys the cheapest spend that the shop, wharf and
// build dialogs would offer on an active button, through the controller operations that those buttons call.
// With takeOffers it also takes the reward offers as a player would, in each round before it buys: the
// offline income at start, a bubble standing, the balloon at rest, and double income whenever none runs.
//
// Both strategies play the tutorial as a new player would: every kTeachTapSeconds of real time
// (the tutorial may stop the game) they tap where a presented step's finger points, or anywhere
// for a "Click" step. While the tutorial holds the game, or one of its steps is presented, they
// do nothing else.
class AutoPlayer : public engine::Behaviour {
public:
    enum class Strategy { Idle, Greedy };

    // "idle" or "greedy"; false for any other text.
    static bool ParseStrategy(std::string_view text, Strategy& strategy);
    static std::string_view StrategyName(Strategy strategy);

    Strategy strategy = Strategy::Idle;
    float decisionSeconds = 3.0f;
    // Real seconds between two taps on the tutorial.
    static constexpr float kTeachTapSeconds = 0.5f;
    // Found by its tag when the player starts.
    GameController* gameController = nullptr;
    // Found in the scene when the player starts; none when the town has no tutorial.
    NewPlayerTeachController* teach = nullptr;

    // What the player has done so far.
    int64_t purchases = 0;
    int64_t buildingsBought = 0;
    int64_t takeOutCollected = 0;

    bool takeOffers = true;
    // Found when the player starts; none when the town has no offers.
    RewardManager* rewardManager = nullptr;
    HotBallController* hotBall = nullptr;
    struct OfferCount {
        int64_t announced = 0;
        int64_t accepted = 0;
    };
    // By RewardType value. A timed offer is announced by its bubble or the balloon, the offline
    // income when its dialog opens, double income when the player opens it.
    std::array<OfferCount, kRewardTypes.size()> offers{};
    // The coins the offline income paid, and the income per minute when the town opened.
    BigDecimal offlineIncome;
    BigDecimal incomePerMinuteAtStart;

    void Start() override;
    void Update() override;

    // One round of decisions: collect, then buy the cheapest affordable spend (if any).
    void Decide();

private:
    // One tap on the tutorial's presented step, if it asks for one.
    void PlayTutorial();
    void TakeOffers();
    // Opens the offer as its bubble, balloon or HUD control would, and accepts it.
    void Accept(RewardType reward);
    OfferCount& Count(RewardType reward) { return offers[static_cast<size_t>(reward)]; }
    void CollectTakeOut();
    // A tap at a screen point: on the interface control there, else on the town object there.
    void TapAt(engine::Vector2 screen);
    // True when something was bought.
    bool BuyCheapest();

    float sinceDecision_ = 0.0f;
    bool offlineSeen_ = false;
    float sinceTeachTap_ = 0.0f;
};

}  // namespace harbour
