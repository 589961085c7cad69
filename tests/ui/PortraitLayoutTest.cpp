/*
 * Checks that the interface fits its screen in portrait and landscape and at different interface
 * scales. The parameterised test starts the interface on a given screen and scale, and measures
 * the panel and the rows of the build list. The other test turns a running interface to portrait
 * and back, and compares every rect under the canvas with a snapshot taken before. Screen size and
 * settings are shared state: both are set before StartInterface, a Step follows each change before
 * anything is measured, and the settings are put back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Settings.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "support/ScreenBox.h"
#include "ui/BuildListDialog.h"
#include "ui/CanvasFit.h"
#include "ui/DialogController.h"
#include "ui/InterfaceFixture.h"
#include "ui/ScrollList.h"
#include "ui/ShopInfoDialog.h"
#include "world/GameController.h"

namespace harbour {
namespace {

using engine::GameObject;
using test::Box;
using test::BoxOf;
using test::ScreenSize;

// Reads the size at each call, so after a turn it gives the bounds of the new screen.
Box ScreenBox() {
    return {0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
            static_cast<float>(engine::Screen::height())};
}

class PortraitLayoutTest : public test::InterfaceFixture {
protected:
    // The dialog holds the list's content; the ScrollList component sits on the content's parent.
    ScrollList& List() const {
        return *ui.buildListDialog->buildList->parent()->gameObject()->GetComponent<ScrollList>();
    }

    GameObject& PanelOf(const engine::Behaviour& dialog) const {
        return *dialog.transform()->Find("Panel")->gameObject();
    }
};

// A screen and the interface scale chosen, in percent.
struct ScaledScreen {
    ScreenSize screen;
    // The default lets a case name a screen alone, as in ScaledScreen{{720, 1280}}.
    int scale = 100;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScaledScreen; without it a failure would print the parameter as raw bytes.
void PrintTo(const ScaledScreen& shape, std::ostream* out) {
    *out << shape.screen.width << "x" << shape.screen.height << " at " << shape.scale << "%";
}

class BuildListShapeTest : public PortraitLayoutTest, public ::testing::WithParamInterface<ScaledScreen> {
protected:
    // SettingsMgr outlives the test, so a scale of 150 left in it would carry over into the tests
    // that run next.
    ~BuildListShapeTest() override { SettingsMgr::Instance().Change(Settings()); }
};

TEST_P(BuildListShapeTest, TheRowsFillTheList) {
    const ScreenSize screen = GetParam().screen;
    engine::Screen::SetSize(screen.width, screen.height);
    Settings scaled;
    scaled.interfaceScale = GetParam().scale;
    SettingsMgr::Instance().Change(scaled);
    StartInterface();
    controller->OpenDialog(Dialog::BuildListDialog, 0);
    Step();
    ScrollList& list = List();
    const Box viewport = BoxOf(*list.gameObject());
    // Two columns on a landscape canvas as wide as the list's design.
    const bool wide = screen.width >= screen.height && GetParam().scale == 100;
    EXPECT_EQ(list.columns, wide ? 2 : 1);
    EXPECT_TRUE(ScreenBox().Contains(BoxOf(PanelOf(*ui.buildListDialog))));
    float widest = 0.0f;
    size_t shown = 0;
    for (size_t k = 0; k < list.content->childCount(); ++k) {
        // Cells that are not shown are skipped, since only those in view have to lie within the
        // viewport.
        if (!list.IsCellShown(k)) continue;
        ++shown;
        const GameObject& row = *list.content->GetChild(k)->gameObject();
        EXPECT_TRUE(viewport.Contains(BoxOf(row))) << k;
        widest = std::max(widest, BoxOf(row).width());
    }
    // Six cells in two columns are three full rows; a single column has to show at least two.
    EXPECT_GE(shown, wide ? 6u : 2u);
    // The columns share the list's width, less the gaps between them.
    EXPECT_GE(widest * static_cast<float>(list.columns), viewport.width() * 0.95f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BuildListShapeTest,
    ::testing::Values(ScaledScreen{{720, 1280}}, ScaledScreen{{1080, 2340}}, ScaledScreen{{1280, 720}},
                      ScaledScreen{{1280, 720}, 150}, ScaledScreen{{720, 1280}, 150}),
    [](const ::testing::TestParamInfo<ScaledScreen>& info) {
        // Test names may hold only letters, digits and underscores, so the scale goes in as a bare
        // number, without the percent sign that PrintTo adds.
        return test::ScreenName({info.param.screen, info.index}) + "_" + std::to_string(info.param.scale);
    });

// At every interface scale; a scale's change is undone as wholly.
TEST_F(PortraitLayoutTest, TurningTheScreenRelaysOutAndTurningItBackRestoresTheLandscapeLayout) {
    for (const int scale : {100, 150}) {
        SCOPED_TRACE(scale);
        engine::Screen::SetSize(1280, 720);
        Settings scaled;
        scaled.interfaceScale = scale;
        SettingsMgr::Instance().Change(scaled);
        StartInterface();
        controller->OpenDialog(Dialog::BuildListDialog, 0);
        Step();
        const int columns = List().columns;
        // Scrolled to the sixth row: shop 10 (and 11) at the top of two columns, shop 5 of one.
        List().SetOffset(5.0f * List().rowPitch());
        const size_t shown = 5 * static_cast<size_t>(columns);
        ASSERT_TRUE(List().IsCellShown(shown));
        // Taken after scrolling and with inactive objects included, so hidden dialogs are compared
        // too. The pointers are used again after the turns, so the rects must live through them.
        std::vector<std::tuple<engine::RectTransform*, CanvasFit::Placement, float>> landscape;
        for (engine::RectTransform* rect :
             ui.canvas->gameObject()->GetComponentsInChildren<engine::RectTransform>(true))
            landscape.emplace_back(rect, CanvasFit::Placement::Of(*rect), rect->localScale().x);

        engine::Screen::SetSize(720, 1280);
        Step();
        EXPECT_TRUE(ui.fit->portrait());
        EXPECT_EQ(List().columns, 1);
        // The list has to keep the shop in view, not the offset: shop 10 is in the sixth row of
        // two columns but in the eleventh of one.
        EXPECT_TRUE(List().IsCellShown(shown));
        EXPECT_TRUE(ScreenBox().Contains(BoxOf(PanelOf(*ui.buildListDialog))));
        controller->CloseAllDialogEvent.Invoke();
        // Opened while the screen is turned, so that a dialog first shown in portrait also has to
        // return to its landscape layout.
        controller->OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::RestaurantShop));
        Step();
        EXPECT_TRUE(ScreenBox().Contains(BoxOf(PanelOf(*ui.shopInfoDialog))));
        // A change of scale while turned, and back.
        SettingsMgr::Instance().Change(Settings());
        Step();
        // The Step before this gives the default settings a frame of their own before the scale
        // under test comes back.
        SettingsMgr::Instance().Change(scaled);
        Step();

        engine::Screen::SetSize(1280, 720);
        Step();
        EXPECT_FALSE(ui.fit->portrait());
        EXPECT_EQ(List().columns, columns);
        // Tolerances are small but not zero, as scaling to another layout and back in floats may
        // leave rounding. A distance is never negative, so the check against 0 is an upper bound.
        for (const auto& [rect, placement, size] : landscape) {
            const CanvasFit::Placement now = CanvasFit::Placement::Of(*rect);
            SCOPED_TRACE(rect->gameObject()->name());
            EXPECT_NEAR(glm::distance(now.sizeDelta, placement.sizeDelta), 0.0f, 1e-3f);
            EXPECT_NEAR(glm::distance(now.position, placement.position), 0.0f, 1e-3f);
            EXPECT_NEAR(rect->localScale().x, size, 1e-4f);
        }
        controller->CloseAllDialogEvent.Invoke();
    }
    SettingsMgr::Instance().Change(Settings());
}

}  // namespace
}  // namespace harbour
