#pragma once

#include <cstdint>

#include "engine/Registered.h"
#include "numbers/BigDecimal.h"
#include "world/BoatController.h"

namespace harbour {

// A boat carrying a box of coins to the take-out wharf. It moors and waits, without limit, for
// the player to tap it; the tap pays the coins and sends it away. Created for one trip and
// destroyed at its end. The boats in play are listed (active()) for the automatic player.
class TakeOutBoat : public engine::Registered<TakeOutBoat, BoatController> {
public:
    // Shown on the boat until it is collected.
    engine::GameObject* box = nullptr;
    // A bobbing arrow over a moored boat that waits for its tap; may be absent.
    engine::GameObject* tapMarker = nullptr;
    // The payout, fixed when the boat is created.
    BigDecimal _earnMoney = 0;
    // The payout type; it picks the cash-register sound.
    int32_t type = 0;

    // Where the floating amount shows, relative to the boat.
    static constexpr engine::Vector3 kRewardOffset{0.0f, 5.0f, 1.0f};

    // A take-out boat for the TakeOutBoatSpawner: the mesh "takeout_boat", a collider for taps,
    // a path agent at kRelifeSpeed on water graph `graph`, this behaviour, its box and effects.
    static engine::ObjectTemplate Template(int32_t graph);

    void SetEarnMoney(const BigDecimal& money, int32_t payoutType);

    // Moors (without turning or landing anyone) and is destroyed back at its return point.
    void Update() override;
    // Collects the box of a moored boat.
    void OnPointerClick() override;
};

}  // namespace harbour
