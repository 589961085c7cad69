#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace harbour::engine {

// Position, rotation and scale of a GameObject, relative to its parent, and the object
// hierarchy. Axes: x right, y up, z forward (a left-handed frame). Euler angles are in
// degrees and apply z first, then x, then y; a positive yaw turns forward (+z) toward +x,
// so an object with angles (0, 90, 0) faces +x. Read angles come back in [0, 360).
class Transform : public Component {
public:
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value) { localPosition_ = value; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value) { localRotation_ = value; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value) { localScale_ = value; }
    Vector3 localEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = FromEuler(degrees); }

    // A root's world values are its local ones, without a call: agents read and write them
    // every frame.
    Vector3 position() const { return parent_ ? PositionUnderParent() : localPosition_; }
    void SetPosition(const Vector3& value) {
        if (parent_) {
            SetPositionUnderParent(value);
        } else {
            localPosition_ = value;
        }
    }
    Quaternion rotation() const { return parent_ ? RotationUnderParent() : localRotation_; }
    void SetRotation(const Quaternion& value) {
        if (parent_) {
            SetRotationUnderParent(value);
        } else {
            localRotation_ = value;
        }
    }
    Vector3 eulerAngles() const { return ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }
    // The product of the scales up the hierarchy, axis by axis.
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    // Local point to world point, world point to local point.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }

    Transform* parent() const { return parent_; }
    // Moves this transform under `parent` (nullptr: to the root). With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local values are. A parent
    // inside this transform's own subtree is refused. Changes activeInHierarchy as needed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Grows each time SetParent moves a transform, for lists kept by hierarchy.
    static std::uint64_t parentChanges() { return parentChanges_; }
    std::size_t childCount() const { return children_.size(); }
    // nullptr when the index is out of range.
    Transform* GetChild(std::size_t index) const;
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t GetSiblingIndex() const;
    // The first direct child whose object has this name, or nullptr.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;

    static Quaternion FromEuler(const Vector3& degrees);
    static Vector3 ToEuler(const Quaternion& rotation);

private:
    friend class GameObject;
    friend class Scene;
    void Detach();
    Vector3 PositionUnderParent() const;
    void SetPositionUnderParent(const Vector3& value);
    Quaternion RotationUnderParent() const;
    void SetRotationUnderParent(const Quaternion& value);

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    static inline std::uint64_t parentChanges_ = 0;
    std::vector<Transform*> children_;
};

}  // namespace harbour::engine
