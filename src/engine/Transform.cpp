/*
 * World position, rotation and scale are worked out on demand by walking the parent chain; only
 * local values are stored, so moving an ancestor needs no refresh below it. The world setters go
 * the other way and convert a value into the parent's frame before storing it. SetParent relinks
 * the tree and then tells the Scene if the move changed whether the object is active. FromEuler
 * and ToEuler share one rotation order and must change together.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace harbour::engine {
namespace {

// fmod keeps the sign of its input, so -90 needs the added turn to become 270, while 450 gives 90
// directly.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // fmod of a tiny negative value can round up to 360 itself.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Transform::~Transform() = default;

// Needs a parent: this and the three helpers below dereference parent_ unchecked, because the
// inline accessors in the header handle roots themselves.
Vector3 Transform::PositionUnderParent() const {
    return parent_->TransformPoint(localPosition_);
}

void Transform::SetPositionUnderParent(const Vector3& value) {
    localPosition_ = parent_->InverseTransformPoint(value);
}

Quaternion Transform::RotationUnderParent() const {
    return parent_->rotation() * localRotation_;
}

// Solves parent * local = value for local. Normalizing keeps rounding errors from building up over
// repeated writes.
void Transform::SetRotationUnderParent(const Quaternion& value) {
    localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * value);
}

// Ignores rotation between levels. Under a parent scaled (2, 1, 1), a child with a yaw of 90 is
// really stretched along its own z, yet this reports (2, 1, 1).
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::forward() const {
    return rotation() * Vector3(0, 0, 1);
}
Vector3 Transform::right() const {
    return rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::up() const {
    return rotation() * Vector3(0, 1, 0);
}

// Scale, then rotation, then offset, repeated at each ancestor. With scale 2, yaw 90 and position
// (0, 0, 5), the point (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then (0, 0, 3).
Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector3 inParent = localRotation_ * (localScale_ * local) + localPosition_;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, so the outermost ancestor is undone first.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // A zero scale axis collapses the point; keep that axis at 0 rather than dividing by 0.
    return {localScale_.x != 0 ? unrotated.x / localScale_.x : 0,
            localScale_.y != 0 ? unrotated.y / localScale_.y : 0,
            localScale_.z != 0 ? unrotated.z / localScale_.z : 0};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Accepting a descendant would close a loop, and walks up parent_ would never end.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) return;
    // The world values depend on the old parent chain, so they are read before Detach breaks it.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Detach();
    ++parentChanges_;
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 is stored as 3. On an axis where the
        // parent's scale is 0, the world scale is stored unchanged.
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1, 1, 1);
        localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z};
    }
    GameObject& object = *gameObject();
    const bool nowActive =
        object.activeSelf_ && (parent_ == nullptr || parent_->gameObject()->activeInHierarchy_);
    // Runs after the links and local values are final, so the Scene works on the new hierarchy,
    // and only when the state really flips.
    if (nowActive != object.activeInHierarchy_) {
        if (nowActive) {
            object.scene().HierarchyActivated(object);
        } else {
            object.scene().HierarchyDeactivated(object);
        }
    }
}

void Transform::Detach() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    // Relies on parent_ and the parent's children_ agreeing: erasing the end iterator would be
    // undefined. The other siblings keep their order.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

Transform* Transform::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

std::size_t Transform::GetSiblingIndex() const {
    // A root gives 0, the same as a first child.
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->gameObject()->name() == name) return child;
    }
    return nullptr;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == &ancestor) return true;
    }
    return false;
}

// rotation = yaw(y) * pitch(x) * roll(z): roll applies first, yaw last.
Quaternion Transform::FromEuler(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) *
           glm::angleAxis(r.z, Vector3(0, 0, 1));
}

Vector3 Transform::ToEuler(const Quaternion& rotation) {
    // For R = Ry * Rx * Rz: R[2][1] (column 2, row 1) = -sin x, R[2][0] / R[2][2] give y,
    // R[0][1] / R[1][1] give z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine just past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // The limit lies about 0.8 degrees from vertical. Closer than that, both arguments of each
    // atan2 shrink toward 0 and the angles turn to noise.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // The rotation survives but the angles may not: (90, 30, 10) reads back as about (90, 20,
        // 0).
        z = 0;
    }
    // asin gives -90 to 90, so a pitch of -30 is returned as 330.
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace harbour::engine
