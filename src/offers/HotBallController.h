#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour {

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine
class RewardManager;

// The VIP hot-air balloon: it flies in to its resting point when its offer is announced, can be
// tapped there to open its gift, and flies away, turning to a random heading and climbing, once
// the gift is granted.
class HotBallController : public engine::Behaviour {
public:
    enum class State : int32_t {
        Idle = 0,     // resting at its point, effects on, can be tapped
        Come = 1,     // flying to its point
        Leave = 2,    // flying away
        Despear = 3,  // gone, object inactive
    };

    // How far above its resting point the balloon is gone.
    static constexpr float kGoneHeight = 100.0f;

    RewardManager* rewardManage = nullptr;
    // Climb speed while leaving, world units per second.
    float upSpeed = 5.0f;
    // Flight speed toward the resting point and forward while leaving.
    float moveSpeed = 2.0f;
    std::vector<engine::ParticleSystem*> flyEffects;
    engine::Transform* IdlePoint = nullptr;
    State state = State::Idle;
    engine::Vector3 initPos{0.0f};

    void Start() override;
    void Update() override;
    // Ignored unless resting, and when the pointer is over an interface element.
    void OnPointerClick() override;

    void Come();
    void Leave();
    // Rests at once with its effects on.
    void ChangeIdle();

private:
    void PlayEffects(bool play);
};

}  // namespace harbour
