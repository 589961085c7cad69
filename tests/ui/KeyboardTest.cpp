#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "ui/InterfaceFixture.h"
#include "ui/KeyboardFocus.h"
#include "world/GameController.h"

namespace harbour {
namespace {

class KeyboardTest : public test::InterfaceFixture {
protected:
    void Press(engine::KeyCode key) {
        engine::Input::BeginFrame();
        engine::Input::PressKey(key);
        runner->Step();
        engine::Input::BeginFrame();
        runner->Step();
    }
    // Tab until the focus is on `name`, at most once round everything.
    bool TabTo(const std::string& name) {
        for (int i = 0; i < 80; ++i) {
            Press(engine::KeyCode::Tab);
            if (ui.keyboard->FocusedName() == name) return true;
        }
        return false;
    }
    // The ring lies around the focused widget.
    void ExpectRingAround(const engine::GameObject& widget) {
        const engine::GameObject* ring = Find("focusRing");
        ASSERT_NE(ring, nullptr);
        const engine::Vector2 centre = CentreOf(widget);
        const engine::Vector2 ringCentre = CentreOf(*ring);
        EXPECT_NEAR(ringCentre.x, centre.x, 1.0f);
        EXPECT_NEAR(ringCentre.y, centre.y, 1.0f);
    }
};

// From the town: open the restaurant, upgrade it, close it, open the build list and build the
// General Store, all without the pointer.
TEST_F(KeyboardTest, AnUpgradeAndABuildByKeyboardAlone) {
    status.RestaurantShop = ShopStatus{2, true, 1, 1};
    status.Coin = BigDecimal(1'000'000);
    StartInterface();

    ASSERT_TRUE(TabTo("RestaurantShop"));
    EXPECT_TRUE(Shown("focusBuilding"));
    Press(engine::KeyCode::Return);
    ASSERT_TRUE(Shown("shopInfoDialog"));
    ASSERT_TRUE(TabTo("upLevelBtn"));
    ExpectRingAround(*Find("upLevelBtn"));
    Press(engine::KeyCode::Space);
    EXPECT_EQ(Stored(ShopType::RestaurantShop).level, 3);
    Press(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown("shopInfoDialog"));

    ASSERT_TRUE(TabTo("buildBtn"));
    Press(engine::KeyCode::Return);
    ASSERT_TRUE(Shown("buildListDialog"));
    // The first row with a build button is the General Store's.
    ASSERT_TRUE(TabTo("build"));
    Press(engine::KeyCode::Return);
    EXPECT_TRUE(Stored(ShopType::MiscShop).isOpen);
    EXPECT_FALSE(Shown("buildListDialog"));
}

TEST_F(KeyboardTest, ShiftTabGoesBackAndTheRingLeavesWithItsDialog) {
    StartInterface();
    Tap("settingsBtn");
    ASSERT_TRUE(TabTo("musicUp"));
    Press(engine::KeyCode::BackTab);
    EXPECT_EQ(ui.keyboard->FocusedName(), "musicDown");
    Press(engine::KeyCode::Escape);
    EXPECT_EQ(ui.keyboard->FocusedName(), "");
    EXPECT_FALSE(Shown("focusRing"));
}

}  // namespace
}  // namespace harbour
