#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour {

namespace engine {
class RectTransform;
}
class GameController;

// Coins that fly from where they were earned in the town to the HUD's coin counter, which pops
// as each lands. A flight takes kFlightSeconds of real time; the next tap lands them all at
// once. Coins earned while every coin of the pool is in the air, or off the screen, fly not.
class CoinFlight : public engine::Behaviour {
public:
    static constexpr float kFlightSeconds = 0.55f;

    GameController* gameController = nullptr;
    // Where the coins land (the counter's icon) and what pops when they do.
    engine::RectTransform* target = nullptr;
    engine::RectTransform* pop = nullptr;
    // The pool of coin pictures, hidden while idle; their pivots are their centres.
    std::vector<engine::RectTransform*> coins;

    // A coin from a point of the screen (pixels, y up).
    void Launch(engine::Vector2 screen);
    // Coins in the air now.
    std::size_t flying() const { return flights_.size(); }

    void Start() override;
    void Update() override;

private:
    struct Flight {
        engine::RectTransform* coin;
        engine::Vector2 from;
        float start;
    };
    void Land(const Flight& flight);

    std::vector<Flight> flights_;
};

}  // namespace harbour
