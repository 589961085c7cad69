/*
 * Keeps named flags and the current animation state with its start time, from which stateTime
 * works out the elapsed time on demand.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/Time.h"

namespace harbour::engine {

namespace {

template <class Entries>
auto FindEntry(Entries& entries, std::string_view name) {
    // A linear search, which serves both the const and the mutable callers.
    return std::find_if(entries.begin(), entries.end(),
                        [name](const auto& entry) { return entry.first == name; });
}

}  // namespace

bool Animator::GetBool(std::string_view name) const {
    auto it = FindEntry(bools_, name);
    return it != bools_.end() && it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = FindEntry(bools_, name);
    if (it != bools_.end()) {
        it->second = value;
    } else {
        bools_.emplace_back(std::string(name), value);
    }
}

void Animator::Play(std::string_view state) {
    // State and start time are set before the event, so listeners that query the animator see the
    // new state.
    currentState_ = state;
    stateStart_ = Time::timeAsDouble();
    onStatePlayed.Invoke(currentState_);
}

float Animator::stateTime() const {
    // Subtracts in double and narrows afterwards, which keeps small differences exact enough late
    // in a long session.
    return static_cast<float>(Time::timeAsDouble() - stateStart_);
}

}  // namespace harbour::engine
