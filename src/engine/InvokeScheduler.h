#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace harbour::engine {

class Behaviour;

// Delayed calls of behaviours, keyed by owner and name, on scaled time.
class InvokeScheduler {
public:
    void Add(Behaviour* owner, std::string name, double due, double interval, std::function<void()> call);
    void Cancel(const Behaviour* owner, std::string_view name);
    void CancelAll(const Behaviour* owner);
    bool IsPending(const Behaviour* owner, std::string_view name) const;
    bool IsPending(const Behaviour* owner) const;

    // Runs every call due at `now`, earliest first (ties in scheduling order). Calls scheduled
    // while running wait for a later frame. A call that throws is logged with
    // its owner's object name.
    void RunDue(double now);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Behaviour* owner;
        std::string name;
        double due;
        double interval;  // < 0: once
        std::uint64_t sequence;
        std::function<void()> call;
        bool cancelled = false;
    };
    void Compact();

    std::vector<Entry> entries_;
    std::vector<std::size_t> due_;
    std::uint64_t nextSequence_ = 0;
    int running_ = 0;
    bool dirty_ = false;
};

}  // namespace harbour::engine
