/*
 * Runs TeachScriptCheck::Check over a small script and compares the full text of its warnings.
 * Each case edits the second of two valid talk steps, so a warning can come from that edit alone.
 * The cases cover event names, talk box faces and finger anchors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tutorial/TeachScriptCheck.h"

namespace harbour {
namespace {

// A step that draws no warning: Auto shows it and Click ends it.
ProccessConfig Talk() {
    ProccessConfig step;
    step.type = "talk";
    step.talk = "Welcome";
    step.Event = "Auto";
    step.disappearEvent = "Click";
    return step;
}

TEST(TeachScriptCheckTest, NamesWhatAStepAsksThatTheGameLacks) {
    struct Case {
        const char* what;
        std::function<void(ProccessConfig&)> edit;
        const char* warning;  // nullptr: none
    };
    // Ranges are tried on both sides of their end: face 1 passes and 2 does not, anchor 7 passes
    // and 8 does not. A near miss such as "auto" gets a suggestion, while "Click" as a showing
    // event gets none, although the same word is valid for ending a step.
    const Case cases[] = {
        {"a step of its own words", [](ProccessConfig&) {}, nullptr},
        {"a signal of the game",
         [](ProccessConfig& s) {
             s.Event = "OpenShopDialog";
             s.disappearEvent = "CloseShopDialog";
         },
         nullptr},
        {"Auto in small letters", [](ProccessConfig& s) { s.Event = "auto"; },
         "NewPlayerTeach.UpdateShop[1].Event: \"auto\" is no event the game raises, so the step never shows "
         "(did "
         "you mean \"Auto\"?)"},
        {"a signal misspelt", [](ProccessConfig& s) { s.disappearEvent = "CloseWharfDailog"; },
         "NewPlayerTeach.UpdateShop[1].disappearEvent: \"CloseWharfDailog\" is no event the game raises, so "
         "the "
         "step never ends (did you mean \"CloseWharfDialog\"?)"},
        {"Click to show a step", [](ProccessConfig& s) { s.Event = "Click"; },
         "NewPlayerTeach.UpdateShop[1].Event: \"Click\" is no event the game raises, so the step never "
         "shows"},
        {"the last face", [](ProccessConfig& s) { s.face = 1; }, nullptr},
        {"a face past the faces", [](ProccessConfig& s) { s.face = 2; },
         "NewPlayerTeach.UpdateShop[1].face: 2 is not one of the talk box's 2 faces (0 to 1), so it shows "
         "none"},
        {"the appended build button",
         [](ProccessConfig& s) {
             s.type = "UIFingger";
             s.fingerPos = {7};
         },
         nullptr},
        {"an anchor past the list",
         [](ProccessConfig& s) {
             s.type = "UIFingger";
             s.fingerPos = {8};
         },
         "NewPlayerTeach.UpdateShop[1].fingerPos: anchor 8 is not one of the 8 the HUD finger points at (0 "
         "to 7), "
         "so no finger shows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewPlayerTeachConfig script;
        // Editing the second step makes the warning prove its index, [1], and the untouched first
        // step must add nothing.
        script.UpdateShop = {Talk(), Talk()};
        c.edit(script.UpdateShop[1]);
        std::vector<std::string> warnings;
        for (const ConfigIssue& issue : TeachScriptCheck::Check(script)) {
            // A faulty step is reported as a warning, not as an error.
            EXPECT_FALSE(issue.isError());
            warnings.push_back(issue.ToString());
        }
        if (c.warning == nullptr) {
            EXPECT_THAT(warnings, ::testing::IsEmpty());
        } else {
            // ElementsAre also fixes the count, so one fault must not be reported twice.
            EXPECT_THAT(warnings, ::testing::ElementsAre(c.warning));
        }
    }
}

}  // namespace
}  // namespace harbour
