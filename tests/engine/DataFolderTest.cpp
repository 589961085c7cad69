/*
 * Checks where the game finds and keeps its files: the data folder and its lock, the resources,
 * the log and the assets root. The override, the environment and the registered resources belong
 * to the whole process, so the fixture clears its share around each test and ScopedEnv puts
 * variables back. The lock test forks a real second process, and some checks rely on /proc.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace harbour::engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
public:
    // A null value removes the variable. The old value is copied first, because a later setenv may
    // invalidate the pointer that getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Objects for the same variable may be nested: they are destroyed in reverse order, so the
    // inner one puts back the outer one's value.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    // Empty means the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart. Tests within one process
        // share the name, so the folder is cleared first.
        root = fs::temp_directory_path() / ("harbour-data-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        DataFolder::ClearOverride();
    }
    void TearDown() override {
        DataFolder::ClearOverride();
        Resources::Clear();
        Resources::SetAssetsRoot({});
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(DataFolderTest, ChoiceFollowsOverrideThenEnvironment) {
    // Hides a value from the developer's own environment, which would otherwise win over the two
    // variables below.
    ScopedEnv data("HARBOUR_DATA_DIR", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", (root / "xdg").c_str());
    ScopedEnv home("HOME", (root / "home").c_str());
    EXPECT_EQ(DataFolder::Resolve(), root / "xdg" / "harbour-town");
    {
        // Holds only within this block; afterwards XDG_DATA_HOME is back and HOME no longer
        // decides.
        ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(DataFolder::Resolve(), root / "home" / ".local" / "share" / "harbour-town");
    }
    ScopedEnv env("HARBOUR_DATA_DIR", (root / "env").c_str());
    EXPECT_EQ(DataFolder::Resolve(), root / "env");
    DataFolder::SetOverride(root / "flag");
    EXPECT_EQ(DataFolder::Resolve(), root / "flag");

    // Created when missing, and usable for appending a file name.
    EXPECT_EQ(DataFolder::Path(), root / "flag");
    EXPECT_TRUE(fs::is_directory(root / "flag"));
    // The path comes without a trailing slash, so callers add one before the file name.
    EXPECT_EQ(DataFolder::persistentDataPath() + "/gamesave.save",
              (root / "flag" / "gamesave.save").string());
}

TEST_F(DataFolderTest, FolderThatCannotBeMadeOrWrittenNamesPathAndReason) {
    std::ofstream(root / "file") << "x";
    // The parent is an ordinary file, so nobody, not even root, can create a folder below it.
    DataFolder::SetOverride(root / "file" / "sub");
    try {
        DataFolder::Path();
        FAIL() << "expected an error";
    } catch (const DataFolderError& e) {
        EXPECT_NE(std::string(e.what()).find((root / "file" / "sub").string()), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("cannot be created"), std::string::npos) << e.what();
    }

    // A folder that exists but takes no new files, even for root.
    if (!fs::is_directory("/proc/self")) GTEST_SKIP() << "needs /proc";
    DataFolder::SetOverride("/proc/self");
    try {
        DataFolder::Path();
        FAIL() << "expected an error";
    } catch (const DataFolderError& e) {
        EXPECT_NE(std::string(e.what()).find("\"/proc/self\": is not writable"), std::string::npos)
            << e.what();
    }
}

// The lock is held by another process until it ends, however it ends.
TEST_F(DataFolderTest, OneProcessAtATimeHoldsAFoldersLock) {
    const fs::path folder = root / "shared";
    fs::create_directories(folder);
    // The pipe tells this process when the other one holds the lock; without it the attempt below
    // could come first and succeed.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        DataFolder::Lock(folder);
        const char byte = 'x';
        (void)!::write(ready[1], &byte, 1);
        ::pause();  // until killed
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child's byte arrives, which it writes only after Lock has returned.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    try {
        DataFolder::Lock(folder);
        // Unlike FAIL, this does not return from the test, so the child is still killed and waited
        // for.
        ADD_FAILURE() << "locked a folder another process holds";
    } catch (const DataFolderLockedError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "the game is already running with the data folder \"" + folder.string() + "\"");
    }
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // SIGKILL gives the child no chance to clean up, so the lock must go with the process itself.
    // Waiting for the child first matters, because kill may return before it has ended.
    EXPECT_NO_THROW(DataFolder::Lock(folder));
    EXPECT_NO_THROW(DataFolder::Lock(folder));  // held already
    EXPECT_NO_THROW(DataFolder::Lock(root));    // lets the first go
}

TEST_F(DataFolderTest, ResourcesServeRegisteredThenFilesAndRefuseEscapes) {
    Resources::SetAssetsRoot(root);
    fs::create_directories(root / "Config");
    std::ofstream(root / "Config" / "GameConfig.json") << "{\"a\": 1}";
    std::ofstream(root / "secret") << "outside";

    EXPECT_EQ(Resources::LoadText("Config/GameConfig.json"), "{\"a\": 1}");
    // The same file is also found without its extension.
    EXPECT_EQ(Resources::LoadText("Config/GameConfig"), "{\"a\": 1}");
    EXPECT_EQ(Resources::LoadText("Config/Missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Config/../../secret"), std::nullopt);
    // Joining an absolute path to a root with std::filesystem drops the root, so such names have
    // to be refused, even where the file exists.
    EXPECT_EQ(Resources::LoadText((root / "secret").string()), std::nullopt);

    Resources::RegisterText("Config/GameConfig", "generated");
    // The file is still there, so this shows that registered text comes first.
    EXPECT_EQ(Resources::LoadText("Config/GameConfig"), "generated");

    auto sprite = std::make_shared<Sprite>();
    sprite->path = "UI/Architecture/1";
    sprite->width = 64;
    sprite->height = 32;
    Resources::RegisterSprite(sprite);
    // Compares pointers: the registered object itself comes back, not a copy.
    EXPECT_EQ(Resources::LoadSprite("UI/Architecture/1"), sprite);
    EXPECT_EQ(Resources::LoadSprite("UI/Architecture/2"), nullptr);
}

TEST_F(DataFolderTest, LogWritesIntoTheDataFolder) {
    Log::Init(root);
    Log::Info("diagnostic {}", 1);
    Log::Error("failure {}", 2);
    // Closed before reading, so that both lines have reached the file.
    Log::CloseFile();
    std::ifstream file(root / "harbour.log");
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[info] diagnostic 1"), std::string::npos) << text;
    EXPECT_NE(text.find("[error] failure 2"), std::string::npos) << text;
}

TEST_F(DataFolderTest, AssetsRootIsTheOptionThenTheEnvironmentThenBesideTheExecutable) {
    Resources::SetAssetsRoot({});
    ScopedEnv assets("HARBOUR_ASSETS_DIR", root.c_str());
    EXPECT_EQ(Resources::AssetsRoot(), root);

    const fs::path chosen = root / "chosen";
    fs::create_directories(chosen);
    Resources::SetAssetsRoot(chosen);
    EXPECT_EQ(Resources::AssetsRoot(), chosen);

    // The build tree mirrors an install: <build>/bin/<test> finds <build>/share/harbour-town.
    Resources::SetAssetsRoot({});
    // The variable now names a folder that does not exist, so it is passed over and the next
    // choice applies.
    ScopedEnv missing("HARBOUR_ASSETS_DIR", (root / "none").c_str());
    // The first parent_path drops the program's name and the second drops bin, which leaves the
    // build folder.
    const fs::path beside =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "harbour-town";
    EXPECT_EQ(Resources::AssetsRoot(), beside);
    // Holds only if the build has put the assets in place next to the test program.
    EXPECT_TRUE(fs::is_regular_file(Resources::AssetsRoot() / "Config" / "GameConfig.json"));
}

}  // namespace
}  // namespace harbour::engine
