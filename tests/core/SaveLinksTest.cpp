#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>

#include "TestSupport.h"
#include "core/ArchiveMgr.h"
#include "core/Settings.h"

namespace harbour {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a writer finds where its files go: a link leading outside the data folder, or a FIFO.
// No write goes through it, none waits on it, and neither the file outside nor the link is
// replaced by the game's file.
TEST(SaveLinks, NoWriteGoesThroughALinkOrWaitsOnAFifo) {
    struct Writer {
        const char* name;
        const char* file;
        std::function<void(const fs::path& folder)> write;  // throws or logs a failure
    };
    const Writer writers[] = {
        {"the save", "gamesave.save",
         [](const fs::path& folder) { ArchiveMgr(folder.string()).SaveGame(GameStatus{}); }},
        {"the settings", "settings.json",
         [](const fs::path& folder) {
             SettingsMgr::Instance().Load(folder);
             Settings next = SettingsMgr::Instance().settings();
             next.muted = !next.muted;
             SettingsMgr::Instance().Change(next);
             SettingsMgr::Instance().Load({});
         }},
    };
    struct Plant {
        const char* name;
        const char* suffix;  // appended to the writer's file
        bool fifo;
    };
    const Plant plants[] = {
        {"a link as the temporary file", ".tmp", false},
#ifndef __EMSCRIPTEN__  // node's file system, under the web build's tests, makes no FIFOs
        {"a FIFO as the temporary file", ".tmp", true},
#endif
        {"a link as the file itself", "", false},
    };
    for (const Writer& writer : writers) {
        for (const Plant& plant : plants) {
            const std::string name = std::string(writer.name) + ", " + plant.name;
            test::TempFolder data;
            test::TempFolder outside;
            const fs::path victim = outside.path() / "precious.txt";
            std::ofstream(victim) << "not the game's";
            const fs::path planted = data.path() / (std::string(writer.file) + plant.suffix);
            if (plant.fifo) {
                ASSERT_EQ(::mkfifo(planted.c_str(), 0644), 0);
            } else {
                fs::create_symlink(victim, planted);
            }
            const auto write = [&] {
                try {
                    writer.write(data.path());
                } catch (const std::exception&) {
                }
            };
#ifdef __EMSCRIPTEN__
            write();  // no threads there, and no FIFO to wait on
#else
            auto done = std::async(std::launch::async, write);
            if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
                ADD_FAILURE() << name << ": the write waits on the FIFO";
                const int reader = ::open(planted.c_str(), O_RDONLY | O_NONBLOCK);  // lets it go
                done.wait();
                ::close(reader);
            }
#endif
            EXPECT_EQ(Slurp(victim), "not the game's") << name;
            const fs::path file = data.path() / writer.file;
            EXPECT_FALSE(fs::is_symlink(file) && plant.suffix[0] != '\0')
                << name << ": the link became the file";
        }
    }
}

TEST(SaveLinks, ASaveThatIsALinkIsRefusedWithAMessage) {
    test::TempFolder data;
    test::TempFolder outside;
    ArchiveMgr::WriteFile((outside.path() / "other.save").string(), GameStatus{});
    fs::create_symlink(outside.path() / "other.save", data.path() / "gamesave.save");
    ArchiveMgr archive(data.path().string());
    try {
        archive.LoadGame();
        ADD_FAILURE() << "read through the link";
    } catch (const SaveAccessError& error) {
        EXPECT_THAT(error.what(), HasSubstr("a symbolic link"));
    }
    try {
        archive.SaveGame(GameStatus{});
        ADD_FAILURE() << "wrote over the link";
    } catch (const std::system_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("a symbolic link"));
    }
    EXPECT_TRUE(fs::is_symlink(data.path() / "gamesave.save"));
}

// A regular temporary file that a stopped write left is no obstacle.
TEST(SaveLinks, AStaleTemporaryFileIsReplaced) {
    test::TempFolder data;
    std::ofstream(data.path() / "gamesave.save.tmp") << "half a save";
    ArchiveMgr archive(data.path().string());
    GameStatus status;
    status.diamond = 3;
    archive.SaveGame(status);
    EXPECT_EQ(ArchiveMgr::ReadFile(archive.savePath()), status);
    EXPECT_FALSE(fs::exists(data.path() / "gamesave.save.tmp"));
}

}  // namespace
}  // namespace harbour
