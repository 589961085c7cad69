#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour {

namespace engine {
class Text;
}
class ParticlePlayFinish;

// A reward effect: a coin or diamond burst with the amount shown for a moment, either in the
// world or on the screen overlay.
class RewardEffectController : public engine::Behaviour {
public:
    // Seconds that the amount stays shown.
    static constexpr float kTextSeconds = 0.8f;

    ParticlePlayFinish* coinEffect = nullptr;
    ParticlePlayFinish* diamondEffect = nullptr;
    // The amount label of an overlay effect; may be absent.
    engine::Text* countText = nullptr;
    // The amount label of a world effect; may be absent.
    engine::Text* countmeshText = nullptr;

    // In the world at `pos`: type 0 bursts coins (restarting a coin burst in progress), any
    // other type diamonds; the label shows "+" and `count`.
    void PlayRewardEffct(int type, const engine::Vector3& pos, const std::string& count);
    // On the overlay at `pos` relative to the parent; a burst in progress is not restarted.
    void PlayUIRewardEffct(int type, const engine::Vector3& pos, const std::string& count);

    void Start() override;

private:
    void ShowBurst(int type);
};

}  // namespace harbour
