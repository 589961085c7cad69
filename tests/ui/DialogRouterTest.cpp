/*
 * Exercises the dialogs as the game uses them: the controller is asked to open or close one by its
 * id, and the tests look at which objects are shown, which sounds and signals were raised, and
 * what a tap would hit. The message popup is the exception throughout, as it is hidden by a timer,
 * lets taps through and stays up when the others are closed together. Tests that need a frame to
 * pass call Step or RunFor, which also decides which sounds OneShots still reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PointerDispatcher.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Selectable.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "numbers/BigDecimal.h"
#include "numbers/NumberUnit.h"
#include "ui/DialogController.h"
#include "ui/DiamondDialog.h"
#include "ui/InterfaceFixture.h"
#include "world/GameController.h"

namespace harbour {
namespace {

using engine::Vector2;

class DialogRouterTest : public test::InterfaceFixture {
protected:
    // Begins a new frame for each press, so that calling it twice counts as two separate presses.
    void PressEscape() {
        engine::Input::BeginFrame();
        engine::Input::PressKey(engine::KeyCode::Escape);
        runner->Step();
    }

    // A hit on any interface object means that a tap there would not reach the town behind it.
    bool Covered(Vector2 at) const {
        return engine::PointerDispatcher::RaycastUI(*runner->scene(), at) != nullptr;
    }
};

TEST_F(DialogRouterTest, OpensEachDialogByIdAndCloseAllLeavesOnlyTheMessage) {
    StartInterface();
    struct Case {
        Dialog dialog;
        int32_t arg;
        const char* object;
    };
    // Nothing is closed between the cases, so all six are open when the close-all event is raised
    // below.
    for (const Case& c :
         {Case{Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::RestaurantShop), "shopInfoDialog"},
          Case{Dialog::BuildListDialog, 0, "buildListDialog"},
          Case{Dialog::ParkingInfoDialog, 0, "parkingInfoDialog"}, Case{Dialog::TaskDialog, 0, "taskDialog"},
          Case{Dialog::DiamondDialog, 3, "diamondDialog"}, Case{Dialog::TextDialog, 1, "textDialog"}}) {
        SCOPED_TRACE(c.object);
        EXPECT_FALSE(Shown(c.object));
        controller->OpenDialog(c.dialog, c.arg);
        EXPECT_TRUE(Shown(c.object));
    }
    EXPECT_EQ(TextOf("shopName"), config.GetShopConfig(ShopType::RestaurantShop)->id);

    controller->CloseAllDialogEvent.Invoke();
    for (const char* object :
         {"shopInfoDialog", "buildListDialog", "parkingInfoDialog", "taskDialog", "diamondDialog"})
        EXPECT_FALSE(Shown(object)) << object;
    EXPECT_TRUE(Shown("textDialog"));
    // Closing the message by its id leaves it up; it goes when its time runs out, within the two
    // seconds run next.
    controller->CloseDialog(Dialog::TextDialog);
    EXPECT_TRUE(Shown("textDialog"));
    RunFor(2.0f);
    EXPECT_FALSE(Shown("textDialog"));
}

TEST_F(DialogRouterTest, ShopAndWharfDialogsOpenWithTheClickSound) {
    StartInterface();
    controller->OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::RestaurantShop));
    EXPECT_EQ(OneShots(), std::vector<std::string>{"click"});
    // OneShots reports the sounds since the last step. Without this step the second check would
    // find two clicks.
    Step();
    controller->OpenDialog(Dialog::ParkingInfoDialog, 0);
    EXPECT_EQ(OneShots(), std::vector<std::string>{"click"});
    Step();
    controller->OpenDialog(Dialog::TaskDialog, 0);
    EXPECT_TRUE(OneShots().empty());
}

TEST_F(DialogRouterTest, ValuesOutsideTheTableAndUnwiredOffersAreIgnored) {
    StartInterface();
    controller->OpenDialog(Dialog::TaskDialog, 0);
    // Values without a dialog behind them, a negative one included. Both opening and closing are
    // tried, and the task dialog opened before must come through untouched.
    for (int32_t value : {3, 4, 5, 6, 7, 8, 9, 12, 14, -1}) {
        controller->OpenDialog(static_cast<Dialog>(value), 0);
        controller->CloseDialog(static_cast<Dialog>(value));
    }
    EXPECT_TRUE(Shown("taskDialog"));
    EXPECT_EQ(ui.router->DialogObject(static_cast<Dialog>(12)), nullptr);
}

TEST_F(DialogRouterTest, MessagePopupTextsAndItsOwnTimer) {
    StartInterface();
    controller->OpenDialog(Dialog::TextDialog, 0);
    EXPECT_EQ(TextOf("contentText"), "The task is complete");
    RunFor(1.0f);
    // A second message within the first one's time goes with the first one's hide.
    controller->OpenDialog(Dialog::TextDialog, 1);
    EXPECT_EQ(TextOf("contentText"), "Diamond shortage");
    // Now 2.05 seconds after the first message and 1.05 after the second: the first one's hide has
    // run and taken the second message with it.
    RunFor(1.05f);
    EXPECT_FALSE(Shown("textDialog"));
    // Its own hide finds it hidden already.
    RunFor(1.0f);
    EXPECT_FALSE(Shown("textDialog"));
    // Any other message, for its own time.
    controller->ShowMessage("Needs 2.50K coins");
    EXPECT_TRUE(Shown("textDialog"));
    EXPECT_EQ(TextOf("contentText"), "Needs 2.50K coins");
    // Both earlier hides have run by the time this message appears, so it is its own timer that
    // ends it.
    RunFor(2.05f);
    EXPECT_FALSE(Shown("textDialog"));
}

TEST_F(DialogRouterTest, DiamondPopupPicksItsPictureByAmount) {
    struct Case {
        int32_t count;
        int picture;
    };
    // The counts sit on both sides of each limit, and a count equal to a limit takes the higher
    // picture: 1199 gives 2 and 1200 gives 3. Above the last limit the picture stays at 6.
    for (const Case& c :
         {Case{0, 1}, Case{1, 1}, Case{499, 1}, Case{500, 2}, Case{1199, 2}, Case{1200, 3}, Case{2499, 3},
          Case{2500, 4}, Case{6499, 4}, Case{6500, 5}, Case{13999, 5}, Case{14000, 6}, Case{1'000'000, 6}})
        EXPECT_EQ(DiamondDialog::ImagePath(c.count), "UI/Diamond/recharge" + std::to_string(c.picture))
            << c.count;

    StartInterface();
    // Adding diamonds opens the popup by itself. 500 is the lowest amount for the second picture,
    // which ties the shown image to the table above.
    controller->AddDiamond(500);
    EXPECT_EQ(TextOf("diamondCountText"), "+500 diamonds");
    const auto* image = Find("diamondImg")->GetComponent<engine::Image>();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->path, "UI/Diamond/recharge2");
    Tap("OK");
    EXPECT_FALSE(Shown("diamondDialog"));
    EXPECT_EQ(OneShots(), std::vector<std::string>{"close"});
}

// The dialogs that spend coins cover the HUD's coins: each shows the balance on its title bar,
// following it while shown.
TEST_F(DialogRouterTest, TheDialogsThatSpendCoinsShowTheBalance) {
    StartInterface();
    for (const Dialog dialog : {Dialog::ShopInfoDialog, Dialog::ParkingInfoDialog, Dialog::BuildListDialog}) {
        controller->OpenDialog(dialog, static_cast<int32_t>(ShopType::RestaurantShop));
        Step();
        engine::GameObject* shown = ui.router->DialogObject(dialog);
        // Looked up by path inside the dialog itself, so that the HUD's own coin text cannot be
        // taken for it.
        const auto* balance = shown->transform()->Find("Panel")->Find("Header")->Find("Balance");
        ASSERT_NE(balance, nullptr);
        const auto* text = balance->Find("BalanceCoin")->gameObject()->GetComponent<engine::Text>();
        EXPECT_EQ(text->text, NumberUnit::NumUnitString(controller->coin(), 2));
        controller->AddCoin(BigDecimal(1234567));
        // No step is run after the coins are added, so the text has to change within the AddCoin
        // call and not on a later frame.
        EXPECT_EQ(text->text, NumberUnit::NumUnitString(controller->coin(), 2));
        controller->CloseDialog(dialog);
        Step();
    }
}

TEST_F(DialogRouterTest, CloseControlRunsTheDialogsCloseActionWithTheCloseSound) {
    StartInterface();
    controller->OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::RestaurantShop));
    Step();
    Tap("Close");
    EXPECT_FALSE(Shown("shopInfoDialog"));
    EXPECT_EQ(OneShots(), std::vector<std::string>{"close"});
    // The close button has to raise the closing signal once, after the opening one, and nothing
    // else.
    EXPECT_EQ(signals, (std::vector<std::string>{"OpenShopDialog", "CloseShopDialog"}));

    controller->OpenDialog(Dialog::ParkingInfoDialog, 0);
    Tap("Close");
    EXPECT_FALSE(Shown("parkingInfoDialog"));
    EXPECT_EQ(closed.back(), Dialog::ParkingInfoDialog);
}

TEST_F(DialogRouterTest, EscapeClosesTheTopDialogFirst) {
    StartInterface();
    controller->OpenDialog(Dialog::TaskDialog, 0);
    // Brings up the diamond popup over the task dialog, which gives Escape two dialogs to choose
    // from.
    controller->AddDiamond(3);
    ASSERT_TRUE(Shown("diamondDialog"));

    PressEscape();
    EXPECT_FALSE(Shown("diamondDialog"));
    EXPECT_TRUE(Shown("taskDialog"));
    // One press closes one dialog and plays one sound; the task dialog waits for the next press.
    EXPECT_EQ(OneShots(), std::vector<std::string>{"close"});
    PressEscape();
    EXPECT_FALSE(Shown("taskDialog"));
    EXPECT_EQ(closed.back(), Dialog::TaskDialog);
    PressEscape();
    // With no dialog left, Escape does nothing that can be heard.
    EXPECT_TRUE(OneShots().empty());
}

TEST_F(DialogRouterTest, OpenDialogsCoverTheWholeScreenAgainstTapsOnTheTown) {
    StartInterface();
    // The middle of a 1280 by 720 screen and a point four pixels from its left side, where a
    // dialog's panel alone might not reach.
    const Vector2 centre{640.0f, 360.0f};
    const Vector2 edge{4.0f, 300.0f};
    // Both points must be free at first, or the checks in the loop would prove nothing about the
    // dialogs.
    EXPECT_FALSE(Covered(centre));
    EXPECT_FALSE(Covered(edge));
    for (Dialog dialog : {Dialog::ShopInfoDialog, Dialog::BuildListDialog, Dialog::ParkingInfoDialog,
                          Dialog::TaskDialog, Dialog::DiamondDialog}) {
        controller->OpenDialog(dialog, static_cast<int32_t>(ShopType::RestaurantShop));
        EXPECT_TRUE(Covered(centre));
        EXPECT_TRUE(Covered(edge));
        // Closed before the next one opens, so that each dialog has to cover the screen by itself.
        controller->CloseAllDialogEvent.Invoke();
    }
    // The message lets taps through.
    controller->OpenDialog(Dialog::TextDialog, 0);
    EXPECT_FALSE(Covered(CentreOf(*ui.router->DialogObject(Dialog::TextDialog))));
}

TEST_F(DialogRouterTest, TheMessageHidesNoTextOrButtonOfAnOpenDialog) {
    StartInterface();
    auto corners = [](const engine::GameObject& widget, engine::Vector3(&out)[4]) {
        static_cast<const engine::RectTransform*>(widget.transform())->GetWorldCorners(out);
    };
    for (Dialog dialog : {Dialog::ShopInfoDialog, Dialog::ParkingInfoDialog, Dialog::TaskDialog}) {
        controller->OpenDialog(dialog, static_cast<int32_t>(ShopType::RestaurantShop));
        controller->OpenDialog(Dialog::TextDialog, 0);
        Step();
        engine::Vector3 toast[4];
        corners(*ui.router->DialogObject(Dialog::TextDialog), toast);
        engine::GameObject& shown = *ui.router->DialogObject(dialog);
        for (const engine::Graphic* part : shown.GetComponentsInChildren<engine::Graphic>()) {
            // Panels and backdrops may lie under the message; what must stay clear of it is text
            // to be read and controls to be pressed.
            if (part->GetComponent<engine::Text>() == nullptr &&
                part->GetComponent<engine::Selectable>() == nullptr)
                continue;
            engine::Vector3 box[4];
            corners(*part->gameObject(), box);
            // Two boxes are apart when one ends before the other begins on either axis. Touching
            // edges pass: a box whose top is at 100 is clear of a message whose bottom is at 100.
            const bool apart = box[2].x <= toast[0].x || box[0].x >= toast[2].x || box[2].y <= toast[0].y ||
                               box[0].y >= toast[2].y;
            EXPECT_TRUE(apart) << part->gameObject()->name();
        }
        // Leaves the message up, so the next pass may open it while it is still shown.
        controller->CloseAllDialogEvent.Invoke();
    }
}

TEST_F(DialogRouterTest, PortraitScreensKeepTheDialogsWholeAndTheHudInItsCorners) {
    // Set before the interface starts, so that it is laid out for the portrait size from the
    // beginning.
    engine::Screen::SetSize(720, 1280);
    StartInterface();
    controller->OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::RestaurantShop));
    Step();
    for (const char* name : {"shopInfoDialog", "Coin", "buildBtn"}) {
        engine::Vector3 corners[4];
        static_cast<const engine::RectTransform*>(Find(name)->transform())->GetWorldCorners(corners);
        SCOPED_TRACE(name);
        // Half a pixel of slack on all four sides allows for rounding in the layout.
        EXPECT_GE(corners[0].x, -0.5f);
        EXPECT_GE(corners[0].y, -0.5f);
        EXPECT_LE(corners[2].x, 720.5f);
        EXPECT_LE(corners[2].y, 1280.5f);
    }
    // The buttons of the shop dialog stay on the screen.
    const Vector2 button = CentreOf(*Find("Close"));
    // The close button belongs near the right side: past 600 of the 720 pixels, yet with its
    // centre still on the screen.
    EXPECT_GT(button.x, 600.0f);
    EXPECT_LT(button.x, 720.0f);
}

}  // namespace
}  // namespace harbour
