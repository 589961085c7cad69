/*
 * Checks that the interface speaks the chosen language, both when it is set before the start and
 * when the player switches it while a dialog is open. Translation, the settings manager and the
 * locale variables are process-wide, so the fixture sets them up for each test and puts them back
 * afterwards. Settings are kept in a temporary folder, which lets a test load them again as a
 * restart would.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include "core/Settings.h"
#include "core/TestSupport.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "ui/Dialog.h"
#include "ui/InterfaceFixture.h"
#include "ui/SettingsDialog.h"
#include "world/GameController.h"

namespace harbour {
namespace {

// The interface with the shipped catalogs (the build tree's), under an English locale.
class LanguageTest : public test::InterfaceFixture {
protected:
    LanguageTest() {
        // gettext lets LANGUAGE override LC_ALL, so it has to go for the English locale to count.
        unsetenv("LANGUAGE");
        setenv("LC_ALL", "en_US.UTF-8", 1);
        SettingsMgr::Instance().Load(folder.path());
    }
    ~LanguageTest() override {
        // This body runs before `folder` is destroyed, so the manager has turned away from the
        // folder while it still exists.
        SettingsMgr::Instance().Load({});
        engine::Translation::Use(engine::Language::English());
        unsetenv("LC_ALL");
    }

    void OpenRestaurant() {
        controller->OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::RestaurantShop));
    }

    test::TempFolder folder;
};

TEST_F(LanguageTest, AChineseInterfaceShowsTheConfigurationInChineseAndAModdedTextInEnglish) {
    // A text the catalog does not know, as a modded configuration would have.
    ShopConfig(ShopType::RestaurantShop).CurrentGoodName[0] = "Chowder of the Day";
    engine::Translation::Use(engine::Language{"zh_CN"});
    StartInterface();
    OpenRestaurant();
    EXPECT_EQ(TextOf("shopName"), "海港餐厅");
    // With no catalog entry the text comes out unchanged, while the texts around it are
    // translated.
    EXPECT_EQ(TextOf("currentGoodName"), "Chowder of the Day");
    EXPECT_EQ(TextOf("upLevelDescribeText"), "升级海港餐厅");
    EXPECT_EQ(TextOf("uplevelDetailDescribe"), "升级可提高每份餐的价格，每个阶段会让价格成倍增长。");
    EXPECT_EQ(TextOf("GoodsCaption"), "正在出售");
    EXPECT_EQ(TextOf("nextGoodLevel"), "等级 10");
    EXPECT_EQ(TextOf("isGeneralManageText"), "经理：离开时可赚取 10 小时");

    controller->CloseDialog(Dialog::ShopInfoDialog);
    controller->OpenDialog(Dialog::TaskDialog, 0);
    EXPECT_EQ(TextOf("taskTitleText"), "开门营业");
    EXPECT_EQ(TextOf("taskDescribeText"), "把海港餐厅升到 10 级。");
    controller->CloseDialog(Dialog::TaskDialog);
    controller->OpenDialog(Dialog::BuildListDialog, static_cast<int32_t>(ShopType::MiscShop));
    ASSERT_TRUE(Shown("buildListDialog"));
    // The rows are built from like-named objects, so the shop's name is searched for among all
    // texts of the list.
    const auto rows = Find("buildList")->GetComponentsInChildren<engine::Text>();
    EXPECT_TRUE(
        std::any_of(rows.begin(), rows.end(), [](const engine::Text* t) { return t->text == "杂货店"; }));
}

TEST_F(LanguageTest, TheSettingsButtonGoesRoundTheLanguagesAndRelabelsAtOnce) {
    StartInterface();
    Tap("settingsBtn");
    // The same dialog object serves through closing and reopening, so this reference holds to the
    // end of the test.
    const SettingsDialog& dialog = *ui.settingsDialog;
    EXPECT_EQ(dialog.languageText->text, "As the system");
    EXPECT_EQ(TextOf("musicCaption"), "Music");
    // Only the start is compared, because the price and the time to the goal follow the name.
    EXPECT_EQ(TextOf("nextGoalText").rfind("Open for Business ", 0), 0u) << TextOf("nextGoalText");

    Tap("languageBtn");  // English, which the locale already gives: nothing to relabel
    // English chosen by hand is a stored value, unlike the start, where no language is stored and
    // the system decides. The button goes from system to English to Chinese and back to system.
    EXPECT_EQ(SettingsMgr::Instance().settings().language, engine::Language::English());
    EXPECT_EQ(dialog.languageText->text, "English");
    EXPECT_EQ(TextOf("musicCaption"), "Music");

    Tap("languageBtn");
    EXPECT_EQ(SettingsMgr::Instance().settings().language, engine::Language{"zh_CN"});
    EXPECT_EQ(dialog.languageText->text, "简体中文");
    // The open dialog's fixed labels and the HUD's lines change at once.
    EXPECT_EQ(TextOf("musicCaption"), "音乐");
    EXPECT_EQ(TextOf("isGeneralManageText"), "经理：离开时可赚取 10 小时");
    EXPECT_EQ(TextOf("taskStateText"), "还有未完成的任务");
    EXPECT_EQ(TextOf("nextGoalText").rfind("开门营业 ", 0), 0u) << TextOf("nextGoalText");
    // A dialog opened later fills itself in the new language, hidden labels included.
    Tap("Close");
    OpenRestaurant();
    EXPECT_EQ(TextOf("shopName"), "海港餐厅");
    EXPECT_EQ(TextOf("LevelCaption"), "等级");

    // Kept across a restart; round again to the system's language.
    SettingsMgr::Instance().Load(folder.path());
    // The value was just read back from the folder, so the button must have written it to disk and
    // not only changed it in memory.
    EXPECT_EQ(SettingsMgr::Instance().settings().language, engine::Language{"zh_CN"});
    controller->CloseDialog(Dialog::ShopInfoDialog);
    Tap("settingsBtn");
    Tap("languageBtn");
    // An empty optional means following the system, and the fixture's locale makes that English
    // again.
    EXPECT_EQ(SettingsMgr::Instance().settings().language, std::nullopt);
    EXPECT_EQ(dialog.languageText->text, "As the system");
    EXPECT_EQ(TextOf("musicCaption"), "Music");
    EXPECT_EQ(TextOf("isGeneralManageText"), "Manager: earns 10 h while away");
}

}  // namespace
}  // namespace harbour
