/*
 * Turns pointer, touch and wheel input into movement of a follow point and changes of the rig's
 * orthographic size. Update reads the input and records the pan state; LateUpdate then applies the
 * pan, lets a followed target override it, and tests for arrival. Zoom changes go through SetZoom,
 * which keeps the rig and the shared size in step. Input counts only while control is granted, but
 * resizing and following work without it.
 */
#include "view/CameraMove.h"

#include <algorithm>
#include <cmath>

#include "engine/CameraRig.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PointerDispatcher.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace harbour {

using engine::Input;

void CameraMove::Awake() {
    if (maincamera == nullptr) maincamera = GetComponent<engine::CameraRig>();
}

void CameraMove::Start() {
    if (const engine::Transform* reference = referenceObject != nullptr ? referenceObject : fo) {
        initDirection = transform()->position() - reference->position();
    }
    _currentSpeed = moveSpeed;
    if (maincamera != nullptr) current = maincamera->orthographicSize;
}

// The point jumps to the target at once; the heavier damping is set for the camera's slower
// approach. A target requires fo to be set.
void CameraMove::SetFollow(engine::Transform* target) {
    _follow = target;
    if (target == nullptr) return;
    fo->SetPosition(target->position());
    isArrive = false;
    if (maincamera != nullptr) maincamera->damping = engine::Vector3(kFollowDamping);
}

// Leaves isArrive alone, so the move itself requests no arrival event; a target still followed
// takes the point back in the next LateUpdate.
void CameraMove::SetBuildFollow(engine::Transform* target) {
    fo->SetPosition(target->position());
}

void CameraMove::CanNotControl(bool canCantrol) {
    isCanControl = canCantrol;
    if (!canCantrol) DropInput();
    if (canCantrol && maincamera != nullptr) maincamera->damping = engine::Vector3(kControlDamping);
}

void CameraMove::Update() {
    // Runs before the control check, so a resize during a locked camera is still compensated.
    KeepAreaOnResize();
    if (!isCanControl) return;
    Zoom();
    // A release that came before this frame's press ends the earlier press first.
    const bool releasedFirst = Input::pointerUp() && Input::releasedBeforePress();
    if (releasedFirst) EndPan();
    if (Input::pointerDown()) {
        if (PressIsOverInterface()) return;
        StartPan();
    }
    if (Input::pointerHeld() && _isMoving) {
        const engine::Vector3 position(Input::pointerPosition(), 0.0f);
        _offset = position - _lastPosition;
        // Stays set when the pointer rests; only EndPan clears it.
        if (!_isMovingCamera && glm::length(_offset) > kDragThreshold) _isMovingCamera = true;
        _lastPosition = position;
    }
    if (Input::pointerUp() && !releasedFirst) EndPan();
}

void CameraMove::LateUpdate() {
    if (fo == nullptr) return;
    if (isCanControl && maincamera != nullptr) Pan();
    if (_follow != nullptr) fo->SetPosition(_follow->position());
    if (!isArrive &&
        glm::distance(transform()->position() - fo->position(), initDirection) < kArriveDistance) {
        // Set before the event, so a listener that calls SetFollow can arm the next arrival
        // without it being overwritten.
        isArrive = true;
        ArriveToFollowEvent.Invoke();
    }
}

void CameraMove::Zoom() {
    if (maincamera == nullptr) return;
    if (Input::touchCount() == 2) {
        const float distance = glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
        // The first pinch frame only sets the baseline. Later, fingers spreading from 200 to 250
        // pixels change the size by 50 * -0.1, so 30 becomes 25.
        if (last < 0.0f) last = distance;
        SetZoom(current + (distance - last) * kPinchFactor);
        last = distance;
        return;
    }
    last = -1.0f;
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    // A wheel turned over the interface scrolls the interface (the build list), not the town.
    if (wheel == 0.0f || engine::PointerDispatcher::IsPointerOverUI(scene())) return;
    if (wheel > 0.0f) {
        SetZoom(maincamera->orthographicSize - kWheelStep);
    } else {
        SetZoom(maincamera->orthographicSize + kWheelStep);
    }
}

float CameraMove::Farthest() const {
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // Ground depth shows foreshortened by the camera's pitch.
    const float depth = wholeGround.y * std::abs(transform()->forward().y);
    return std::max({max, wholeGround.x * 0.5f / aspect, depth * 0.5f});
}

void CameraMove::KeepAreaOnResize() {
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float before = aspect_;
    aspect_ = aspect;
    // The first frame has no earlier shape and only records one.
    if (before <= 0.0f || before == aspect || maincamera == nullptr) return;
    // The view is 2 size high and 2 size x aspect wide: its area stays with size^2 x aspect.
    SetZoom(maincamera->orthographicSize * std::sqrt(before / aspect));
}

void CameraMove::SetZoom(float size) {
    const float farthest = Farthest();
    if (size <= min) {
        size = min;
    } else if (size >= farthest) {
        size = farthest;
    }
    current = size;
    maincamera->orthographicSize = size;
}

bool CameraMove::PressIsOverInterface() const {
    // A second finger is a pinch, not the start of a pan.
    if (Input::touchCount() > 1) return true;
    if (Input::touchCount() == 1)
        return engine::PointerDispatcher::IsPointerOverUI(scene(), Input::GetTouch(0).fingerId);
    return engine::PointerDispatcher::IsPointerOverUI(scene());
}

void CameraMove::StartPan() {
    _offset = engine::Vector3(0.0f);
    // Starting from the press position keeps the distance from an earlier pointer position out of
    // the first offset.
    _lastPosition = engine::Vector3(Input::pointerPosition(), 0.0f);
    _isMoving = true;
    _currentSpeed = moveSpeed;
}

void CameraMove::EndPan() {
    _isMovingCamera = false;
    _isMoving = false;
    // Pan keeps running with the last _offset, so zero speed is what stops the point.
    _currentSpeed = 0.0f;
}

void CameraMove::DropInput() {
    EndPan();
    // Zoom does not run without control, so a stale finger distance would otherwise make the next
    // pinch jump.
    last = -1.0f;
}

void CameraMove::Pan() {
    // Zoomed out, a pixel covers more ground; the minus sign makes the town follow the finger.
    const float k = maincamera->orthographicSize * static_cast<float>(engine::Screen::width()) * 0.01f /
                    static_cast<float>(engine::Screen::height());
    const float s = -(engine::Time::deltaTime() * _currentSpeed);
    engine::Vector3 position =
        fo->position() + (_offset.y * k * (fo->forward() + fo->up()) + _offset.x * k * fo->right()) * s;
    // Applies on each controlled frame, even without a press; height is not bounded.
    if (position.x < constrains[0]) position.x = constrains[0];
    if (position.x > constrains[1]) position.x = constrains[1];
    if (position.z < constrains[2]) position.z = constrains[2];
    if (position.z > constrains[3]) position.z = constrains[3];
    fo->SetPosition(position);
}

}  // namespace harbour
