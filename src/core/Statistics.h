#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers/BigDecimal.h"

namespace harbour {

// What the town has done since it was founded, for the statistics dialog and `harbour stats`.
// Kept in kFileName in the data folder beside the save, which does not change for it.
struct Statistics {
    static constexpr const char* kFileName = "statistics.json";

    BigDecimal coinsEarned;
    double playSeconds = 0.0;
    int64_t sales = 0;
    int64_t shoppersServed = 0;
    int64_t boatsWelcomed = 0;
    int64_t takeOutCollected = 0;
    BigDecimal bestIncomePerMinute;
    // By offer name (QuickService, MoreShopper, ...).
    std::map<std::string, int64_t> offersAccepted;
    int64_t buildingsBuilt = 0;
    int64_t tasksFinished = 0;
    // Time stamp of the first session that kept statistics; 0 before it.
    double founded = 0.0;

    bool operator==(const Statistics&) const = default;

    // Lenient, like the settings: text that is not a JSON object gives zeros; an unknown key is
    // ignored and a value of the wrong type or out of range counts as zero, each with a log line.
    static Statistics FromJson(std::string_view text);
    std::string ToJson() const;

    // Caption (English, to be translated where shown) and value of each line, in the order the
    // dialog and `harbour stats` show them; amounts in their short form, times as "2h 05m 09s",
    // the founding as a local date.
    std::vector<std::pair<std::string, std::string>> Rows() const;

    // "<folder>/statistics.json"; zeros when it is missing or unreadable (logged).
    static Statistics Load(const std::filesystem::path& folder);
    // Written atomically: a crash leaves the old file or the new one. Throws std::system_error.
    void Save(const std::filesystem::path& folder) const;
};

}  // namespace harbour
