#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BehaviourList.h"
#include "engine/GameObject.h"
#include "engine/InvokeScheduler.h"
#include "engine/RoutineScheduler.h"
#include "engine/Tweens.h"

namespace harbour::engine {

class Scene;

// An object template: a factory that builds an object (and its children) in the scene,
// under `parent` when given, and returns its root.
using ObjectTemplate = std::function<GameObject*(Scene& scene, Transform* parent)>;

// Owns the objects of one scene and runs its frames. One frame (Step), in this order:
//  1. Time advances;
//  2. inputDispatcher runs (the input was collected before Step was called);
//  3. Start of the behaviours enabled since the last frame;
//  4. Update of every active and enabled behaviour, in creation order;
//  5. delayed calls (Invoke) that are due;
//  6. routines whose wait is over;
//  7. tweens;
//  8. LateUpdate, in creation order;
//  9. objects destroyed during the frame are removed (OnDisable, OnDestroy, freed).
// The front end draws after Step returns. Objects, components and behaviours may be added,
// shown, hidden and destroyed from any callback.
class Scene {
public:
    explicit Scene(std::string name = {});
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Removes every object: OnDisable and OnDestroy of all of them, then frees them.
    ~Scene();

    const std::string& name() const { return name_; }

    // A new empty object, active, at the origin of `parent` (or of the world).
    template <class TTransform = Transform>
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr) {
        return Adopt(std::make_unique<TTransform>(), std::move(name), parent);
    }
    // Builds an object from a template; its behaviours get Awake and OnEnable once the whole
    // template is built.
    GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
    GameObject* Instantiate(const ObjectTemplate& objectTemplate, const Vector3& position,
                            const Quaternion& rotation, Transform* parent = nullptr);
    // Runs `builder`, holding back Awake and OnEnable of the behaviours it adds until it
    // returns (in the order they were added), so that it can wire fields first.
    void Build(const std::function<void(Scene&)>& builder);
    // Marks the object and its children destroyed; they are removed at the end of the frame.
    void Destroy(GameObject* object);

    // Lookups among active objects, in creation order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    // Calls `call(T&)` for each component of type T on an active object. The set is fixed
    // when the walk begins; objects created meanwhile are not visited.
    template <class T, class F>
    void ForEach(F&& call) const;
    // Every object of the scene, in creation order, including inactive and destroyed ones.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Frame step 2: the input layer plugs its tap dispatch in here (interface first, then
    // world colliders). Empty in scenes without input.
    std::function<void(Scene&)> inputDispatcher;
    // Set by the frame driver that can switch scenes; LoadScene forwards to it.
    std::function<void(const std::string& sceneName)> sceneLoader;

    // Runs one frame that lasted `unscaledDeltaTime` seconds.
    void Step(float unscaledDeltaTime);
    // OnApplicationPause(paused) to every behaviour whose Awake has run.
    void SendApplicationPause(bool paused);
    // Asks the frame driver to replace this scene by the named one at the end of the frame.
    // Throws std::logic_error when no driver is attached.
    void LoadScene(const std::string& sceneName);

    Tweens& tweens() { return tweens_; }

    // Calls one hook of a behaviour; an exception is logged with the object's name.
    template <class F>
    static void Guarded(Behaviour& behaviour, const char* hook, F&& call) noexcept;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    GameObject* Adopt(std::unique_ptr<Transform> transform, std::string name, Transform* parent);
    void RegisterBehaviour(Behaviour* behaviour, std::uint8_t hooks);
    // Runs Awake and OnEnable as far as the behaviour's state allows.
    void EnableBehaviour(Behaviour& behaviour);
    void DisableBehaviour(Behaviour& behaviour);
    void AddToLists(Behaviour& behaviour);
    // The subtree of `root` has just become active or inactive in the hierarchy.
    void HierarchyActivated(GameObject& root);
    void HierarchyDeactivated(GameObject& root);
    void EndBuild();
    void RunStarts();
    void RemoveDestroyed();
    // An object has just been given its first tag: lists the tagged objects again.
    void ListTagged();
    void Teardown(GameObject& object);
    static void ReportException(Behaviour& behaviour, const char* hook, std::exception_ptr error) noexcept;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // The objects with a tag, in creation order: the tag lookups, asked every frame (the main
    // camera), walk these few rather than every object.
    std::vector<GameObject*> tagged_;
    std::uint64_t nextOrder_ = 1;
    int buildDepth_ = 0;
    std::vector<Behaviour*> awakePending_;
    std::vector<Behaviour*> startQueue_;
    bool destroyPending_ = false;
    BehaviourList updates_{0};
    BehaviourList lateUpdates_{1};
    InvokeScheduler invokes_;
    RoutineScheduler routines_;
    Tweens tweens_;
};

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
        if (object->destroyed_ || (!includeInactive && !object->activeInHierarchy_)) continue;
        object->template VisitComponents<T>([&found](T& match) {
            found.push_back(&match);
            return false;
        });
    }
    return found;
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& object : objects_) {
        if (object->destroyed_ || (!includeInactive && !object->activeInHierarchy_)) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T, class F>
void Scene::ForEach(F&& call) const {
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& object = *objects_[i];
        if (object.destroyed_ || !object.activeInHierarchy_) continue;
        object.template VisitComponents<T>([&call](T& match) {
            call(match);
            return false;
        });
    }
}

template <class F>
void Scene::Guarded(Behaviour& behaviour, const char* hook, F&& call) noexcept {
    try {
        call();
    } catch (...) {
        ReportException(behaviour, hook, std::current_exception());
    }
}

}  // namespace harbour::engine
