#include "world/BridgeController.h"

#include "controller/GameController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace harbour {

engine::Vector3 BridgeController::parkPoint() const {
    return _parkPoint->position();
}

engine::Vector3 BridgeController::disembarkPoint() const {
    return _disembarkPoint->position();
}

void BridgeController::Start() {
    engine::GameObject* found = scene().FindWithTag(GameController::kTag);
    gameController = found != nullptr ? found->GetComponent<GameController>() : nullptr;
    if (gameController == nullptr) engine::Log::Error("bridge need game controller component");
}

}  // namespace harbour
