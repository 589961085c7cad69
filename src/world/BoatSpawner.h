#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "world/TargetWharf.h"

namespace harbour {

class GameController;

// Releases a tourist boat from the game controller's boat pool every `speed` seconds, toward
// the first free berth of its wharf. During the tutorial it releases one boat when it starts
// and none on its timer.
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

    // Releases one boat at `from`: to the first free berth, or straight back when there is none.
    void Release(const engine::Vector3& from);

    void Start() override;
    void Update() override;

private:
    // Releases one boat at the spawner.
    void Create();
};

}  // namespace harbour
