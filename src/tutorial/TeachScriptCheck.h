#pragma once

#include <vector>

#include "config/ConfigIssue.h"
#include "config/NewPlayerTeachConfig.h"

namespace harbour {

// What a tutorial script asks that the game does not have: an Event or disappearEvent that nothing
// raises (the step never shows, or never ends), a face the talk box lacks, a HUD anchor past the
// finger's list. The game plays on (the step waits, or shows without its picture or finger), so
// each is a warning, named by its JSON path.
class TeachScriptCheck {
public:
    static std::vector<ConfigIssue> Check(const NewPlayerTeachConfig& script);
};

}  // namespace harbour
