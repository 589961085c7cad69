#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace harbour {

namespace engine {
class Text;
}
class GameController;

// The coin balance on the title bar of a dialog that spends coins, so that the player sees what
// there is to spend while the dialog covers the HUD. It follows the coins while shown.
class BalanceLine : public engine::Behaviour {
public:
    GameController* gameController = nullptr;
    engine::Text* coinText = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    engine::Subscription coinChanged_;
};

}  // namespace harbour
