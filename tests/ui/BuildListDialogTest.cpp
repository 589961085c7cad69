/*
 * Drives the build list dialog in the interface test town, from the look of its rows to building,
 * scrolling and dragging. Tests set prices and coins, call StartInterface, then open the dialog
 * through the controller and read the BuildListItem rows under it. Pointer input goes through the
 * shared engine::Input state: a frame is begun, the input is set, and the runner steps once to
 * deliver it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "numbers/NumberUnit.h"
#include "ui/BuildListDialog.h"
#include "ui/BuildListItem.h"
#include "ui/Dialog.h"
#include "ui/InterfaceFixture.h"
#include "ui/ScrollList.h"
#include "world/GameController.h"
#include "world/ShopController.h"

namespace harbour {
namespace {

// In the shipped town the shops sort as Harbour Restaurant (built from the start), General
// Store (needs the restaurant; here it costs 2500), Ice Cream Cart (needs the General Store), ...
class BuildListDialogTest : public test::InterfaceFixture {
protected:
    // Fixed before any test starts the interface; the "2.50K" texts and the 500 coins left from
    // 3000 both follow from this price.
    BuildListDialogTest() { ShopConfig(ShopType::MiscShop).build_cost = 2500; }

    // The argument 0 asks for no particular shop, so the list is not scrolled to a row.
    void Open() { controller->OpenDialog(Dialog::BuildListDialog, 0); }

    // The rows come in the order of controller->shops, which the tests rely on when they use one
    // index for both.
    std::vector<BuildListItem*> Rows() const {
        return ui.buildListDialog->buildList->gameObject()->GetComponentsInChildren<BuildListItem>();
    }

    // A missing row is reported before null is returned, since the callers dereference the result
    // at once.
    BuildListItem* RowOf(ShopType type) const {
        for (BuildListItem* row : Rows()) {
            if (row->shopType == type) return row;
        }
        ADD_FAILURE() << "no row for " << ShopTypeName(type);
        return nullptr;
    }

    // Which of the three looks the row shows.
    static std::string Look(const BuildListItem& row) {
        // Each active look adds its name and a space, so a row showing two at once gives "built
        // build " and fails the comparison. The trailing space belongs to the expected strings.
        std::string look;
        if (row.isBuilded->activeSelf()) look += "built ";
        if (row.build->gameObject()->activeSelf()) look += "build ";
        if (row.noBuild->activeSelf()) look += "noBuild ";
        return look;
    }

    // A negative count scrolls towards the end of the list. The pointer is placed in the same
    // frame so that the wheel acts on what lies under it.
    void Scroll(float steps, engine::Vector2 at) {
        engine::Input::BeginFrame();
        engine::Input::MovePointer(at);
        engine::Input::Scroll(steps);
        runner->Step();
    }

    // Whether the widget lies wholly inside the container on the screen.
    static bool Inside(const engine::GameObject& widget, const engine::GameObject& container) {
        // Corner 0 is the bottom left and corner 2 the top right, so these two are enough for
        // upright rectangles. Half a pixel of slack absorbs rounding.
        engine::Vector3 inner[4], outer[4];
        static_cast<const engine::RectTransform*>(widget.transform())->GetWorldCorners(inner);
        static_cast<const engine::RectTransform*>(container.transform())->GetWorldCorners(outer);
        return inner[0].x >= outer[0].x - 0.5f && inner[0].y >= outer[0].y - 0.5f &&
               inner[2].x <= outer[2].x + 0.5f && inner[2].y <= outer[2].y + 0.5f;
    }

    // The ScrollList sits on the parent of buildList, which is the content being moved.
    ScrollList& scroll() const {
        return *ui.buildListDialog->buildList->parent()->gameObject()->GetComponent<ScrollList>();
    }
};

TEST_F(BuildListDialogTest, OneRowPerShopInListOrderWithItsLook) {
    StartInterface();
    Open();
    const std::vector<BuildListItem*> rows = Rows();
    ASSERT_EQ(rows.size(), controller->shops.size());
    // Pins the size of the shipped town's list, which the scrolling tests below also build on.
    ASSERT_EQ(rows.size(), 23u);
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k]->shopType, controller->shops[k]->shopType);
        const Shop& record = *config.GetShopConfig(rows[k]->shopType);
        EXPECT_EQ(rows[k]->shopName->text, record.id);
        EXPECT_EQ(rows[k]->shopImg->sprite->path, "UI/Architecture/" + record.id);
    }

    const BuildListItem& restaurant = *RowOf(ShopType::RestaurantShop);
    EXPECT_EQ(Look(restaurant), "built ");

    // Requirement met, 1000 coins short of 2500: the inactive look in the normal colour.
    const BuildListItem& store = *RowOf(ShopType::MiscShop);
    EXPECT_EQ(Look(store), "noBuild ");
    EXPECT_EQ(store.buildDescribe->text, config.GetShopConfig(ShopType::MiscShop)->canBuildDescribe());
    EXPECT_EQ(store.buildDescribe->color, BuildListItem::kNormalColor);
    EXPECT_EQ(store.shopName->color, BuildListItem::kNormalColor);
    for (const engine::Text* cost : store.buildCosts) EXPECT_EQ(cost->text, "2.50K");
    // The controller points at this button even while the row shows its inactive look.
    EXPECT_EQ(controller->newBuildBtn, store.build->transform());

    // Requirement missing: the requirement text in red, even with coins enough.
    controller->AddCoin(BigDecimal(100'000));
    controller->CloseDialog(Dialog::BuildListDialog);
    Open();
    const BuildListItem& cart = *RowOf(ShopType::IceCreamCart);
    EXPECT_EQ(Look(cart), "noBuild ");
    EXPECT_EQ(cart.buildDescribe->text, config.GetShopConfig(ShopType::IceCreamCart)->noBuildDescribe());
    EXPECT_EQ(cart.buildDescribe->color, BuildListItem::kMissingColor);
    EXPECT_EQ(cart.shopName->color, BuildListItem::kLockedNameColor);
    EXPECT_EQ(cart.shopImg->color, BuildListItem::kLockedPictureColor);
    EXPECT_EQ(Look(*RowOf(ShopType::MiscShop)), "build ");
    // One signal for each of the two openings, and none from the closing between them.
    EXPECT_EQ(std::count(signals.begin(), signals.end(), "OpenBuildDialog"), 2);
}

TEST_F(BuildListDialogTest, BuildingClosesTheListAndTheRowsFollowOnTheNextShowing) {
    // Enough for the General Store with 3000 - 2500 = 500 coins left over, which is checked after
    // the tap.
    status.Coin = 3000;
    StartInterface();
    Open();
    Step();
    ASSERT_EQ(Rows().size(), 23u);
    Tap(*RowOf(ShopType::MiscShop)->build->gameObject());
    EXPECT_FALSE(Shown("buildListDialog"));
    EXPECT_TRUE(Stored(ShopType::MiscShop).isOpen);
    EXPECT_EQ(controller->coin(), BigDecimal(500));

    Open();
    // A second showing must not add another set of rows.
    EXPECT_EQ(Rows().size(), 23u);
    const BuildListItem& store = *RowOf(ShopType::MiscShop);
    EXPECT_EQ(Look(store), "built ");
    // Its cost texts keep what they showed before.
    EXPECT_EQ(store.buildCosts.front()->text, "2.50K");
    // The row that waited for it is no longer red.
    EXPECT_EQ(RowOf(ShopType::IceCreamCart)->shopName->color, BuildListItem::kNormalColor);
}

TEST_F(BuildListDialogTest, OpenedForAShopTheListShowsThatShopsRow) {
    StartInterface();
    Open();
    Step();
    controller->CloseDialog(Dialog::BuildListDialog);
    const size_t last = controller->shops.size() - 1;
    const size_t middle = 12;
    // The last shop comes first so that the list has to scroll both ways. With 23 cards in two
    // columns and four rows in view, the end of the list shows cards 16 to 22, so card 12 needs a
    // move back up.
    for (size_t k : {last, middle}) {
        // The argument is the shop's type value, not its index in the list.
        controller->OpenDialog(Dialog::BuildListDialog, static_cast<int32_t>(controller->shops[k]->shopType));
        Step();
        EXPECT_TRUE(scroll().IsCellShown(k)) << k;
        controller->CloseDialog(Dialog::BuildListDialog);
    }
    // Opened for no shop (the HUD's button), the list stays where it was.
    const float offset = scroll().offset();
    Open();
    Step();
    EXPECT_FLOAT_EQ(scroll().offset(), offset);
}

TEST_F(BuildListDialogTest, TheScrollBarShowsTheShareInViewAndTheScrollPosition) {
    StartInterface();
    Open();
    WaitForDialogs();
    ScrollList& list = scroll();
    ASSERT_NE(list.scrollTrack, nullptr);
    EXPECT_TRUE(list.scrollTrack->gameObject()->activeSelf());
    auto thumbSpan = [&] {
        engine::Vector3 track[4], thumb[4];
        list.scrollTrack->GetWorldCorners(track);
        list.scrollThumb->GetWorldCorners(thumb);
        // Corner 1 is the top left and y grows upwards, so the height is positive.
        const float height = track[1].y - track[0].y;
        // Top and bottom of the thumb as fractions of the track, from its top.
        return std::pair<float, float>{(track[1].y - thumb[1].y) / height,
                                       (track[1].y - thumb[0].y) / height};
    };
    const float view = list.viewport->rect().height;
    auto [top, bottom] = thumbSpan();
    EXPECT_NEAR(top, 0.0f, 1e-3f);
    // The content is as tall as the view plus the furthest offset. With a view of 400 and a
    // furthest offset of 800, the thumb would end a third of the way down.
    EXPECT_NEAR(bottom, view / (view + list.maxOffset()), 1e-3f);
    // Far more steps than the list has rows, so the offset stops at its end and the thumb touches
    // the bottom of the track.
    Scroll(-100.0f, CentreOf(*list.gameObject()));
    std::tie(top, bottom) = thumbSpan();
    EXPECT_NEAR(bottom, 1.0f, 1e-3f);
    // At the end the thumb's top is one minus the share in view, so a value above a half means
    // that less than half of the list is in view.
    EXPECT_GT(top, 0.5f);
}

TEST_F(BuildListDialogTest, TheListScrollsByWholeRowsAndDrawsOnlyRowsInView) {
    StartInterface();
    Open();
    WaitForDialogs();
    ScrollList& list = scroll();
    const std::vector<BuildListItem*> rows = Rows();
    // Eight cards of two columns fit at 720 pixels.
    for (size_t k = 0; k < rows.size(); ++k) {
        // The list's own answer and the drawn state of the text have to agree for each card: cards
        // 0 to 7 are drawn, the rest are not.
        EXPECT_EQ(list.IsCellShown(k), k < 8) << k;
        EXPECT_EQ(rows[k]->shopName->enabled(), k < 8) << k;
        if (k >= 8) continue;
        EXPECT_TRUE(Inside(*rows[k]->gameObject(), *list.gameObject())) << k;
        for (const engine::GameObject* part : {rows[k]->build->gameObject(), rows[k]->shopImg->gameObject(),
                                               rows[k]->buildDescribe->gameObject()})
            EXPECT_TRUE(Inside(*part, *rows[k]->gameObject())) << k << " " << part->name();
    }
    const engine::Vector2 inside = CentreOf(*list.gameObject());
    Scroll(-1.0f, inside);
    // One wheel step is one row: cards 0 and 1 leave at the top while 8 and 9 come in at the
    // bottom.
    EXPECT_FLOAT_EQ(list.offset(), list.rowPitch());
    EXPECT_FALSE(rows[1]->build->enabled());
    EXPECT_TRUE(rows[9]->shopName->enabled());
    Scroll(-100.0f, inside);
    EXPECT_FLOAT_EQ(list.offset(), list.maxOffset());
    EXPECT_TRUE(rows.back()->shopName->enabled());
    Scroll(100.0f, inside);
    EXPECT_FLOAT_EQ(list.offset(), 0.0f);

    // A drag up by a little more than one row settles on one row; the press it began with
    // is dropped, so the card it began on is not built.
    controller->AddCoin(BigDecimal(10'000));
    // Shown again after the coins were added, so that the store's row offers its build button.
    // Were it still too dear, the last check of this test would pass whatever became of the press.
    controller->CloseDialog(Dialog::BuildListDialog);
    Open();
    WaitForDialogs();
    const engine::Vector2 start = CentreOf(*RowOf(ShopType::MiscShop)->build->gameObject());
    engine::Input::BeginFrame();
    engine::Input::PressPointer(start);
    runner->Step();
    // The pointer moves up by 0.3, 0.6, 0.9 and then 1.2 row pitches, one move a frame, so the
    // list sees a drag and not a single jump.
    for (int i = 1; i <= 4; ++i) {
        engine::Input::BeginFrame();
        engine::Input::MovePointer(start + engine::Vector2(0.0f, list.rowPitch() * 1.2f * i / 4.0f));
        runner->Step();
    }
    engine::Input::BeginFrame();
    engine::Input::ReleasePointer(start + engine::Vector2(0.0f, list.rowPitch() * 1.2f));
    runner->Step();
    // Released at 1.2 pitches, the list settles back to a whole row, 1.0.
    EXPECT_FLOAT_EQ(list.offset(), list.rowPitch());
    EXPECT_FALSE(Stored(ShopType::MiscShop).isOpen);
}

}  // namespace
}  // namespace harbour
