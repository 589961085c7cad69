/*
 * Moves the train through a cycle of Queue, GoParkPoint, Parking and Back, each step started by a
 * tween's end, a delayed call or the idle timer. With the default times a cycle lasts about 30 + 4
 * + 5 + 4 = 43 seconds.
 */
#include "world/TrainController.h"

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace harbour {

void TrainController::Update() {
    if (_boatState != BoatState::Queue) return;
    idleTime += engine::Time::deltaTime();
    if (idleTime >= appearFrequency) {
        idleTime = 0.0f;
        GoToLand(0);
    }
}

void TrainController::GoToLand(int32_t count) {
    _boatState = BoatState::GoParkPoint;
    scene()
        .tweens()
        .LocalMoveX(*transform(), stopPoint, kRollSeconds)
        .From(initPoint)
        .SetEase(engine::Ease::InSine)
        .OnComplete([this, count] { ArriveCreat(count); });
}

void TrainController::ArriveCreat(int32_t count) {
    _boatState = BoatState::Parking;
    Invoke("Leave", stayTime, [this] { Leave(); });
    for (int32_t i = 0; i < count; ++i) AddShopper();
}

void TrainController::Leave() {
    // Drops the pending delayed call, so a Leave made early is not followed by a second one.
    CancelInvoke("Leave");
    _boatState = BoatState::Back;
    scene()
        .tweens()
        .LocalMoveX(*transform(), disapearPoint, kRollSeconds)
        .SetEase(engine::Ease::InSine)
        .OnComplete([this] { _boatState = BoatState::Queue; });
}

}  // namespace harbour
