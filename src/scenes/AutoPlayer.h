#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"

namespace harbour {

class GameController;

// Plays the town without a player, for `harbour simulate`. With Idle it does nothing: the town
// earns what it earns by itself. With Greedy, every `decisionSeconds` of game time it collects
// the moored take-out boats (as a tap would) and buys the cheapest spend that the shop, wharf
// and build dialogs would offer on an active button, through the controller operations that
// those buttons call.
class AutoPlayer : public engine::Behaviour {
public:
    enum class Strategy { Idle, Greedy };

    // "idle" or "greedy"; false for any other text.
    static bool ParseStrategy(std::string_view text, Strategy& strategy);
    static std::string_view StrategyName(Strategy strategy);

    Strategy strategy = Strategy::Idle;
    float decisionSeconds = 3.0f;
    // Found by its tag when the player starts.
    GameController* gameController = nullptr;

    // What the player has done so far.
    int64_t purchases = 0;
    int64_t buildingsBought = 0;
    int64_t takeOutCollected = 0;

    void Start() override;
    void Update() override;

    // One round of decisions: collect, then buy the cheapest affordable spend (if any).
    void Decide();

private:
    void CollectTakeOut();
    // True when something was bought.
    bool BuyCheapest();

    float sinceDecision_ = 0.0f;
};

}  // namespace harbour
