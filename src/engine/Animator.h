#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace harbour::engine {

// A model's animation state for the front end to draw: named bool parameters ("IsMoving")
// and the state played last, with the scaled time since it began. A scene that animates a
// state itself (a growing model, say) listens to onStatePlayed.
class Animator : public Component {
public:
    // Raised by Play with the state's name.
    Event<const std::string&> onStatePlayed;

    // False for a parameter never set.
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);

    // Starts `state` from its beginning, even when it is the current one.
    void Play(std::string_view state);
    const std::string& currentState() const { return currentState_; }
    float stateTime() const;

private:
    std::vector<std::pair<std::string, bool>> bools_;
    std::string currentState_;
    double stateStart_ = 0.0;
};

}  // namespace harbour::engine
