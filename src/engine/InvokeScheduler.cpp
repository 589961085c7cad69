/*
 * Keeps delayed and repeating calls of behaviours and runs those that are due. Cancelling only
 * marks an entry; Compact erases the marked ones once no run is in progress. RunDue first collects
 * the due indices, so a call added by a running call waits for the next RunDue.
 */
#include "engine/InvokeScheduler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace harbour::engine {
namespace {

// Float frame times summed in double land a hair off exact multiples; treat those as due.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

// A negative interval means the call runs once.
void InvokeScheduler::Add(Behaviour* owner, std::string name, double due, double interval,
                          std::function<void()> call) {
    entries_.push_back(Entry{owner, std::move(name), due, interval, nextSequence_++, std::move(call)});
}

void InvokeScheduler::Cancel(const Behaviour* owner, std::string_view name) {
    for (Entry& entry : entries_) {
        if (entry.owner == owner && !entry.cancelled && entry.name == name) {
            entry.cancelled = true;
            dirty_ = true;
        }
    }
    // Erasing during a run would shift the entries that the indices in due_ refer to.
    if (running_ == 0) Compact();
}

void InvokeScheduler::CancelAll(const Behaviour* owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == owner && !entry.cancelled) {
            entry.cancelled = true;
            dirty_ = true;
        }
    }
    if (running_ == 0) Compact();
}

bool InvokeScheduler::IsPending(const Behaviour* owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.owner == owner && !entry.cancelled && entry.name == name;
    });
}

bool InvokeScheduler::IsPending(const Behaviour* owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.owner == owner && !entry.cancelled; });
}

void InvokeScheduler::RunDue(double now) {
    due_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        // A destroyed object's calls wait only for its removal at the end of the frame.
        if (!entry.cancelled && entry.due <= now + kTimeTolerance &&
            !entry.owner->gameObject()->destroyed()) {
            due_.push_back(i);
        }
    }
    if (due_.empty()) return;
    // Earliest due time first; equal times run in the order they were added.
    std::sort(due_.begin(), due_.end(), [this](std::size_t a, std::size_t b) {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        return x.due != y.due ? x.due < y.due : x.sequence < y.sequence;
    });
    ++running_;
    for (std::size_t index : due_) {
        // Entries are only appended while running, so the index stays valid; the reference
        // does not survive the call.
        if (entries_[index].cancelled) continue;
        // Held in a local so that the function stays in place while it runs, even if it appends
        // entries.
        std::function<void()> call = std::move(entries_[index].call);
        Behaviour* owner = entries_[index].owner;
        if (entries_[index].interval < 0) {
            // Marked before the call, so IsPending no longer counts this entry while it runs.
            entries_[index].cancelled = true;
            dirty_ = true;
        } else {
            // Counts from the due time, not from now, so lateness does not add up: due 1.0 with
            // interval 0.5, run at 1.1, is next due at 1.5. An entry runs at most once per RunDue,
            // however late it is.
            entries_[index].due += entries_[index].interval;
        }
        try {
            call();
        } catch (...) {
            // One failing call does not stop the others, and a repeating one stays scheduled. The
            // entry's name is still there because erasing waits for the end of the run.
            Log::Exception(owner->gameObject()->name(), "delayed call \"" + entries_[index].name + "\"",
                           std::current_exception());
        }
        // A repeating call gets its function back unless it was cancelled while running.
        if (!entries_[index].cancelled) entries_[index].call = std::move(call);
    }
    --running_;
    Compact();
}

void InvokeScheduler::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
}

}  // namespace harbour::engine
