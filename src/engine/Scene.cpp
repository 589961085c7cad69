/*
 * Owns the objects of one scene and runs their behaviours' callbacks, from building through each
 * frame to removal. Behaviours registered during a build wait until the outermost build ends;
 * EnableBehaviour then runs Awake and OnEnable, and RunStarts later runs Start and puts them on
 * the update lists. Step fixes the order of a frame: input, starts, updates, invokes, routines,
 * tweens, late updates, removal. Destroy only marks a subtree, and RemoveDestroyed tears it down
 * and frees it at the end of the frame, so objects outlive the callbacks that destroy them.
 */
#include "engine/Scene.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/Time.h"

namespace harbour::engine {
namespace {

// The objects of the subtree of `root` for which `include` holds, parents before children;
// a child is visited only when its parent was included.
template <class F>
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out, F&& include) {
    if (!include(root)) return;
    out.push_back(&root);
    for (std::size_t i = 0; i < root.transform()->childCount(); ++i) {
        CollectSubtree(*root.transform()->GetChild(i)->gameObject(), out, include);
    }
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Every object is torn down before any is freed, so OnDisable and OnDestroy may still
    // reach other objects of the scene; none of them wakes up again meanwhile.
    for (const auto& object : objects_) object->destroyed_ = true;
    // The size is read on each turn, as a callback may create objects here; those are torn down as
    // well.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        // Matters for objects created by a callback in this loop, which the marking pass above did
        // not see.
        object.destroyed_ = true;
        if (!object.tornDown_) Teardown(object);
    }
    tweens_.KillAll();
    // Holds plain pointers to the objects, so it is emptied before they are freed.
    tagged_.clear();
    objects_.clear();
}

GameObject* Scene::Adopt(std::unique_ptr<Transform> transform, std::string name, Transform* parent) {
    // Each object is held by pointer, so the address handed out stays the same when the vector
    // grows.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), std::move(transform)));
    GameObject* object = objects_.back().get();
    if (parent != nullptr) {
        object->transform_->parent_ = parent;
        parent->children_.push_back(object->transform_);
        // Under an inactive parent the new object is inactive too, and its behaviours get no Awake
        // until HierarchyActivated reaches them.
        object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    }
    return object;
}

GameObject* Scene::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    if (!objectTemplate) throw std::invalid_argument("Instantiate: the object template is empty");
    GameObject* object = nullptr;
    // Running the template as a build holds back each Awake until the template has returned, or
    // until the outermost build ends if this one is nested.
    Build([&](Scene& scene) { object = objectTemplate(scene, parent); });
    return object;
}

GameObject* Scene::Instantiate(const ObjectTemplate& objectTemplate, const Vector3& position,
                               const Quaternion& rotation, Transform* parent) {
    if (!objectTemplate) throw std::invalid_argument("Instantiate: the object template is empty");
    GameObject* object = nullptr;
    Build([&](Scene& scene) {
        object = objectTemplate(scene, parent);
        // Placed inside the build, so Awake and OnEnable already find the object at its final
        // position and rotation. A template may return null, which is passed on to the caller.
        if (object != nullptr) {
            object->transform()->SetPosition(position);
            object->transform()->SetRotation(rotation);
        }
    });
    return object;
}

void Scene::Build(const std::function<void(Scene&)>& builder) {
    ++buildDepth_;
    // The destructor ends the build even when `builder` throws. Otherwise buildDepth_ would stay
    // above zero and no behaviour registered later would wake.
    struct Ending {
        Scene& scene;
        ~Ending() { scene.EndBuild(); }
    } ending{*this};
    builder(*this);
}

void Scene::EndBuild() {
    // An Instantiate inside a builder raises the depth to 2; its end lowers it to 1 and returns
    // here. Only the fall to 0 wakes the waiting behaviours.
    if (--buildDepth_ > 0) return;
    std::vector<Behaviour*> pending;
    // Swapped out because an Awake may run a build of its own, which fills awakePending_ and
    // empties it again while this loop is going.
    pending.swap(awakePending_);
    for (Behaviour* behaviour : pending) {
        // Cleared one at a time to keep the order: if an earlier Awake activates the object of a
        // later behaviour, EnableBehaviour turns that one away until its turn comes.
        behaviour->awakeDeferred_ = false;
        EnableBehaviour(*behaviour);
    }
}

void Scene::Destroy(GameObject* object) {
    if (object == nullptr || object->destroyed_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(*object, subtree, [](GameObject&) { return true; });
    // From here on the Find methods skip these objects and EnableBehaviour refuses them. OnDisable
    // and OnDestroy follow in RemoveDestroyed.
    for (GameObject* each : subtree) each->destroyed_ = true;
    destroyPending_ = true;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (!object->destroyed_ && object->activeInHierarchy_ && object->name_ == name) return object.get();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    const auto matches = [tag](const GameObject& object) {
        return !object.destroyed_ && object.activeInHierarchy_ && object.tag_ == tag;
    };
    // Untagged objects are not listed in tagged_, so an empty tag has to search all objects.
    if (tag.empty()) {
        for (const auto& object : objects_) {
            if (matches(*object)) return object.get();
        }
        return nullptr;
    }
    for (GameObject* object : tagged_) {
        if (matches(*object)) return object;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    const auto collect = [&found, tag](GameObject* object) {
        if (!object->destroyed_ && object->activeInHierarchy_ && object->tag_ == tag) found.push_back(object);
    };
    if (tag.empty()) {
        for (const auto& object : objects_) collect(object.get());
    } else {
        for (GameObject* object : tagged_) collect(object);
    }
    return found;
}

// Builds the list anew instead of appending: when the first object gets its tag after the second,
// it must still be listed before it.
void Scene::ListTagged() {
    // In creation order, as the objects are: the first match stays the first created.
    tagged_.clear();
    for (const auto& object : objects_) {
        if (!object->tag_.empty()) tagged_.push_back(object.get());
    }
}

void Scene::RegisterBehaviour(Behaviour* behaviour, std::uint8_t hooks) {
    behaviour->order_ = nextOrder_++;
    behaviour->hooks_ = hooks;
    if (buildDepth_ > 0) {
        behaviour->awakeDeferred_ = true;
        awakePending_.push_back(behaviour);
        return;
    }
    EnableBehaviour(*behaviour);
}

// Takes a behaviour as far as its present state allows and can be called repeatedly. awoken_
// limits Awake to one call in its life, and enableNotified_ limits OnEnable to one call until the
// next DisableBehaviour.
void Scene::EnableBehaviour(Behaviour& behaviour) {
    GameObject& object = *behaviour.gameObject();
    if (behaviour.awakeDeferred_ || object.destroyed_ || !object.activeInHierarchy_) return;
    if (!behaviour.awoken_) {
        // Set before the call, so an Awake that switches its own object off and on does not run a
        // second time.
        behaviour.awoken_ = true;
        Guarded(behaviour, "Awake", [&] { behaviour.Awake(); });
        if (object.destroyed_ || !object.activeInHierarchy_) return;
    }
    // Read after Awake, which may have disabled the behaviour, or may have toggled the object and
    // so brought OnEnable about through an inner call.
    if (!behaviour.enabled_ || behaviour.enableNotified_) return;
    behaviour.enableNotified_ = true;
    // Start has to come before the first Update, so a behaviour not yet started goes through the
    // queue. One disabled and enabled again before its Start keeps its single place there.
    if (behaviour.started_) {
        AddToLists(behaviour);
    } else if (!behaviour.startQueued_) {
        behaviour.startQueued_ = true;
        startQueue_.push_back(&behaviour);
    }
    Guarded(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
}

// Sends OnDisable only to answer an earlier OnEnable. The flag is cleared before the callback, so
// disabling again from within it returns at once. An entry in startQueue_ stays, and RunStarts
// passes over it.
void Scene::DisableBehaviour(Behaviour& behaviour) {
    if (!behaviour.enableNotified_) return;
    behaviour.enableNotified_ = false;
    updates_.Remove(&behaviour);
    lateUpdates_.Remove(&behaviour);
    Guarded(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
}

void Scene::AddToLists(Behaviour& behaviour) {
    if (behaviour.hooks_ & Behaviour::kUpdate) updates_.Add(&behaviour);
    if (behaviour.hooks_ & Behaviour::kLateUpdate) lateUpdates_.Add(&behaviour);
}

void Scene::HierarchyActivated(GameObject& root) {
    std::vector<GameObject*> subtree;
    // A child that is switched off itself stays inactive, along with everything below it.
    CollectSubtree(root, subtree, [](GameObject& object) { return object.activeSelf_; });
    // The whole subtree is marked before the first callback, so an Awake already sees the other
    // objects as active.
    for (GameObject* object : subtree) object->activeInHierarchy_ = true;
    for (GameObject* object : subtree) {
        // Index loops: callbacks may add behaviours, which then enable themselves.
        for (std::size_t i = 0; i < object->behaviours_.size() && object->activeInHierarchy_; ++i) {
            EnableBehaviour(*object->behaviours_[i]);
        }
    }
}

void Scene::HierarchyDeactivated(GameObject& root) {
    std::vector<GameObject*> subtree;
    // The root is taken whatever its own flags say. Below it, objects that are already inactive
    // are left out.
    CollectSubtree(root, subtree, [&root](GameObject& object) {
        return &object == &root || (object.activeSelf_ && object.activeInHierarchy_);
    });
    for (GameObject* object : subtree) object->activeInHierarchy_ = false;
    for (GameObject* object : subtree) {
        for (std::size_t i = 0; i < object->behaviours_.size(); ++i) {
            Behaviour& behaviour = *object->behaviours_[i];
            DisableBehaviour(behaviour);
            // DisableBehaviour leaves routines alone, so they are stopped here, also for a
            // behaviour that was already disabled.
            routines_.StopAll(&behaviour);
        }
    }
}

void Scene::Step(float unscaledDeltaTime) {
    Time::Advance(unscaledDeltaTime);
    if (inputDispatcher) {
        // The dispatcher belongs to no behaviour and is not run through Guarded, so its exceptions
        // are caught here and the frame goes on.
        try {
            inputDispatcher(*this);
        } catch (...) {
            Log::Exception(name_, "input dispatch", std::current_exception());
        }
    }
    RunStarts();
    // Comes after RunStarts, so a behaviour started in this frame also gets its first Update in
    // it.
    updates_.Flush();
    updates_.ForEach(
        [](Behaviour* behaviour) { Guarded(*behaviour, "Update", [behaviour] { behaviour->Update(); }); });
    invokes_.RunDue(Time::timeAsDouble());
    routines_.ResumeDue(Time::frameCount(), Time::timeAsDouble(), Time::realtimeAsDouble());
    tweens_.Advance(Time::deltaTime(), Time::unscaledDeltaTime());
    lateUpdates_.Flush();
    lateUpdates_.ForEach([](Behaviour* behaviour) {
        Guarded(*behaviour, "LateUpdate", [behaviour] { behaviour->LateUpdate(); });
    });
    RemoveDestroyed();
}

void Scene::RunStarts() {
    // Behaviours queued by a Start wait for the next frame. With three queued and a fourth added
    // meanwhile, entries 0 to 2 are handled and erased, and the fourth moves to the front.
    const std::size_t count = startQueue_.size();
    if (count == 0) return;
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour& behaviour = *startQueue_[i];
        behaviour.startQueued_ = false;
        // One disabled before its Start is queued again when it is next enabled.
        if (!behaviour.enableNotified_ || behaviour.started_ || behaviour.gameObject()->destroyed_) continue;
        behaviour.started_ = true;
        Guarded(behaviour, "Start", [&] { behaviour.Start(); });
        // When Start has disabled the behaviour, EnableBehaviour adds it to the lists the next
        // time it is enabled, as started_ is now set.
        if (behaviour.enableNotified_) AddToLists(behaviour);
    }
    startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(count));
}

void Scene::Teardown(GameObject& object) {
    object.tornDown_ = true;
    for (std::size_t i = 0; i < object.behaviours_.size(); ++i) {
        Behaviour& behaviour = *object.behaviours_[i];
        DisableBehaviour(behaviour);
        // A behaviour whose Awake never ran, for instance because its object was never active,
        // gets no OnDestroy either.
        if (behaviour.awoken_) Guarded(behaviour, "OnDestroy", [&] { behaviour.OnDestroy(); });
        // Cleaned up after OnDestroy, so that nothing subscribed, started or scheduled in that
        // last callback remains.
        behaviour.subscriptions_.clear();
        routines_.StopAll(&behaviour);
        invokes_.CancelAll(&behaviour);
    }
}

void Scene::RemoveDestroyed() {
    if (!destroyPending_) return;
    // Cleared before the sweep. A Destroy made by a callback sets it again; the sweep still
    // handles that object, and the next frame merely makes an empty pass.
    destroyPending_ = false;
    // OnDestroy may destroy more objects or parent live ones under dying ones: sweep until
    // nothing changes, so no live object is left pointing at a freed one.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            GameObject& object = *objects_[i];
            if (object.tornDown_) continue;
            const Transform* parent = object.transform_->parent();
            // A live object under a torn-down parent goes with it. With the child at index 1 and
            // the parent at index 4, the first sweep tears down the parent and the second the
            // child.
            if (object.destroyed_ || (parent != nullptr && parent->gameObject()->tornDown_)) {
                object.destroyed_ = true;
                Teardown(object);
                changed = true;
            }
        }
    }
    // From here to the end, whatever still refers to torn-down objects lets go of them before
    // objects_ frees them.
    tweens_.DropDestroyedTargets();
    updates_.Flush();
    lateUpdates_.Flush();
    std::erase_if(startQueue_, [](Behaviour* behaviour) {
        if (!behaviour->gameObject()->tornDown_) return false;
        behaviour->startQueued_ = false;
        return true;
    });
    // Only the top of a dying subtree is detached, so its live parent keeps no pointer to a freed
    // child. Further down, parent and child are freed together.
    for (const auto& object : objects_) {
        const Transform* parent = object->transform_->parent();
        if (object->tornDown_ && parent != nullptr && !parent->gameObject()->tornDown_)
            object->transform_->Detach();
    }
    std::erase_if(tagged_, [](const GameObject* object) { return object->tornDown_; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& object) { return object->tornDown_; });
}

void Scene::SendApplicationPause(bool paused) {
    // Index loops again, as a callback may add objects or behaviours and so move the vectors'
    // storage.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        if (object.tornDown_) continue;
        for (std::size_t b = 0; b < object.behaviours_.size(); ++b) {
            Behaviour& behaviour = *object.behaviours_[b];
            if (behaviour.awoken_) {
                Guarded(behaviour, "OnApplicationPause", [&] { behaviour.OnApplicationPause(paused); });
            }
        }
    }
}

void Scene::LoadScene(const std::string& sceneName) {
    if (!sceneLoader) {
        throw std::logic_error("cannot load scene \"" + sceneName + "\": scene \"" + name_ +
                               "\" is not run by a frame driver that switches scenes");
    }
    sceneLoader(sceneName);
}

void Scene::ReportException(Behaviour& behaviour, const char* hook, std::exception_ptr error) noexcept {
    Log::Exception(behaviour.gameObject()->name(), hook, error);
}

}  // namespace harbour::engine
