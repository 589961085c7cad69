/*
 * Links a behaviour to its scene, which holds the timed calls and routines. Each is registered
 * under this behaviour's pointer, so cancelling and querying concern its own entries.
 */
#include "engine/Behaviour.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace harbour::engine {

Scene& Behaviour::scene() const {
    return gameObject()->scene();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
    // Setting the same value again must not notify the scene a second time.
    if (value == enabled_) return;
    // Changed before the scene is told, so isActiveAndEnabled gives the new answer during the
    // notification.
    enabled_ = value;
    if (value) {
        scene().EnableBehaviour(*this);
    } else {
        scene().DisableBehaviour(*this);
    }
}

// Calls scheduled on an object already destroyed would be cancelled at its removal anyway.
void Behaviour::Invoke(std::string name, float delay, std::function<void()> call) {
    if (gameObject()->destroyed()) return;
    scene().invokes_.Add(this, std::move(name), Time::timeAsDouble() + delay, -1, std::move(call));
}

void Behaviour::InvokeRepeating(std::string name, float delay, float repeatRate, std::function<void()> call) {
    if (gameObject()->destroyed()) return;
    // Invoke passes a negative interval for a single call, so a rate of -2 is raised to 0 to keep
    // the call repeating.
    scene().invokes_.Add(this, std::move(name), Time::timeAsDouble() + delay, repeatRate > 0 ? repeatRate : 0,
                         std::move(call));
}

void Behaviour::CancelInvoke(std::string_view name) {
    scene().invokes_.Cancel(this, name);
}
void Behaviour::CancelInvoke() {
    scene().invokes_.CancelAll(this);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return scene().invokes_.IsPending(this, name);
}
bool Behaviour::IsInvoking() const {
    return scene().invokes_.IsPending(this);
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    // Looks at the object and not at the enabled flag, so a disabled behaviour on an active object
    // can start routines.
    if (!gameObject()->activeInHierarchy() || gameObject()->destroyed()) {
        Log::Error("routine not started: object \"{}\" is inactive", gameObject()->name());
        return 0;
    }
    return scene().routines_.Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) {
    scene().routines_.Stop(this, id);
}
void Behaviour::StopAllCoroutines() {
    scene().routines_.StopAll(this);
}

}  // namespace harbour::engine
