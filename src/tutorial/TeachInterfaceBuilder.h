#pragma once

#include <cstddef>

namespace harbour {

namespace engine {
class Scene;
}
class GameController;
class NewPlayerTeachController;
struct Interface;

// Resource paths of the tutorial's pictures (drawn with the other interface pictures).
inline constexpr const char* kTeachFacePaths[] = {"UI/Teach/Face0", "UI/Teach/Face1"};
inline constexpr const char* kTeachFingerPath = "UI/Teach/Finger";
// The HUD anchors the builder wires (below); the driver may append one more.
inline constexpr size_t kTeachAnchorCount = 7;

// Builds the tutorial over the interface that BuildInterface made: the dimming mask, the
// full-screen tap target of "Click" steps, the talk box with the harbour master's faces and the
// HUD finger (all above the dialogs), the world finger, the camera's target point and the
// driver, wired to the game controller and its camera. The HUD anchors, by a step's fingerPos:
// 0 the shop dialog's upgrade button, 1 its close button, 2 the wharf dialog's expansion
// button, 3 its advertising button, 4 its close button, 5 the HUD's build button, 6 the HUD's
// task button; the driver appends the build list's General Store button as 7.
NewPlayerTeachController* BuildTeachInterface(engine::Scene& scene, GameController& gameController,
                                              const Interface& interface);

}  // namespace harbour
