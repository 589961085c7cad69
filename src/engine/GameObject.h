#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Transform.h"

namespace harbour::engine {

class Scene;

// A named thing in a scene: a Transform plus components. The scene creates and owns it
// (Scene::CreateGameObject, Scene::Instantiate) and removes it at the end of the frame in
// which Scene::Destroy was called; until then destroyed() is true.
class GameObject {
public:
    GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return *scene_; }
    Transform* transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Showing runs Awake (first time) and OnEnable of the behaviours of this object and of
    // every child that becomes active; hiding runs OnDisable and stops their routines.
    void SetActive(bool value);

    bool destroyed() const { return destroyed_; }

    // Creates a component of type T (constructed from args) on this object.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // The first component of type T (or derived from T), or nullptr.
    template <class T>
    T* GetComponent() const;
    // The first component of type T on this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component, Behaviour* behaviour, std::uint8_t hooks);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    // Calls `visit(T&)` for each component of type T in the order they were added (those added
    // meanwhile too) until it returns true, and says whether it did. A behaviour type is looked
    // for among the behaviours alone: the lookups run every frame over many objects.
    template <class T, class F>
    bool VisitComponents(F&& visit) const;

    Scene* scene_;
    std::string name_;
    std::string tag_;
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Behaviour*> behaviours_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    // OnDisable and OnDestroy have run; the object is freed at the end of the removal step.
    bool tornDown_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* component = owned.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        // A hook that T inherits unchanged has Behaviour's member type; such behaviours stay
        // off the per-frame lists.
        std::uint8_t hooks = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>)
            hooks |= Behaviour::kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
            hooks |= Behaviour::kLateUpdate;
        Attach(std::move(owned), component, hooks);
    } else {
        Attach(std::move(owned), nullptr, 0);
    }
    return component;
}

template <class T, class F>
bool GameObject::VisitComponents(F&& visit) const {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            if (auto* match = dynamic_cast<T*>(behaviours_[i]); match != nullptr && visit(*match))
                return true;
        }
    } else {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (auto* match = dynamic_cast<T*>(components_[i].get()); match != nullptr && visit(*match))
                return true;
        }
    }
    return false;
}

template <class T>
T* GameObject::GetComponent() const {
    T* found = nullptr;
    VisitComponents<T>([&found](T& match) {
        found = &match;
        return true;
    });
    return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (VisitComponents<T>([&out, firstOnly](T& match) {
            out.push_back(&match);
            return firstOnly;
        }))
        return;
    for (Transform* child : transform_->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* at = transform_; at != nullptr; at = at->parent()) {
        if (T* found = at->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace harbour::engine
