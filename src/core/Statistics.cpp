/*
 * Keeps the town's running totals in a JSON file and lays them out as lines to show. Load passes
 * the file's bytes to FromJson, which starts from zeros and lets a reader for each kind of value
 * fill the fields, so one bad entry does not spoil the rest. Save goes the other way through
 * ToJson. A file error on loading is logged and gives zeros, while one on saving goes to the
 * caller. Rows works from the fields alone and touches no file.
 */
#include "core/Statistics.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>
#include <span>
#include <system_error>

#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Translation.h"
#include "numbers/BigDecimalErrors.h"
#include "numbers/NumberUnit.h"

namespace harbour {

namespace {

using json = nlohmann::json;

// Far larger than any statistics file; a bigger one is not read.
constexpr std::size_t kLargestFile = 64 * 1024;
// Amounts far past any town's; a longer text is not read.
constexpr std::size_t kLongestAmount = 100'000;

// Only logs. The readers call it without having written the field, which therefore still has its
// starting zero; `what` completes the words "not ...".
void Complain(const std::string& key, const json& value, const char* what) {
    engine::Log::Warning("statistics: \"{}\" is {}, not {}; counting it as 0", key, value.dump(), what);
}

void ReadCount(const json& value, const std::string& key, int64_t& into) {
    // A number from 2^63 up to 2^64 - 1 is parsed as unsigned and turns negative in
    // get<int64_t>(), so the sign test refuses it as well. 5.0 is refused for being a
    // floating-point number.
    if (value.is_number_integer() && value.get<int64_t>() >= 0) {
        into = value.get<int64_t>();
    } else {
        Complain(key, value, "a whole number of 0 or more");
    }
}

void ReadSeconds(const json& value, const std::string& key, double& into) {
    if (value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0.0) {
        into = value.get<double>();
    } else {
        Complain(key, value, "a number of seconds");
    }
}

void ReadAmount(const json& value, const std::string& key, BigDecimal& into) {
    try {
        // The length is taken through a reference, before the text is copied or parsed. A JSON
        // number is refused, since ToJson writes amounts as text.
        if (value.is_string() && value.get_ref<const std::string&>().size() <= kLongestAmount) {
            BigDecimal amount = BigDecimal::Parse(value.get<std::string>());
            if (amount.Sign() >= 0) {
                into = std::move(amount);
                return;
            }
        }
    } catch (const BigDecimalFormatError&) {
    }
    // Reached by a wrong type, a text that is too long, a negative amount and a format error from
    // Parse; a good amount has already returned.
    Complain(key, value, "an amount of 0 or more as decimal text");
}

}  // namespace

Statistics Statistics::FromJson(std::string_view text) {
    Statistics statistics;
    // With exceptions turned off by the last argument, broken text becomes a discarded value and
    // fails the object test below.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        engine::Log::Warning("statistics: the file is not a JSON object; starting from zero");
        return statistics;
    }
    for (const auto& [key, value] : root.items()) {
        if (key == "coinsEarned") {
            ReadAmount(value, key, statistics.coinsEarned);
        } else if (key == "bestIncomePerMinute") {
            ReadAmount(value, key, statistics.bestIncomePerMinute);
        } else if (key == "playSeconds") {
            ReadSeconds(value, key, statistics.playSeconds);
        } else if (key == "founded") {
            ReadSeconds(value, key, statistics.founded);
        } else if (key == "sales") {
            ReadCount(value, key, statistics.sales);
        } else if (key == "shoppersServed") {
            ReadCount(value, key, statistics.shoppersServed);
        } else if (key == "boatsWelcomed") {
            ReadCount(value, key, statistics.boatsWelcomed);
        } else if (key == "takeOutCollected") {
            ReadCount(value, key, statistics.takeOutCollected);
        } else if (key == "buildingsBuilt") {
            ReadCount(value, key, statistics.buildingsBuilt);
        } else if (key == "tasksFinished") {
            ReadCount(value, key, statistics.tasksFinished);
        } else if (key == "offersAccepted" && value.is_object()) {
            // operator[] adds the offer with a count of 0 before ReadCount looks at the value, so
            // a refused count leaves an entry of 0. The joined key shows in the log as, for
            // example, "offersAccepted.HotBall".
            for (const auto& [offer, count] : value.items())
                ReadCount(count, key + "." + offer, statistics.offersAccepted[offer]);
        } else {
            engine::Log::Warning("statistics: unknown entry \"{}\" ignored", key);
        }
    }
    return statistics;
}

std::string Statistics::ToJson() const {
    // Started as an object so that a town without offers writes {}. A plain json would be null,
    // which FromJson does not accept for this key.
    json offers = json::object();
    for (const auto& [offer, count] : offersAccepted) offers[offer] = count;
    // Amounts go out as decimal text, because a fractional or very large JSON number would be read
    // back as a double and lose digits.
    return json{{"founded", founded},
                {"playSeconds", playSeconds},
                {"coinsEarned", coinsEarned.ToString()},
                {"bestIncomePerMinute", bestIncomePerMinute.ToString()},
                {"sales", sales},
                {"shoppersServed", shoppersServed},
                {"boatsWelcomed", boatsWelcomed},
                {"takeOutCollected", takeOutCollected},
                {"offersAccepted", offers},
                {"buildingsBuilt", buildingsBuilt},
                {"tasksFinished", tasksFinished}}
               .dump(2) +
           "\n";
}

std::vector<std::pair<std::string, std::string>> Statistics::Rows() const {
    // Drops the fraction of a second. For 7509.8 the parts are 7509 / 3600 = 2, 7509 / 60 % 60 = 5
    // and 7509 % 60 = 9, shown as "2h 05m 09s".
    const auto seconds = static_cast<long long>(playSeconds);
    std::string founding = "-";
    // A stamp of 0 means no founding is known; the row then keeps "-" instead of a date around the
    // start of 1970.
    if (founded > 0.0) {
        const auto stamp = static_cast<std::time_t>(founded);
        std::tm local{};
        localtime_r(&stamp, &local);
        char text[16];
        std::strftime(text, sizeof text, "%Y-%m-%d", &local);
        founding = text;
    }
    std::vector<std::pair<std::string, std::string>> rows = {
        {engine::N_("Town founded"), founding},
        {engine::N_("Play time"),
         fmt::format("{}h {:02}m {:02}s", seconds / 3600, seconds / 60 % 60, seconds % 60)},
        {engine::N_("Coins earned"), NumberUnit::NumUnitString(coinsEarned, 2)},
        {engine::N_("Best income a minute"), NumberUnit::NumUnitString(bestIncomePerMinute, 2)},
        {engine::N_("Sales"), std::to_string(sales)},
        {engine::N_("Shoppers served"), std::to_string(shoppersServed)},
        {engine::N_("Boats welcomed"), std::to_string(boatsWelcomed)},
        {engine::N_("Take-out boats collected"), std::to_string(takeOutCollected)},
        {engine::N_("Buildings built"), std::to_string(buildingsBuilt)},
        {engine::N_("Tasks finished"), std::to_string(tasksFinished)},
    };
    // The offers by the names the reward offers count them under.
    constexpr std::pair<const char*, const char*> kOffers[] = {
        {"QuickService", engine::N_("Quick service offers taken")},
        {"MoreShopper", engine::N_("More shoppers offers taken")},
        {"Double_Online", engine::N_("Double income offers taken")},
        {"Double_OutLine", engine::N_("Offline income offers taken")},
        {"HotBall", engine::N_("Balloon gifts taken")},
    };
    // The keys have to match those in offersAccepted exactly. An offer that was not taken still
    // gets its row, with 0; one that is not in kOffers is saved but has no row.
    for (const auto& [key, caption] : kOffers) {
        const auto found = offersAccepted.find(key);
        rows.emplace_back(caption, std::to_string(found != offersAccepted.end() ? found->second : 0));
    }
    return rows;
}

Statistics Statistics::Load(const std::filesystem::path& folder) {
    try {
        // An empty result falls through to the zeros at the end without a log line from here.
        if (const auto bytes = engine::DurableFile::Read(folder / kFileName, kLargestFile)) {
            return FromJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        }
    } catch (const std::system_error& error) {
        engine::Log::Warning("statistics: {}; starting from zero", error.what());
    }
    return {};
}

void Statistics::Save(const std::filesystem::path& folder) const {
    const std::string text = ToJson();
    // The text is complete before the file is touched. std::system_error is not caught, so the
    // caller has to handle a failed write.
    engine::DurableFile::Replace(folder / kFileName, std::as_bytes(std::span(text.data(), text.size())));
}

}  // namespace harbour
