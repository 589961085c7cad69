/*
 * Steps the current scene and puts scene changes off until no callback is running. Stepping,
 * pausing and direct loading all go through RunThenLoad, which marks the runner busy, does the
 * work and then serves the recorded request. Replace destroys the old scene before creating the
 * next.
 */
#include "engine/Runner.h"

#include <cmath>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Time.h"

namespace harbour::engine {

Runner::Runner(float fixedDeltaTime) : fixedDeltaTime_(fixedDeltaTime) {
    // The negated comparison refuses NaN as well as zero and negative values.
    if (!(fixedDeltaTime > 0) || std::isinf(fixedDeltaTime)) {
        throw std::invalid_argument("the runner's frame time must be a positive number of seconds");
    }
    Time::Reset();
}

Runner::~Runner() = default;

void Runner::RegisterScene(std::string name, SceneBuilder builder) {
    builders_.insert_or_assign(std::move(name), std::move(builder));
}

bool Runner::HasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

void Runner::LoadScene(const std::string& name) {
    if (!HasScene(name)) throw std::invalid_argument("unknown scene \"" + name + "\"");
    if (busy_) {
        // A later request in the same frame overwrites an earlier one, so the last wins.
        pending_ = name;
    } else {
        // Building also runs as busy work, so a LoadScene call from the builder is recorded
        // instead of destroying the scene being built.
        RunThenLoad([this, &name] { Replace(name); });
    }
}

void Runner::Replace(const std::string& name) {
    scene_.reset();
    scene_ = std::make_unique<Scene>(name);
    scene_->inputDispatcher = inputDispatcher;
    scene_->sceneLoader = [this](const std::string& next) { LoadScene(next); };
    // The name was checked in LoadScene and builders are not removed, so the lookup succeeds.
    const SceneBuilder& builder = builders_.find(name)->second;
    try {
        scene_->Build(builder);
    } catch (...) {
        // The player stays in what was built; the log says why the rest is missing.
        Log::Exception(name, "scene build", std::current_exception());
    }
}

void Runner::Step() {
    Step(fixedDeltaTime_);
}

void Runner::Step(float deltaTime) {
    RunThenLoad([this, deltaTime] {
        if (scene_) {
            scene_->Step(deltaTime);
        } else {
            // Time moves on without a scene too, which lets RunFor come to an end.
            Time::Advance(deltaTime);
        }
    });
}

void Runner::RunFor(float seconds) {
    const double end = Time::realtimeAsDouble() + seconds;
    while (Time::realtimeAsDouble() + 1e-6 < end) Step();
}

void Runner::Pause(bool paused) {
    RunThenLoad([this, paused] {
        if (scene_) scene_->SendApplicationPause(paused);
    });
}

void Runner::RunThenLoad(const std::function<void()>& work) {
    // While the scene's callbacks run, LoadScene only records the request.
    busy_ = true;
    // Clears the flag on an exception as well; otherwise later loads would only be recorded.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{busy_};
    work();
    // A builder that asks for another scene is served right after it.
    while (pending_) {
        const std::string next = std::move(*pending_);
        // Emptied before Replace, so that a request made during the build is not lost.
        pending_.reset();
        Replace(next);
    }
}

}  // namespace harbour::engine
