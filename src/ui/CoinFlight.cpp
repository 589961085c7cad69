/*
 * Sends pooled coin pictures from the spot where coins were earned to the counter and hides each
 * again when it lands. A coin event becomes a screen point for Launch, which takes an idle coin
 * and records a flight; Update moves the flights and passes finished ones to Land. A coin's active
 * state doubles as the pool's busy mark, so other code must not toggle it.
 */
#include "ui/CoinFlight.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Motion.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "ui/ScalePop.h"
#include "world/GameController.h"

namespace harbour {

namespace {

constexpr float kPopScale = 1.08f;
constexpr float kPopSeconds = 0.15f;
// How far above the straight line the coins arc, in pixels.
constexpr float kArc = 140.0f;

// Halfway between the world corners at the bottom left and the top right (only those two are
// worked out, as GetWorldCorners would).
engine::Vector2 CentreOf(const engine::RectTransform& rect) {
    const engine::Rect area = rect.rect();
    const engine::Vector3 low = rect.TransformPoint({area.x, area.y, 0.0f});
    const engine::Vector3 high = rect.TransformPoint({area.x + area.width, area.y + area.height, 0.0f});
    return {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f};
}

}  // namespace

void CoinFlight::Start() {
    Listen(gameController->CoinFlyEvent, [this](const engine::Vector3& world) {
        // Under reduced motion only the picture is skipped; nothing in this class changes the
        // balance.
        if (engine::Motion::reduced()) return;
        const engine::Camera* camera = engine::Camera::main(scene());
        if (camera == nullptr) return;
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        Launch({screen.x, screen.y});
    });
}

void CoinFlight::Launch(engine::Vector2 screen) {
    if (target == nullptr || screen.x < 0.0f || screen.y < 0.0f ||
        screen.x > static_cast<float>(engine::Screen::width()) ||
        screen.y > static_cast<float>(engine::Screen::height()))
        return;
    const auto idle = std::find_if(coins.begin(), coins.end(), [](const engine::RectTransform* coin) {
        return !coin->gameObject()->activeSelf();
    });
    if (idle == coins.end()) return;
    (*idle)->gameObject()->SetActive(true);
    (*idle)->SetPosition({screen.x, screen.y, 0.0f});
    flights_.push_back({*idle, screen, engine::Time::realtimeSinceStartup()});
}

void CoinFlight::Update() {
    if (flights_.empty()) return;
    const bool skip = engine::Input::pointerDown();
    const float now = engine::Time::realtimeSinceStartup();
    // Worked out again on each update, so that coins in the air still meet a counter that has
    // moved.
    const engine::Vector2 to = CentreOf(*target);
    std::erase_if(flights_, [&](const Flight& flight) {
        const float t = (now - flight.start) / kFlightSeconds;
        if (skip || t >= 1.0f) {
            Land(flight);
            return true;
        }
        // Eased in along an arc: slow off the ground, fast into the counter.
        const float s = t * t;
        // The curve reaches half the height of its control point: at s = 0.5 a coin is 70 pixels
        // above the straight line, not 140.
        const engine::Vector2 control = (flight.from + to) * 0.5f + engine::Vector2(0.0f, kArc);
        const engine::Vector2 at =
            (1.0f - s) * (1.0f - s) * flight.from + 2.0f * (1.0f - s) * s * control + s * s * to;
        flight.coin->SetPosition({at.x, at.y, 0.0f});
        // Shrinks towards 0.65 at the counter; halfway through the time s is 0.25 and the scale
        // 0.9125.
        flight.coin->SetLocalScale(engine::Vector3(1.0f - 0.35f * s));
        return false;
    });
}

void CoinFlight::Land(const Flight& flight) {
    flight.coin->gameObject()->SetActive(false);
    if (pop != nullptr) ScalePop(*pop, kPopScale, kPopSeconds);
}

}  // namespace harbour
