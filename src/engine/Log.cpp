/*
 * Holds one process-wide logger, built on first use, that writes to stderr. Init adds a rotating
 * file beside the terminal and CloseFile takes it away again, so logging also works before and
 * after the file exists.
 */
#include "engine/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace harbour::engine {
namespace {

// The terminal shows warnings and errors unless HARBOUR_LOG_LEVEL names another level (info
// shows every diagnostic line); the log file always has them all.
spdlog::level::level_enum TerminalLevel() {
    const char* name = std::getenv("HARBOUR_LOG_LEVEL");
    if (name == nullptr) return spdlog::level::warn;
    // from_str returns off for a name it does not know, so off counts only when spelled out; a
    // typo such as "wrn" gives warn.
    const spdlog::level::level_enum level = spdlog::level::from_str(name);
    return level == spdlog::level::off && std::string_view(name) != "off" ? spdlog::level::warn : level;
}

std::shared_ptr<spdlog::logger> MakeLogger() {
    const spdlog::level::level_enum terminalLevel = TerminalLevel();
    auto terminal = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    terminal->set_level(terminalLevel);
    auto logger = std::make_shared<spdlog::logger>("harbour", std::move(terminal));
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    // The logger filters before its sinks do, so it must pass the lower level: warn on the
    // terminal still lets info reach the file, and debug lets debug reach both.
    logger->set_level(std::min(spdlog::level::info, terminalLevel));
    logger->flush_on(spdlog::level::warn);
    return logger;
}

}  // namespace

spdlog::logger& Log::logger() {
    static const std::shared_ptr<spdlog::logger> instance = MakeLogger();
    return *instance;
}

void Log::Init(const std::filesystem::path& folder) {
    constexpr std::size_t kMaxSize = 1024 * 1024;
    constexpr std::size_t kMaxFiles = 3;
    // Opened before the old file is dropped, so a failure that throws here leaves the old one in
    // use.
    auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((folder / "harbour.log").string(),
                                                                       kMaxSize, kMaxFiles);
    file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    // A second Init (another data folder) replaces the file.
    CloseFile();
    logger().sinks().push_back(std::move(file));
}

void Log::CloseFile() {
    // Lines below warn do not flush by themselves and may still be buffered.
    logger().flush();
    std::erase_if(logger().sinks(), [](const spdlog::sink_ptr& sink) {
        return dynamic_cast<spdlog::sinks::rotating_file_sink_mt*>(sink.get()) != nullptr;
    });
}

void Log::Exception(std::string_view objectName, std::string_view where, std::exception_ptr error) noexcept {
    try {
        try {
            // Rethrowing is the way to reach the exception's type and message; error must not be
            // null.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Error("exception in {} of \"{}\": {}", where, objectName, e.what());
        } catch (...) {
            Error("unknown exception in {} of \"{}\"", where, objectName);
        }
    } catch (...) {
        // Logging itself failed; nothing more can be reported.
    }
}

}  // namespace harbour::engine
