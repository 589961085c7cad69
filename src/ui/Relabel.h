#pragma once

#include "engine/Behaviour.h"

namespace harbour {

// Writes the fixed labels below its object again when the language changes (each label's
// phrase, translated), shown or hidden. Texts filled in by code are the dialogs' and the HUD's
// own to refill.
class Relabel : public engine::Behaviour {
public:
    void Awake() override;
    void Apply();
};

}  // namespace harbour
