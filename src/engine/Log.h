#pragma once

#include <spdlog/spdlog.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

namespace harbour::engine {

// The diagnostic log: spdlog to the terminal and, once Init ran, to a rotating file in the
// data folder. Info is a diagnostic line, Error an error line.
class Log {
public:
    // Adds the file "harbour.log" in `folder` (kept to 3 files of 1 MiB). Throws
    // spdlog::spdlog_ex when the file cannot be opened.
    static void Init(const std::filesystem::path& folder);
    // Stops writing the file; the terminal keeps the log.
    static void CloseFile();
    static spdlog::logger& logger();

    template <class... Args>
    static void Info(spdlog::format_string_t<Args...> format, Args&&... args) {
        logger().info(format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Warning(spdlog::format_string_t<Args...> format, Args&&... args) {
        logger().warn(format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Error(spdlog::format_string_t<Args...> format, Args&&... args) {
        logger().error(format, std::forward<Args>(args)...);
    }

    // An error line for an exception caught in `where` on the object named `objectName`.
    static void Exception(std::string_view objectName, std::string_view where,
                          std::exception_ptr error) noexcept;
};

}  // namespace harbour::engine
