#pragma once

#include "engine/Behaviour.h"
#include "world/TargetWharf.h"

namespace harbour {

class GameController;

// Releases boats toward a wharf at a fixed interval.
class BoatSpawner : public engine::Behaviour {
public:
    // The boats' return point.
    engine::Transform* backPoint = nullptr;
    // Given by the wharf that starts the spawner.
    GameController* gameController = nullptr;
    TargetWharf targetWharf = TargetWharf::TouristWharf;
    // Seconds between boats.
    float speed = 5.0f;
    // Seconds since the last boat.
    float _tick = 0.0f;

    // `boatsPerMinute` boats a minute, counted afresh from now.
    void SetSpeed(float boatsPerMinute);
};

}  // namespace harbour
