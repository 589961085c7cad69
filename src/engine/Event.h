#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace harbour::engine {

// Identifies one handler of an Event for Remove; 0 means none.
struct EventHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventHandle&) const = default;
};

namespace detail {
// Lets a Subscription reach its event for as long as the event lives.
struct EventLife {
    void* event;
    bool (*remove)(void* event, EventHandle handle);
};
}  // namespace detail

// One handler's place on an event, removed when the subscription is reset, reassigned or
// destroyed; an event that went first leaves nothing to remove. Move-only.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept
        : life_(std::move(other.life_)), handle_(std::exchange(other.handle_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            life_ = std::move(other.life_);
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the handler; returns whether it was still on a living event.
    bool Reset() {
        const EventHandle handle = std::exchange(handle_, {});
        const std::shared_ptr<detail::EventLife> life = life_.lock();
        life_.reset();
        return handle && life && life->remove(life->event, handle);
    }
    // Whether the handler is still on its event.
    bool active() const { return handle_ && !life_.expired(); }

private:
    template <class... Args>
    friend class Event;
    Subscription(std::weak_ptr<detail::EventLife> life, EventHandle handle)
        : life_(std::move(life)), handle_(handle) {}

    std::weak_ptr<detail::EventLife> life_;
    EventHandle handle_;
};

// A multicast callback owned by its raiser. Handlers run synchronously in the order they were
// added. The set is fixed when a raise begins: a handler removed during a raise still runs in
// that raise, one added during a raise first runs in the next. Raising without handlers does
// nothing. Raising does not allocate.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventHandle Add(Handler handler) {
        const EventHandle handle{++lastId_};
        entries_.push_back(Entry{handle.id, kNotRemoved, std::move(handler)});
        ++live_;
        return handle;
    }

    // Adds a handler that stays until the returned subscription goes.
    Subscription Subscribe(Handler handler) {
        if (!life_) {
            life_ = std::make_shared<detail::EventLife>(detail::EventLife{
                this,
                [](void* event, EventHandle handle) { return static_cast<Event*>(event)->Remove(handle); }});
        }
        return Subscription(life_, Add(std::move(handler)));
    }

    // Returns false when the handle is not (or no longer) one of this event's handlers.
    bool Remove(EventHandle handle) {
        // Ids grow in insertion order, so the entries are sorted by id.
        auto it = std::lower_bound(entries_.begin(), entries_.end(), handle.id,
                                   [](const Entry& entry, std::uint64_t id) { return entry.id < id; });
        if (it == entries_.end() || it->id != handle.id || it->removedAt != kNotRemoved) return false;
        --live_;
        if (raising_ == 0) {
            entries_.erase(it);
        } else {
            // Raises that began up to now still run it; later ones skip it.
            it->removedAt = raiseCount_;
            compactPending_ = true;
        }
        return true;
    }

    void RemoveAll() {
        if (raising_ == 0) {
            entries_.clear();
        } else {
            for (Entry& entry : entries_) {
                if (entry.removedAt == kNotRemoved) entry.removedAt = raiseCount_;
            }
            compactPending_ = true;
        }
        live_ = 0;
    }

    bool HasHandlers() const { return live_ > 0; }
    std::size_t handlerCount() const { return live_; }

    // Raises the event. An exception from a handler ends the raise and propagates.
    void Invoke(Args... args) {
        if (entries_.empty()) return;
        const std::uint64_t serial = ++raiseCount_;
        const std::size_t count = entries_.size();
        ++raising_;
        struct Guard {
            Event& event;
            ~Guard() {
                if (--event.raising_ == 0 && event.compactPending_) event.Compact();
            }
        } guard{*this};
        for (std::size_t i = 0; i < count; ++i) {
            // The deque keeps elements in place while handlers add more.
            Entry& entry = entries_[i];
            if (entry.removedAt < serial) continue;
            entry.handler(args...);
        }
    }

private:
    static constexpr std::uint64_t kNotRemoved = UINT64_MAX;
    struct Entry {
        std::uint64_t id;
        // The raise count when the handler was removed; raises numbered above it skip it.
        std::uint64_t removedAt;
        Handler handler;
    };

    void Compact() {
        compactPending_ = false;
        std::erase_if(entries_, [](const Entry& entry) { return entry.removedAt != kNotRemoved; });
    }

    std::deque<Entry> entries_;
    // Created by the first Subscribe; its end tells subscriptions that the event is gone.
    std::shared_ptr<detail::EventLife> life_;
    std::uint64_t lastId_ = 0;
    std::uint64_t raiseCount_ = 0;
    std::size_t live_ = 0;
    int raising_ = 0;
    bool compactPending_ = false;
};

}  // namespace harbour::engine
