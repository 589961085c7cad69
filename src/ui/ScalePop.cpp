#include "ui/ScalePop.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

namespace harbour {

void ScalePop(engine::Transform& target, float scale, float seconds, float hold) {
    engine::Tweens& tweens = target.gameObject()->scene().tweens();
    tweens.Kill(target);
    target.SetLocalScale(engine::Vector3(scale));
    // The interface answers at once whether or not the game's time runs (a talk stops it).
    tweens.ScaleTo(target, engine::Vector3(1.0f), seconds)
        .SetDelay(hold)
        .SetEase(engine::Ease::OutCubic)
        .SetUnscaled();
}

}  // namespace harbour
