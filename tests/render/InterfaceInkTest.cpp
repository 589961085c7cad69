// The interface as drawn: the texts' glyphs laid out with the fonts that draw them, on landscape
// and portrait screens, at every interface scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/Settings.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "offers/BubbleQueue.h"
#include "offers/RewardManager.h"
#include "offers/RewardType.h"
#include "render/FontSet.h"
#include "render/GlyphAtlas.h"
#include "render/TextLayout.h"
#include "support/ScreenBox.h"
#include "ui/CanvasFit.h"
#include "ui/DialogController.h"
#include "ui/InterfaceFixture.h"
#include "ui/SettingsDialog.h"
#include "ui/UIController.h"
#include "world/GameController.h"

namespace harbour {
namespace {

using engine::GameObject;
using test::Box;
using test::BoxOf;
using test::ScreenSize;

// Climbs from the object to its root, putting each parent's name in front, so a failure message
// tells apart parts that share a name in different dialogs.
std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* at = object.transform()->parent(); at != nullptr; at = at->parent())
        path = at->gameObject()->name() + "/" + path;
    return path;
}

// Something the player reads or taps, where it is drawn on the screen.
struct Part {
    const GameObject* object;
    Box box;
};

// A screen and the interface scale chosen on it, in percent.
struct Shape {
    ScreenSize screen;
    int scale = 100;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.screen.width << "x" << shape.screen.height << " at " << shape.scale << "%";
}

class InterfaceInkTest : public test::InterfaceFixture, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        if (fonts_.empty()) GTEST_SKIP() << "fontconfig finds no font here";
        engine::Screen::SetSize(GetParam().screen.width, GetParam().screen.height);
        Settings scaled;
        scaled.interfaceScale = GetParam().scale;
        SettingsMgr::Instance().Change(scaled);
        StartInterface();
        runner->scene()->Build(
            [this](engine::Scene& scene) { offers = BuildOffers(scene, *controller, ui, nullptr); });
        Step();
    }

    void TearDown() override { SettingsMgr::Instance().Change(Settings()); }

    float factor() const { return static_cast<float>(GetParam().scale) / 100.0f; }

    // Where the glyphs of a text are drawn; none for an empty one.
    bool Ink(const engine::Text& text, Box& box) {
        const auto& rect = *static_cast<const engine::RectTransform*>(text.transform());
        render::TextStyle style;
        style.fontSize = static_cast<float>(text.fontSize);
        style.pixelsPerUnit = rect.lossyScale().y;
        style.alignment = text.alignment;
        style.minFontSize = static_cast<float>(text.minFontSize);
        std::vector<render::PlacedGlyph> glyphs;
        render::LayoutText(atlas_, text.text, rect.rect(), style, glyphs);
        bool any = false;
        for (const render::PlacedGlyph& glyph : glyphs) {
            if (glyph.max.x <= glyph.min.x || glyph.max.y <= glyph.min.y) continue;
            const engine::Vector3 low = rect.TransformPoint({glyph.min, 0.0f});
            const engine::Vector3 high = rect.TransformPoint({glyph.max, 0.0f});
            box = any ? Box{std::min(box.left, low.x), std::min(box.bottom, low.y),
                            std::max(box.right, high.x), std::max(box.top, high.y)}
                      : Box{low.x, low.y, high.x, high.y};
            any = true;
        }
        return any;
    }

    // The drawn texts (by their glyphs), the controls, the bars and the pictures under `root`.
    std::vector<Part> Parts(const GameObject& root) {
        std::vector<Part> parts;
        for (const engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>()) {
            if (!graphic->enabled()) continue;
            const GameObject* object = graphic->gameObject();
            Box box{};
            // A text counts by its ink, never by its rectangle, which may be far larger than the
            // words. The `continue` holds for an empty text too, so it adds no part at all.
            if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
                if (Ink(*text, box)) parts.push_back({object, box});
                continue;
            }
            const auto* image = dynamic_cast<const engine::Image*>(graphic);
            // An image without a sprite, on an object without a Selectable, is left out: it is a
            // plain backing, and whatever lies on it would otherwise count as overlapping.
            if (object->GetComponent<engine::Selectable>() != nullptr || (image != nullptr && image->sprite))
                parts.push_back({object, BoxOf(*object)});
        }
        // A bar counts by its whole rectangle, even if its own object draws nothing.
        for (const engine::Slider* bar : root.GetComponentsInChildren<engine::Slider>())
            parts.push_back({bar->gameObject(), BoxOf(*bar->gameObject())});
        return parts;
    }

    // No two parts overlap, but for a part drawn on the one it belongs to (a caption on its button).
    static void ExpectApart(const std::vector<Part>& parts) {
        for (size_t i = 0; i < parts.size(); ++i) {
            for (size_t k = i + 1; k < parts.size(); ++k) {
                const engine::Transform& a = *parts[i].object->transform();
                const engine::Transform& b = *parts[k].object->transform();
                // Kinship is checked both ways because the list has no parent-first order.
                // Captions of two neighbouring buttons are still compared, since neither is above
                // the other.
                if (a.IsChildOf(b) || b.IsChildOf(a)) continue;
                EXPECT_FALSE(parts[i].box.Overlaps(parts[k].box))
                    << PathOf(*parts[i].object) << " " << parts[i].box << " overlaps "
                    << PathOf(*parts[k].object) << " " << parts[k].box;
            }
        }
    }

    // Every text under `root` made for one line (its rectangle not two lines high) keeps to it.
    void ExpectOneLineLabelsOnOneLine(const GameObject& root) {
        for (const engine::Text* text : root.GetComponentsInChildren<engine::Text>()) {
            const auto& rect = *static_cast<const engine::RectTransform*>(text->transform());
            if (!text->enabled() || rect.rect().height >= 2.0f * static_cast<float>(text->fontSize)) continue;
            Box ink{};
            if (!Ink(*text, ink)) continue;
            EXPECT_LT(ink.top - ink.bottom, rect.lossyScale().y * static_cast<float>(text->fontSize) * 1.4f)
                << PathOf(*text->gameObject()) << " \"" << text->text << "\"";
        }
    }

    Box Screen() const {
        return {0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                static_cast<float>(engine::Screen::height())};
    }

    // How tall a text of `fontSize` is on a landscape screen as high as this one's short side.
    float LandscapeHeight(int fontSize) const {
        // On 1080 x 2340 the short side is 1080, so a text of size 24 must be 24 * 1080 / 720 = 36
        // pixels high; on 540 x 960 it is 18.
        const int shortSide = std::min(engine::Screen::width(), engine::Screen::height());
        return static_cast<float>(fontSize) * static_cast<float>(shortSide) / 720.0f;
    }

    // At least its landscape size times `grown`.
    void ExpectLandscapeSize(const engine::Text& text, float grown = 1.0f) const {
        EXPECT_GE(text.transform()->lossyScale().y * static_cast<float>(text.fontSize),
                  LandscapeHeight(text.fontSize) * grown - 0.01f)
            << PathOf(*text.gameObject());
    }

    GameObject& Toast() const { return *ui.router->DialogObject(Dialog::TextDialog); }

    // The atlas is constructed from the fonts, so `fonts_` must stay declared before it.
    render::FontSet fonts_;
    render::GlyphAtlas atlas_{fonts_};
    OfferInterface offers;
};

TEST_P(InterfaceInkTest, EveryDialogFitsTheScreenAtItsLandscapeTextSizeWithNothingOverlapping) {
    const auto restaurant = static_cast<int32_t>(ShopType::RestaurantShop);
    const auto offer = [this](RewardType type) {
        return [this, type] { offers.rewardManager->Open(static_cast<int32_t>(type)); };
    };
    struct Shown {
        const char* name;
        std::function<void()> open;
        // A part of the panel shown over its rows, whose parts are checked in their place.
        const char* over = nullptr;
    };
    const Shown dialogs[] = {
        {"shopInfoDialog", [&] { controller->OpenDialog(Dialog::ShopInfoDialog, restaurant); }},
        {"parkingInfoDialog", [&] { controller->OpenDialog(Dialog::ParkingInfoDialog, 0); }},
        {"buildListDialog", [&] { controller->OpenDialog(Dialog::BuildListDialog, 0); }},
        {"taskDialog", [&] { controller->OpenDialog(Dialog::TaskDialog, 0); }},
        {"diamondDialog", [&] { controller->OpenDialog(Dialog::DiamondDialog, 3); }},
        {"settingsDialog", [&] { ui.settingsDialog->Open(); }},
        {"settingsDialog",
         [&] {
             ui.settingsDialog->Open();
             ui.settingsDialog->ShowStatistics();
         },
         "statisticsPanel"},
        {"quickServiceDialog", offer(RewardType::QuickService)},
        {"moreShopperDialog", offer(RewardType::MoreShopper)},
        {"doubleOnlineDialog", offer(RewardType::Double_Online)},
        {"outlineDialog", offer(RewardType::Double_OutLine)},
        {"vipHotBallDialog", offer(RewardType::HotBall)},
    };
    for (const Shown& dialog : dialogs) {
        SCOPED_TRACE(dialog.over == nullptr ? dialog.name : dialog.over);
        dialog.open();
        // The message shows over whichever dialog is open.
        controller->OpenDialog(Dialog::TextDialog, 1);
        Step();
        GameObject* shown = runner->scene()->Find(dialog.name);
        ASSERT_NE(shown, nullptr);
        const GameObject& panel = *shown->transform()->Find("Panel")->gameObject();
        EXPECT_TRUE(Screen().Contains(BoxOf(panel))) << BoxOf(panel);
        // The texts grow by the scale unless the panel, kept on the screen and clear of the
        // message's line, reaches an edge first.
        const float bound = panel.transform()->localScale().x;
        const float grown = factor() * bound;
        EXPECT_GE(grown, 0.95f);
        if (bound < 1.0f) {
            const Box box = BoxOf(panel);
            const float reach = CanvasFit::kMargin * 2.0f * ui.canvas->scaleFactor();
            const float line = BoxOf(Toast()).top;
            EXPECT_TRUE(box.left < reach || box.bottom < line + reach || Screen().right - box.right < reach ||
                        Screen().top - box.top < reach)
                << "bounded to " << bound << " but clear of every edge: " << box;
        }
        std::vector<Part> parts =
            Parts(dialog.over == nullptr ? panel : *panel.transform()->Find(dialog.over)->gameObject());
        for (const Part& part : parts) {
            EXPECT_TRUE(BoxOf(panel).Contains(part.box)) << PathOf(*part.object) << " " << part.box;
            if (const auto* text = part.object->GetComponent<engine::Text>())
                ExpectLandscapeSize(*text, grown);
        }
        for (const Part& part : Parts(Toast())) parts.push_back(part);
        ExpectApart(parts);
        controller->CloseAllDialogEvent.Invoke();
        shown->SetActive(false);
        Step();
    }
}

TEST_P(InterfaceInkTest, TheHudKeepsEverythingItMayShowAtOnceOnTheScreenAndApart) {
    std::vector<GameObject*> chips;
    for (const char* name : {"CoinPanel", "DiamondPanel", "quickServeObj", "SaveNotice"})
        chips.push_back(ui.hud->transform()->Find(name)->gameObject());
    // The double-income mark sits on the coins' chip, beside the income it doubles.
    ui.hud->transform()->Find("CoinPanel")->Find("ProfitIcon")->gameObject()->SetActive(true);
    for (const char* name : {"TaskPanel", "doubleOnlineBtn", "buildBtn", "settingsBtn"})
        chips.push_back(ui.hud->UIIcons->transform()->Find(name)->gameObject());
    for (GameObject* chip : chips) chip->SetActive(true);
    controller->OpenDialog(Dialog::TextDialog, 1);
    chips.push_back(&Toast());
    // Both offer bubbles in their column, at the right end of their sway (which goes left from there).
    for (const RewardType reward : {RewardType::QuickService, RewardType::MoreShopper})
        offers.rewardManager->BubbleAppearEvent.Invoke(reward);
    RunFor(BubbleQueue::kMoveSeconds + BubbleQueue::kSwaySeconds);
    std::vector<Part> whole;
    std::vector<Part> parts;
    const auto add = [&](const GameObject& chip, float sway) {
        SCOPED_TRACE(chip.name());
        Box box = BoxOf(chip);
        box.left -= sway;
        EXPECT_TRUE(Screen().Contains(box)) << box;
        whole.push_back({&chip, box});
        for (const Part& part : Parts(chip)) {
            EXPECT_TRUE(BoxOf(chip).Contains(part.box)) << PathOf(*part.object) << " " << part.box;
            if (const auto* text = part.object->GetComponent<engine::Text>())
                ExpectLandscapeSize(*text, factor());
            parts.push_back(part);
        }
    };
    for (const GameObject* chip : chips) add(*chip, 0.0f);
    ExpectApart(whole);
    ExpectApart(parts);
    // The bubbles keep clear of all but the save notice, a rare warning across the town's middle:
    // on a 1280x720 window at 150 % there is no room left for a bubble beside it.
    std::erase_if(whole, [](const Part& part) { return part.object->name() == "SaveNotice"; });
    std::erase_if(parts, [](const Part& part) { return part.object->name().starts_with("SaveNotice"); });
    ASSERT_EQ(offers.bubbleQueue->bubbles.size(), 2u);
    for (const engine::Transform* bubble : offers.bubbleQueue->bubbles)
        add(*bubble->gameObject(), offers.bubbleQueue->amplitude * bubble->parent()->lossyScale().x);
    ExpectApart(whole);
    ExpectApart(parts);
    // A developed town's amounts stay on their lines: the income once wrapped "579.86aa/mi" "n".
    ui.hud->Coin->text = "888.88ab";
    ui.hud->ProfitMinuete->text = "888.88ab/min";
    for (const GameObject* chip : chips) ExpectOneLineLabelsOnOneLine(*chip);
}

// Bubbles shown when the screen turns go to their column's new place: they once stayed where the
// old layout had put them, off the screen or over the HUD.
TEST_P(InterfaceInkTest, ShownBubblesFollowTheirColumnWhenTheScreenTurns) {
    for (const RewardType reward : {RewardType::QuickService, RewardType::MoreShopper})
        offers.rewardManager->BubbleAppearEvent.Invoke(reward);
    RunFor(BubbleQueue::kMoveSeconds + BubbleQueue::kSwaySeconds);
    engine::Screen::SetSize(GetParam().screen.height, GetParam().screen.width);
    Step();
    RunFor(BubbleQueue::kMoveSeconds + BubbleQueue::kSwaySeconds);
    const BubbleQueue& queue = *offers.bubbleQueue;
    ASSERT_EQ(queue.bubbles.size(), 2u);
    const engine::Vector3 slot = queue.appearPos->position();
    const engine::Vector3 newest = queue.bubbles.back()->position();
    EXPECT_NEAR(newest.y, slot.y, 0.5f);
    EXPECT_NEAR(newest.x, slot.x, queue.amplitude * queue.appearPos->lossyScale().x + 0.5f);
    for (const engine::Transform* bubble : queue.bubbles)
        EXPECT_TRUE(Screen().Contains(BoxOf(*bubble->gameObject()))) << BoxOf(*bubble->gameObject());
}

// In Chinese the offline dialog's cap ("最多 10 小时") and the HUD's manager line each keep to one
// line with no wide gap inside: they once were two and three labels that wrapped and parted.
TEST_P(InterfaceInkTest, ChineseCapAndManagerLinesStayWholeOnOneLine) {
    struct English {
        ~English() { engine::Translation::Use(engine::Language::English()); }
    } restore;
    engine::Translation::Use(engine::Language{"zh_CN"});
    offers.rewardManager->Open(static_cast<int32_t>(RewardType::Double_OutLine));
    Step();
    for (const char* name : {"maxHourText", "isGeneralManageText"}) {
        SCOPED_TRACE(name);
        const auto* text = runner->scene()->Find(name)->GetComponent<engine::Text>();
        const auto& rect = *static_cast<const engine::RectTransform*>(text->transform());
        render::TextStyle style;
        style.fontSize = static_cast<float>(text->fontSize);
        style.pixelsPerUnit = rect.lossyScale().y;
        style.alignment = text->alignment;
        std::vector<render::PlacedGlyph> glyphs;
        render::LayoutText(atlas_, text->text, rect.rect(), style, glyphs);
        ASSERT_FALSE(glyphs.empty());
        float top = glyphs.front().max.y;
        float bottom = glyphs.front().min.y;
        float widestGap = 0.0f;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            top = std::max(top, glyphs[i].max.y);
            bottom = std::min(bottom, glyphs[i].min.y);
            if (i > 0) widestGap = std::max(widestGap, glyphs[i].min.x - glyphs[i - 1].max.x);
        }
        EXPECT_LT(top - bottom, style.fontSize * 1.3f) << text->text;
        // A full-width colon keeps some room of its own; the two labels once left three ems.
        EXPECT_LT(widestGap, style.fontSize) << text->text;
    }
}

// In Chinese every label made for one line keeps to it: the salary row's "等级" once wrapped a
// character to a line in a rectangle as wide as the English "Lv.".
TEST_P(InterfaceInkTest, InChineseEveryOneLineLabelOfTheDialogsKeepsToOneLine) {
    struct English {
        ~English() { engine::Translation::Use(engine::Language::English()); }
    } restore;
    engine::Translation::Use(engine::Language{"zh_CN"});
    const auto restaurant = static_cast<int32_t>(ShopType::RestaurantShop);
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"shopInfoDialog", [&] { controller->OpenDialog(Dialog::ShopInfoDialog, restaurant); }},
        {"parkingInfoDialog", [&] { controller->OpenDialog(Dialog::ParkingInfoDialog, 0); }},
        {"buildListDialog", [&] { controller->OpenDialog(Dialog::BuildListDialog, 0); }},
        {"taskDialog", [&] { controller->OpenDialog(Dialog::TaskDialog, 0); }},
        {"settingsDialog", [&] { ui.settingsDialog->Open(); }},
    };
    for (const auto& [name, open] : dialogs) {
        SCOPED_TRACE(name);
        open();
        Step();
        GameObject* shown = runner->scene()->Find(name);
        ASSERT_NE(shown, nullptr);
        ExpectOneLineLabelsOnOneLine(*shown);
        controller->CloseAllDialogEvent.Invoke();
        shown->SetActive(false);
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, InterfaceInkTest,
    ::testing::Values(Shape{{720, 1280}}, Shape{{1080, 2340}}, Shape{{540, 960}}, Shape{{1280, 720}},
                      Shape{{1280, 720}, 125}, Shape{{1280, 720}, 150}, Shape{{720, 1280}, 125},
                      Shape{{720, 1280}, 150}, Shape{{1920, 1080}, 150}),
    [](const ::testing::TestParamInfo<Shape>& info) {
        return test::ScreenName({info.param.screen, info.index}) + "_" + std::to_string(info.param.scale);
    });

}  // namespace
}  // namespace harbour
