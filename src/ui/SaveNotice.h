#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Translation.h"

namespace harbour {

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// A HUD line for what the player must know about their progress: a failed save, shown until
// a save succeeds again, else start-up's notice (a restored or kept-aside save), shown until
// the player taps it.
class SaveNotice : public engine::Behaviour {
public:
    static constexpr const char* kSaveFailed = engine::N_("Your progress is not being saved: ");
    // TRANSLATORS: follows a message about the save file, which closes when tapped
    static constexpr const char* kTapToClose = engine::N_(" (tap to close)");

    engine::GameObject* panel = nullptr;
    engine::Text* text = nullptr;
    engine::Button* button = nullptr;

    void Start() override;
    void Update() override;

private:
    std::string shown_;
};

}  // namespace harbour
