#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/PointerDispatcher.h"
#include "engine/Scene.h"

namespace harbour::engine {

// Drives the frames of one scene at a time and switches scenes by name. The headless front
// end and tests step it with a fixed delta time; the window front end passes each frame's
// real duration. Constructing a Runner starts engine time afresh.
class Runner {
public:
    // Fills a new scene with its objects.
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Runner(float fixedDeltaTime = 1.0f / 60.0f);
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;
    ~Runner();

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;

    // Replaces the current scene by the named one: at once between frames, at the end of the
    // frame when called from a callback. The old scene's objects get OnDisable and OnDestroy
    // before the new one is built. Throws std::invalid_argument for an unknown name.
    void LoadScene(const std::string& name);

    // One frame of the fixed delta time, or of `deltaTime` seconds.
    void Step();
    void Step(float deltaTime);
    // Frames of the fixed delta time until `seconds` of unscaled time have passed.
    void RunFor(float seconds);

    // Delivers OnApplicationPause(paused) to every behaviour of the current scene.
    void Pause(bool paused);

    // The current scene; nullptr before the first load.
    Scene* scene() const { return scene_.get(); }
    float fixedDeltaTime() const { return fixedDeltaTime_; }

    // Given to every scene this runner builds (Scene::inputDispatcher): taps on widgets and colliders.
    std::function<void(Scene&)> inputDispatcher = &PointerDispatcher::Dispatch;

private:
    void Replace(const std::string& name);
    // Runs `work` (which calls into the scene), then any scene load it asked for.
    void RunThenLoad(const std::function<void()>& work);

    float fixedDeltaTime_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pending_;
    bool busy_ = false;
};

}  // namespace harbour::engine
