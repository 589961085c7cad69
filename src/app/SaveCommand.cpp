/*
 * Adds the save subcommand and its children show, write, restore, export and import. Each child's
 * callback first refuses stray words through Unexpected, then checks its own arguments and calls a
 * worker function that returns the exit code. The workers leave the file formats to ArchiveMgr,
 * GameStatusJson and TownTransfer, and turn the failures they catch into one line on standard
 * error. Those that change a data folder's save take the folder's lock first, while show, list and
 * export only read and take none.
 */
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "core/ArchiveMgr.h"
#include "core/GameStatusJson.h"
#include "core/TownTransfer.h"
#include "engine/DataFolder.h"

namespace harbour::app {

namespace {

constexpr const char* kUsage =
    "harbour save show [FILE | --data-dir DIR] | harbour save write FILE < JSON | "
    "harbour save restore (--list | N | --confirm) [--data-dir DIR] | "
    "harbour save export [--data-dir DIR] > TEXT | harbour save import [--data-dir DIR] < TEXT";

// Prints the problem and sets the code to 1. The workers start at 0 and call this from their catch
// blocks, so a run that reaches no catch returns 0.
void Fail(const char* command, const std::string& problem, int& exitCode) {
    std::fprintf(stderr, "%s: %s\n", command, problem.c_str());
    exitCode = 1;
}

int Show(const std::string& file, const std::string& dataDir) {
    constexpr const char* kCommand = "harbour save show";
    int exitCode = 0;
    std::string path = file;
    try {
        if (path.empty()) {
            // An explicit FILE wins; the data folder is resolved only when none was given. The
            // folder and the file name are joined as plain text, with no separator added between
            // them.
            path =
                (dataDir.empty() ? engine::DataFolder::Resolve().string() : dataDir) + ArchiveMgr::kSaveFile;
        }
        // The whole JSON text is built before anything is printed, so a file that can't be read or
        // converted leaves standard output empty.
        const std::string json = GameStatusJson::ToJson(ArchiveMgr::ReadFile(path)).dump(2);
        std::printf("%s\n", json.c_str());
    } catch (const std::system_error& e) {
        // This handler has to stand before the one for std::exception, which would catch
        // system_error too. Only a missing file gets its own wording, as it is the ordinary case
        // of a folder without a save; other system errors keep their own text.
        Fail(kCommand,
             e.code() == std::errc::no_such_file_or_directory ? "no save file at \"" + path + "\"" : e.what(),
             exitCode);
    } catch (const std::exception& e) {
        Fail(kCommand, e.what(), exitCode);
    }
    return exitCode;
}

int Write(const std::string& file) {
    constexpr const char* kCommand = "harbour save write";
    int exitCode = 0;
    try {
        // Reads standard input to its end before parsing; the file is not touched until the text
        // has proved to be JSON.
        const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        const auto json = nlohmann::ordered_json::parse(text);
        // Never into a data folder that a running game holds: its next save would undo this one.
        const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
        std::error_code error;
        // The error_code form does not throw: a folder that can't be examined counts as having no
        // lock file. Lock is called only where the lock file already exists, so writing to an
        // ordinary folder takes no lock.
        if (std::filesystem::exists(folder / engine::DataFolder::kLockFile, error))
            engine::DataFolder::Lock(folder);
        // FromJson runs before WriteFile is entered, so JSON that doesn't describe a game status
        // throws while the old file is still untouched.
        ArchiveMgr::WriteFile(file, GameStatusJson::FromJson(json));
    } catch (const nlohmann::json::parse_error& e) {
        Fail(kCommand, std::string("standard input is not JSON: ") + e.what(), exitCode);
    } catch (const std::exception& e) {
        Fail(kCommand, e.what(), exitCode);
    }
    return exitCode;
}

// The folder that the backup, export and import commands work on: --data-dir when given, otherwise
// the one DataFolder resolves.
std::string Folder(const std::string& dataDir) {
    return dataDir.empty() ? engine::DataFolder::Resolve().string() : dataDir;
}

// "2024-06-10 06:13 UTC", or "never" for no time stamp.
std::string SavedAt(double stamp) {
    // Written as a negated comparison so that NaN, for which every comparison is false, gives
    // "never" along with 0 and negative stamps.
    if (!(stamp > 0)) return "never";
    // Drops the fraction of a second. A stamp of 86400.9 becomes 86400 and prints as "1970-01-02
    // 00:00 UTC".
    const auto seconds = static_cast<std::time_t>(stamp);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

int List(const std::string& dataDir) {
    const ArchiveMgr archive(Folder(dataDir));
    for (const ArchiveMgr::Backup& backup : archive.ListBackups()) {
        // Backup 1 and the kReplaced one have fixed meanings; the others count sessions back from
        // their number, so backup 3 is "the start of session -2".
        const std::string what = backup.number == 1 ? "the save before the latest"
                                 : backup.number == ArchiveMgr::kReplaced
                                     ? "the save the latest restore replaced"
                                     : "the start of session -" + std::to_string(backup.number - 1);
        // The problem text stands unless the backup could be read; a status, when there is one,
        // replaces it with coins, play count and quit time.
        std::string state = backup.problem;
        if (backup.status) {
            state = "coins " + backup.status->Coin.ToString() + ", played " +
                    std::to_string(backup.status->gameTimes) + " times, last quit " +
                    SavedAt(backup.status->quitAppTime);
        }
        std::printf("%d  %s (%s): %s\n", backup.number, backup.path.c_str(), what.c_str(), state.c_str());
    }
    return 0;
}

int Restore(const std::string& number, const std::string& dataDir) {
    constexpr const char* kCommand = "harbour save restore";
    int exitCode = 0;
    try {
        const std::string folder = Folder(dataDir);
        // Taken before the archive is opened, and held against a game that would otherwise save
        // over the restored file.
        engine::DataFolder::Lock(folder);  // never under a running game
        ArchiveMgr archive(folder);
        size_t end = 0;
        const int chosen = std::stoi(number, &end);
        // stoi stops at the first character that isn't part of the number: "3x" yields 3 with end
        // at 1, which differs from the length 2 and is refused. Text with no number at all, or one
        // too large for int, makes stoi throw by itself.
        if (end != number.size()) throw std::invalid_argument(number);
        // An empty result means no replaced save to report, so only the first message is printed.
        const std::string kept = archive.RestoreBackup(chosen);
        std::printf("restored backup %d\n", chosen);
        if (!kept.empty()) {
            std::printf(
                "the save it replaced is backup 1 and backup %d (%s), kept until the next restore or "
                "'harbour save restore --confirm'\n",
                ArchiveMgr::kReplaced, kept.c_str());
        }
    } catch (const std::invalid_argument&) {
        Fail(kCommand, "\"" + number + "\" is not a backup number", exitCode);
    } catch (const std::out_of_range&) {
        Fail(kCommand, "\"" + number + "\" is not a backup number", exitCode);
    } catch (const std::exception& e) {
        Fail(kCommand, e.what(), exitCode);
    }
    return exitCode;
}

int Confirm(const std::string& dataDir) {
    constexpr const char* kCommand = "harbour save restore --confirm";
    int exitCode = 0;
    try {
        const std::string folder = Folder(dataDir);
        // Confirming removes a file from the folder, so it needs the lock just as a restore does.
        engine::DataFolder::Lock(folder);
        ArchiveMgr archive(folder);
        std::printf(archive.ConfirmRestore() ? "the restored save is kept; the save it replaced is removed\n"
                                             : "no restore to confirm\n");
    } catch (const std::exception& e) {
        Fail(kCommand, e.what(), exitCode);
    }
    return exitCode;
}

int Export(const std::string& dataDir) {
    int exitCode = 0;
    try {
        const std::string text = TownTransfer::Export(Folder(dataDir) + ArchiveMgr::kSaveFile);
        // fputs adds no newline, so the output is exactly the text that TownTransfer made.
        std::fputs(text.c_str(), stdout);
    } catch (const std::system_error& e) {
        Fail("harbour save export",
             e.code() == std::errc::no_such_file_or_directory ? "no save file in \"" + Folder(dataDir) + "\""
                                                              : e.what(),
             exitCode);
    } catch (const std::exception& e) {
        Fail("harbour save export", e.what(), exitCode);
    }
    return exitCode;
}

int Import(const std::string& dataDir) {
    constexpr const char* kCommand = "harbour save import";
    int exitCode = 0;
    try {
        const std::string folder = Folder(dataDir);
        // Locking before reading standard input means a folder in use is refused at once, without
        // waiting for the text to arrive.
        engine::DataFolder::Lock(folder);  // never under a running game
        const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        const TownTransfer::Imported imported = TownTransfer::Import(folder + ArchiveMgr::kSaveFile, text);
        // The string built for the backup note is a temporary; it lives until the whole printf
        // call ends, so its c_str stays valid while printing.
        std::printf("imported a town with %s coins%s\n", imported.status.Coin.ToString().c_str(),
                    imported.backup.empty()
                        ? ""
                        : ("; the save it replaced is kept as " + imported.backup.string()).c_str());
    } catch (const std::exception& e) {
        Fail(kCommand, e.what(), exitCode);
    }
    return exitCode;
}

// Extra words and unknown options are reported with the usage line rather than by the parser.
bool Unexpected(CLI::App* command, const char* name, int& exitCode) {
    // Works only because save and each child call allow_extras, which makes CLI11 collect unknown
    // words here instead of throwing. The first one is named in the message, and true tells the
    // callback to stop.
    if (command->remaining().empty()) return false;
    ReportUsageError(name, "unexpected argument \"" + command->remaining().front() + "\"", kUsage, exitCode);
    return true;
}

}  // namespace

void AddSaveCommand(CLI::App& app, int& exitCode) {
    CLI::App* save = app.add_subcommand("save", "Show a save file as JSON, or write one from JSON");
    // Zero children are allowed so that a bare "harbour save" reaches the callback at the end,
    // which asks for one with the usage line.
    save->require_subcommand(0, 1);
    save->allow_extras();

    CLI::App* show = save->add_subcommand("show", "Print a save file as JSON (coins as exact decimal text)");
    // Static for the same reason throughout this function: CLI11 keeps references to the option
    // variables and the callbacks read them after it has returned.
    static std::string showFile;
    static std::string dataDir;
    show->add_option("FILE", showFile, "The save file (default: gamesave.save in the data folder)");
    show->add_option("--data-dir", dataDir, "The data folder whose save file to show");
    show->allow_extras();
    show->callback([show, &exitCode] {
        if (Unexpected(show, "harbour save show", exitCode)) return;
        if (!showFile.empty() && !dataDir.empty()) {
            ReportUsageError("harbour save show", "give FILE or --data-dir, not both", kUsage, exitCode);
            return;
        }
        exitCode = Show(showFile, dataDir);
    });

    CLI::App* write = save->add_subcommand(
        "write",
        "Write a save file from the JSON that 'save show' prints, read from standard input; "
        "an existing FILE is kept as FILE.bak");
    static std::string writeFile;
    write->add_option("FILE", writeFile, "The save file to write");
    write->allow_extras();
    write->callback([write, &exitCode] {
        if (Unexpected(write, "harbour save write", exitCode)) return;
        // FILE is not marked as required, so its absence is reported here together with the usage
        // line.
        if (writeFile.empty()) {
            ReportUsageError("harbour save write", "FILE is missing", kUsage, exitCode);
            return;
        }
        exitCode = Write(writeFile);
    });

    CLI::App* restore = save->add_subcommand(
        "restore",
        "List the backups a save can go back to (--list), or make backup N the save; the save "
        "it replaces becomes backup 1 and is kept as backup 5 until the next restore or --confirm");
    static bool list = false;
    static bool confirm = false;
    static std::string restoreNumber;
    static std::string restoreDir;
    restore->add_flag("--list", list, "List the backups with their coins and times");
    restore->add_flag("--confirm", confirm, "Keep the restored save: remove the save the restore replaced");
    restore->add_option("N", restoreNumber, "The backup to restore, as --list numbers them");
    restore->add_option("--data-dir", restoreDir, "The data folder (default: the game's)");
    restore->allow_extras();
    restore->callback([restore, &exitCode] {
        if (Unexpected(restore, "harbour save restore", exitCode)) return;
        // Adds one for each way of asking and wants exactly one: "--list 3" makes 2 and a bare
        // "restore" makes 0, and both are refused. The choice below can therefore test the flags
        // in turn and take the number as the remaining case.
        if (int{list} + int{confirm} + int{!restoreNumber.empty()} != 1) {
            ReportUsageError("harbour save restore", "give --list, a backup number or --confirm", kUsage,
                             exitCode);
            return;
        }
        exitCode = list      ? List(restoreDir)
                   : confirm ? Confirm(restoreDir)
                             : Restore(restoreNumber, restoreDir);
    });

    CLI::App* exportText = save->add_subcommand(
        "export", "Print the save as one line of text (base64 with a check sum) to carry the town elsewhere");
    static std::string exportDir;
    exportText->add_option("--data-dir", exportDir, "The data folder (default: the game's)");
    exportText->allow_extras();
    exportText->callback([exportText, &exitCode] {
        if (Unexpected(exportText, "harbour save export", exitCode)) return;
        exitCode = Export(exportDir);
    });

    CLI::App* importText = save->add_subcommand(
        "import",
        "Make the town of an exported text, read from standard input, the save; the save it replaces "
        "is kept as gamesave.save.before-import-<time> and gamesave.save.bak. Refused while a game plays on "
        "the folder, and for a damaged or foreign text");
    static std::string importDir;
    importText->add_option("--data-dir", importDir, "The data folder (default: the game's)");
    importText->allow_extras();
    importText->callback([importText, &exitCode] {
        if (Unexpected(importText, "harbour save import", exitCode)) return;
        exitCode = Import(importDir);
    });

    // The parent's callback also runs when a child was chosen, hence the test for an empty list
    // before complaining.
    save->callback([save, &exitCode] {
        if (Unexpected(save, "harbour save", exitCode)) return;
        if (save->get_subcommands().empty())
            ReportUsageError("harbour save", "show, write, restore, export or import?", kUsage, exitCode);
    });
}

}  // namespace harbour::app
