#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "config/SpanPrice.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "numbers/BigDecimal.h"
#include "offers/RewardType.h"
#include "world/GameController.h"

namespace harbour {

class DialogController;
class HotBallController;
class ShopController;
class RewardManager;
class NewPlayerTeachController;

// Plays the town without a player, for `harbour simulate`. With Idle it buys nothing: the town
// earns what it earns by itself (and the offers it takes). With Greedy, every `decisionSeconds` of game time
// it collects the moored take-out boats (as a tap would) and buys the cheapest spend that the shop, wharf and
// build dialogs would offer on an active button, through the controller operations that those buttons call.
// With takeOffers it also takes the reward offers as a player would, in each round before it buys: the
// offline income at start, a bubble standing, the balloon at rest, and double income whenever none runs.
//
// With Payback, every round it also collects a finished task's reward, then buys the spend that
// pays for itself soonest: the wait for its coins plus its cost over the real earnings per minute
// it adds. Those gains come from a model of the town fed by what it measures: each shop sells the
// lesser of its service and its demand (its sales plus the visits shoppers gave up on it, or an
// even share of the shoppers landed until measured), so a shop whose salesmen idle gains nothing
// from more service; a wharf whose berths are not all taken gains nothing from another berth. A spend that
// finishes the current task counts its coin reward off its cost (a step toward it, its share). Until the
// tutorial is over it buys only what the tutorial asks for.
//
// Every strategy plays the tutorial as a new player would: every kTeachTapSeconds of real time
// (the tutorial may stop the game) they tap where a presented step's finger points, or anywhere
// for a "Click" step. While the tutorial holds the game, or one of its steps is presented, they
// do nothing else.
class AutoPlayer : public engine::Behaviour {
public:
    enum class Strategy { Idle, Greedy, Payback };

    // "idle", "greedy" or "payback"; false for any other text.
    static bool ParseStrategy(std::string_view text, Strategy& strategy);
    // Where the tutorial's presented step wants a tap, in screen pixels: the middle of the
    // screen for a "tap anywhere" step, else the world or HUD finger's point; none when the
    // step waits for something else.
    static std::optional<engine::Vector2> TutorialPoint(const NewPlayerTeachController* teach,
                                                        const engine::Scene& scene);
    static std::string_view StrategyName(Strategy strategy);

    Strategy strategy = Strategy::Idle;
    float decisionSeconds = 3.0f;
    // What the greedy player's upgrade, expansion and advertising orders buy. The payback player
    // weighs every level on its own and orders one at a time; during the tutorial the dialogs
    // buy one level, as their toggle does.
    BuyAmount buyAmount = BuyAmount::One;
    // Real seconds between two taps on the tutorial.
    static constexpr float kTeachTapSeconds = 0.5f;
    // Found by its tag when the player starts.
    GameController* gameController = nullptr;
    // Found in the scene when the player starts; none when the town has no tutorial.
    NewPlayerTeachController* teach = nullptr;

    // What the player has done so far: its orders, and the steps they bought (levels,
    // salesmen, salary levels, buildings), more than the orders where one buys a span of levels.
    int64_t purchases = 0;
    int64_t stepsBought = 0;
    int64_t buildingsBought = 0;
    int64_t takeOutCollected = 0;

    bool takeOffers = true;
    // Found when the player starts; none when the town has no offers.
    RewardManager* rewardManager = nullptr;
    HotBallController* hotBall = nullptr;
    // Found when the player starts; none when the town has no dialogs.
    DialogController* dialogs = nullptr;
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

    // One round of decisions: collect, then buy by the strategy.
    void Decide();

private:
    // A spend that a dialog offers: what it buys and for how much.
    struct Spend {
        Improvement kind;
        // What the order costs: all of its steps.
        BigDecimal cost;
        // The shop it is for; none for the wharf's.
        ShopController* shop = nullptr;
        int32_t count = 1;
    };

    // One tap on the tutorial's presented step, if it asks for one.
    void PlayTutorial();
    void TakeOffers();
    // Opens the offer as its bubble, balloon or HUD control would, and accepts it.
    void Accept(RewardType reward);
    OfferCount& Count(RewardType reward) { return offers[static_cast<size_t>(reward)]; }
    void CollectTakeOut();
    // A tap at a screen point, with the pointer there: on the interface control there, else on
    // the town object there.
    void TapAt(engine::Vector2 screen);
    // A tap on the resting balloon where the player sees it: the dialogs over the town are closed
    // first, and a balloon out of view is brought into it by its mark at the screen's edge (the
    // tap on it waits for the next round).
    void TapBalloon();
    // Calls `offer` with every spend the shop, wharf and build dialogs would show on an active
    // button, affordable or not.
    void ForEachSpend(const std::function<void(const Spend&)>& offer) const;
    // Orders the spend from the town, as its button does.
    void Buy(const Spend& spend);
    // Buys the cheapest spend on offer when the coins cover it.
    void BuyCheapest();
    void BuyByPayback();
    // Takes the finished task's reward as its dialog's control would.
    void CollectTaskReward();
    // Updates the measured rates with the time since the last round.
    void Measure();

    float sinceDecision_ = 0.0f;
    // Measured, smoothed over about a minute of game time.
    double landedPerMinute_ = 0.0;
    double berthsTaken_ = 0.0;
    // Visits per minute shoppers wanted to make at each shop of the controller's list.
    struct Demand {
        double perMinute = 0.0;
        // The shop's sales and visits given up at the last round.
        int64_t visits = 0;
        // When the measure started (the shop was built), and whether it has run long enough.
        double since = -1.0;
        bool measured = false;
    };
    std::vector<Demand> demand_;
    static constexpr double kSmoothingSeconds = 60.0;
    // The readings of the last round.
    double lastTime_ = -1.0;
    int64_t lastLanded_ = 0;
    bool offlineSeen_ = false;
    float sinceTeachTap_ = 0.0f;
};

}  // namespace harbour
