#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour {

class GameController;

// One berth of a wharf: where a boat moors and the area its shoppers land on.
class BridgeController : public engine::Behaviour {
public:
    // Only Empty berths take a boat; a berth with a boat on its way or moored is Used.
    enum class BridgeState : int32_t { Close = 0, Empty = 1, Parking = 2, Used = 3 };

    // Where the boat moors.
    engine::Transform* _parkPoint = nullptr;
    // Carries the collider whose bounds are the landing area.
    engine::Transform* _disembarkPoint = nullptr;
    GameController* gameController = nullptr;
    BridgeState _state = BridgeState::Empty;

    engine::Vector3 parkPoint() const;
    engine::Vector3 disembarkPoint() const;
    bool canPark() const { return _state == BridgeState::Empty; }

    // A random spot of the landing area: x and z drawn between the world bounds of the collider
    // on _disembarkPoint, at the marker's height. Without a collider, the marker itself.
    engine::Vector3 GetStandingPosition() const;

    void Parking() { _state = BridgeState::Parking; }
    void Empty() { _state = BridgeState::Empty; }
    void Used() { _state = BridgeState::Used; }
    void Close() { _state = BridgeState::Close; }

    // Finds the game controller by its tag; logs an error when the scene has none.
    void Start() override;
};

}  // namespace harbour
