/*
 * Compares each step of a tutorial script with what the game can raise and show, and gathers a
 * warning for each mismatch. Two word lists are built once, one for events that show a step and
 * one for events that end it, and then every chapter's steps are run against them. The limits for
 * faces and anchors come from the interface builder's constants, so they follow when pictures or
 * buttons are added there.
 */
#include "tutorial/TeachScriptCheck.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "config/ConfigValidator.h"
#include "tutorial/TeachInterfaceBuilder.h"
#include "tutorial/TeachSignal.h"

namespace harbour {

namespace {

// Valid only in Event, as "Click" is only in disappearEvent; swapped, each gives a warning.
constexpr std::string_view kAuto = "Auto";
constexpr std::string_view kClick = "Click";

// The signals with the one word that only the tutorial itself gives: "Auto" or "Click".
std::vector<std::string_view> Events(std::string_view own) {
    // The views point at constants with static storage, so the list may outlive this call.
    std::vector<std::string_view> events(TeachSignal::kAll.begin(), TeachSignal::kAll.end());
    events.push_back(own);
    return events;
}

}  // namespace

std::vector<ConfigIssue> TeachScriptCheck::Check(const NewPlayerTeachConfig& script) {
    std::vector<ConfigIssue> issues;
    const std::vector<std::string_view> shows = Events(kAuto);
    const std::vector<std::string_view> ends = Events(kClick);
    const auto raised = [](const std::vector<std::string_view>& events, const std::string& event) {
        return std::find(events.begin(), events.end(), event) != events.end();
    };
    const size_t faces = std::size(kTeachFacePaths);
    // Each entry pairs a chapter's name with a pointer to its member in the script, so a chapter
    // missing from that table goes unchecked.
    for (const auto& [chapter, member] : kNewPlayerTeachChapters) {
        const std::vector<ProccessConfig>& steps = script.*member;
        for (size_t i = 0; i < steps.size(); ++i) {
            const ProccessConfig& step = steps[i];
            // Steps count from 0: a bad Event in a chapter's third step is reported at a path
            // ending in "[2].Event".
            const std::string path = "NewPlayerTeach." + std::string(chapter) + "[" + std::to_string(i) + "]";
            const auto warn = [&](const char* key, const std::string& message) {
                issues.push_back({ConfigIssue::Severity::Warning, path + "." + key, message});
            };
            if (!raised(shows, step.Event)) {
                warn("Event", "\"" + step.Event + "\" is no event the game raises, so the step never shows" +
                                  ConfigValidator::Nearest(step.Event, shows));
            }
            if (!raised(ends, step.disappearEvent)) {
                warn("disappearEvent", "\"" + step.disappearEvent +
                                           "\" is no event the game raises, so the step never ends" +
                                           ConfigValidator::Nearest(step.disappearEvent, ends));
            }
            // With two faces, 0 and 1 pass and 2 is reported. Negative numbers are let through,
            // and steps of other types are not checked.
            if (step.type == "talk" && step.face >= 0 && static_cast<size_t>(step.face) >= faces) {
                warn("face", std::to_string(step.face) + " is not one of the talk box's " +
                                 std::to_string(faces) + " faces (0 to " + std::to_string(faces - 1) +
                                 "), so it shows none");
            }
            // The driver appends the build list's button as one anchor past the list.
            if (step.type == "UIFingger" && !step.fingerPos.empty() && step.fingerPos[0] >= 0 &&
                static_cast<size_t>(step.fingerPos[0]) > kTeachAnchorCount) {
                // The test is "greater than", not "at least": with 7 built anchors, 7 is the
                // appended button and passes, while 8 is reported. Only the first entry of
                // fingerPos is looked at.
                warn("fingerPos", "anchor " + std::to_string(step.fingerPos[0]) + " is not one of the " +
                                      std::to_string(kTeachAnchorCount + 1) +
                                      " the HUD finger points at (0 to " + std::to_string(kTeachAnchorCount) +
                                      "), so no finger shows");
            }
        }
    }
    return issues;
}

}  // namespace harbour
