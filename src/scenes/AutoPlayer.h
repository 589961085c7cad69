#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour {

class GameController;
class NewPlayerTeachController;

// Plays the town without a player, for `harbour simulate`. With Idle it does nothing: the town
// earns what it earns by itself. With Greedy, every `decisionSeconds` of game time it collects
// the moored take-out boats (as a tap would) and buys the cheapest spend that the shop, wharf
// and build dialogs would offer on an active button, through the controller operations that
// those buttons call.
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
    int64_t tutorialTaps = 0;

    void Start() override;
    void Update() override;

    // One round of decisions: collect, then buy the cheapest affordable spend (if any).
    void Decide();

    // One tap on the tutorial's presented step, if it asks for one; whether a step was presented.
    bool PlayTutorial();

private:
    void CollectTakeOut();
    // A tap at a screen point: on the interface control there, else on the town object there.
    void TapAt(engine::Vector2 screen);
    // True when something was bought.
    bool BuyCheapest();

    float sinceDecision_ = 0.0f;
    float sinceTeachTap_ = 0.0f;
};

}  // namespace harbour
