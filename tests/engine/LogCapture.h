/*
 * Adds a ring-buffer sink to the engine's logger for the lifetime of a LogCapture, takes it out
 * again on destruction, and returns what was logged as "level message" lines without their line
 * endings.
 */
#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace harbour::engine {

// Collects the engine log's lines while in scope.
class LogCapture {
public:
    // Holds the latest 64 lines; beyond that the oldest are overwritten.
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        sink_->set_pattern("%l %v");
        Log::logger().sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = Log::logger().sinks();
        sinks.erase(std::find(sinks.begin(), sinks.end(), sink_));
    }
    std::vector<std::string> lines() const {
        auto lines = sink_->last_formatted();
        for (auto& line : lines) {
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        }
        return lines;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace harbour::engine
