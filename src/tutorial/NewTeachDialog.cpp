/*
 * Fills and hides the tutorial's talk box through widget pointers set from outside; talkContent
 * and face must be set before their setters run.
 */
#include "tutorial/NewTeachDialog.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Translation.h"

namespace harbour {

void NewTeachDialog::SetContent(const std::string& content) {
    talkContent->text = engine::TrConfig(content);
}

void NewTeachDialog::ShowContinueHint(bool shown) {
    if (continueHint != nullptr) continueHint->SetActive(shown);
}

void NewTeachDialog::SetFace(int32_t index) {
    // With two sprites, 0 and 1 pass; negatives are caught before the cast to an unsigned type.
    if (index < 0 || static_cast<size_t>(index) >= sprites.size()) {
        engine::Log::Error("the talk box has {} faces, not face {}", sprites.size(), index);
        return;
    }
    face->sprite = sprites[static_cast<size_t>(index)];
}

void NewTeachDialog::Close() {
    gameObject()->SetActive(false);
}

}  // namespace harbour
