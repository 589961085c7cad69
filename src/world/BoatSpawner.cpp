#include "world/BoatSpawner.h"

namespace harbour {

void BoatSpawner::SetSpeed(float boatsPerMinute) {
    _tick = 0.0f;
    speed = 60.0f / boatsPerMinute;
}

}  // namespace harbour
