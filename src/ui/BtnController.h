#pragma once

#include "engine/Behaviour.h"

namespace harbour {

namespace engine {
class Button;
}
class GameController;

// The HUD buttons that open the build list and the task dialog.
class BtnController : public engine::Behaviour {
public:
    GameController* gameController = nullptr;
    engine::Button* buildBtn = nullptr;
    engine::Button* taskBtn = nullptr;

    void Start() override;
};

}  // namespace harbour
