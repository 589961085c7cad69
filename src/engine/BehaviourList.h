#pragma once

#include <cstddef>
#include <vector>

#include "engine/Behaviour.h"

namespace harbour::engine {

// The behaviours that take part in one per-frame call, kept in creation order. Adding and
// removing only flip flags and queue work, so they are safe while the list is being walked;
// Flush applies them between walks without allocating in the steady state.
class BehaviourList {
public:
    explicit BehaviourList(int slot) : slot_(slot) {}

    void Add(Behaviour* behaviour);
    void Remove(Behaviour* behaviour);
    // Drops removed entries and merges added ones in creation order.
    void Flush();

    template <class F>
    void ForEach(F&& call) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Behaviour* behaviour = items_[i];
            if (behaviour->slots_[slot_].live) call(behaviour);
        }
    }

    std::size_t size() const { return items_.size(); }

private:
    int slot_;
    bool dirty_ = false;
    std::vector<Behaviour*> items_;
    std::vector<Behaviour*> pending_;
};

}  // namespace harbour::engine
