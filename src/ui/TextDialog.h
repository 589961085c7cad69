#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Translation.h"

namespace harbour {

namespace engine {
class Text;
}

// The short message popup. It hides itself `despearTime` seconds of game time after each
// Open; the dialog router never hides it.
class TextDialog : public engine::Behaviour {
public:
    static constexpr const char* kDiamondShortage = engine::N_("Diamond shortage");
    static constexpr const char* kTaskComplete = engine::N_("The task is complete");

    // Seconds the message stays up.
    float despearTime = 2.0f;
    engine::Text* contentText = nullptr;

    // Category 0 is the task-complete message, any other the diamond-shortage message.
    void Open(int32_t cate);
    // Any other message.
    void Open(const std::string& content);
    void CloseSelf();
    void SetContent(const std::string& content);
};

}  // namespace harbour
