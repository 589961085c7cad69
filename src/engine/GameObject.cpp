/*
 * Keeps an object's tag, active flag and components, and tells the scene of changes it must act
 * on. The transform becomes the first component at construction; Attach adds later ones and
 * registers behaviours.
 */
#include "engine/GameObject.h"

#include "engine/Scene.h"

namespace harbour::engine {

GameObject::GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform)
    : scene_(&scene), name_(std::move(name)), transform_(transform.get()) {
    transform->gameObject_ = this;
    transform->Component::transform_ = transform_;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
    const bool listed = !tag_.empty();
    tag_ = std::move(tag);
    // Going from no tag to "a" reports to the scene; from "a" to "b" does not.
    if (!listed && !tag_.empty()) scene_->ListTagged();
}

void GameObject::SetActive(bool value) {
    if (value == activeSelf_) return;
    activeSelf_ = value;
    const Transform* parent = transform_->parent();
    const bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy_;
    // Under an inactive parent only the flag changes, as the object stays inactive in the
    // hierarchy either way.
    if (!parentActive) return;
    if (value) {
        scene_->HierarchyActivated(*this);
    } else {
        scene_->HierarchyDeactivated(*this);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, Behaviour* behaviour, std::uint8_t hooks) {
    component->gameObject_ = this;
    component->Component::transform_ = transform_;
    components_.push_back(std::move(component));
    if (behaviour == nullptr) return;
    behaviours_.push_back(behaviour);
    scene_->RegisterBehaviour(behaviour, hooks);
}

}  // namespace harbour::engine
