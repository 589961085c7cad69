/*
 * Runs the start-up check on made-up folders and reads its answers: the data folder at index 0,
 * the font at 1 and audio at 2. The fixture prepares places where nothing is missing, and each
 * test spoils one or more of them before calling Run. The last test goes through Start and Wait
 * instead, where the result shows up as a log line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "core/RuntimeCheck.h"
#include "core/TestSupport.h"

namespace harbour {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using State = RuntimeCheck::Need::State;

class RuntimeCheckTest : public ::testing::Test {
protected:
    RuntimeCheckTest() {
        // The font sits two folders down, so the search has to descend. Its content is just a
        // word, so the file's name is enough for it to count as found.
        std::filesystem::create_directories(fonts_.path() / "truetype/wqy");
        std::ofstream(fonts_.path() / "truetype/wqy" / RuntimeCheck::kFontFile) << "font";
        // Left uncreated, so that the first test can see Run create it.
        places_.dataFolder = data_.path() / "harbour-town";
        // The folder without the font comes first, so Run must go on to the next one.
        places_.fontFolders = {empty_.path(), fonts_.path()};
    }

    test::TempFolder data_, fonts_, empty_;
    RuntimeCheck::Places places_;
};

TEST_F(RuntimeCheckTest, EverythingPresentIsFoundAndTheDataFolderIsCreated) {
    const auto needs = RuntimeCheck::Run(places_);
    ASSERT_EQ(needs.size(), 3u);
    EXPECT_EQ(needs[0].state, State::Found);
    EXPECT_TRUE(std::filesystem::is_directory(places_.dataFolder));
    EXPECT_TRUE(std::filesystem::is_empty(places_.dataFolder)) << "the write probe is removed";
    std::ofstream(places_.dataFolder / ".write-check-1") << "x";  // left by a check a crash ended
    RuntimeCheck::Run(places_);
    EXPECT_TRUE(std::filesystem::is_empty(places_.dataFolder)) << "a stray probe is removed";
    EXPECT_EQ(needs[1].state, State::Found);
    EXPECT_THAT(needs[1].detail, HasSubstr("truetype/wqy/wqy-microhei.ttc"));
    EXPECT_EQ(needs[2].state, State::NotChecked);
    // Audio is still NotChecked here, so AllFound does not take that state for a missing need.
    EXPECT_TRUE(RuntimeCheck::AllFound(needs));
}

TEST_F(RuntimeCheckTest, MissingNeedsAreNamedInTheStatus) {
    std::ofstream(data_.path() / "file") << "not a folder";
    places_.dataFolder = data_.path() / "file";
    // The second folder does not exist; Run must pass over it without throwing.
    places_.fontFolders = {empty_.path(), empty_.path() / "absent"};
    const auto needs = RuntimeCheck::Run(places_);
    EXPECT_FALSE(RuntimeCheck::AllFound(needs));
    const std::string status = RuntimeCheck::Status(needs);
    EXPECT_THAT(status,
                HasSubstr("data folder: missing (" + places_.dataFolder.string() + " is not a folder"));
    EXPECT_THAT(status, HasSubstr("font with Latin and CJK glyphs: missing (wqy-microhei.ttc not found in " +
                                  empty_.path().string()));
    EXPECT_THAT(status, HasSubstr("audio: not checked"));

    // With no folder to name, the status gives the problem text as the reason.
    places_.dataFolder.clear();
    places_.dataFolderProblem = "HOME is not set";
    EXPECT_THAT(RuntimeCheck::Status(RuntimeCheck::Run(places_)),
                HasSubstr("data folder: missing (HOME is not set)"));
}

TEST_F(RuntimeCheckTest, AFolderThatOnlyCannotBeWrittenIsSaidSoAndNoProbeStays) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    // Made beforehand with the usual rights; Run would otherwise create a folder it can write to.
    std::filesystem::create_directories(places_.dataFolder);
    std::filesystem::permissions(places_.dataFolder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto needs = RuntimeCheck::Run(places_);
    // Write permission comes back straight after the run, so the folder and anything left in it
    // can be deleted later.
    std::filesystem::permissions(places_.dataFolder, std::filesystem::perms::owner_all);
    EXPECT_EQ(needs[0].state, State::NotWritable);
    EXPECT_THAT(RuntimeCheck::Status(needs),
                HasSubstr("data folder: not writable (" + places_.dataFolder.string()));
    EXPECT_TRUE(std::filesystem::is_empty(places_.dataFolder));
}

TEST_F(RuntimeCheckTest, AWorkerWritesAnErrorLineOnlyWhenSomethingIsMissing) {
    test::LogCapture log;
    RuntimeCheck check;
    check.Start(places_);
    // The log may be read only once the worker has finished writing to it.
    check.Wait();
    EXPECT_THAT(log.text(), Not(HasSubstr("not all resolved")));

    // With no folder to search, the font is missing while the data folder is still found.
    places_.fontFolders.clear();
    check.Start(places_);
    check.Wait();
    EXPECT_THAT(log.text(), HasSubstr("[error] runtime dependencies not all resolved:"));
    EXPECT_THAT(log.text(), HasSubstr("font with Latin and CJK glyphs: missing"));
}

}  // namespace
}  // namespace harbour
