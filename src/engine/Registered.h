#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Behaviour.h"

namespace harbour::engine {

// A behaviour (Base, itself a Behaviour) that keeps the active and enabled instances of T in
// one list, in creation order, so that what is looked up every frame needs no scan of the
// scene by type. T derives from Registered<T, Base>; a T that overrides OnEnable or OnDisable
// calls these first.
template <class T, class Base = Behaviour>
class Registered : public Base {
public:
    Registered() : serial_(++lastSerial_) { ++changes_; }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;
    ~Registered() override {
        Unlist();
        ++changes_;
    }

    void OnEnable() override {
        Base::OnEnable();
        self_ = static_cast<T*>(this);
        auto at =
            std::lower_bound(active_.begin(), active_.end(), serial_,
                             [](const T* listed, std::uint64_t serial) { return listed->serial_ < serial; });
        if (at != active_.end() && *at == self_) return;
        active_.insert(at, self_);
        ++changes_;
    }
    void OnDisable() override {
        Unlist();
        Base::OnDisable();
    }

    // The active and enabled instances of every scene, in the order they were created.
    static std::span<T* const> active() { return active_; }
    // Grows whenever an instance is made, listed, unlisted or destroyed.
    static std::uint64_t changes() { return changes_; }

private:
    void Unlist() {
        if (self_ != nullptr && std::erase(active_, self_) > 0) ++changes_;
    }

    std::uint64_t serial_;
    // This object as a T, known from the first OnEnable (when it is fully built) on.
    T* self_ = nullptr;
    static inline std::uint64_t lastSerial_ = 0;
    static inline std::uint64_t changes_ = 0;
    static inline std::vector<T*> active_;
};

}  // namespace harbour::engine
