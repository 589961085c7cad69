/*
 * Flies an object to a resting point, lets it be tapped there, then flies it off until it is high
 * enough to be deactivated. Come and Leave set the state, and Update does the moving frame by
 * frame and makes the changes to Idle and Despear. A tap opens the gift through the RewardManager
 * and leaves the state at Idle, so the balloon stays until Leave is called.
 */
#include "offers/HotBallController.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/PointerDispatcher.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "offers/RewardManager.h"

namespace harbour {

void HotBallController::Start() {
    if (IdlePoint != nullptr) initPos = IdlePoint->position();
}

void HotBallController::PlayEffects(bool play) {
    for (engine::ParticleSystem* effect : flyEffects) {
        if (play) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
}

void HotBallController::Update() {
    engine::Transform& at = *transform();
    const float step = moveSpeed * engine::Time::deltaTime();
    if (state == State::Come) {
        const engine::Vector3 position = at.position();
        const engine::Vector3 toward = initPos - position;
        const float distance = glm::length(toward);
        // The last step lands exactly on initPos instead of overshooting, and the same test avoids
        // dividing by a zero distance.
        at.SetPosition(distance <= step ? initPos : position + toward / distance * step);
        // Within 1.5 steps counts as arrived: at 2 units per second and a 0.02 s frame, that is
        // 0.06 units. With a zero step the test fails, so the state stays Come until time moves
        // on.
        if (glm::length(initPos - at.position()) < step * 1.5f) {
            state = State::Idle;
            PlayEffects(true);
        }
    } else if (state == State::Leave) {
        engine::Vector3 position = at.position() + at.forward() * step;
        position.y += upSpeed * engine::Time::deltaTime();
        at.SetPosition(position);
        // On a level heading the default climb of 5 units per second covers the 100 units in 20
        // seconds.
        if (position.y - initPos.y > kGoneHeight) {
            state = State::Despear;
            gameObject()->SetActive(false);
        }
    }
}

void HotBallController::OnPointerClick() {
    if (state != State::Idle) return;
    // On a touch screen the first finger is the one that tapped.
    const bool overUI = engine::Input::touchCount() > 0 ? engine::PointerDispatcher::IsPointerOverUI(
                                                              scene(), engine::Input::GetTouch(0).fingerId)
                                                        : engine::PointerDispatcher::IsPointerOverUI(scene());
    if (overUI) return;
    rewardManage->Open(static_cast<int32_t>(RewardType::HotBall));
}

void HotBallController::Come() {
    state = State::Come;
    gameObject()->SetActive(true);
}

void HotBallController::Leave() {
    engine::Vector3 angles = transform()->eulerAngles();
    // A whole-degree heading; pitch and roll are kept, and Update then flies along the new forward
    // direction.
    angles.y = static_cast<float>(engine::Random::Range(0, 360));
    transform()->SetEulerAngles(angles);
    state = State::Leave;
    PlayEffects(false);
}

void HotBallController::ChangeIdle() {
    state = State::Idle;
    PlayEffects(true);
}

}  // namespace harbour
