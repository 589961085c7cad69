#pragma once

#include "engine/Math.h"
#include "offers/RewardType.h"
#include "ui/InterfaceFixture.h"

namespace harbour {

class HotBallController;

namespace test {

// The interface town with the reward offers built on it and a balloon resting point at
// kIdlePoint, the balloon waiting out of sight kStartHeight above it. Change `config` and
// `status` before StartOffers().
class OfferFixture : public InterfaceFixture {
protected:
    static constexpr engine::Vector3 kIdlePoint{0.0f, 10.0f, 0.0f};
    static constexpr float kStartHeight = 120.0f;

    OfferFixture();

    // Starts the interface town and adds the offers; the scene then runs its first frame.
    void StartOffers();
    // The wall clock moves by `seconds` (game time does not).
    void Wait(double seconds) { now += seconds; }
    // Opens the offer and presses its accept control.
    void Accept(RewardType reward);

    OfferInterface offers;
    HotBallController* hotBall = nullptr;
};

}  // namespace test
}  // namespace harbour
