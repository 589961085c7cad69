/*
 * Checks the new player tutorial from its stored level down to the cursor over a level's steps.
 * Most tests write a short script for one level into the config, start the town at that level, and
 * then drive it with signals, taps and frames while looking at the dialogs, the finger, the mask's
 * hole, the camera and the time scale. As the tests use them, level 0 plays FirstSell, 1
 * UpdateShop, 2 UpdateWharf, 4 BuildSecondShop and 5 ToSecondCity. Ending a level's last step
 * raises the stored level by one. The last two tests need no town and check the mask and the
 * cursor alone.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/GameMgr.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PointerDispatcher.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "numbers/BigDecimal.h"
#include "tutorial/MaskController.h"
#include "tutorial/NewPlayerTeachController.h"
#include "tutorial/NewTeachDialog.h"
#include "tutorial/TeachFixture.h"
#include "tutorial/TeachSignal.h"
#include "ui/BtnController.h"
#include "ui/Dialog.h"
#include "ui/ParkingInfoDialog.h"
#include "ui/ScrollList.h"
#include "ui/ShopInfoDialog.h"
#include "ui/TextDialog.h"
#include "view/CameraMove.h"
#include "world/AStarPath.h"
#include "world/BoatController.h"
#include "world/BoatPool.h"
#include "world/BridgeController.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/ShopperController.h"

namespace harbour {
namespace {

using engine::Vector2;

class NewPlayerTeachTest : public test::TeachFixture {
protected:
    // Raises the event directly, without a frame, so tests can look at the step cursor and the
    // stored level right after the call. What appears only with a later frame needs a Step()
    // first.
    void Signal(std::string_view signal) { controller->newPlayerTeachUpdate.Invoke(signal); }
    // Read from the game manager and not from the tutorial, so it shows the progress that was
    // really handed over.
    int32_t StoredLevel() const { return GameMgr::Instance().newPlayerTeachLevel(); }
    // The size of the hole when nothing is dimmed: four times the screen each way, so 2880 x 5120
    // on a 720 x 1280 screen. It is computed on each call because tests change the screen size.
    Vector2 ScreenHole() const {
        return {static_cast<float>(engine::Screen::width() * 4),
                static_cast<float>(engine::Screen::height() * 4)};
    }
    // A tourist boat from the pool, handed to the tutorial as its first boat and moored.
    BoatController* FirstBoat() {
        // Needs a started town with at least one berth. The boat gets its controller and berth
        // before the event, so that handlers find them set; the moored state is written after it,
        // so that it holds whatever the handlers did to the boat.
        BoatController* boat = controller->boatPool->Create({0.0f, 0.0f, 0.0f});
        boat->gameController = controller;
        boat->targetBridge = berths.front();
        controller->FirstBoatAppearEvent.Invoke(boat);
        boat->isCanBack = false;
        boat->_boatState = BoatController::BoatState::Parking;
        return boat;
    }
    // A tap where the HUD finger points lands on `control`, and the hole lies around it.
    void ExpectFingerOn(const engine::GameObject& control) {
        // The asserts in here only leave this helper, not the test that called it, so a test goes
        // on after a failure. Any open dialogs are waited for first, since the control's place is
        // measured next.
        WaitForDialogs();
        ASSERT_TRUE(teach->UIFingger->gameObject()->activeInHierarchy());
        const Vector2 centre = CentreOf(control);
        // The finger is compared with the control in screen pixels, and the hole with the finger
        // in canvas coordinates, each to within half a unit.
        EXPECT_LT(glm::distance(Vector2(teach->UIFingger->position()), centre), 0.5f);
        EXPECT_LT(glm::distance(HoleCentre(), teach->UIFingger->anchoredPosition()), 0.5f);
        const engine::Graphic* hit = engine::PointerDispatcher::RaycastUI(*runner->scene(), centre);
        ASSERT_NE(hit, nullptr);
        // A button may be hit through a graphic below it, such as its label, so the hit has to
        // belong to the control but need not be the control itself.
        EXPECT_TRUE(hit->transform()->IsChildOf(*control.transform())) << hit->gameObject()->name();
    }
};

// How a level starts: in tutorial mode, waiting in normal mode for its first step's event, or
// not at all.
struct LevelStart {
    // Also the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* what;
    int level;
    // Whether the level takes over the game, which also hides the HUD's icons.
    bool teaching;
    // Whether a step is shown after the first frame. The same flag decides whether time is
    // expected to stand still.
    bool presented;
    // True for a stored level outside the script, on either side. A level that merely waits is not
    // over.
    bool over;
};

// GoogleTest prints this name for a failed case instead of the bytes of the struct.
void PrintTo(const LevelStart& c, std::ostream* out) {
    *out << c.what;
}

// Joins the tutorial fixture with the parameter, so the cases share its helpers.
class LevelStartTest : public NewPlayerTeachTest, public ::testing::WithParamInterface<LevelStart> {};

TEST_P(LevelStartTest, TheStoredLevelRunsInTutorialModeWaitsOrEnds) {
    const LevelStart& c = GetParam();
    // Level 4 opens with a step that waits for EnoughSecondBuild, which nobody raises here. That
    // is what tells the waiting case from the one whose first step comes by itself.
    config.NewPlayerTeach.BuildSecondShop = {Script("talk", "EnoughSecondBuild", "Click", true)};
    StartTeach(c.level);
    Step();
    EXPECT_EQ(controller->isNewPlayerTeaching, c.teaching);
    EXPECT_EQ(teach->presentedStep() != nullptr, c.presented);
    EXPECT_EQ(Shown("teachDialog"), c.presented);
    EXPECT_EQ(teach->isOver(), c.over);
    EXPECT_EQ(Shown("UIIcons"), !c.teaching);
    EXPECT_EQ(engine::Time::timeScale(), c.presented ? 0.0f : 1.0f);
    // With no step shown, the mask must leave the whole screen free, or the player could not tap
    // anything.
    if (!c.presented) {
        EXPECT_EQ(HoleSize(), ScreenHole());
    }
}

// The levels 6 and -1 lie just past the two ends of the script, which runs from 0 to 5.
INSTANTIATE_TEST_SUITE_P(Levels, LevelStartTest,
                         ::testing::Values(LevelStart{"FirstStepAuto", 0, true, true, false},
                                           LevelStart{"FirstStepWaits", 4, false, false, false},
                                           LevelStart{"PastTheScript", 6, false, false, true},
                                           LevelStart{"BelowTheScript", -1, false, false, true}),
                         [](const ::testing::TestParamInfo<LevelStart>& info) {
                             return std::string(info.param.what);
                         });

// The talk leaves the player's dialog open; the finger that follows closes it, since it covers
// the HUD's build button, but not the dialog that holds the next finger's button.
TEST_F(NewPlayerTeachTest, AWaitingStepIsPresentedByItsEventAndClosesOnlyTheDialogsInTheWayOfItsTarget) {
    // The number in a UIFingger step is an index into the tutorial's list of finger points: 5 is
    // the HUD's build button, and 7 is the store button in the build list, which is appended
    // later.
    config.NewPlayerTeach.BuildSecondShop = {Script("talk", "EnoughSecondBuild", "Click", true),
                                             Script("UIFingger", "Auto", "OpenBuildDialog", false, {5}),
                                             Script("UIFingger", "Auto", "BuildNewShop", false, {7})};
    StartTeach(4);
    controller->OpenDialog(Dialog::TaskDialog, 0);
    Step();
    ASSERT_TRUE(Shown("taskDialog"));
    Signal(TeachSignal::OpenShopDialog);  // not its event
    EXPECT_EQ(teach->presentedStep(), nullptr);
    Signal(TeachSignal::EnoughSecondBuild);
    Step();
    EXPECT_NE(teach->presentedStep(), nullptr);
    EXPECT_TRUE(Shown("taskDialog"));
    EXPECT_TRUE(Shown("teachDialog"));
    // A talk has no target, so the hole is closed and the whole screen is dimmed.
    EXPECT_EQ(HoleSize(), Vector2(0.0f));
    // Level 4 belongs to normal play: showing a step does not switch it to tutorial mode, as level
    // 0 does from the start.
    EXPECT_FALSE(controller->isNewPlayerTeaching);
    // A tap anywhere ends it; the next step is "Auto" and comes at once.
    Tap("clickTarget");
    // The tap moves the cursor and presents the "Auto" step within the same call; only closing the
    // dialog in the way is checked after a frame.
    EXPECT_EQ(teach->teachState._proccess, 1);
    EXPECT_NE(teach->presentedStep(), nullptr);
    Step();
    EXPECT_FALSE(Shown("taskDialog"));
    Tap(*ui.buttons->buildBtn->gameObject());
    EXPECT_EQ(teach->teachState._proccess, 2);
    // The tap has ended step 1, and step 2 points into the build list. The list must still be open
    // after the frames in which dialogs in the way are closed.
    Step();
    Step();
    EXPECT_TRUE(Shown("buildListDialog"));
}

TEST_F(NewPlayerTeachTest, ATapEndsOnlyAPresentedClickStepAndAnEventMayPresentAndEndAStepAtOnce) {
    // The first step names one event both as its start and as its end, so a single signal has to
    // present it and complete it. The second is "Auto" and follows in the same call.
    config.NewPlayerTeach.BuildSecondShop = {Script("talk", "BuildNewShop", "BuildNewShop"),
                                             Script("talk", "Auto", "OpenShopDialog")};
    StartTeach(4);
    teach->ClickAnyWhere();  // nothing presented
    Signal(TeachSignal::BuildNewShop);
    EXPECT_EQ(teach->teachState._proccess, 1);
    ASSERT_NE(teach->presentedStep(), nullptr);
    teach->ClickAnyWhere();  // not a "Click" step
    EXPECT_EQ(teach->teachState._proccess, 1);
    // The tap area is not even offered for a step that ends on another event.
    EXPECT_FALSE(Shown("clickTarget"));
    // This ends the last step of level 4, so the stored level goes from 4 to 5.
    Signal(TeachSignal::OpenShopDialog);
    EXPECT_EQ(StoredLevel(), 5);
}

TEST_F(NewPlayerTeachTest, AStopTheGameStepFreezesTimeWhileTheHudFingerStillAppearsAFrameLater) {
    config.NewPlayerTeach.BuildSecondShop = {
        Script("UIFingger", "EnoughSecondBuild", "OpenBuildDialog", true, {5})};
    // Level 5 comes next once this step ends, so its talk must not stop the game; otherwise the
    // check that time runs again could not hold.
    config.NewPlayerTeach.ToSecondCity = {Talk("Click", false)};
    StartTeach(4);
    Signal(TeachSignal::EnoughSecondBuild);
    // Game time is noted while it is frozen. The two frames below must not move it, yet the finger
    // has to appear in them, so its delay cannot depend on game time.
    const float before = engine::Time::time();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(Shown("UIFingger"));
    Step();
    Step();
    EXPECT_EQ(engine::Time::time(), before);
    ASSERT_TRUE(Shown("UIFingger"));
    const Vector2 build = CentreOf(*ui.buttons->buildBtn->gameObject());
    EXPECT_LT(glm::distance(Vector2(teach->UIFingger->position()), build), 0.5f);
    // The hole fits the button, so that the controls beside it stay dimmed.
    const auto* button = static_cast<const engine::RectTransform*>(ui.buttons->buildBtn->transform());
    // The margin counts twice, once for each side of the button.
    const Vector2 fit =
        Vector2(button->rect().width, button->rect().height) + 2.0f * NewPlayerTeachController::kUiHoleMargin;
    EXPECT_LT(glm::distance(HoleSize(), fit), 0.5f);
    EXPECT_LT(glm::distance(HoleCentre(), teach->UIFingger->anchoredPosition()), 0.5f);
    // The hole lets a tap reach the button; the mask catches one beside it.
    const engine::Graphic* inHole = engine::PointerDispatcher::RaycastUI(*runner->scene(), build);
    // The point 300 pixels left of the button's centre lies outside the hole, so the left image of
    // the mask has to be hit before anything behind it.
    const engine::Graphic* beside =
        engine::PointerDispatcher::RaycastUI(*runner->scene(), {build.x - 300.0f, build.y});
    ASSERT_NE(inHole, nullptr);
    EXPECT_EQ(inHole->gameObject()->name(), "buildBtn");
    EXPECT_EQ(beside, mask->leftMask);

    Signal(TeachSignal::OpenBuildDialog);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown("UIFingger"));
    EXPECT_EQ(StoredLevel(), 5);
    // One more frame shows that time really moves on, and not only that the scale was set back.
    Step();
    EXPECT_GT(engine::Time::time(), before);
}

TEST_F(NewPlayerTeachTest, TheHudAnchorsFollowTheScriptAndTheBuildListsStoreButtonIsAppended) {
    config.NewPlayerTeach.BuildSecondShop = {
        Script("UIFingger", "EnoughSecondBuild", "BuildNewShop", false, {7})};
    StartTeach(4);
    // The order is what scripts rely on: a step with {5} means buildBtn, and {2} the second
    // upLevelBtn, the one in the wharf's dialog. Moving an entry would send existing steps to
    // another control.
    const std::vector<std::string> names = {"upLevelBtn", "Close",    "upLevelBtn", "upAdvertisingLevelBtn",
                                            "Close",      "buildBtn", "taskBtn"};
    ASSERT_EQ(teach->uiFinggerPoint.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(teach->uiFinggerPoint[i]->gameObject()->name(), names[i]);
    // Names such as upLevelBtn and Close occur twice in the list, so the name alone does not tell
    // which dialog a point belongs to.
    EXPECT_TRUE(teach->uiFinggerPoint[0]->IsChildOf(*ui.shopInfoDialog->transform()));
    EXPECT_TRUE(teach->uiFinggerPoint[4]->IsChildOf(*ui.parkingInfoDialog->transform()));

    // The store button exists only once the build list has been opened, so the list of points
    // starts with 7 entries. Presenting a step that uses the button adds it as entry 7, the
    // eighth.
    controller->OpenDialog(Dialog::BuildListDialog, 0);
    Step();
    ASSERT_NE(controller->newBuildBtn, nullptr);
    Signal(TeachSignal::EnoughSecondBuild);
    Step();
    ASSERT_EQ(teach->uiFinggerPoint.size(), 8u);
    EXPECT_EQ(teach->uiFinggerPoint.back(), controller->newBuildBtn);
}

TEST_F(NewPlayerTeachTest, AControlInAScrolledListIsScrolledIntoViewAndTheFingerAndHoleLieOnIt) {
    config.NewPlayerTeach.BuildSecondShop = {
        Script("UIFingger", "EnoughSecondBuild", "BuildNewShop", false, {7})};
    // The last tap builds a shop, which is what raises BuildNewShop and ends the step, so the
    // player needs coins for it.
    status.Coin = BigDecimal::Parse("100000");
    StartTeach(4);
    // The player scrolled the list to its end before the chapter came.
    controller->OpenDialog(Dialog::BuildListDialog, 0);
    Step();
    auto* list = Find("buildListDialog")->GetComponentInChildren<ScrollList>();
    ASSERT_NE(list, nullptr);
    // Puts the list as far from its start as it goes, so the button can only be reached if the
    // tutorial scrolls the list itself.
    list->SetOffset(list->maxOffset());
    ASSERT_NE(controller->newBuildBtn, nullptr);
    Signal(TeachSignal::EnoughSecondBuild);
    controller->OpenDialog(Dialog::BuildListDialog, 0);
    Step();
    Step();
    ExpectFingerOn(*controller->newBuildBtn->gameObject());
    Tap(*controller->newBuildBtn->gameObject());
    EXPECT_EQ(StoredLevel(), 5);
}

TEST_F(NewPlayerTeachTest, TheFingerAndHoleFollowTheirControlWhenTheScreenTurns) {
    // Point 2 is the wharf dialog's upgrade button; tapping it raises WharfUplevel and so ends the
    // level.
    config.NewPlayerTeach.UpdateWharf = {Script("UIFingger", "Auto", "WharfUplevel", false, {2})};
    status.Coin = BigDecimal::Parse("100000");
    engine::Screen::SetSize(720, 1280);
    StartTeach(2);
    controller->OpenDialog(Dialog::ParkingInfoDialog, 0);
    Step();
    Step();
    engine::GameObject& expand = *ui.parkingInfoDialog->upLevelBtn;
    ExpectFingerOn(expand);
    // Turns to landscape and back to portrait. One frame after each turn has to be enough for both
    // the finger and the hole to sit on the button again.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        engine::Screen::SetSize(width, height);
        Step();
        ExpectFingerOn(expand);
    }
    Tap(expand);
    EXPECT_EQ(StoredLevel(), 3);
}

TEST_F(NewPlayerTeachTest, AControlThatIsNotOnScreenOpensTheMaskUntilItComesBack) {
    // ShopArriveTen is never raised here, so the same step stays current throughout. What changes
    // below depends only on whether its button can be seen.
    config.NewPlayerTeach.UpdateShop = {Script("UIFingger", "Auto", "ShopArriveTen", false, {0})};
    StartTeach(1);
    Step();
    Step();
    // The shop dialog is closed: no finger, and nothing dimmed that would keep the player from
    // opening it again.
    EXPECT_FALSE(teach->UIFingger->gameObject()->activeInHierarchy());
    EXPECT_EQ(HoleSize(), ScreenHole());
    // This dialog is opened for one shop, so the number passed along is the shop's type.
    controller->OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::RestaurantShop));
    Step();
    ExpectFingerOn(*ui.shopInfoDialog->upLevelBtn);
    // A dialog over it opens the mask too.
    controller->OpenDialog(Dialog::TaskDialog, 0);
    Step();
    EXPECT_FALSE(teach->UIFingger->gameObject()->activeInHierarchy());
    EXPECT_EQ(HoleSize(), ScreenHole());
}

// "CloseWharfDialog" lets the first boat go only when it completes the step.
class FirstBoatReleaseTest : public NewPlayerTeachTest, public ::testing::WithParamInterface<bool> {};

// In the true case the signal is the step's own end; in the false case the step is a talk that a
// tap ends, so the same signal must leave the boat alone.
TEST_P(FirstBoatReleaseTest, CloseWharfDialogLetsTheFirstBoatLeaveOnlyWhenItEndsTheStep) {
    const bool stepWaitsForIt = GetParam();
    config.NewPlayerTeach.FirstSell = {
        stepWaitsForIt ? Script("UIFingger", "Auto", "CloseWharfDialog", false, {4}) : Talk()};
    StartTeach(0);
    BoatController* boat = FirstBoat();
    // The tutorial has to know the boat before the signal comes, or the check of the moored boat
    // would prove nothing.
    ASSERT_EQ(teach->followBoat, boat);
    Signal(TeachSignal::CloseWharfDialog);
    EXPECT_EQ(boat->_boatState,
              stepWaitsForIt ? BoatController::BoatState::Back : BoatController::BoatState::Parking);
    EXPECT_EQ(boat->isCanBack, stepWaitsForIt);
}

// Runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(Steps, FirstBoatReleaseTest, ::testing::Bool());

TEST_F(NewPlayerTeachTest, TheFirstBoatAndShopperAreFollowedAndTheBoatGoesOnAtFullSpeed) {
    // The opening talk keeps the boat at its starting point. Ending it starts the step that
    // follows the boat, and FirstBoatParking then hands the camera over to the first shopper.
    config.NewPlayerTeach.FirstSell = {Talk(), Script("FollowFirstBoat", "Auto", "FirstBoatParking"),
                                       Script("FollowFirstShopper", "Auto", "FirstShopperShopping")};
    StartTeach(0);
    BoatController* boat = FirstBoat();
    EXPECT_EQ(boat->transform()->position(), NewPlayerTeachController::kFirstBoatPoint);
    Tap("clickTarget");
    // The speed is looked at only after the tap, when the boat may go on.
    EXPECT_EQ(boat->astarPath->maxSpeed, BoatController::kRelifeSpeed);
    EXPECT_EQ(camera->_follow, boat->transform());
    Signal(TeachSignal::FirstBoatParking);
    ASSERT_NE(teach->followShopper, nullptr);
    EXPECT_TRUE(teach->followShopper->isFirst);
    EXPECT_EQ(camera->_follow, teach->followShopper->transform());
    Signal(TeachSignal::FirstShopperShopping);
    // With the level finished, the camera must let go of the shopper, or it would keep trailing
    // someone who walks on through the town.
    EXPECT_EQ(camera->_follow, nullptr);
    EXPECT_EQ(StoredLevel(), 1);
}

// A world finger's point on the canvas: the hole is there, or, when the point cannot be
// placed on the canvas, the whole screen stays dimmed; the finger shows either way.
class WorldFingerTest : public NewPlayerTeachTest, public ::testing::WithParamInterface<bool> {};

// For a WorldFingger step the three numbers are a position in the world, here the origin, and not
// an index into the finger points.
TEST_P(WorldFingerTest, TheWorldFingerShowsAndTheHoleLiesUnderItWhenTheCanvasCanPlaceIt) {
    const bool canvasUsable = GetParam();
    config.NewPlayerTeach.BuildSecondShop = {
        Script("WorldFingger", "EnoughSecondBuild", "OpenShopDialog", false, {0, 0, 0})};
    StartTeach(4);
    // A scale of 0 squeezes the canvas into a point, so a place on the screen can no longer be
    // converted into a place on it.
    if (!canvasUsable) ui.canvas->rectTransform()->SetLocalScale(engine::Vector3(0.0f));
    Signal(TeachSignal::EnoughSecondBuild);
    EXPECT_TRUE(teach->worldFingger->activeInHierarchy());
    EXPECT_EQ(teach->worldFingger->transform()->position(), engine::Vector3(0.0f));
    // A closed hole has size 0 in both directions; otherwise it is a square of kWorldHole.
    EXPECT_EQ(HoleSize(), Vector2(canvasUsable ? NewPlayerTeachController::kWorldHole : 0.0f));
    // The camera looks straight down at the origin: the middle of the screen.
    EXPECT_LT(glm::length(HoleCentre()), 0.5f);
    Signal(TeachSignal::OpenShopDialog);
    EXPECT_FALSE(teach->worldFingger->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Canvas, WorldFingerTest, ::testing::Bool());

TEST_F(NewPlayerTeachTest, AfterTheLastStepOfLevelFiveTheTutorialIsOver) {
    // Two talks, so the first tap must only move on to the second, and the second tap must end
    // both the level and the tutorial.
    config.NewPlayerTeach.ToSecondCity = {Talk(), Talk()};
    StartTeach(5);
    Step();
    ASSERT_TRUE(controller->isNewPlayerTeaching);
    EXPECT_FALSE(Shown("UIIcons"));
    Tap("clickTarget");
    Tap("clickTarget");
    EXPECT_EQ(StoredLevel(), 6);
    EXPECT_TRUE(teach->isOver());
    // The view goes back to the two shops the tutorial built up.
    const engine::Vector3 shops =
        (controller->shops[0]->transform()->position() + controller->shops[1]->transform()->position()) *
        0.5f;
    EXPECT_LT(glm::distance(camera->fo->position(), shops), 0.01f);
    EXPECT_FALSE(controller->isNewPlayerTeaching);
    EXPECT_TRUE(Shown("UIIcons"));
    EXPECT_FALSE(Shown("teachDialog"));
    EXPECT_EQ(HoleSize(), ScreenHole());
    EXPECT_FALSE(controller->newPlayerTeachUpdate.HasHandlers() && teach->presentedStep() != nullptr);
    // An event that starts a step in level 4 must have no effect once the tutorial is over,
    // neither showing a step nor changing the level.
    Signal(TeachSignal::EnoughSecondBuild);
    EXPECT_EQ(teach->presentedStep(), nullptr);
    EXPECT_EQ(StoredLevel(), 6);
}

TEST_F(NewPlayerTeachTest, EscapeLeavesTheDialogsOpenWhileAStepIsShown) {
    // The step points into the world, and the task dialog is expected to stay open beside it. That
    // leaves the Escape key as the only thing that could close the dialog.
    config.NewPlayerTeach.ToSecondCity = {Script("WorldFingger", "Auto", "OpenShopDialog", false, {0, 0, 0})};
    StartTeach(5);
    controller->OpenDialog(Dialog::TaskDialog, 0);
    Step();
    engine::Input::PressKey(engine::KeyCode::Escape);
    runner->Step();
    EXPECT_TRUE(Shown("taskDialog"));
    Signal(TeachSignal::OpenShopDialog);
    ASSERT_TRUE(teach->isOver());
    // Starts a new input frame, so the second Escape counts as a press of its own.
    engine::Input::BeginFrame();
    engine::Input::PressKey(engine::KeyCode::Escape);
    runner->Step();
    EXPECT_FALSE(Shown("taskDialog"));
}

TEST_F(NewPlayerTeachTest, TheTalkBoxShowsTheStepsTextAndFaceAndOffersATapOnlyWhereATapEndsIt) {
    // The face is an index into the dialog's sprites, so 1 picks the second one, while the plain
    // talk is expected to show the first.
    ProccessConfig happy = Talk();
    happy.talk = "Splendid!";
    happy.face = 1;
    config.NewPlayerTeach.FirstSell = {Talk(), happy,
                                       Talk(std::string(TeachSignal::FirstShopperShoppingComplete))};
    StartTeach(0);
    EXPECT_EQ(TextOf("talkContent"), "Hello");
    EXPECT_EQ(teach->teachDialog->face->sprite, teach->teachDialog->sprites.at(0));
    EXPECT_TRUE(Shown("Hint"));
    Tap("clickTarget");
    EXPECT_EQ(TextOf("talkContent"), "Splendid!");
    EXPECT_EQ(teach->teachDialog->face->sprite, teach->teachDialog->sprites.at(1));
    // If both sprites were the same image, the checks of the face would pass even when it never
    // changed.
    EXPECT_NE(teach->teachDialog->sprites.at(0), teach->teachDialog->sprites.at(1));
    Tap("clickTarget");
    // This talk ends on the sale, not on a tap.
    ASSERT_TRUE(Shown("teachDialog"));
    EXPECT_FALSE(runner->scene()->Find("Hint"));
}

// "Tap it to open its page": the tap that ends the talk, on the restaurant the next finger points
// at, opens it.
TEST_F(NewPlayerTeachTest, ATapThatEndsATalkOnWhatTheNextFingerPointsAtTapsIt) {
    status.RestaurantShop = {1, true, 1, 0};
    StartTeach(1);
    ShopController* restaurant = controller->FindShop(ShopType::RestaurantShop);
    ASSERT_NE(restaurant, nullptr);
    const engine::Vector3 at = restaurant->transform()->position();
    // The script depends on where the town put the restaurant, so it can only be written after the
    // start and is handed to the tutorial by hand below. The coordinates are cut to whole numbers,
    // so a shop at a fraction would be missed by up to one unit per axis.
    config.NewPlayerTeach.UpdateShop = {
        Talk(), Script("WorldFingger", "Auto", "OpenShopDialog", false,
                       {static_cast<int32_t>(at.x), static_cast<int32_t>(at.y), static_cast<int32_t>(at.z)})};
    // Gives the restaurant a body that a tap into the world can hit.
    restaurant->gameObject()->AddComponent<engine::BoxCollider>()->size = {12.0f, 12.0f, 12.0f};
    engine::Camera* eye = engine::Camera::main(*runner->scene());
    // Placed 100 above the restaurant, so the camera, which looks straight down, has it in the
    // middle of the screen and the point 300 pixels to the right is well beside it.
    eye->transform()->SetPosition(at + engine::Vector3(0.0f, 100.0f, 0.0f));
    teach->teachState.InitTeachData(&config.NewPlayerTeach.UpdateShop);
    // A new script shows nothing by itself; the "Auto" event presents its first step.
    teach->ReponseEvent("Auto");
    ASSERT_NE(teach->presentedStep(), nullptr);
    const engine::Vector3 screen = eye->WorldToScreenPoint(at);
    // A tap beside it only ends the talk.
    TapAt({screen.x + 300.0f, screen.y});
    EXPECT_EQ(teach->teachState._proccess, 1);
    EXPECT_FALSE(Shown("shopInfoDialog"));
    // Loading the script again puts the cursor back on the talk, so the second tap starts from the
    // same place as the first.
    teach->teachState.InitTeachData(&config.NewPlayerTeach.UpdateShop);
    teach->ReponseEvent("Auto");
    TapAt({screen.x, screen.y});
    EXPECT_TRUE(Shown("shopInfoDialog"));
    // One tap did both: it ended the talk, and by opening the page it raised OpenShopDialog, which
    // ended the finger's step and with it level 1.
    EXPECT_EQ(StoredLevel(), 2);
}

// "The task is complete" comes while the talk box covers the bottom of the screen: it stands above
// it, in both layouts, and goes back down once the talk is over.
TEST_F(NewPlayerTeachTest, TheMessagePopupStandsAboveTheTalkBox) {
    StartTeach(5);
    // Returns the height of the chosen corner, so despite its name it gives the top edge when
    // called with corner 1.
    const auto bottomOf = [](const engine::GameObject& object, int corner) {
        engine::Vector3 corners[4];
        static_cast<const engine::RectTransform*>(object.transform())->GetWorldCorners(corners);
        return corners[corner].y;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        engine::Screen::SetSize(width, height);
        controller->OpenDialog(Dialog::TextDialog, 0);
        Step();
        ASSERT_TRUE(Shown("textDialog"));
        // Corner 0 is the lower left, 1 the upper left.
        EXPECT_GE(bottomOf(*ui.textDialog->gameObject(), 0), bottomOf(*teach->teachDialog->gameObject(), 1))
            << width << "x" << height;
    }
    // Measured after the loop, so the screen is 720 x 1280 both here and in the comparison below;
    // heights from different layouts could not be compared.
    const float lifted = bottomOf(*ui.textDialog->gameObject(), 0);
    Tap("clickTarget");
    Step();
    EXPECT_LT(bottomOf(*ui.textDialog->gameObject(), 0), lifted);
}

// Needs no town: a bare scene with one mask and its four images is enough.
TEST(MaskControllerTest, FourImagesFrameTheHoleAndHidingOpensItPastTheScreen) {
    engine::Scene scene("mask");
    MaskController* mask = nullptr;
    scene.Build([&](engine::Scene& into) {
        mask = into.CreateGameObject<engine::RectTransform>("mask")->AddComponent<MaskController>();
        // Runs over the addresses of the mask's four fields, so each new image is stored straight
        // into the field it belongs to.
        for (engine::Image** image : {&mask->leftMask, &mask->upMask, &mask->rightMask, &mask->bottomMask})
            *image = into.CreateGameObject<engine::RectTransform>("piece", mask->transform())
                         ->AddComponent<engine::Image>();
    });
    const auto at = [](engine::Image* image) {
        return static_cast<engine::RectTransform*>(image->transform())->anchoredPosition();
    };
    // The hole is 100 x 60 around (10, 20), and each image is anchored at the middle of the edge
    // it covers: left at 10 - 50 = -40, right at 10 + 50 = 60, top at 20 + 30 = 50 and bottom at
    // 20 - 30 = -10.
    mask->Show({10.0f, 20.0f, 0.0f}, 100.0f, 60.0f);
    EXPECT_EQ(at(mask->leftMask), Vector2(-40.0f, 20.0f));
    EXPECT_EQ(at(mask->rightMask), Vector2(60.0f, 20.0f));
    EXPECT_EQ(at(mask->upMask), Vector2(10.0f, 50.0f));
    EXPECT_EQ(at(mask->bottomMask), Vector2(10.0f, -10.0f));
    // The upper and lower images are as wide as the hole, so that nothing is dimmed twice.
    EXPECT_EQ(static_cast<engine::RectTransform*>(mask->upMask->transform())->sizeDelta.x, 100.0f);
    mask->Hide();
    // Hiding gives the same frame around (0, 0) with a hole four times the screen, so the left
    // edge is at minus half of that width. For a screen 720 wide this is -1440, far outside the
    // view.
    const float w = static_cast<float>(engine::Screen::width()) * 4.0f;
    const float h = static_cast<float>(engine::Screen::height()) * 4.0f;
    EXPECT_EQ(at(mask->leftMask), Vector2(-w / 2.0f, 0.0f));
    EXPECT_EQ(at(mask->upMask), Vector2(0.0f, h / 2.0f));
}

TEST(NewPlayerTeachStateTest, TheCursorWalksTheStepsAndEndsPastTheLast) {
    NewPlayerTeachState state;
    // A state without any steps counts as complete, so it can be asked before a script is loaded.
    EXPECT_TRUE(state.isComplate());
    ProccessConfig first;
    first.Event = "Auto";
    ProccessConfig second;
    second.Event = "X";
    std::vector<ProccessConfig> steps = {first, second};
    state.InitTeachData(&steps);
    EXPECT_FALSE(state.isComplate());
    // Looks one step ahead of the cursor: on the first step it gives the event of the second, and
    // on the last one it gives an empty string.
    EXPECT_EQ(state.GetNextProccessEvent(), "X");
    state.Appear();
    EXPECT_TRUE(state.proccessisShow());
    state.AddProccess();
    // Moving on also clears the shown flag, so each step has to be presented anew.
    EXPECT_FALSE(state.proccessisShow());
    EXPECT_EQ(state.currentConfig().Event, "X");
    EXPECT_EQ(state.GetNextProccessEvent(), "");
    // Steps past the last entry; there is no current step any more, only the complete state.
    state.AddProccess();
    EXPECT_TRUE(state.isComplate());
}

}  // namespace
}  // namespace harbour
