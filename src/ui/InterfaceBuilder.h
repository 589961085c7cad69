#pragma once

#include <functional>
#include <string>

#include "engine/Graphic.h"

namespace harbour {

namespace engine {
class Canvas;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine
class BtnController;
class CameraMove;
class EdgeMarker;
class BubbleQueue;
class DoubleOnlineDialog;
class HotBallController;
class MorePeopleDialog;
class OutlineDialog;
class QuickServiceDialog;
class RewardManager;
class VipShopperDialog;
class BuildListDialog;
class CanvasFit;
class DiamondDialog;
class DialogController;
class GameController;
class KeyboardFocus;
class NextGoalBar;
class ParkingInfoDialog;
class SettingsDialog;
class ShopInfoDialog;
class StatisticsKeeper;
class TaskDialog;
class TextDialog;
class UIController;

// The behaviours of the town's interface, as BuildInterface made them.
struct Interface {
    engine::Canvas* canvas = nullptr;
    // Lays the canvas out for the screen's shape; parts built later add their portrait layout.
    CanvasFit* fit = nullptr;
    // The parent of the dialogs: dialogs added later go below it, so that they cover the town
    // and the HUD while the diamond and message popups stay on top of them.
    engine::RectTransform* dialogs = nullptr;
    UIController* hud = nullptr;
    DialogController* router = nullptr;
    BtnController* buttons = nullptr;
    ShopInfoDialog* shopInfoDialog = nullptr;
    ParkingInfoDialog* parkingInfoDialog = nullptr;
    BuildListDialog* buildListDialog = nullptr;
    TaskDialog* taskDialog = nullptr;
    DiamondDialog* diamondDialog = nullptr;
    TextDialog* textDialog = nullptr;
    SettingsDialog* settingsDialog = nullptr;
    // Counts what the town does for the statistics; BuildOffers hands it the reward offers.
    StatisticsKeeper* statistics = nullptr;
    NextGoalBar* nextGoal = nullptr;
    KeyboardFocus* keyboard = nullptr;
};

// Builds the HUD and the dialogs (shop, wharf, build list, task, settings, diamond and message popups)
// on one screen canvas laid out for 1280x720 and, on portrait screens, for 720x1280, wires them to the game
// controller and the dialog router, and returns them. The dialogs start hidden; each covers the screen with a
// backdrop that catches the taps meant for the town behind it. Widgets are named after the
// fields that hold them. The new behaviours wake once the scene's build is over.
Interface BuildInterface(engine::Scene& scene, GameController& gameController);

// The reward offers' part of the interface, as BuildOffers made it.
struct OfferInterface {
    RewardManager* rewardManager = nullptr;
    BubbleQueue* bubbleQueue = nullptr;
    QuickServiceDialog* quickServiceDialog = nullptr;
    MorePeopleDialog* morePeopleDialog = nullptr;
    DoubleOnlineDialog* doubleOnlineDialog = nullptr;
    OutlineDialog* outlineDialog = nullptr;
    VipShopperDialog* vipShopperDialog = nullptr;
};

// Adds the reward offers to a built interface: the reward manager, the five offer dialogs
// (hidden, each with its accept control "acceptBtn" and close control "Close"; the offline one
// also "diamondBtn"), the HUD's double-income control "doubleOnlineBtn" and multiplier icon, the
// countdown on the quick-service chip, and the bubbles "QuickServiceBubble" and
// "MoreShopperBubble" with the queue that moves them and hands the balloon's announcements to
// `hotBall` (none when null). The router closes an offer dialog through the dialog's own Cancel.
OfferInterface BuildOffers(engine::Scene& scene, GameController& gameController, const Interface& ui,
                           HotBallController* hotBall);

// Adds to the HUD's icons an edge mark named `name` for what `waiting` names (null when nothing
// waits): a round chip with the coin icon, or with `caption` when one is given, in `color`; a tap
// on it moves the camera there.
EdgeMarker* BuildEdgeMarker(engine::Scene& scene, const Interface& ui, CameraMove& cameraMove,
                            std::string name, engine::Color color, const std::string& caption,
                            std::function<engine::Transform*()> waiting);

}  // namespace harbour
