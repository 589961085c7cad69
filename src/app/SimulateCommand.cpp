/*
 * Runs the town without a window for one or more seeds, prints a summary of each run and, on
 * request, writes a CSV table or a chart. The parser fills one set of raw arguments; these are
 * checked before any file is opened, then each seed goes through the same run step and the same
 * finish step. With several seeds and more than one job, the run step happens in a child process
 * and its result travels back as bytes. The log, the flush switch and the game manager are reached
 * through static calls, so runs inside one process follow one another.
 */
#include <fmt/format.h>
#include <fmt/printf.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/ChildRuns.h"
#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "core/GameMgr.h"
#include "engine/DataFolder.h"
#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "numbers/NumberUnit.h"
#include "scenes/AutoPlayer.h"
#include "scenes/SimulationReport.h"
#include "scenes/TownSimulation.h"

namespace harbour::app {

namespace {

constexpr const char* kCommand = "harbour simulate";
constexpr const char* kUsage =
    "harbour simulate [--minutes N] [--seed N]... [--seeds A-B] [--strategy idle|greedy|payback] [--data-dir "
    "DIR] "
    "[--from-save FILE] [--csv FILE] [--json] [--report FILE] [--step SECONDS] [--offers accept|ignore] "
    "[--buy 1|10|100|max] [--skip-tutorial] [--jobs N]";

// The options as the parser leaves them: one not given keeps its initial value here, which makes
// these the defaults. The strategy, offers, buy and seeds texts stay unchecked until Simulate
// reads them.
struct SimulateArguments {
    double minutes = 10.0;
    std::vector<uint64_t> seed;
    std::string seeds;
    std::string report;
    std::string strategy = "greedy";
    std::string offers = "accept";
    std::string buy = "1";
    std::string dataDir;
    std::string fromSave;
    std::string csv;
    bool json = false;
    float step = 0.1f;
    bool skipTutorial = false;
    // hardware_concurrency may return 0 when the count is unknown; the maximum keeps at least one
    // job.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
};

// A new empty folder, removed with its content at the end. Unless TMPDIR names a folder, it
// goes to the shared memory folder where there is one: the town saves every few seconds, and
// on a disk each replacing rename writes the file out (a tenth of the run's time).
class ScratchFolder {
public:
    // An empty TMPDIR counts as unset. When the memory folder cannot be used, the system's
    // temporary folder is tried, and only a failure there throws.
    ScratchFolder() {
        const char* chosen = std::getenv("TMPDIR");
        if ((chosen == nullptr || *chosen == '\0') && TryMake(kMemoryFolder)) return;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        if (!TryMake(base)) {
            // Kept before the message is built, since the string and path work may overwrite
            // errno.
            const int cause = errno;
            throw std::system_error(cause, std::generic_category(),
                                    "cannot make a folder like \"" + Pattern(base) + "\"");
        }
    }
    // Two copies would own one folder, and the first to go would delete it under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // The overload with an error code keeps a failed removal from throwing out of a destructor.
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    static constexpr const char* kMemoryFolder = "/dev/shm";

    static std::string Pattern(const std::filesystem::path& base) {
        return (base / "harbour-simulate-XXXXXX").string();
    }
    // mkdtemp replaces the X's inside the string itself, so path_ is taken from the pattern after
    // the call, and only on success.
    bool TryMake(const std::filesystem::path& base) {
        std::string pattern = Pattern(base);
        if (mkdtemp(pattern.data()) == nullptr) return false;
        path_ = pattern;
        return true;
    }

    std::filesystem::path path_;
};

// "A-B" (inclusive) or "A,B,C" appended to `seeds`; false for any other text.
bool ParseSeeds(const std::string& text, std::vector<uint64_t>& seeds) {
    // Digits only, so the signs and spaces that stoull accepts are refused. Nineteen digits reach
    // at most 9999999999999999999, which fits in 64 bits, so stoull cannot go out of range.
    const auto number = [](const std::string& part, uint64_t& value) {
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 19)
            return false;
        value = std::stoull(part);
        return true;
    };
    // A dash anywhere selects the range form, so "1-5,9" fails: its second part, "5,9", is not a
    // number.
    if (const size_t dash = text.find('-'); dash != std::string::npos) {
        uint64_t first = 0;
        uint64_t last = 0;
        // The order check comes before the subtraction, which would wrap for unsigned values. Both
        // ends count, so "1-1000" (difference 999) passes and "0-1000" does not.
        if (!number(text.substr(0, dash), first) || !number(text.substr(dash + 1), last) || last < first ||
            last - first >= 1000)
            return false;
        for (uint64_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
        return true;
    }
    size_t start = 0;
    // The <= gives a trailing comma its empty last part, which is refused: in "1,4," the start
    // reaches 4, the text's size. For "1,4" it moves to 4, past the size of 3, and the loop ends.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        uint64_t seed = 0;
        if (!number(text.substr(start, comma - start), seed)) return false;
        seeds.push_back(seed);
        start = comma + 1;
    }
    return true;
}

// The utilisation is a fraction, so 0.75 prints as 75%.
std::string SummaryText(const SimulationSummary& summary) {
    return fmt::sprintf(
        "simulated %.0f game seconds (%lld frames) in %.2f wall seconds: %.0f game seconds per wall second\n"
        "coins %s, capacity %s/min, earned %s from sales and %s otherwise, salesmen busy %.0f%%, "
        "%d buildings built, %lld sales, %lld purchases, %lld take-out boats collected, tutorial level %d\n"
        "offline income %s\n"
        "peak memory %lld KiB\n",
        summary.gameSeconds, static_cast<long long>(summary.frames), summary.wallSeconds,
        summary.gameSecondsPerWallSecond, NumberUnit::NumUnitString(summary.last.coins, 2),
        NumberUnit::NumUnitString(summary.last.capacity, 2),
        NumberUnit::NumUnitString(summary.last.earned, 2),
        NumberUnit::NumUnitString(summary.last.earnedOther, 2), summary.last.utilisation * 100.0,
        summary.last.buildingsBuilt, static_cast<long long>(summary.last.sales),
        static_cast<long long>(summary.last.purchases), static_cast<long long>(summary.takeOutCollected),
        summary.last.tutorialLevel, NumberUnit::NumUnitString(summary.offlineIncome, 2),
        static_cast<long long>(summary.peakRssKb));
}

// What one seed's run prints, and its minutes when a report wants them.
struct SeedRun {
    // Collected here rather than printed during the run, so that finish alone writes results to
    // stdout.
    std::string printed;
    std::vector<SimulationMinute> minutes;
};

// A seed's run in a byte string, to hand it from a child process to the parent unchanged.
class SeedRunBytes {
public:
    // Writes the fields in a fixed order with no tags, so Unpack must read the same order and a
    // new field has to be added to both. Numbers go in the machine's own byte order, which suits
    // two processes on one machine.
    static std::string Pack(const SeedRun& run) {
        std::string bytes;
        PutText(bytes, run.printed);
        Put(bytes, static_cast<uint64_t>(run.minutes.size()));
        for (const SimulationMinute& m : run.minutes) {
            // Put writes as many bytes as its argument's type has, so the types written must match
            // those Unpack names, such as int64_t for the minute and int32_t for an exponent.
            Put(bytes, m.minute);
            // The exponent and the whole mantissa travel, so no digit is rounded away. A mantissa
            // of 255 goes as the text "ff".
            for (const BigDecimal* amount : {&m.coins, &m.capacity, &m.earned, &m.earnedOther}) {
                Put(bytes, amount->Exponent);
                PutText(bytes, amount->Mantissa.get_str(16));
            }
            Put(bytes, m.utilisation);
            for (const int32_t count :
                 {m.buildingsBuilt, m.shoppersWalking, m.boatsOut, m.tutorialLevel, m.taskLevel})
                Put(bytes, count);
            for (const int64_t count : {m.sales, m.shoppersLanded, m.purchases}) Put(bytes, count);
            Put(bytes, static_cast<uint64_t>(m.built.size()));
            for (const std::string& name : m.built) PutText(bytes, name);
        }
        return bytes;
    }

    // Reads with one position that every Take moves forward, so the statements' order is the
    // format itself.
    static SeedRun Unpack(const std::string& bytes) {
        size_t at = 0;
        SeedRun run;
        run.printed = TakeText(bytes, at);
        run.minutes.resize(Take<uint64_t>(bytes, at));
        for (SimulationMinute& m : run.minutes) {
            m.minute = Take<int64_t>(bytes, at);
            for (BigDecimal* amount : {&m.coins, &m.capacity, &m.earned, &m.earnedOther}) {
                amount->Exponent = Take<int32_t>(bytes, at);
                amount->Mantissa.set_str(TakeText(bytes, at), 16);
            }
            m.utilisation = Take<double>(bytes, at);
            for (int32_t* count :
                 {&m.buildingsBuilt, &m.shoppersWalking, &m.boatsOut, &m.tutorialLevel, &m.taskLevel})
                *count = Take<int32_t>(bytes, at);
            for (int64_t* count : {&m.sales, &m.shoppersLanded, &m.purchases})
                *count = Take<int64_t>(bytes, at);
            m.built.resize(Take<uint64_t>(bytes, at));
            for (std::string& name : m.built) name = TakeText(bytes, at);
        }
        return run;
    }

private:
    template <typename T>
    static void Put(std::string& bytes, T value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // The length goes first, so the text may hold any byte, zeros and line ends included. "ab"
    // takes 8 + 2 = 10 bytes.
    static void PutText(std::string& bytes, const std::string& text) {
        Put(bytes, static_cast<uint64_t>(text.size()));
        bytes += text;
    }
    template <typename T>
    static T Take(const std::string& bytes, size_t& at) {
        // The position never passes the end, so this subtraction cannot wrap.
        if (bytes.size() - at < sizeof(T)) throw std::runtime_error("a run's result was cut short");
        T value;
        // Copied because a value after a text of odd length may not be aligned for its type.
        std::memcpy(&value, bytes.data() + at, sizeof value);
        at += sizeof value;
        return value;
    }
    static std::string TakeText(const std::string& bytes, size_t& at) {
        const auto size = Take<uint64_t>(bytes, at);
        // Compared by subtraction, since adding a huge length to the position could wrap around
        // and pass.
        if (bytes.size() - at < size) throw std::runtime_error("a run's result was cut short");
        at += size;
        return bytes.substr(at - size, size);
    }
};

// Wrong option values are reported as usage errors before any file or folder is touched; later
// failures arrive as exceptions and end in code 1. The returned value is also left in exitCode,
// the one the command's callback relies on.
int Simulate(const SimulateArguments& arguments, int& exitCode) {
    SimulationOptions options;
    if (!AutoPlayer::ParseStrategy(arguments.strategy, options.strategy)) {
        ReportUsageError(kCommand,
                         "--strategy is idle, greedy or payback, not \"" + arguments.strategy + "\"", kUsage,
                         exitCode);
        return exitCode;
    }
    if (arguments.offers != "accept" && arguments.offers != "ignore") {
        ReportUsageError(kCommand, "--offers is accept or ignore, not \"" + arguments.offers + "\"", kUsage,
                         exitCode);
        return exitCode;
    }
    options.takeOffers = arguments.offers == "accept";
    constexpr std::array<std::pair<std::string_view, BuyAmount>, 4> kBuyAmounts{{{"1", BuyAmount::One},
                                                                                 {"10", BuyAmount::Ten},
                                                                                 {"100", BuyAmount::Hundred},
                                                                                 {"max", BuyAmount::Max}}};
    // The text must match exactly: "Max" or "010" is refused.
    const auto buy = std::find_if(kBuyAmounts.begin(), kBuyAmounts.end(),
                                  [&arguments](const auto& entry) { return entry.first == arguments.buy; });
    if (buy == kBuyAmounts.end()) {
        ReportUsageError(kCommand, "--buy is 1, 10, 100 or max, not \"" + arguments.buy + "\"", kUsage,
                         exitCode);
        return exitCode;
    }
    options.buyAmount = buy->second;
    options.minutes = arguments.minutes;
    // Seeds given singly run first and the range or list follows: --seed 7 --seeds 1-3 runs 7, 1,
    // 2, 3.
    std::vector<uint64_t> seeds = arguments.seed;
    if (!arguments.seeds.empty() && !ParseSeeds(arguments.seeds, seeds)) {
        ReportUsageError(kCommand,
                         "--seeds is a range like 1-5 (at most 1000 seeds) or a list like 1,4,9, not \"" +
                             arguments.seeds + "\"",
                         kUsage, exitCode);
        return exitCode;
    }
    if (seeds.empty()) seeds.push_back(0);
    // With several seeds the CSV rows would run together and the runs would share one folder's
    // save.
    if (seeds.size() > 1 &&
        (!arguments.csv.empty() || !arguments.dataDir.empty() || !arguments.fromSave.empty())) {
        ReportUsageError(kCommand,
                         "--csv, --data-dir and --from-save take one seed; use --report for several", kUsage,
                         exitCode);
        return exitCode;
    }
    options.step = arguments.step;
    options.skipTutorial = arguments.skipTutorial;
    if (!arguments.fromSave.empty()) options.fromSave = arguments.fromSave;
    try {
        engine::Resources::AssetsRoot();  // stops here, naming every place looked at, without assets
        // Opened before the runs, so a path that cannot be written fails at once and not after a
        // long simulation.
        std::ofstream csv;
        if (!arguments.csv.empty()) {
            csv.open(arguments.csv);
            if (!csv) throw std::runtime_error("cannot write \"" + arguments.csv + "\"");
            SimulationMinute::WriteCsvHeader(csv);
        }
        std::ofstream report;
        if (!arguments.report.empty()) {
            report.open(arguments.report);
            if (!report) throw std::runtime_error("cannot write \"" + arguments.report + "\"");
        }
        const bool several = seeds.size() > 1;
        // A scratch folder goes when the run ends: its saves need not reach the disk.
        if (arguments.dataDir.empty()) engine::DurableFile::SetFlushing(false);
        // Runs one town from folder to result. The scratch folder lives until the return, so the
        // log is closed and the game unloaded before it is deleted.
        const auto runSeed = [&](uint64_t seed) {
            SimulationOptions seedOptions = options;
            seedOptions.seed = seed;
            // Never the player's folder unless asked for: a fresh one by default.
            std::optional<ScratchFolder> scratch;
            if (arguments.dataDir.empty()) {
                scratch.emplace();
                seedOptions.dataDir = scratch->path();
            } else {
                seedOptions.dataDir = arguments.dataDir;
                std::filesystem::create_directories(seedOptions.dataDir);
                engine::DataFolder::Lock(seedOptions.dataDir);
            }
            engine::Log::Init(seedOptions.dataDir);
            engine::Log::logger().set_level(spdlog::level::warn);
            SeedRun run;
            const SimulationSummary summary =
                TownSimulation(seedOptions).Run([&](const SimulationMinute& minute) {
                    // CSV rows are written as the minutes come, while the chart needs the minutes
                    // of all runs together and so keeps them.
                    if (csv.is_open()) minute.WriteCsv(csv);
                    if (report.is_open()) run.minutes.push_back(minute);
                });
            engine::Log::CloseFile();
            if (arguments.json) {
                run.printed = summary.ToJson(seedOptions) + "\n";
            } else {
                // Only the text form gets the seed in front; before JSON it would make the line
                // unreadable to a parser.
                if (several) run.printed = fmt::format("seed {}: ", seed);
                run.printed += SummaryText(summary);
            }
            // The next run starts from a fresh process's state.
            GameMgr::Unload();
            return run;
        };
        std::vector<SimulationReport::Run> runs;
        // Flushing shows each result as soon as it is in, even when stdout is a pipe or a file.
        const auto finish = [&](uint64_t seed, SeedRun run) {
            std::fputs(run.printed.c_str(), stdout);
            std::fflush(stdout);
            runs.push_back({seed, std::move(run.minutes)});
        };
        // A single seed runs in this process whatever --jobs says.
        if (arguments.jobs == 1 || !several) {
            for (const uint64_t seed : seeds) finish(seed, runSeed(seed));
        } else {
            // Each seed in a process of its own: a town per process, as alone as in a sequential run.
            RunInChildren(
                seeds.size(), arguments.jobs, [&](size_t i) { return SeedRunBytes::Pack(runSeed(seeds[i])); },
                [&](size_t i, const std::string& bytes) { finish(seeds[i], SeedRunBytes::Unpack(bytes)); });
        }
        if (csv.is_open()) {
            // Buffered rows may reach the file only at the close, so a full disk can show up here;
            // an error from an earlier row also still counts.
            csv.close();
            if (!csv) throw std::runtime_error("cannot finish writing \"" + arguments.csv + "\"");
        }
        if (report.is_open()) {
            SimulationReport::Write(report, runs);
            report.close();
            if (!report) throw std::runtime_error("cannot finish writing \"" + arguments.report + "\"");
        }
    } catch (const std::exception& error) {
        // A run that threw may have skipped its own closing of the log.
        engine::Log::CloseFile();
        std::fprintf(stderr, "%s: %s\n", kCommand, error.what());
        return exitCode = 1;
    }
    return exitCode = 0;
}

}  // namespace

void AddSimulateCommand(CLI::App& app, int& exitCode) {
    CLI::App* simulate =
        app.add_subcommand("simulate", "Run the town headless and faster than real time with an auto-player");
    // The parser keeps references to these fields and writes them after this function has
    // returned; the callback's shared pointer keeps them alive until then.
    auto arguments = std::make_shared<SimulateArguments>();
    simulate->add_option("--minutes", arguments->minutes, "Game minutes to simulate (default 10)")
        ->check(NumberFrom(0.0));
    simulate->add_option("--seed", arguments->seed,
                         "Seed of the game's random numbers (default 0); repeat it for several runs");
    simulate->add_option("--seeds", arguments->seeds,
                         "Several runs: a range of seeds like 1-5, or a list like 1,4,9");
    simulate->add_option("--report", arguments->report,
                         "Write a balance chart of the run or runs to this SVG file (opens in any browser)");
    simulate->add_option(
        "--strategy", arguments->strategy,
        "idle: only what plays by itself; greedy: buys the cheapest spend offered (default); payback: buys "
        "what pays for itself soonest and follows the task chain");
    simulate->add_option("--offers", arguments->offers,
                         "accept: the auto-player takes every reward offer (default); ignore: none");
    simulate->add_option(
        "--buy", arguments->buy,
        "What the greedy player's upgrade, expansion and advertising orders buy, as the dialogs' "
        "toggle: 1 level (default), 10, 100 or max (as many as the coins pay for)");
    // An empty text here is what makes Simulate use a scratch folder.
    simulate->add_option("--data-dir", arguments->dataDir,
                         "Folder of the save file and the log (default: a fresh temporary folder)");
    simulate->add_option("--from-save", arguments->fromSave, "Start from this save file")
        ->check(CLI::ExistingFile);
    simulate->add_option("--csv", arguments->csv, "Write a row per game minute to this CSV file");
    simulate->add_flag("--json", arguments->json, "Print the final summary as JSON");
    simulate->add_option("--step", arguments->step, "Game seconds of one frame (default 0.1)")
        ->check(NumberFrom(0.0, true));
    simulate
        ->add_option("--jobs", arguments->jobs,
                     "Seeds run at once, each in a process of its own (default: the cores)")
        ->check(NumberFrom(1.0));
    simulate->add_flag("--skip-tutorial", arguments->skipTutorial,
                       "Start past the tutorial (the auto-player otherwise plays it as a new player would)");
    // exitCode is held by reference, so it must outlive the parsing.
    simulate->callback([arguments, &exitCode] { Simulate(*arguments, exitCode); });
}

}  // namespace harbour::app
