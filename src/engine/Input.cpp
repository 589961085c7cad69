#include "engine/Input.h"

#include <algorithm>

namespace harbour::engine {

namespace {
constexpr std::size_t kTouchCapacity = 10;
}

Input::Input() {
    touches_.reserve(kTouchCapacity);
}

void Input::BeginFrame() {
    pointerDown_ = false;
    pointerUp_ = false;
    releasedBeforePress_ = false;
    scrollDelta_ = 0.0f;
    keysDown_.reset();
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2(0.0f);
    }
}

void Input::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

void Input::MovePointer(Vector2 position) {
    pointerPosition_ = position;
}

void Input::PressPointer(Vector2 position) {
    pointerPosition_ = position;
    if (pointerUp_) releasedBeforePress_ = true;
    pointerDown_ = true;
    pointerHeld_ = true;
}

void Input::ReleasePointer(Vector2 position) {
    pointerPosition_ = position;
    if (!pointerHeld_) return;
    pointerUp_ = true;
    pointerHeld_ = false;
}

void Input::Scroll(float steps) {
    scrollDelta_ += steps;
}

float Input::GetAxis(std::string_view name) const {
    return name == "Mouse ScrollWheel" ? scrollDelta_ : 0.0f;
}

void Input::BeginTouch(int fingerId, Vector2 position) {
    Touch* touch = FindTouchMutable(fingerId);
    if (touch == nullptr) {
        touches_.push_back(Touch{});
        touch = &touches_.back();
    }
    *touch = Touch{fingerId, position, Vector2(0.0f), TouchPhase::Began};
}

void Input::MoveTouch(int fingerId, Vector2 position) {
    Touch* touch = FindTouchMutable(fingerId);
    if (touch == nullptr) return;
    touch->deltaPosition += position - touch->position;
    touch->position = position;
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
    if (key != KeyCode::Count) keysDown_.set(static_cast<std::size_t>(key));
}

void Input::Reset() {
    *this = Input();
}

const Touch* Input::FindTouch(int fingerId) const {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

Touch* Input::FindTouchMutable(int fingerId) {
    return const_cast<Touch*>(FindTouch(fingerId));
}

}  // namespace harbour::engine
