#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "tutorial/NewPlayerTeachState.h"

namespace harbour {

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class BoatController;
class CameraMove;
class DialogController;
class GameController;
class MaskController;
class NewTeachDialog;
class ShopperController;

// Runs the tutorial script: the chapter of the stored tutorial level, step by step. A step is
// presented when it becomes current (Event "Auto") or when its event arrives through the game
// controller's newPlayerTeachUpdate, and completed by its disappearEvent or, for "Click", by a
// tap anywhere. The last step of a chapter stores the next level and starts it; after level 5
// the tutorial is over.
class NewPlayerTeachController : public engine::Behaviour {
public:
    static constexpr std::string_view kAuto = "Auto";
    static constexpr std::string_view kClick = "Click";
    // The step types that point a finger.
    static constexpr std::string_view kWorldFinggerStep = "WorldFingger";
    static constexpr std::string_view kUIFinggerStep = "UIFingger";
    // Where a "FollowFirstBoat" step puts the first boat, on its way to berth 0.
    static constexpr engine::Vector3 kFirstBoatPoint{50.83321f, 1.0f, 190.3565f};
    // The hole of the mask around a world finger, in canvas units.
    static constexpr float kWorldHole = 500.0f;
    // How far the hole around a control reaches past its edges, in canvas units.
    static constexpr float kUiHoleMargin = 10.0f;

    GameController* gameController = nullptr;
    NewTeachDialog* teachDialog = nullptr;
    CameraMove* cameraMove = nullptr;
    MaskController* mask = nullptr;
    // The HUD canvas.
    engine::Canvas* canvas = nullptr;
    engine::GameObject* worldFingger = nullptr;
    engine::RectTransform* UIFingger = nullptr;
    // The camera's target for "MoveToPoint" steps.
    engine::Transform* alphaPoint = nullptr;
    // The HUD controls the HUD finger points at, by a step's fingerPos[0].
    std::vector<engine::RectTransform*> uiFinggerPoint;
    // The full-screen tap target shown while a "Click" step is presented; may be absent.
    engine::GameObject* clickTarget = nullptr;
    // Its Escape key is off while a step is presented, so that the dialog a finger points into
    // stays open; may be absent.
    DialogController* dialogRouter = nullptr;
    NewPlayerTeachState teachState;
    bool isSwitchNewPlayerTeach = true;
    BoatController* followBoat = nullptr;
    ShopperController* followShopper = nullptr;

    // Clears the cursor, listens to the tutorial signals, starts the stored level and hides both
    // fingers.
    void Awake() override;
    // Lets go of the controller's events at once: a dialog hidden later in the scene's teardown
    // still raises tutorial signals.
    void OnDestroy() override;
    // The finger and the hole follow what the presented step points at, wherever the layout,
    // a scroll list or the camera has moved it this frame.
    void LateUpdate() override;

    void ReponseEvent(std::string_view eve);
    // The full-screen tap target's action.
    void ClickAnyWhere();
    void FirstBoatAppear(BoatController* boat);
    void FirstShopperAppear(ShopperController* shopper);

    // The tutorial is over (or off): no step is presented any more.
    bool isOver() const { return !teachHandle_.active(); }
    // The step presented now, or null.
    const ProccessConfig* presentedStep() const;

private:
    void StartNewPlayerTime();
    void EndTutorial();
    void ShowProgress();
    engine::Routine ShowUiFingger(std::vector<int32_t> pos);
    void ComplateProccess();
    void ShowWorldFinger(const ProccessConfig& step);
    // Lays the HUD finger and the hole out on the control: a control in a scroll list is
    // scrolled into view first. A control that something else covers, or that is off the
    // screen, gets neither: the mask opens, so that the player can clear the way.
    void FollowControl(engine::RectTransform& control);
    void FollowPlace(const engine::Vector3& place);
    // Closes the dialogs that cover `control` (every dialog for a place in the world, null): the
    // ones that hold it, and a dialog the player reads during a talk, stay open.
    void ClearTheWayTo(const engine::Transform* control);
    // When the tutorial ends, the camera glides back to the first two shops (the player may pan
    // at once).
    void FrameFirstShops();
    // The message popup ("The task is complete") stands above the talk box while it is shown.
    void KeepMessageInSight();
    // Passes a tap at `screen` on to the world object under the world finger when it lands there.
    void TapPointedObject(engine::Vector2 screen);
    void RemoveAppearHandlers();
    void LetEscapeClose(bool closes);

    // What the presented step points at: a control of the interface or a place in the world.
    engine::RectTransform* pointedControl_ = nullptr;
    std::optional<engine::Vector3> pointedPlace_;
    engine::Subscription teachHandle_;
    engine::Subscription boatHandle_;
    engine::Subscription shopperHandle_;
};

}  // namespace harbour
