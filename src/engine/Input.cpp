/*
 * Gathers pointer, touch, wheel and key events into one shared state that behaviours read during
 * the frame. BeginFrame clears what lasts a single frame and keeps the pointer position, the held
 * flag and the fingers still down. The events that follow then add to that state.
 */
#include "engine/Input.h"

#include <algorithm>

namespace harbour::engine {

namespace {
constexpr std::size_t kTouchCapacity = 10;
}

Input::State Input::state_;

Input::State::State() {
    // Reset builds a new State, so the capacity is reserved again there.
    touches.reserve(kTouchCapacity);
}

void Input::BeginFrame() {
    state_.pointerDown = false;
    state_.pointerUp = false;
    state_.releasedBeforePress = false;
    state_.secondaryPointerDown = false;
    state_.scrollDelta = 0.0f;
    state_.keysDown.reset();
    // A finished touch stays readable for the rest of its frame and is dropped only here, at the
    // start of the next.
    std::erase_if(state_.touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : state_.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2(0.0f);
    }
}

void Input::MovePointer(Vector2 position) {
    state_.pointerPosition = position;
}

void Input::PressPointer(Vector2 position) {
    state_.pointerPosition = position;
    // Tells release then press from press then release, since both leave pointerDown and pointerUp
    // set.
    if (state_.pointerUp) state_.releasedBeforePress = true;
    state_.pointerDown = true;
    state_.pointerHeld = true;
}

void Input::ReleasePointer(Vector2 position) {
    state_.pointerPosition = position;
    // A release without a press moves the pointer but reports no pointerUp.
    if (!state_.pointerHeld) return;
    state_.pointerUp = true;
    state_.pointerHeld = false;
}

void Input::PressSecondaryPointer() {
    state_.secondaryPointerDown = true;
}

void Input::Scroll(float steps) {
    state_.scrollDelta += steps;
}

float Input::GetAxis(std::string_view name) {
    return name == "Mouse ScrollWheel" ? state_.scrollDelta : 0.0f;
}

void Input::BeginTouch(int fingerId, Vector2 position) {
    Touch* touch = FindTouchMutable(fingerId);
    // A finger id already in the list restarts in its own slot, so ids stay unique.
    if (touch == nullptr) touch = &state_.touches.emplace_back();
    *touch = Touch{fingerId, position, Vector2(0.0f), TouchPhase::Began};
}

void Input::MoveTouch(int fingerId, Vector2 position) {
    Touch* touch = FindTouchMutable(fingerId);
    if (touch == nullptr) return;
    // Adds up over the frame: moves from 10 to 14 to 20 give 4 + 6 = 10.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // A touch that began this frame stays Began although it moved, so readers still see its start.
    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
}

void Input::EndTouch(int fingerId, Vector2 position) {
    Touch* touch = FindTouchMutable(fingerId);
    if (touch == nullptr) return;
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Ended;
}

void Input::CancelTouch(int fingerId) {
    if (Touch* touch = FindTouchMutable(fingerId)) touch->phase = TouchPhase::Canceled;
}

void Input::PressKey(KeyCode key) {
    // Count is the size of the bitset, and set() would throw for it.
    if (key != KeyCode::Count) state_.keysDown.set(static_cast<std::size_t>(key));
}

void Input::Reset() {
    state_ = State();
}

const Touch* Input::FindTouch(int fingerId) {
    return FindTouchMutable(fingerId);
}

Touch* Input::FindTouchMutable(int fingerId) {
    auto it = std::find_if(state_.touches.begin(), state_.touches.end(),
                           [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return it == state_.touches.end() ? nullptr : &*it;
}

}  // namespace harbour::engine
