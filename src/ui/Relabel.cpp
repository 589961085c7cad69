/*
 * From Awake on, each language change rewrites the labels below the object from their phrases.
 */
#include "ui/Relabel.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Translation.h"

namespace harbour {

void Relabel::Awake() {
    Listen(engine::Translation::changedEvent(), [this] { Apply(); });
}

void Relabel::Apply() {
    for (engine::Text* label : gameObject()->GetComponentsInChildren<engine::Text>(true)) {
        // Labels without a phrase are skipped, keeping the text code gave them.
        if (!label->phrase.empty()) label->text = engine::Tr(label->phrase);
    }
}

}  // namespace harbour
