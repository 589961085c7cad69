/*
 * Drives a scripted guide through one cursor, teachState, which both the signals and the taps
 * advance. ShowProgress presents the current step by its type, and ComplateProccess undoes that
 * presentation, moves the cursor on and either presents the next step, waits for its event or
 * starts the next chapter. Finger steps leave their target in pointedControl_ or pointedPlace_,
 * and LateUpdate lays the finger and the mask's hole out on it again each frame. The subscription
 * in teachHandle_ doubles as the running flag, so it has to exist before a chapter starts and is
 * dropped when the script ends.
 */
#include "tutorial/NewPlayerTeachController.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PointerDispatcher.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "tutorial/MaskController.h"
#include "tutorial/NewPlayerTeachResume.h"
#include "tutorial/NewTeachDialog.h"
#include "tutorial/TeachSignal.h"
#include "ui/DialogController.h"
#include "ui/DialogInputGuard.h"
#include "ui/ScrollList.h"
#include "ui/TextDialog.h"
#include "view/CameraMove.h"
#include "world/BoatController.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/ShopperController.h"

namespace harbour {

namespace {

// Compared with a step's type in ShowProgress. A type that matches no branch there leaves only the
// full dimming, and the step then waits for its disappearEvent.
constexpr std::string_view kTalk = "talk";
constexpr std::string_view kFollowFirstBoat = "FollowFirstBoat";
constexpr std::string_view kFollowFirstShopper = "FollowFirstShopper";
constexpr std::string_view kMoveToPoint = "MoveToPoint";

// A step's fingerPos as a world point; false when it holds fewer than three values.
bool FingerPoint(const ProccessConfig& step, engine::Vector3& point) {
    // With too few values `point` stays as it was, so callers must not use it after a false
    // result. Values past the third are ignored.
    if (step.fingerPos.size() < 3) {
        engine::Log::Error("the tutorial step \"{}\" needs three values in fingerPos, not {}", step.type,
                           step.fingerPos.size());
        return false;
    }
    point = {static_cast<float>(step.fingerPos[0]), static_cast<float>(step.fingerPos[1]),
             static_cast<float>(step.fingerPos[2])};
    return true;
}

}  // namespace

// Subscribes before StartNewPlayerTime, because that call may find no chapter to run and reset
// teachHandle_. Subscribing afterwards would make isOver() report a finished tutorial as still
// running.
void NewPlayerTeachController::Awake() {
    teachState.Clear();
    teachHandle_ =
        gameController->newPlayerTeachUpdate.Subscribe([this](std::string_view eve) { ReponseEvent(eve); });
    // A save from before the tutorial goes on from the first chapter whose goal it has not met.
    if (isSwitchNewPlayerTeach) NewPlayerTeachResume::SkipPassedChapters(*gameController);
    StartNewPlayerTime();
    if (UIFingger != nullptr) UIFingger->gameObject()->SetActive(false);
    if (worldFingger != nullptr) worldFingger->SetActive(false);
}

void NewPlayerTeachController::OnDestroy() {
    RemoveAppearHandlers();
    teachHandle_.Reset();
}

// The cursor is checked before currentConfig() is read, so a finished chapter gives null. A step
// that still waits for its event gives null as well.
const ProccessConfig* NewPlayerTeachController::presentedStep() const {
    if (isOver() || teachState.isComplate() || !teachState.proccessisShow()) return nullptr;
    return &teachState.currentConfig();
}

// Runs at start-up and again after each finished chapter. A level without steps is how the script
// ends: EndTutorial then drops the subscriptions, and the caller sees isOver() turn true.
void NewPlayerTeachController::StartNewPlayerTime() {
    const int32_t level = gameController->newPlayerLevel();
    const std::vector<ProccessConfig>* steps =
        gameController->gameConfig->NewPlayerTeach.GetProccessConfig(level);
    if (steps == nullptr || steps->empty() || !isSwitchNewPlayerTeach) {
        EndTutorial();
        return;
    }
    if (level <= 1) {
        // A subscription still waiting for its first boat from an earlier chapter is kept rather
        // than replaced. The same goes for the shopper below.
        if (!boatHandle_.active())
            boatHandle_ = gameController->FirstBoatAppearEvent.Subscribe(
                [this](BoatController* boat) { FirstBoatAppear(boat); });
        if (!shopperHandle_.active())
            shopperHandle_ = gameController->FirstShopperAppearEvent.Subscribe(
                [this](ShopperController* shopper) { FirstShopperAppear(shopper); });
    }
    teachState.InitTeachData(steps);
    // An Auto first step takes hold of the game and is presented at once. With any other event the
    // game runs free under an open mask until ReponseEvent receives that event.
    if (teachState.currentConfig().Event == kAuto) {
        gameController->StartCoroutine(gameController->EntryNewPlayerTeach());
        ShowProgress();
    } else {
        gameController->ExitNewPlayerTeach();
        mask->Hide();
    }
}

void NewPlayerTeachController::LetEscapeClose(bool closes) {
    if (dialogRouter != nullptr) dialogRouter->escapeCloses = closes;
}

// Resetting teachHandle_ is what makes isOver() true, and from then on no further signal reaches
// ReponseEvent.
void NewPlayerTeachController::EndTutorial() {
    teachState.Clear();
    LetEscapeClose(true);
    mask->Hide();
    gameController->ExitNewPlayerTeach();
    RemoveAppearHandlers();
    teachHandle_.Reset();
}

void NewPlayerTeachController::RemoveAppearHandlers() {
    boatHandle_.Reset();
    shopperHandle_.Reset();
}

// Presents the current step. It is marked as shown first, then completed at once if its goal is
// already met. As ComplateProccess calls back here for an Auto step, a run of met steps is passed
// over within one call.
void NewPlayerTeachController::ShowProgress() {
    if (teachState.isComplate()) return;
    teachState.Appear();
    if (NewPlayerTeachResume::StepPassed(teachState.currentConfig().disappearEvent,
                                         *gameController->gameConfig)) {
        ComplateProccess();
        return;
    }
    LetEscapeClose(false);
    // A hole of no size dims everything: the left and right images meet at x = 0. The finger steps
    // open a hole later, while a talk keeps the screen dimmed.
    mask->Show({0.0f, 0.0f, 0.0f}, 0.0f, 0.0f);
    const ProccessConfig& step = teachState.currentConfig();
    if (step.type == kTalk) {
        teachDialog->gameObject()->SetActive(true);
        teachDialog->SetContent(step.talk);
        teachDialog->SetFace(step.face);
        teachDialog->ShowContinueHint(step.disappearEvent == kClick);
    } else if (step.type == kFollowFirstBoat) {
        if (followBoat != nullptr) {
            followBoat->transform()->SetPosition(kFirstBoatPoint);
            cameraMove->SetFollow(followBoat->transform());
            followBoat->RelifeSpeed();
        } else {
            engine::Log::Error("the tutorial has no first boat to follow");
        }
    } else if (step.type == kFollowFirstShopper) {
        // followShopper is read straight after the coroutine is started, so FirstShopperAppear
        // must have stored the shopper by the time StartCoroutine returns. Otherwise the error is
        // logged and the camera gets no target.
        if (followBoat != nullptr) {
            followBoat->StartCoroutine(followBoat->CreateShopper());
        } else {
            engine::Log::Error("the tutorial has no first boat to land its first shopper");
        }
        if (followShopper != nullptr) {
            cameraMove->SetFollow(followShopper->transform());
        } else {
            engine::Log::Error("the tutorial's first boat landed no shopper to follow");
        }
    } else if (step.type == kWorldFinggerStep) {
        ShowWorldFinger(step);
    } else if (step.type == kUIFinggerStep) {
        StartCoroutine(ShowUiFingger(step.fingerPos));
    } else if (step.type == kMoveToPoint) {
        engine::Vector3 point;
        if (FingerPoint(step, point)) {
            alphaPoint->SetPosition(point);
            cameraMove->SetFollow(alphaPoint);
        }
    }
    if (clickTarget != nullptr && step.disappearEvent == kClick) clickTarget->SetActive(true);
    // Stays at 0 until ComplateProccess sets the scale back to 1, so each way of ending a step has
    // to go through there.
    if (step.isStopGame) engine::Time::SetTimeScale(0.0f);
}

void NewPlayerTeachController::ShowWorldFinger(const ProccessConfig& step) {
    engine::Vector3 point;
    if (!FingerPoint(step, point)) return;
    worldFingger->transform()->SetPosition(point);
    worldFingger->SetActive(true);
    // Storing the place hands it to LateUpdate, which moves the hole along with the camera. The
    // FollowPlace call below opens it already in this frame.
    pointedPlace_ = point;
    ClearTheWayTo(nullptr);
    FollowPlace(point);
}

// Takes `pos` by value because the coroutine goes on after its caller has returned. The step is
// remembered before the wait and compared after it, so a finger is not put up for a step that has
// ended meanwhile.
engine::Routine NewPlayerTeachController::ShowUiFingger(std::vector<int32_t> pos) {
    if (pos.empty()) {
        engine::Log::Error("a UIFingger step needs an anchor index in fingerPos");
        co_return;
    }
    const int32_t index = pos[0];
    const ProccessConfig* step = presentedStep();
    co_await engine::NextFrame{};
    // Lets newBuildBtn serve as the anchor just past the list: with 5 anchors, index 5 appends it
    // and then finds it. The cast to a signed type keeps an empty list right, as 0 - 1 gives -1
    // and not a huge unsigned number.
    if (index > static_cast<int32_t>(uiFinggerPoint.size()) - 1 && gameController->newBuildBtn != nullptr)
        uiFinggerPoint.push_back(gameController->newBuildBtn);
    if (index < 0 || index >= static_cast<int32_t>(uiFinggerPoint.size())) {
        engine::Log::Error("the HUD finger has {} anchors, not anchor {}", uiFinggerPoint.size(), index);
        co_return;
    }
    // The step may have ended in the frame waited.
    if (step == nullptr || presentedStep() != step) co_return;
    pointedControl_ = uiFinggerPoint[static_cast<size_t>(index)];
    ClearTheWayTo(pointedControl_);
    FollowControl(*pointedControl_);
}

// Only the finger steps call this, which is why a talk leaves open dialogs alone. Without a router
// the dialogs cannot be told apart, so all are asked to close even for a control.
void NewPlayerTeachController::ClearTheWayTo(const engine::Transform* control) {
    if (control == nullptr || dialogRouter == nullptr) {
        gameController->CloseAllDialogEvent.Invoke();
        return;
    }
    for (const Dialog dialog : DialogController::kAllDialogs) {
        const engine::GameObject* object = dialogRouter->DialogObject(dialog);
        if (object != nullptr && object->activeSelf() && !control->IsChildOf(*object->transform()))
            gameController->CloseDialog(dialog);
    }
}

// Aims at the midpoint of the first two shops in list order: x = 10 and x = 30 give 20. A single
// shop is framed itself, and with none the camera is left where it is.
void NewPlayerTeachController::FrameFirstShops() {
    const std::vector<ShopController*>& shops = gameController->shops;
    if (shops.empty()) return;
    engine::Vector3 middle = shops.front()->transform()->position();
    if (shops.size() > 1) middle = (middle + shops[1]->transform()->position()) * 0.5f;
    alphaPoint->SetPosition(middle);
    cameraMove->SetBuildFollow(alphaPoint);
}

void NewPlayerTeachController::KeepMessageInSight() {
    if (dialogRouter == nullptr || dialogRouter->textDialog == nullptr) return;
    auto* layer = dynamic_cast<engine::RectTransform*>(dialogRouter->textDialog->transform()->parent());
    if (layer == nullptr) return;
    float lift = 0.0f;
    if (teachDialog->gameObject()->activeSelf()) {
        const auto* box = static_cast<const engine::RectTransform*>(teachDialog->transform());
        // The height of the talk box's top edge above its anchor. At y = 100, 300 high with a
        // pivot of 0.5, it is 100 + 300 * 0.5 = 250. With the box hidden the lift is 0, which
        // brings the message layer back down.
        lift = box->anchoredPosition().y + box->rect().height * (1.0f - box->pivot.y);
    }
    layer->SetAnchoredPosition({0.0f, lift});
}

void NewPlayerTeachController::LateUpdate() {
    KeepMessageInSight();
    if (pointedControl_ != nullptr) {
        FollowControl(*pointedControl_);
    } else if (pointedPlace_) {
        FollowPlace(*pointedPlace_);
    }
}

namespace {

// The far edges are outside: on a screen 1080 wide, x = 1079 counts and x = 1080 does not.
bool OnScreen(engine::Vector2 screen) {
    return screen.x >= 0.0f && screen.y >= 0.0f && screen.x < static_cast<float>(engine::Screen::width()) &&
           screen.y < static_cast<float>(engine::Screen::height());
}

// The screen point of a point of the interface.
engine::Vector2 ScreenPointOf(const engine::RectTransform& element, const engine::Vector3& world) {
    const engine::Canvas* canvas = element.gameObject()->GetComponentInParent<engine::Canvas>();
    // On an overlay canvas world positions are already screen pixels, so no camera is needed.
    if (canvas == nullptr || canvas->renderMode == engine::Canvas::RenderMode::ScreenSpaceOverlay)
        return {world.x, world.y};
    const engine::Camera* camera = canvas->worldCamera != nullptr
                                       ? canvas->worldCamera
                                       : engine::Camera::main(element.gameObject()->scene());
    // A point that OnScreen rejects, so that FollowControl treats the control as out of reach.
    if (camera == nullptr) return {-1.0f, -1.0f};
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Whether `hit` is the input guard of the dialog that holds `control`, which lets presses through
// a moment after the dialog opened.
bool GuardsItsDialog(const engine::Graphic& hit, const engine::RectTransform& control) {
    // Looks only at the direct parent of the hit graphic. Counting the guard as reachable keeps
    // the finger up during the moment in which it covers the control.
    const engine::Transform* dialog = hit.transform()->parent();
    return dialog != nullptr && dialog->gameObject()->GetComponent<DialogInputGuard>() != nullptr &&
           control.IsChildOf(*dialog);
}

}  // namespace

void NewPlayerTeachController::FollowControl(engine::RectTransform& control) {
    // Scrolls the nearest list around the control, and does so before the control is measured,
    // since scrolling moves it.
    for (engine::Transform* at = &control; at != nullptr; at = at->parent()) {
        if (auto* list = at->gameObject()->GetComponent<ScrollList>()) {
            list->ScrollIntoView(control);
            break;
        }
    }
    // The finger points at the middle of the control, wherever the control's pivot lies.
    const engine::Rect area = control.rect();
    const engine::Vector3 centre =
        control.TransformPoint({area.x + area.width * 0.5f, area.y + area.height * 0.5f, 0.0f});
    UIFingger->SetPosition(centre);
    // Setting the world position and reading back the anchored one converts the centre to the
    // mask's units. This holds only while the finger's anchors and parent give the same origin as
    // the mask's.
    const engine::Vector2 at = UIFingger->anchoredPosition();
    const engine::Vector3 maskScale = mask->transform()->lossyScale();
    const engine::Vector3 scale = control.lossyScale();
    // Converts the size from the control's scale to the mask's and adds the margin on both sides:
    // 200 wide at scale 0.5 under a mask at scale 1 gives 100 + 20 = 120. The lower bound avoids
    // dividing by zero.
    const float width = area.width * scale.x / std::max(maskScale.x, 1e-6f) + 2.0f * kUiHoleMargin;
    const float height = area.height * scale.y / std::max(maskScale.y, 1e-6f) + 2.0f * kUiHoleMargin;
    mask->Show({at.x, at.y, 0.0f}, width, height);
    // A control hidden in its place (a price button whose inactive twin stands there) still
    // takes the finger while its part of the interface is shown.
    const engine::Transform* place = control.gameObject()->activeInHierarchy()
                                         ? static_cast<engine::Transform*>(&control)
                                         : control.parent();
    // The raycast comes after the mask is laid out, so it tests against the hole just placed and
    // not last frame's.
    const engine::Vector2 screen = ScreenPointOf(control, centre);
    const engine::Graphic* hit =
        OnScreen(screen) ? engine::PointerDispatcher::RaycastUI(scene(), screen) : nullptr;
    const bool reachable = place != nullptr && place->gameObject()->activeInHierarchy() && hit != nullptr &&
                           (hit->transform()->IsChildOf(*place) || GuardsItsDialog(*hit, control));
    // Hiding the finger does not end the step. LateUpdate runs this test again each frame, so the
    // finger and the hole return once the control is clear.
    UIFingger->gameObject()->SetActive(reachable);
    if (!reachable) mask->Hide();
}

void NewPlayerTeachController::FollowPlace(const engine::Vector3& place) {
    const engine::Camera* camera = engine::Camera::main(scene());
    if (camera == nullptr) return;
    const engine::Vector3 projected = camera->WorldToScreenPoint(place);
    const engine::Vector2 screen{projected.x, projected.y};
    engine::Vector2 local;
    // When the point cannot be placed on the canvas the whole screen stays dimmed.
    if (!canvas->ScreenPointToLocalPointInRectangle(*canvas->rectTransform(), screen, local)) {
        mask->Show({0.0f, 0.0f, 0.0f}, 0.0f, 0.0f);
        return;
    }
    // The hole is square and centred on the place: at local (100, 50) it spans -150 to 350 across
    // and -200 to 300 up.
    mask->Show({local.x, local.y, 0.0f}, kWorldHole, kWorldHole);
    // A dialog over the place: the mask opens so that the player can close it.
    if (OnScreen(screen) && engine::PointerDispatcher::RaycastUI(scene(), screen) != nullptr) mask->Hide();
}

// Takes down what ShowProgress put up. This has to happen before AddProccess, while
// currentConfig() is still the finished step, and before the next step is presented, or the resets
// would wipe out its new target.
void NewPlayerTeachController::ComplateProccess() {
    engine::Time::SetTimeScale(1.0f);
    teachState.Finish();
    LetEscapeClose(true);
    const ProccessConfig& step = teachState.currentConfig();
    if (step.type == kTalk) {
        teachDialog->Close();
    } else if (step.type == kWorldFinggerStep) {
        worldFingger->SetActive(false);
    } else if (step.type == kUIFinggerStep) {
        UIFingger->gameObject()->SetActive(false);
    }
    pointedControl_ = nullptr;
    pointedPlace_.reset();
    if (clickTarget != nullptr) clickTarget->SetActive(false);
    cameraMove->SetFollow(nullptr);
    teachState.AddProccess();
    if (teachState.isComplate()) {
        mask->Hide();
        // The next level is stored first because StartNewPlayerTime reads it back to choose the
        // chapter. If there is none, that call ends the tutorial and the camera returns to the
        // shops.
        gameController->AddNewTeachNextLevel();
        StartNewPlayerTime();
        if (isOver()) FrameFirstShops();
    } else if (teachState.currentConfig().Event == kAuto) {
        ShowProgress();
    }
}

// One signal may both present a step and complete it, when its Event and disappearEvent are the
// same.
void NewPlayerTeachController::ReponseEvent(std::string_view eve) {
    if (teachState.isComplate()) return;
    const ProccessConfig& step = teachState.currentConfig();
    // A step presented by its event closes only the dialogs in the way of what it points at.
    if (step.Event == eve && !teachState.proccessisShow()) ShowProgress();
    // ShowProgress may have found the goal already met and moved on. The signal is then used up,
    // so that it does not complete a later step too.
    if (teachState.isComplate() || &teachState.currentConfig() != &step) return;
    if (step.disappearEvent == eve && teachState.proccessisShow()) {
        ComplateProccess();
        if (eve == TeachSignal::CloseWharfDialog && followBoat != nullptr) {
            // A first boat captured while resuming a later chapter still waits at speed 0.
            followBoat->RelifeSpeed();
            followBoat->NewPlayerBack();
        }
    }
}

void NewPlayerTeachController::ClickAnyWhere() {
    if (teachState.isComplate()) return;
    if (teachState.currentConfig().disappearEvent != kClick || !teachState.proccessisShow()) return;
    // Completion clears pointedPlace_, so a value found after it belongs to the next step,
    // presented within this same call.
    ComplateProccess();
    // A talk that asks for a tap on what the next finger points at: a tap on it does both.
    if (pointedPlace_) TapPointedObject(engine::Input::pointerPosition());
}

// Needs pointedPlace_ to be set. The tap counts only if the collider under it is the one under the
// pointed place. The null check matters because two misses would compare equal.
void NewPlayerTeachController::TapPointedObject(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::main(scene());
    if (camera == nullptr || engine::PointerDispatcher::RaycastUI(scene(), screen) != nullptr) return;
    const engine::Vector3 place = camera->WorldToScreenPoint(*pointedPlace_);
    engine::BoxCollider* tapped = engine::PointerDispatcher::RaycastWorld(scene(), *camera, screen);
    if (tapped != nullptr &&
        tapped == engine::PointerDispatcher::RaycastWorld(scene(), *camera, {place.x, place.y}))
        engine::PointerDispatcher::ClickCollider(*tapped);
}

void NewPlayerTeachController::FirstBoatAppear(BoatController* boat) {
    followBoat = boat;
    // It waits where its guided run starts, in sight of the wharf.
    boat->transform()->SetPosition(kFirstBoatPoint);
    // Dropping the subscription keeps later boats from replacing followBoat.
    boatHandle_.Reset();
}

void NewPlayerTeachController::FirstShopperAppear(ShopperController* shopper) {
    followShopper = shopper;
    shopperHandle_.Reset();
}

}  // namespace harbour
