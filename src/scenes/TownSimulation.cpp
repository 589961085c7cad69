/*
 * Runs the town game without a person at the controls, on a simulated clock in fixed steps, and
 * reports what its economy did. A run may first copy a save into the data folder; it then replaces
 * the process-wide clock, folder and random seed, steps the boot scenes until the town opens, and
 * adds an automatic player. From there a meter samples capacity each game second and turns running
 * counters into one row a minute for the caller's callback. The final summary is gathered while
 * the scene still exists, after which the runner is destroyed and the wall time taken. Clock and
 * folder are process-wide state, so two runs must not overlap in one process.
 */
#include "scenes/TownSimulation.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/GameStatus.h"
#include "core/GameStatusCheck.h"
#include "core/LoadGameData.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "scenes/BootScene.h"
#include "scenes/GameScenes.h"
#include "world/BoatController.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/ShopperController.h"

namespace harbour {

namespace {

// A coin amount as plain decimal digits with at most two fraction digits (cut, not rounded).
std::string Cents(const BigDecimal& value) {
    // Works on the text, so no precision is lost to a double: "12.3456" has its point at 2 and is
    // cut to five characters, "12.34". Shorter fractions are not padded, so "12.3" and "12" stay
    // as they are.
    std::string text = value.ToString();
    if (const size_t dot = text.find('.'); dot != std::string::npos && text.size() > dot + 3)
        text.resize(dot + 3);
    return text;
}

// A ratio with four fraction digits.
std::string Ratio(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// The peak belongs to the whole process, so an earlier, larger run in the same process still shows
// in a later run's figure. The zeroed struct makes a failed call read as 0.
int64_t PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // kilobytes on Linux
}

// Puts back the process-wide clock and data folder that a run replaced.
struct RestoreEnvironment {
    RestoreEnvironment() = default;
    // A copy's destructor would reset the clock and folder while the run still needs them, so
    // copying is barred.
    RestoreEnvironment(const RestoreEnvironment&) = delete;
    RestoreEnvironment& operator=(const RestoreEnvironment&) = delete;
    ~RestoreEnvironment() {
        engine::Clock::Reset();
        engine::DataFolder::ClearOverride();
    }
};

// The town's running totals, read at the end of each minute: a minute's flows are the change
// since the reading before. The capacity is sampled every game second, so a minute's earnings are
// set against what the shops could serve over that same minute.
class Meter {
public:
    Meter(const engine::Scene& town, const GameController& controller, const AutoPlayer& player)
        : town_(town), controller_(controller), player_(player) {}

    // Adds one capacity reading to the sum that Read averages and then clears. It has to run
    // before Read within a frame, so that the second which closes a minute counts towards that
    // minute.
    void Sample() {
        capacitySum_ += controller_.GetAllShopProfitMinunte();
        ++samples_;
    }

    // The minute since the last reading; `sinceStart` gives the whole run's flows instead, with
    // the capacity at the end.
    SimulationMinute Read(int64_t minute, bool sinceStart = false) {
        const Totals now = Take();
        // The two branches differ in value category, so this binds to a temporary copy that lives
        // until the function returns. Assigning last_ further down therefore cannot disturb it.
        // Empty totals make each difference the counter itself.
        const Totals& from = sinceStart ? Totals{} : last_;
        SimulationMinute row;
        row.minute = minute;
        row.coins = controller_.coin();
        // The test for no samples also keeps the division away from zero.
        row.capacity = sinceStart || samples_ == 0 ? controller_.GetAllShopProfitMinunte()
                                                   : capacitySum_ / BigDecimal(samples_);
        row.earned = now.sales - from.sales;
        // Income other than sales is the change in the gap between the two counters. If all income
        // goes from 100 to 180 and sales from 80 to 140, earned is 60 and this is 40 - 20 = 20.
        row.earnedOther = (now.all - now.sales) - (from.all - from.sales);
        // Utilisation is busy time over hired time in the same span; with nobody hired it is
        // reported as 0 instead of dividing by zero.
        const double hired = now.time.hired - from.time.hired;
        row.utilisation = hired > 0.0 ? (now.time.busy - from.time.busy) / hired : 0.0;
        row.sales = now.salesSettled - from.salesSettled;
        row.purchases = now.purchases - from.purchases;
        row.shoppersLanded = now.shoppersLanded - from.shoppersLanded;
        for (const ShopController* shop : controller_.shops) {
            if (!shop->isBuilded()) continue;
            ++row.buildingsBuilt;
            // insert reports true just the first time a shop is seen, so each shop is named in one
            // row. Shops already standing when the run begins are named in the first minute's row.
            // The whole-run reading skips this and leaves the set alone.
            if (!sinceStart && built_.insert(shop).second)
                row.built.emplace_back(ShopTypeName(shop->shopType));
        }
        town_.ForEach<ShopperController>([&row](const ShopperController&) { ++row.shoppersWalking; });
        // Trains are BoatControllers too, told apart by isTrain, and are left out of the count.
        town_.ForEach<BoatController>([&row](const BoatController& boat) {
            if (!boat.isTrain) ++row.boatsOut;
        });
        row.tutorialLevel = GameMgr::Instance().newPlayerTeachLevel();
        row.taskLevel = GameMgr::Instance().taskLevel();
        // Closes the minute: the next reading measures from here with a fresh average. The
        // whole-run reading changes nothing, so it does not disturb the minute series.
        if (!sinceStart) {
            last_ = now;
            capacitySum_ = BigDecimal();
            samples_ = 0;
        }
        return row;
    }

private:
    // The shops seen built so far.
    std::set<const ShopController*> built_;
    // Counters as they stood at one moment. Flows come from subtracting two of these, so a field
    // added here must be a running total, not a momentary level.
    struct Totals {
        BigDecimal all;
        BigDecimal sales;
        int64_t salesSettled = 0;
        int64_t purchases = 0;
        int64_t shoppersLanded = 0;
        GameController::SalesmanTime time;
    };

    Totals Take() const {
        // Filled by position, so the order must follow the fields of Totals; several share a type,
        // and a swap would compile unnoticed.
        return {controller_.town.coinsEarned,  controller_.town.salesCoins,
                controller_.GetSalesSettled(), player_.purchases,
                controller_.shoppersLanded,    controller_.GetSalesmanTime()};
    }

    // The meter borrows the scene, controller and player, so it may be read only while the runner
    // still holds that scene.
    const engine::Scene& town_;
    const GameController& controller_;
    const AutoPlayer& player_;
    Totals last_;
    BigDecimal capacitySum_;
    int32_t samples_ = 0;
};

}  // namespace

// The column order must match WriteCsv below, which writes the values by position. The names of
// newly built shops have no column.
void SimulationMinute::WriteCsvHeader(std::ostream& out) {
    out << "minute,coins,capacity,earned,earned_other,utilisation,buildings_built,shoppers_walking,boats_out,"
           "sales,shoppers_landed,purchases,tutorial_level,task_level\n";
}

void SimulationMinute::WriteCsv(std::ostream& out) const {
    out << minute << ',' << Cents(coins) << ',' << Cents(capacity) << ',' << Cents(earned) << ','
        << Cents(earnedOther) << ',' << Ratio(utilisation) << ',' << buildingsBuilt << ',' << shoppersWalking
        << ',' << boatsOut << ',' << sales << ',' << shoppersLanded << ',' << purchases << ','
        << tutorialLevel << ',' << taskLevel << '\n';
}

std::string SimulationSummary::ToJson(const SimulationOptions& options) const {
    // The ordered variant keeps keys in the order they are assigned, so summaries of different
    // runs compare line by line.
    nlohmann::ordered_json summary;
    summary["strategy"] = AutoPlayer::StrategyName(options.strategy);
    summary["seed"] = options.seed;
    summary["gameSeconds"] = gameSeconds;
    summary["frames"] = frames;
    // Coin amounts go out as strings, because a JSON number read as a double could lose digits of
    // a large sum.
    summary["coins"] = Cents(last.coins);
    summary["capacity"] = Cents(last.capacity);
    summary["earned"] = Cents(last.earned);
    summary["earnedOther"] = Cents(last.earnedOther);
    // Rounded to four places but kept a number: 0.123456 becomes 1234.56, then 1235, then 0.1235.
    summary["utilisation"] = std::round(last.utilisation * 1e4) / 1e4;
    summary["buildingsBuilt"] = last.buildingsBuilt;
    summary["shoppersWalking"] = last.shoppersWalking;
    summary["boatsOut"] = last.boatsOut;
    summary["sales"] = last.sales;
    summary["shoppersLanded"] = last.shoppersLanded;
    summary["purchases"] = last.purchases;
    summary["buildingsBought"] = buildingsBought;
    summary["stepsBought"] = stepsBought;
    summary["takeOutCollected"] = takeOutCollected;
    summary["tutorialLevel"] = last.tutorialLevel;
    summary["taskLevel"] = last.taskLevel;
    nlohmann::ordered_json counts;
    for (RewardType reward : kRewardTypes) {
        // The reward's enum value is the index into offers, so the two must stay in step when a
        // reward type is added.
        const AutoPlayer::OfferCount& count = offers[static_cast<size_t>(reward)];
        counts[std::string(RewardTypeName(reward))] = {{"announced", count.announced},
                                                       {"accepted", count.accepted}};
    }
    summary["offers"] = counts;
    summary["offlineIncome"] = offlineIncome.ToString();
    summary["incomePerMinuteAtStart"] = incomePerMinuteAtStart.ToString();
    summary["performance"] = {{"wallSeconds", wallSeconds},
                              {"gameSecondsPerWallSecond", gameSecondsPerWallSecond},
                              {"peakRssKb", peakRssKb}};
    return summary.dump(2);
}

TownSimulation::TownSimulation(SimulationOptions options) : options_(std::move(options)) {}

// Picks a whole second early enough for the session to end by the real present, but never before
// the save's quit time. With now 1000.7 and a session of 600, the start is 400; a quit time of
// 450.2 moves it to 451, and the session then ends after the present.
double TownSimulation::ClockStart(double realNow, double sessionSeconds, std::optional<double> quitAppTime) {
    const double start = std::floor(realNow - sessionSeconds);
    return quitAppTime ? std::max(start, std::ceil(*quitAppTime)) : start;
}

// Copies the chosen save into the data folder and returns its quit time, or nothing when there is
// no save or the time is unusable. It must run before the clock is replaced, since it compares
// against the real time.
std::optional<double> TownSimulation::PlaceSave() const {
    if (!options_.fromSave) return std::nullopt;
    const std::string source = options_.fromSave->string();
    GameStatus status;
    try {
        status = ArchiveMgr::ReadFile(source);
    } catch (const std::exception& error) {
        throw SimulationError("cannot start from \"" + source + "\": " + error.what());
    }
    // The two parts are joined as plain text, so the separator has to come from one of them. An
    // existing file stops the run before anything is written.
    const std::filesystem::path target = options_.dataDir.string() + ArchiveMgr::kSaveFile;
    if (std::filesystem::exists(target))
        throw SimulationError("the data folder \"" + options_.dataDir.string() +
                              "\" already holds a save file; start from a save in an empty folder");
    ArchiveMgr::WriteFile(target.string(), status);
    // A quit time that no clock can have written here (the load makes it now) would stop the
    // simulated clock: at 1e300 seconds a frame's step is lost in the double's precision.
    const double now = engine::Clock::Now();
    // NaN and infinity fail the first test; a time slightly ahead of now is still accepted, up to
    // kFutureSeconds.
    const bool stamp = std::isfinite(status.quitAppTime) && status.quitAppTime >= 0 &&
                       status.quitAppTime <= now + GameStatusCheck::kFutureSeconds;
    return stamp ? std::optional<double>(status.quitAppTime) : std::nullopt;
}

SimulationSummary TownSimulation::Run(const std::function<void(const SimulationMinute&)>& onMinute) {
    // Written as negated comparisons so that NaN is refused too. Zero minutes is allowed: the town
    // opens and is read once, with no frames played.
    if (!(options_.step > 0.0f) || !(options_.minutes >= 0.0))
        throw SimulationError("the step must be above 0 seconds and the length at least 0 minutes");
    const double clockStart =
        ClockStart(engine::Clock::Now(), options_.minutes * 60.0 + kBootSeconds, PlaceSave());
    // Declared before the runner, so it is destroyed after it. Even when an exception ends the
    // run, the scene closes, and saves, while the simulated clock and folder are still in place.
    RestoreEnvironment restore;
    engine::DataFolder::SetOverride(options_.dataDir);
    engine::Clock::SetSource([clockStart] { return clockStart + engine::Time::realtimeAsDouble(); });
    // Seeded before the runner exists, so random draws made during start-up follow the seed as
    // well.
    engine::Random::Seed(options_.seed);

    const auto started = std::chrono::steady_clock::now();
    auto runner = std::make_unique<engine::Runner>(options_.step);
    if (options_.skipTutorial) {
        RegisterGameScenesPastTutorial(*runner);
    } else {
        RegisterGameScenes(*runner);
    }
    runner->LoadScene(BootScene::kName);
    // Start-up frames are not part of the reported frames or minutes. The scene is fetched anew
    // each turn because a step may replace it.
    for (float waited = 0.0f; runner->scene()->name() != GameMgr::kTownScene; waited += options_.step) {
        const auto* loader = runner->scene()->FindObjectOfType<LoadGameData>();
        const bool choosing = loader != nullptr && !loader->choices().empty();
        if (waited >= kBootSeconds || choosing) {
            std::string status = loader != nullptr && loader->bug != nullptr ? loader->bug->text : "";
            if (choosing) {
                status += "\nthe game offers:";
                for (const LoadGameData::SaveChoice& choice : loader->choices())
                    status += "\n  " + choice.label;
                // Nothing plays over files that could not be read: the player chooses in the game.
                throw SimulationError("no copy of the save can be read, so nothing was played: " + status);
            }
            // Folds a multi-line status into one line: "a\nb" becomes "a: b". The search resumes
            // at the replaced spot, which no longer holds a newline, so it moves on.
            for (size_t at = status.find('\n'); at != std::string::npos; at = status.find('\n', at))
                status.replace(at, 1, ": ");
            throw SimulationError(
                "the town did not open after " + std::to_string(std::lround(kBootSeconds)) +
                " simulated seconds of start-up: " + (status.empty() ? "no status" : status));
        }
        runner->Step();
    }

    engine::Scene& town = *runner->scene();
    const engine::GameObject* controllerObject = town.FindWithTag(GameController::kTag);
    if (controllerObject == nullptr) throw SimulationError("the town could not be built (the log says why)");
    GameController* controller = controllerObject->GetComponent<GameController>();
    // The player joins once the town is open, and its settings are in place before the next step
    // runs.
    auto* player = town.CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    player->strategy = options_.strategy;
    player->decisionSeconds = options_.decisionSeconds;
    player->takeOffers = options_.takeOffers;
    player->buyAmount = options_.buyAmount;
    player->gameController = controller;
    Meter meter(town, *controller, *player);

    SimulationSummary summary;
    // Rounding absorbs the float step's error: one minute at 0.05 divides to just under 1200 and
    // still gives 1200 frames.
    const auto frames = static_cast<int64_t>(std::llround(options_.minutes * 60.0 / options_.step));
    int64_t minute = 0;
    int64_t second = 0;
    for (int64_t frame = 1; frame <= frames; ++frame) {
        runner->Step();
        // Multiplied from the frame number instead of summed, so rounding errors do not pile up.
        // The small allowance below accepts a near miss: at a step of 0.02 the 50th frame gives
        // about 0.99999998 and counts as second 1.
        const double seconds = static_cast<double>(frame) * options_.step;
        if (seconds + 1e-6 >= static_cast<double>(second + 1)) {
            ++second;
            meter.Sample();
        }
        if (seconds + 1e-6 >= static_cast<double>(minute + 1) * 60.0) {
            ++minute;
            const SimulationMinute row = meter.Read(minute);
            if (onMinute) onMinute(row);
        }
    }
    summary.frames = frames;
    summary.gameSeconds = std::round(static_cast<double>(frames) * options_.step * 1e3) / 1e3;
    // Covers the whole run, including a last part-minute that got no row: 1.5 minutes yields one
    // row, while this reading takes in all 90 seconds.
    summary.last = meter.Read(minute, true);
    summary.buildingsBought = player->buildingsBought;
    summary.stepsBought = player->stepsBought;
    summary.takeOutCollected = player->takeOutCollected;
    summary.offers = player->offers;
    summary.offlineIncome = player->offlineIncome;
    summary.incomePerMinuteAtStart = player->incomePerMinuteAtStart;
    // Ending the scene saves the state, as closing the app does.
    runner.reset();
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    summary.gameSecondsPerWallSecond =
        summary.wallSeconds > 0.0 ? summary.gameSeconds / summary.wallSeconds : 0.0;
    summary.peakRssKb = PeakRssKb();
    return summary;
}

}  // namespace harbour
