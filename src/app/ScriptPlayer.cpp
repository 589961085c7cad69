/*
 * Works as a small state machine driven by one Feed call per frame. Feed first carries on whatever
 * is unfinished (a gesture, a counted wait, a wait for an object) and only then takes new
 * commands, running them until one claims the frame. Run starts a command and leaves its remaining
 * work in gesture_, waiting_ or waitingFor_ for later Feed calls. Commands that name an object are
 * first turned into a screen point, so every tap and drag goes through the same press and release.
 */
#include "app/ScriptPlayer.h"

#include <fmt/format.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PointerDispatcher.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

namespace harbour::app {

namespace {

using engine::Vector2;
using engine::Vector3;
using Kind = ScriptCommand::Kind;

engine::KeyCode KeyNamed(const std::string& name) {
    if (name == "Escape") return engine::KeyCode::Escape;
    if (name == "F3") return engine::KeyCode::F3;
    if (name == "F11") return engine::KeyCode::F11;
    if (name == "Space") return engine::KeyCode::Space;
    if (name == "Return") return engine::KeyCode::Return;
    if (name == "Backspace") return engine::KeyCode::Backspace;
    if (name == "BackTab") return engine::KeyCode::BackTab;
    if (name == "Up") return engine::KeyCode::Up;
    if (name == "Down") return engine::KeyCode::Down;
    if (name == "PageUp") return engine::KeyCode::PageUp;
    if (name == "PageDown") return engine::KeyCode::PageDown;
    // Any name not listed above gives Tab, so a new key needs its own line here.
    return engine::KeyCode::Tab;
}

[[noreturn]] void Fail(const ScriptCommand& command, const std::string& problem) {
    throw InputScriptError("line " + std::to_string(command.line) + ": " + problem);
}

// A null scene fails like a missing name. Callers rely on this: once Named has returned, they
// dereference scene without testing it again.
const engine::GameObject& Named(const ScriptCommand& command, const engine::Scene* scene) {
    const engine::GameObject* object = scene != nullptr ? scene->Find(command.text) : nullptr;
    if (object == nullptr) Fail(command, "no active object is named \"" + command.text + "\"");
    return *object;
}

// What a press or release at a screen point lands on, as the log names it.
std::string Target(Vector2 screen, const engine::Scene* scene) {
    if (scene == nullptr) return "nothing";
    // The interface is asked first and a hit there ends the search; world objects are tried only
    // when no element lies under the point and the scene has a main camera.
    if (const engine::Graphic* graphic = engine::PointerDispatcher::RaycastUI(*scene, screen))
        return "the interface element \"" + graphic->gameObject()->name() + "\"";
    if (const engine::Camera* camera = engine::Camera::main(*scene)) {
        if (const engine::BoxCollider* hit = engine::PointerDispatcher::RaycastWorld(*scene, *camera, screen))
            return "the object \"" + hit->gameObject()->name() + "\"";
    }
    return "nothing";
}

// A tap by name lands where a player could tap: on the screen.
Vector2 OnScreen(const ScriptCommand& command, Vector2 screen) {
    // The far edges are outside: on a screen 1280 wide, x = 1279.5 passes and x = 1280 is refused.
    if (screen.x < 0.0f || screen.y < 0.0f || screen.x >= static_cast<float>(engine::Screen::width()) ||
        screen.y >= static_cast<float>(engine::Screen::height()))
        Fail(command, fmt::format("\"{}\" is off the screen, at screen point ({:.0f}, {:.0f})", command.text,
                                  screen.x, screen.y));
    return screen;
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, Hooks hooks)
    : commands_(std::move(commands)), hooks_(std::move(hooks)) {}

bool ScriptPlayer::finished() const {
    // Taking the last command is not enough: after a final tap next_ is already at the end, but
    // the release is still due, so the gesture and both waits must be over too. A quit counts as
    // finished at once.
    return quit_ ||
           (next_ >= commands_.size() && !gesture_.active && waiting_ == 0 && waitingFor_ == nullptr);
}

Vector2 ScriptPlayer::ToScreen(float x, float y) const {
    // Scales points to pixels and flips y. With a scale of 2 and a screen 1440 pixels high, window
    // point (100, 20) becomes screen point (200, 1400).
    return {x * pointScale_.x, static_cast<float>(engine::Screen::height()) - y * pointScale_.y};
}

void ScriptPlayer::Press(Vector2 screen, const engine::Scene* scene, int line) {
    engine::Log::Info("input script line {}: press at screen point ({:.0f}, {:.0f}) over {}", line, screen.x,
                      screen.y, Target(screen, scene));
    // The pointer is moved to the spot before the button goes down, so the press does not start
    // from where the last gesture ended.
    engine::Input::MovePointer(screen);
    engine::Input::PressPointer(screen);
}

Vector2 ScriptPlayer::ObjectPoint(const ScriptCommand& command, const engine::Scene* scene) const {
    const engine::GameObject& object = Named(command, scene);
    const engine::Camera* camera = engine::Camera::main(*scene);
    if (camera == nullptr)
        Fail(command, "no camera is tagged MainCamera to find \"" + command.text + "\" on screen");
    const auto* collider = object.GetComponent<engine::BoxCollider>();
    // Aims at the collider's centre, given in the object's own space, because that is the part a
    // world raycast can hit; it may lie away from the object's position, which serves only when
    // there is no collider.
    const Vector3 world = collider != nullptr ? object.transform()->TransformPoint(collider->center)
                                              : object.transform()->position();
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Vector2 ScriptPlayer::ElementPoint(const ScriptCommand& command, const engine::Scene* scene) const {
    const engine::GameObject& object = Named(command, scene);
    const auto* rect = dynamic_cast<const engine::RectTransform*>(object.transform());
    if (rect == nullptr) Fail(command, "\"" + command.text + "\" is not an interface element");
    // The rectangle is relative to the element's own origin, which need not be its middle: with x
    // = -50 and width = 200 the centre is at 50.
    const engine::Rect area = rect->rect();
    const Vector3 world =
        rect->TransformPoint({area.x + area.width * 0.5f, area.y + area.height * 0.5f, 0.0f});
    const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
    if (canvas == nullptr || canvas->renderMode == engine::Canvas::RenderMode::ScreenSpaceOverlay)
        return {world.x, world.y};  // a screen-space canvas is laid out in screen pixels
    // The canvas's own camera comes before the main one, since it is the one the canvas is set to
    // be seen through.
    const engine::Camera* camera =
        canvas->worldCamera != nullptr ? canvas->worldCamera : engine::Camera::main(*scene);
    if (camera == nullptr) Fail(command, "no camera sees the canvas of \"" + command.text + "\"");
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

bool ScriptPlayer::Run(const ScriptCommand& command, const engine::Scene* scene) {
    // Presses in the current frame and records the rest; step starts at 0 and Feed does the moves
    // and the release in later frames.
    auto startGesture = [&](Vector2 from, Vector2 to, int steps) {
        Press(from, scene, command.line);
        gesture_ = {true, from, to, steps, 0, command.line};
    };
    switch (command.kind) {
        case Kind::Wait:
            // The command's own frame is used up as well: after "wait" with 2 frames, two further
            // Feed calls only count down and the third runs the next command.
            waiting_ = command.frames;
            return true;
        case Kind::WaitFor:
            // An object that is already active costs no frame, and the next command runs at once.
            if (scene != nullptr && scene->Find(command.text) != nullptr) return false;
            // Points into commands_, which is not changed after construction, so the pointer stays
            // valid across frames.
            waitingFor_ = &command;
            waitingForFrames_ = command.frames;
            return true;
        case Kind::Tap: {
            const Vector2 at = ToScreen(command.x1, command.y1);
            // With no steps the next Feed call goes straight to the release, at the same point.
            startGesture(at, at, 0);
            return true;
        }
        case Kind::TapObject: {
            const Vector2 at = OnScreen(command, ObjectPoint(command, scene));
            startGesture(at, at, 0);
            return true;
        }
        case Kind::TapUi: {
            const Vector2 at = OnScreen(command, ElementPoint(command, scene));
            startGesture(at, at, 0);
            return true;
        }
        case Kind::Drag:
            // A drag over 3 frames from x = 0 to x = 90 presses at 0, moves to 30, 60 and 90 in
            // the next three frames and releases in the fifth.
            startGesture(ToScreen(command.x1, command.y1), ToScreen(command.x2, command.y2), command.frames);
            return true;
        case Kind::Scroll:
            engine::Input::Scroll(command.steps);
            return true;
        case Kind::Key:
            engine::Input::PressKey(KeyNamed(command.text));
            return true;
        case Kind::Screenshot:
            // Calling an empty std::function would throw, so each hook is tested first and may be
            // left out.
            if (hooks_.screenshot) hooks_.screenshot(command.text);
            return false;
        case Kind::Resize:
            if (hooks_.resize) hooks_.resize(static_cast<int>(command.x1), static_cast<int>(command.y1));
            return true;
        case Kind::Pause:
        case Kind::Resume:
            if (hooks_.pause) hooks_.pause(command.kind == Kind::Pause);
            return false;
        case Kind::Quit:
            quit_ = true;
            if (hooks_.quit) hooks_.quit();
            return true;
    }
    return false;
}

void ScriptPlayer::Feed(const engine::Scene* scene) {
    if (quit_) return;
    if (gesture_.active) {
        if (gesture_.step < gesture_.steps) {
            ++gesture_.step;
            const float t = static_cast<float>(gesture_.step) / static_cast<float>(gesture_.steps);
            engine::Input::MovePointer(glm::mix(gesture_.from, gesture_.to, t));
        } else {
            engine::Log::Info("input script line {}: release at screen point ({:.0f}, {:.0f}) over {}",
                              gesture_.line, gesture_.to.x, gesture_.to.y, Target(gesture_.to, scene));
            engine::Input::ReleasePointer(gesture_.to);
            gesture_.active = false;
        }
        // Returns after a release too, so the next command starts in a later frame than the
        // release.
        return;
    }
    if (waiting_ > 0) {
        --waiting_;
        return;
    }
    if (waitingFor_ != nullptr) {
        if (scene == nullptr || scene->Find(waitingFor_->text) == nullptr) {
            // The count starts when the first search has failed; with 5 frames, the fifth further
            // miss brings it to 0 and throws.
            if (--waitingForFrames_ <= 0)
                Fail(*waitingFor_, fmt::format("no active object was named \"{}\" within {} frames",
                                               waitingFor_->text, waitingFor_->frames));
            return;
        }
        // Unlike the end of a counted wait, finding the object does not use up the frame: control
        // goes on to the loop below.
        waitingFor_ = nullptr;
    }
    while (next_ < commands_.size()) {
        // next_ moves on before the command runs, so each command is started once, even if Run
        // throws.
        const ScriptCommand& command = commands_[next_++];
        if (Run(command, scene)) return;
    }
}

}  // namespace harbour::app
