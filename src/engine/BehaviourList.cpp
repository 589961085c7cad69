/*
 * Keeps the behaviours that take part in one per-frame hook sorted by creation order. Add and
 * Remove just mark the slot and queue newcomers; Flush applies the changes to items_ in one go, so
 * a change made during a pass does not shift the list.
 */
#include "engine/BehaviourList.h"

#include <algorithm>

namespace harbour::engine {

void BehaviourList::Add(Behaviour* behaviour) {
    auto& slot = behaviour->slots_[slot_];
    if (slot.live) return;
    slot.live = true;
    // A behaviour removed and added again before a flush is still stored, so reviving its live
    // flag is enough.
    if (!slot.present) {
        pending_.push_back(behaviour);
        dirty_ = true;
    }
}

void BehaviourList::Remove(Behaviour* behaviour) {
    auto& slot = behaviour->slots_[slot_];
    if (!slot.live) return;
    slot.live = false;
    dirty_ = true;
}

void BehaviourList::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    const int slot = slot_;
    std::erase_if(items_, [slot](Behaviour* behaviour) {
        auto& s = behaviour->slots_[slot];
        if (s.live) return false;
        s.present = false;
        return true;
    });
    // Pending entries may repeat, or have been removed again before this flush.
    const std::size_t kept = items_.size();
    for (Behaviour* behaviour : pending_) {
        auto& s = behaviour->slots_[slot];
        if (s.live && !s.present) {
            s.present = true;
            items_.push_back(behaviour);
        }
    }
    pending_.clear();
    if (items_.size() == kept) return;
    auto byOrder = [](const Behaviour* a, const Behaviour* b) { return a->order_ < b->order_; };
    // Sorts just the newcomers and merges them in: 1, 4, 7 with 5, 2 added becomes 1, 2, 4, 5, 7.
    std::sort(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end(), byOrder);
    std::inplace_merge(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end(),
                       byOrder);
}

}  // namespace harbour::engine
