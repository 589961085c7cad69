/*
 * Builds the tutorial's screen and world objects in one Scene::Build call and hands their pointers
 * to a NewPlayerTeachController, which drives them afterwards. The order under the Teach root is
 * part of the design: mask, tap target, talk box, HUD finger, with the talk box above the tap
 * target it lets taps through to. Dialogs, buttons, router and camera are taken from the finished
 * interface and game controller, so both must be complete before BuildTeachInterface runs.
 */
#include "tutorial/TeachInterfaceBuilder.h"

#include <array>
#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Translation.h"
#include "engine/Tween.h"
#include "tutorial/MaskController.h"
#include "tutorial/NewPlayerTeachController.h"
#include "tutorial/NewTeachDialog.h"
#include "ui/BtnController.h"
#include "ui/CanvasFit.h"
#include "ui/InterfaceBuilder.h"
#include "ui/ParkingInfoDialog.h"
#include "ui/ShopInfoDialog.h"
#include "ui/SpriteLoader.h"
#include "ui/Widgets.h"
#include "view/CameraMove.h"
#include "view/LookForwardCanvas.h"
#include "world/GameController.h"

namespace harbour {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Scene;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr Color kDim{0.02f, 0.05f, 0.12f, 0.6f};
constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kTalkPanel{0.99f, 0.97f, 0.90f, 0.97f};
constexpr Color kTalkInk{0.15f, 0.19f, 0.32f, 1.0f};
constexpr Color kNameChip{0.13f, 0.38f, 0.66f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kHintInk{0.45f, 0.48f, 0.58f, 1.0f};

// The fingers bob this far, once up and down in this time, to draw the eye.
constexpr float kBobPixels = 18.0f;
// In world units, unlike kBobPixels, so it is converted before it reaches a canvas element.
constexpr float kBobWorld = 1.5f;
constexpr float kBobSeconds = 0.45f;
constexpr Vector2 kFingerSize{96.0f, 96.0f};
constexpr Vector2 kWorldFingerSize{160.0f, 160.0f};

// An unchecked cast: pass only transforms of interface elements, which are RectTransforms.
RectTransform* RectOf(Transform* transform) {
    return static_cast<RectTransform*>(transform);
}

RectTransform* RectOf(GameObject* object) {
    return RectOf(object->transform());
}

// A finger picture whose tip is the element's pivot, bobbing up and down above it.
void Finger(Scene& scene, Transform* parent, Vector2 size, float bob) {
    // The endless tween owns this picture's local y, so a caller places the finger by moving its
    // parent; a height set on the picture itself would be overwritten.
    RectTransform* finger =
        Place(scene, "Finger", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, size, {0.0f, 0.0f});
    Paint(finger, kWhite, false)->sprite = SpriteLoader::Load(kTeachFingerPath);
    scene.tweens()
        .LocalMoveY(*finger, bob, kBobSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// The four pieces start at the centre with zero size, so nothing is dimmed until they are laid
// out. The controller gets a pointer to each.
MaskController* BuildMask(Scene& scene, Transform* parent) {
    RectTransform* root = Inset(scene, "mask", parent);
    auto* mask = root->gameObject()->AddComponent<MaskController>();
    const auto piece = [&](const char* name) {
        engine::Image* image =
            Paint(Anchored(scene, name, root, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}), kDim);
        image->sharpEdges = true;
        return image;
    };
    mask->leftMask = piece("leftMask");
    mask->upMask = piece("upMask");
    mask->rightMask = piece("rightMask");
    mask->bottomMask = piece("bottomMask");
    return mask;
}

// The talk box along the bottom of the screen: the harbour master's face, name and words. It
// lets taps through to the tap target below it.
NewTeachDialog* BuildTalkBox(Scene& scene, Transform* parent) {
    RectTransform* box =
        Anchored(scene, "teachDialog", parent, {0.5f, 0.0f}, {0.0f, 24.0f}, {1060.0f, 230.0f});
    // The false keeps the panel from taking taps; without it, a tap on the talk box would not
    // reach the tap target.
    Paint(box, kTalkPanel, false);
    auto* dialog = box->gameObject()->AddComponent<NewTeachDialog>();
    dialog->face =
        Paint(Anchored(scene, "face", box, {0.0f, 0.5f}, {-10.0f, 30.0f}, {250.0f, 250.0f}), kWhite, false);
    // Loaded in the order of kTeachFacePaths, so a step's face number is the index in that list.
    // Reordering the paths changes the face each step shows.
    for (const char* path : kTeachFacePaths) dialog->sprites.push_back(SpriteLoader::Load(path));
    RectTransform* chip = Place(scene, "NameChip", box, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.5f},
                                {260.0f, 44.0f}, {260.0f, 0.0f});
    Paint(chip, kNameChip, false);
    // TRANSLATORS: the harbour master who talks the player through the tutorial (a name)
    Write(Inset(scene, "Name", chip), engine::N_("Captain Bea"), 26, kWhite,
          engine::TextAnchor::MiddleCenter);
    dialog->talkContent = Write(Inset(scene, "talkContent", box, 295.0f, 45.0f, 35.0f, 25.0f), "", 30,
                                kTalkInk, engine::TextAnchor::UpperLeft);
    // Only the hint's GameObject is kept, because the dialog just switches it on and off and never
    // changes its words.
    dialog->continueHint = Write(Anchored(scene, "Hint", box, {1.0f, 0.0f}, {-24.0f, 12.0f}, {300.0f, 36.0f}),
                                 engine::N_("Tap to continue"), 20, kHintInk, engine::TextAnchor::MiddleRight)
                               ->gameObject();
    box->gameObject()->SetActive(false);
    return dialog;
}

// On portrait screens the talk box is as wide as the screen allows and taller, the face above
// the words at its top left.
void TalkBoxPortrait(CanvasFit& fit, RectTransform* box) {
    using Placement = CanvasFit::Placement;
    // Starts from the landscape placement and changes only the size, so the box must already be
    // placed when this runs.
    fit.SetPortrait(box, Placement::Of(*box).Sized({688.0f, 360.0f}, box->anchoredPosition()));
    // Hung by its top left corner, the face spans x from -10 to 140 and reaches from 40 above the
    // box's top edge to 110 below it. The words are 360 - 170 = 190 high and centred 35 below the
    // middle, so they begin 120 below that edge and clear the face by 10.
    fit.SetPortrait(RectOf(box->Find("face")),
                    Placement{{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {150.0f, 150.0f}, {-10.0f, 40.0f}});
    RectTransform* chip = RectOf(box->Find("NameChip"));
    // Keeps its size and moves left from 260 to 150, which leaves 10 units between the smaller
    // face and the name.
    fit.SetPortrait(chip, Placement::Of(*chip).Sized(chip->sizeDelta, {150.0f, 0.0f}));
    // Below the face, 24 units in from the sides, 50 above the hint's row.
    fit.SetPortrait(RectOf(box->Find("talkContent")),
                    Placement{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-48.0f, -170.0f}, {0.0f, -35.0f}});
}

// A world-space canvas carrying the world finger, turned to the camera.
GameObject* BuildWorldFinger(Scene& scene) {
    // The canvas and finger hang below this point, so moving the point carries both along.
    GameObject* point = scene.CreateGameObject("worldFingger");
    // The point stands at the origin while it is built.
    RectTransform* rect = WorldCanvas(scene, "Canvas", point->transform(), Vector3(0.0f), kWorldFingerSize);
    rect->gameObject()->AddComponent<LookForwardCanvas>();
    // Dividing by the canvas scale turns the bob from world units into the canvas's own units, in
    // which the tween moves the picture.
    Finger(scene, rect, kWorldFingerSize, kBobWorld / kWorldCanvasScale);
    return point;
}

RectTransform* CloseButtonOf(GameObject* dialog) {
    // Follows the child names Panel, Header, Close, which both the shop and the wharf dialog must
    // have. Each Find result is used at once, so renaming one of these children in a dialog means
    // changing this path too.
    return static_cast<RectTransform*>(dialog->transform()->Find("Panel")->Find("Header")->Find("Close"));
}

}  // namespace

NewPlayerTeachController* BuildTeachInterface(Scene& scene, GameController& gameController,
                                              const Interface& interface) {
    NewPlayerTeachController* teach = nullptr;
    // The lambda captures by reference and sets teach, so it has to run before Build returns.
    scene.Build([&](Scene& into) {
        RectTransform* root = Inset(into, "Teach", interface.canvas->rectTransform());
        MaskController* mask = BuildMask(into, root);
        RectTransform* tapTarget = Inset(into, "clickTarget", root);
        // Painted with zero alpha: the target covers the whole screen for taps without tinting
        // what lies below.
        Paint(tapTarget, kClear);
        auto* tap = tapTarget->gameObject()->AddComponent<engine::Button>();
        NewTeachDialog* talk = BuildTalkBox(into, root);
        TalkBoxPortrait(*interface.fit, RectOf(talk->gameObject()));
        // The tutorial lifts the message above the talk box.
        interface.fit->Bound(RectOf(talk->gameObject()), false);
        // This small holder is what the driver gets as UIFingger; the bobbing picture is its
        // child, so placing the holder does not disturb the bob.
        RectTransform* hudFinger =
            Anchored(into, "UIFingger", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {2.0f, 2.0f});
        Finger(into, hudFinger, kFingerSize, kBobPixels);

        GameObject* object = into.CreateGameObject("NewPlayerTeach");
        teach = object->AddComponent<NewPlayerTeachController>();
        teach->gameController = &gameController;
        teach->teachDialog = talk;
        teach->cameraMove = gameController.cameraMove;
        teach->mask = mask;
        teach->canvas = interface.canvas;
        teach->worldFingger = BuildWorldFinger(into);
        teach->UIFingger = hudFinger;
        // An empty object, needed only for its transform, which serves as a movable point.
        teach->alphaPoint = into.CreateGameObject("alphaPoint")->transform();
        teach->clickTarget = tapTarget->gameObject();
        teach->dialogRouter = interface.router;
        // A step's fingerPos is an index into this list, so the order is a contract with the
        // tutorial script: swapping two entries makes steps point at the wrong button. A new entry
        // needs kTeachAnchorCount raised, which also shifts the index of the button the driver
        // appends.
        const std::array<engine::RectTransform*, kTeachAnchorCount> anchors = {
            RectOf(interface.shopInfoDialog->upLevelBtn),
            CloseButtonOf(interface.shopInfoDialog->gameObject()),
            RectOf(interface.parkingInfoDialog->upLevelBtn),
            RectOf(interface.parkingInfoDialog->upAdvertisingLevelBtn),
            CloseButtonOf(interface.parkingInfoDialog->gameObject()),
            RectOf(interface.buttons->buildBtn->gameObject()),
            RectOf(interface.buttons->taskBtn->gameObject()),
        };
        teach->uiFinggerPoint.assign(anchors.begin(), anchors.end());
        // Captures the pointer by value, since the local variable is gone by the time of a tap.
        tap->onClick.Add([teach] { teach->ClickAnyWhere(); });
        // Starts off, as an active full-screen target would take taps meant for the game.
        tapTarget->gameObject()->SetActive(false);
    });
    return teach;
}

}  // namespace harbour
