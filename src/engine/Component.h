#pragma once

namespace harbour::engine {

class GameObject;
class Transform;

// Base of everything attached to a GameObject. The object owns its components; a component
// learns its object when it is added and never moves to another one.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    // The object's transform (kept here: agents and views ask for it every frame).
    Transform* transform() const { return transform_; }

    // Shortcuts to the owning object's lookups.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
};

}  // namespace harbour::engine
