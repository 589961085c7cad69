/*
 * Drives the settings dialog by taps and the Escape key, and checks each effect on screen, in
 * SettingsMgr and on disk. The fixture points the SettingsMgr singleton at a temporary folder, so
 * a second Load from that folder shows what was really written. The later tests cover the question
 * asked before a new game, and the export and import of a town through the clipboard.
 */
#include <gtest/gtest.h>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/Settings.h"
#include "core/TestSupport.h"
#include "core/TownTransfer.h"
#include "engine/Canvas.h"
#include "engine/Clipboard.h"
#include "engine/DurableFile.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "ui/InterfaceFixture.h"
#include "ui/Palette.h"
#include "ui/UIController.h"

namespace harbour {
namespace {

class SettingsDialogTest : public test::InterfaceFixture {
protected:
    SettingsDialogTest() { SettingsMgr::Instance().Load(folder.path()); }
    // Runs before the members are destroyed, so the singleton lets go of the folder's path while
    // the folder still exists.
    ~SettingsDialogTest() override { SettingsMgr::Instance().Load({}); }

    void PressEscape() {
        // Starts a new input frame first, so that the key press belongs to the frame the Step
        // below runs.
        engine::Input::BeginFrame();
        engine::Input::PressKey(engine::KeyCode::Escape);
        runner->Step();
    }
    void TapTimes(const char* name, int times) {
        for (int i = 0; i < times; ++i) Tap(name);
    }
    const Settings& settings() const { return SettingsMgr::Instance().settings(); }

    test::TempFolder folder;
};

TEST_F(SettingsDialogTest, TheGearOpensItAndEveryChangeIsKeptAtOnce) {
    StartInterface();
    EXPECT_FALSE(Shown("settingsDialog"));
    Tap("settingsBtn");
    ASSERT_TRUE(Shown("settingsDialog"));
    EXPECT_EQ(TextOf("musicText"), "70%");

    // Volumes move in tenths and stop at 0 and 100%.
    TapTimes("musicDown", 8);
    // Compared exactly: repeated steps of a tenth must end on 0 itself, not on a small float
    // remainder.
    EXPECT_EQ(settings().musicVolume, 0.0f);
    EXPECT_EQ(TextOf("musicText"), "0%");
    TapTimes("soundUp", 2);
    EXPECT_EQ(TextOf("soundText"), "100%");
    TapTimes("soundDown", 3);
    EXPECT_FLOAT_EQ(settings().soundVolume, 0.7f);
    Tap("muteToggle");
    Tap("frameRateToggle");
    EXPECT_TRUE(settings().muted);
    EXPECT_TRUE(settings().showFrameRate);

    // A copy, since settings() returns a reference to the object that the Load below refills; a
    // reference would be compared with itself.
    const Settings chosen = settings();
    SettingsMgr::Instance().Load(folder.path());
    EXPECT_EQ(settings(), chosen) << "written to settings.json as they changed";

    PressEscape();
    EXPECT_FALSE(Shown("settingsDialog"));
}

TEST_F(SettingsDialogTest, TheInterfaceSizeTakesAtOnceAndIsKept) {
    StartInterface();
    Tap("settingsBtn");
    const float before = ui.canvas->scaleFactor();
    const engine::Text& coins = *ui.hud->Coin;
    // Measured on the HUD outside the dialog, to show that the size applies to the whole
    // interface.
    const float coinHeight = coins.transform()->lossyScale().y;
    // A reference to the live image, so the colour read after the tap is the new one.
    const engine::Image& chosen = *Find("interfaceScale150")->GetComponent<engine::Image>();
    EXPECT_NE(chosen.color, Palette::kGo);
    Tap("interfaceScale150");
    EXPECT_EQ(settings().interfaceScale, 150);
    EXPECT_EQ(chosen.color, Palette::kGo) << "the choice is lit";
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), before * 1.5f);
    EXPECT_FLOAT_EQ(coins.transform()->lossyScale().y, coinHeight * 1.5f);
    Tap("interfaceScale125");
    // Each size is relative to the factor at 100%, not to the size before it: 125 after 150 gives
    // 1.25, not 1.5 x 1.25.
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), before * 1.25f);

    SettingsMgr::Instance().Load(folder.path());
    EXPECT_EQ(settings().interfaceScale, 125) << "written to settings.json";
    Tap("interfaceScale100");
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), before);
}

TEST_F(SettingsDialogTest, ANewGameIsAskedForFirstAndEscapeBacksOutOfTheQuestion) {
    StartInterface();
    Tap("settingsBtn");
    EXPECT_FALSE(Shown("confirmPanel"));
    Tap("newGameBtn");
    EXPECT_TRUE(Shown("confirmPanel"));
    // Escape closes only the question on top; the settings dialog behind it stays open, as it does
    // after a No.
    PressEscape();
    EXPECT_FALSE(Shown("confirmPanel"));
    EXPECT_TRUE(Shown("settingsDialog"));
    Tap("newGameBtn");
    Tap("confirmNo");
    EXPECT_FALSE(Shown("confirmPanel"));
    EXPECT_TRUE(Shown("settingsDialog"));
}

TEST_F(SettingsDialogTest, ExportCopiesTheTownAndImportRefusesADamagedText) {
    StartInterface();
    Tap("settingsBtn");
    Tap("exportBtn");
    const std::string text = engine::Clipboard::GetText();
    const std::string saveFile = GameMgr::Instance().dataFolder() + ArchiveMgr::kSaveFile;
    // The text has to decode to the very bytes of the save file.
    EXPECT_EQ(TownTransfer::Decode(text), engine::DurableFile::Read(saveFile, ArchiveMgr::kMaxSaveBytes));
    // The last argument limits the read to 2^24 bytes, 16 MiB.
    const auto written = engine::DurableFile::Read(
        std::filesystem::path(GameMgr::Instance().dataFolder()) / TownTransfer::kExportFile, 1 << 24);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(written->data()), written->size()), text);
    EXPECT_EQ(TextOf("transferText"), "Copied to the clipboard and saved as town-export.txt");

    // Read before the import, so that the comparison at the end shows that the refused text left
    // the save as it was.
    const auto before = engine::DurableFile::Read(saveFile, ArchiveMgr::kMaxSaveBytes);
    // Overwrites the middle character and keeps the length: of ten characters the first five stay,
    // the sixth becomes x and the last four follow.
    engine::Clipboard::SetText(text.substr(0, text.size() / 2) + "x" + text.substr(text.size() / 2 + 1));
    Tap("importBtn");
    // rfind from position 0 can match only at the start, so this tests the beginning of the
    // message and leaves its ending open.
    EXPECT_EQ(TextOf("transferText").rfind("Import refused: the text is damaged", 0), 0u)
        << TextOf("transferText");
    EXPECT_EQ(engine::DurableFile::Read(saveFile, ArchiveMgr::kMaxSaveBytes), before);
    // The clipboard is shared by the whole process, so the damaged text is cleared before another
    // test can read it.
    engine::Clipboard::SetText("");
}

}  // namespace
}  // namespace harbour
