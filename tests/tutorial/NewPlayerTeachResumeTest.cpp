/*
 * Checks where the tutorial goes on when a save is loaded. Each parameterised case edits the
 * fixture's status, starts the tutorial at a stored level, and compares the level and step held by
 * the GameMgr singleton with what the save should lead to. A separate test does the same inside
 * one chapter, for its steps. The status is filled in before StartTeach, because the level is read
 * right after it with no frame in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/GameMgr.h"
#include "core/GameStatus.h"
#include "tutorial/NewPlayerTeachController.h"
#include "tutorial/TeachFixture.h"
#include "world/GameController.h"

namespace harbour {
namespace {

// A save, the stored level it holds, and the chapter it goes on from.
struct Resume {
    // Becomes the test's name suffix, so gtest needs it unique within the suite and made of
    // letters, digits or underscores.
    const char* name;
    const char* what;
    int stored;
    std::function<void(GameStatus&)> edit;
    int expected;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Resume.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Resume& c, std::ostream* out) {
    *out << c.what;
}

class NewPlayerTeachResumeTest : public test::TeachFixture, public ::testing::WithParamInterface<Resume> {};

TEST_P(NewPlayerTeachResumeTest, ASaveGoesOnFromTheFirstChapterWhoseGoalItHasNotMet) {
    const Resume& c = GetParam();
    // Set before the case's edit, so that an edit such as UpgradedShop changes the level alone and
    // keeps the other fields.
    status.RestaurantShop = {1, true, 1, 1};
    c.edit(status);
    StartTeach(c.stored);
    EXPECT_EQ(GameMgr::Instance().newPlayerTeachLevel(), c.expected);
    EXPECT_EQ(GameMgr::Instance().newPlayerProccess(), 0);
    // Chapters 0 to 5 can be played: a save that goes on from 5 still has one to finish, and 6
    // means the tutorial is over.
    EXPECT_EQ(teach->isOver(), c.expected > 5);
}

class TeachResumeStepTest : public test::TeachFixture {};

void Played(GameStatus& s) {
    s.serveCustomerCount = 3;
}
// Used without Played in several cases that still get past chapter 0, so that chapter does not
// hang on the customer count alone.
void UpgradedShop(GameStatus& s) {
    s.RestaurantShop.level = 12;
}
void UpgradedWharf(GameStatus& s) {
    s.TouristWharf = {3, true, 2, 0};
}
// Alone it leads to chapter 1, not further: the restaurant's goal is unmet there, and a later goal
// met early does not carry the save past it.
void SecondShop(GameStatus& s) {
    s.MiscShop = {1, true, 1, 1};
}

// The stored level acts as a floor. With no edit a stored 0 stays 0 and a stored 4 stays 4; a
// second shop moves 0 to 1 but leaves 6 at 6.
INSTANTIATE_TEST_SUITE_P(
    Saves, NewPlayerTeachResumeTest,
    ::testing::Values(Resume{"Fresh", "a fresh town", 0, [](GameStatus&) {}, 0},
                      Resume{"SaleMade", "a sale made", 0, Played, 1},
                      Resume{"RestaurantAtTwelve", "the restaurant at level 12", 0,
                             [](GameStatus& s) {
                                 Played(s);
                                 UpgradedShop(s);
                             },
                             2},
                      Resume{"AdvertisingShortOfThree", "advertising short of level 3", 0,
                             [](GameStatus& s) {
                                 UpgradedShop(s);
                                 UpgradedWharf(s);
                                 // Takes back one level from the 3 just set, which is enough to
                                 // keep the save in chapter 2.
                                 s.TouristWharf.level = 2;
                             },
                             2},
                      Resume{"WharfDone", "the wharf done too", 0,
                             [](GameStatus& s) {
                                 UpgradedShop(s);
                                 UpgradedWharf(s);
                             },
                             3},
                      Resume{"TakeOutTaskFinished", "a take-out task finished earlier", 0,
                             [](GameStatus& s) {
                                 UpgradedShop(s);
                                 UpgradedWharf(s);
                                 s.taskLevel = 2;  // the second task of the chain collects a take-out boat
                             },
                             4},
                      Resume{"TwoBuildingsOnly", "two buildings and nothing else", 0, SecondShop, 1},
                      Resume{"EveryGoalMet", "every goal met", 0,
                             [](GameStatus& s) {
                                 UpgradedShop(s);
                                 UpgradedWharf(s);
                                 SecondShop(s);
                                 // Meets the take-out goal by the count, where the case above
                                 // meets it by the task level.
                                 s.takeOutCount = 1;
                             },
                             5},
                      Resume{"StoredLevelKept", "a stored level is never moved back", 4, [](GameStatus&) {},
                             4},
                      Resume{"TutorialOver", "the tutorial already over", 6, SecondShop, 6}),
    [](const ::testing::TestParamInfo<Resume>& info) { return std::string(info.param.name); });

// A game saved midway through the wharf's chapter, after the expansion: the chapter goes on from
// its first step, but the expansion's step is passed over, so the player is not asked to pay for
// a second one.
TEST_F(TeachResumeStepTest, AResumedChapterPassesOverTheStepsWhoseGoalTheSaveHasMet) {
    config.NewPlayerTeach.UpdateWharf = {Talk(), Script("UIFingger", "Auto", "WharfUplevel", false, {2}),
                                         Script("UIFingger", "Auto", "WharfAdUplevelThree", false, {3})};
    status.RestaurantShop = {12, true, 1, 1};
    status.TouristWharf = {1, true, 2, 0};
    StartTeach(2);
    ASSERT_EQ(teach->teachState._proccess, 0);
    teach->ClickAnyWhere();
    // The tap ends step 0, and step 1 is skipped because its expansion is already in the save, so
    // the index goes from 0 straight to 2.
    EXPECT_EQ(teach->teachState._proccess, 2);
    ASSERT_NE(teach->presentedStep(), nullptr);
    EXPECT_EQ(teach->presentedStep()->disappearEvent, "WharfAdUplevelThree");
}

}  // namespace
}  // namespace harbour
