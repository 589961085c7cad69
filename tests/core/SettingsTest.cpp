/*
 * Checks that settings survive being written to and read from a folder, and that bad input costs
 * no more than the value it concerns. SettingsMgr is a single instance shared by the process, so
 * loading another folder stands in for a restart. Parsing is tested directly through
 * Settings::FromJson, with LogCapture collecting the message for each rejected value. The language
 * test also changes environment variables, which are process-wide too.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "core/Settings.h"
#include "core/TestSupport.h"

namespace harbour {
namespace {

TEST(SettingsTest, ChangedSettingsSurviveARestartAndRaiseTheEvent) {
    test::TempFolder folder;
    SettingsMgr& mgr = SettingsMgr::Instance();
    mgr.Load(folder.path());
    EXPECT_EQ(mgr.settings(), Settings());
    int raised = 0;
    // The subscription is declared after the counter its handler refers to, so it is destroyed
    // first.
    const engine::Subscription subscription = mgr.changedEvent.Subscribe([&raised] { ++raised; });

    // Many fields are changed together, so one that is missing from the file or misread makes the
    // comparison after reloading fail.
    Settings changed;
    changed.musicVolume = 0.25f;
    changed.soundVolume = 0.0f;
    changed.muted = true;
    changed.showFrameRate = true;
    changed.windowWidth = 1600;
    changed.windowHeight = 900;
    changed.fullscreen = true;
    changed.scientificNumbers = true;
    changed.interfaceScale = 150;
    changed.language = engine::Language{"zh_CN"};
    mgr.Change(changed);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.json.tmp"));

    // Loading a folder without a settings file brings the defaults back. This shows that the next
    // load takes its values from disk and not from memory.
    mgr.Load(folder.path() / "elsewhere");
    EXPECT_EQ(mgr.settings(), Settings());
    mgr.Load(folder.path());
    EXPECT_EQ(mgr.settings(), changed);
    // The instance outlives the temporary folder, so it is moved off that path before the folder
    // is deleted.
    mgr.Load({});
}

TEST(SettingsTest, BrokenOrUnknownValuesFallBackToTheirDefaultsWithALogLine) {
    struct Case {
        const char* text;
        Settings expected;
        const char* logged;
    };
    // The two good values that accompany each bad one. Expecting them in the result shows that a
    // bad entry falls back alone: a soundVolume of 1.5 becomes 1 while musicVolume stays 0.5.
    Settings loud;
    loud.musicVolume = 0.5f;
    loud.windowWidth = 800;
    for (const Case& c : {
             Case{"not json {", Settings(), "the file is not a JSON object; using the defaults"},
             Case{"[1, 2]", Settings(), "the file is not a JSON object"},
             Case{R"({"musicVolume": 0.5, "windowWidth": 800, "colour": "blue"})", loud,
                  "unknown setting \"colour\" ignored"},
             Case{R"({"musicVolume": 0.5, "windowWidth": 800, "soundVolume": 1.5})", loud,
                  "\"soundVolume\" is 1.5, not a volume from 0 to 1; using 1"},
             Case{R"({"musicVolume": 0.5, "windowWidth": 800, "muted": "yes"})", loud,
                  "\"muted\" is \"yes\", not true or false; using false"},
             Case{R"({"musicVolume": 0.5, "windowWidth": 800, "windowHeight": 12})", loud,
                  "\"windowHeight\" is 12, not a size from 320 to 16384 pixels; using 720"},
             Case{R"({"musicVolume": 0.5, "windowWidth": 800, "windowHeight": 700.5})", loud,
                  "\"windowHeight\" is 700.5, not a size"},
             Case{R"({"musicVolume": 0.5, "windowWidth": 800, "interfaceScale": 120})", loud,
                  "\"interfaceScale\" is 120, not 100, 125 or 150 (percent); using 100"},
             Case{R"({"musicVolume": 0.5, "windowWidth": 800, "interfaceScale": "150"})", loud,
                  "\"interfaceScale\" is \"150\", not 100, 125 or 150"},
             Case{R"({"musicVolume": 0.5, "windowWidth": 800, "language": "fr"})", loud,
                  "\"language\" is \"fr\", not \"auto\", \"en\", \"zh_CN\"; following the system"},
             Case{R"({"musicVolume": 0.5, "windowWidth": 800, "language": 2})", loud,
                  "\"language\" is 2, not \"auto\""},
         }) {
        // A new capture per case, so a message logged for an earlier case can't satisfy this one.
        test::LogCapture log;
        EXPECT_EQ(Settings::FromJson(c.text), c.expected) << c.text;
        EXPECT_NE(log.text().find(c.logged), std::string::npos) << c.text << "\n" << log.text();
    }
}

TEST(SettingsTest, AChosenLanguageOverridesTheLocaleAndAutoFollowsIt) {
    struct Case {
        const char* file;
        const char* lang;
        engine::Language expected;
    };
    const engine::Language en = engine::Language::English();
    const engine::Language zh = engine::Language{"zh_CN"};
    for (const Case& c :
         {Case{"{}", "zh_CN.UTF-8", zh}, Case{R"({"language": "auto"})", "zh_CN.UTF-8", zh},
          Case{R"({"language": "auto"})", "en_US.UTF-8", en},
          Case{R"({"language": "en"})", "zh_CN.UTF-8", en},
          Case{R"({"language": "zh_CN"})", "en_US.UTF-8", zh}, Case{R"({"language": "zh_CN"})", "C", zh}}) {
        // In gettext's rules LANGUAGE takes priority over LC_ALL, so a value from the developer's
        // shell could disturb the cases.
        unsetenv("LANGUAGE");
        setenv("LC_ALL", c.lang, 1);
        const Settings settings = Settings::FromJson(c.file);
        EXPECT_EQ(settings.languageInUse(), c.expected) << c.file << " " << c.lang;
        // The round trip compares the stored choice, so "auto" has to stay "auto" and not turn
        // into the language it resolved to.
        EXPECT_EQ(Settings::FromJson(settings.ToJson()), settings) << c.file;
    }
    unsetenv("LC_ALL");
}

TEST(SettingsTest, AnUnreadableFileGivesTheDefaults) {
    test::TempFolder folder;
    // A folder in the file's place can't be read as a file even by root, whereas removed
    // permissions wouldn't stop root.
    std::filesystem::create_directories(folder.path() / "settings.json");  // a folder, not a file
    test::LogCapture log;
    SettingsMgr::Instance().Load(folder.path());
    EXPECT_EQ(SettingsMgr::Instance().settings(), Settings());
    EXPECT_NE(log.text().find("settings: "), std::string::npos) << log.text();
}

}  // namespace
}  // namespace harbour
