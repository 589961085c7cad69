#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Sprite.h"

namespace harbour {

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The tutorial's talk box: the harbour master's face and a line of talk.
class NewTeachDialog : public engine::Behaviour {
public:
    engine::Text* talkContent = nullptr;
    engine::Image* face = nullptr;
    // "Tap to continue", shown only while a tap ends the talk; may be absent.
    engine::GameObject* continueHint = nullptr;
    // The face pictures, indexed by a step's `face`.
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;

    void SetContent(const std::string& content);
    void ShowContinueHint(bool shown);
    // An index outside `sprites` logs an error and keeps the face shown.
    void SetFace(int32_t index);
    void Close();
};

}  // namespace harbour
