#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace harbour::engine {

class Scene;

// A component with game logic. The scene calls its hooks:
// - Awake once, when its object is first active in the hierarchy (for objects built by a
//   scene builder or a template: after the whole build, so wired fields are in place);
// - OnEnable / OnDisable each time it starts or stops being active and enabled (its object
//   or a parent shown or hidden, SetEnabled, destruction);
// - Start once, in the frame after it was first enabled, before its first Update;
// - Update and LateUpdate every frame while active and enabled, in creation order;
// - OnDestroy when its object is removed at the end of the frame (only if Awake ran);
// - OnPointerClick when the player taps its object's collider;
// - OnApplicationPause(paused) when the app is paused or resumed.
// An exception thrown from a hook is logged with the object's name and swallowed.
// Override hooks as public members: AddComponent checks at compile time which ones a class
// overrides, and those it does not override cost nothing per frame.
class Behaviour : public Component {
public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPointerClick() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    Scene& scene() const;

    // Calls `call` after `delay` seconds of scaled time, under `name`. Runs whether or not the
    // behaviour is enabled; cancelled when its object is destroyed.
    void Invoke(std::string name, float delay, std::function<void()> call);
    // Same, then again every `repeatRate` seconds until cancelled.
    void InvokeRepeating(std::string name, float delay, float repeatRate, std::function<void()> call);
    // Cancels every pending call under `name`, or every pending call of this behaviour.
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Runs the routine up to its first wait and resumes it in later frames. Refused (with a
    // log line, returning 0) while the object is inactive. Hiding or destroying the object
    // stops its routines; disabling the behaviour does not.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Adds `handler` to `event` until this behaviour is destroyed (right after its OnDestroy),
    // or until the event goes, whichever comes first.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler&& handler) {
        subscriptions_.push_back(event.Subscribe(std::forward<Handler>(handler)));
    }

private:
    friend class Scene;
    friend class BehaviourList;
    friend class GameObject;

    enum Hook : std::uint8_t { kUpdate = 1, kLateUpdate = 2 };
    // Membership of one per-frame list: `live` says whether the behaviour takes part,
    // `present` whether the list's storage holds it.
    struct ListSlot {
        bool live = false;
        bool present = false;
    };

    std::uint64_t order_ = 0;
    std::uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool awakeDeferred_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableNotified_ = false;
    ListSlot slots_[2];
    std::vector<Subscription> subscriptions_;
};

}  // namespace harbour::engine
