#pragma once

#include "engine/Behaviour.h"

namespace harbour {

namespace engine {
class Text;
}
class GameController;

// The HUD's quick-service countdown: shown with the boost, it ends it 120 s of wall-clock time
// after it was shown.
class QuickServeController : public engine::Behaviour {
public:
    static constexpr double kSeconds = 120.0;

    engine::Text* timeText = nullptr;
    GameController* gameController = nullptr;
    // Wall-clock stamp at which the period ends.
    double arriveTime = 0.0;

    void OnEnable() override;
    void Update() override;
};

}  // namespace harbour
