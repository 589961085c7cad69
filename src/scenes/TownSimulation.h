#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "numbers/BigDecimal.h"
#include "scenes/AutoPlayer.h"

namespace harbour {

// A simulation that cannot start: the message names the problem (a save file that cannot be
// read, a data folder that already holds a save, a town that never opens).
class SimulationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SimulationOptions {
    double minutes = 10.0;
    uint64_t seed = 0;
    AutoPlayer::Strategy strategy = AutoPlayer::Strategy::Greedy;
    // Whether the auto-player takes the reward offers.
    bool takeOffers = true;
    // What the greedy player's upgrade, expansion and advertising orders buy.
    BuyAmount buyAmount = BuyAmount::One;
    // Where the save file and the log go; it must exist. The command passes a fresh folder.
    std::filesystem::path dataDir;
    // A save file to start from, copied into dataDir first.
    std::optional<std::filesystem::path> fromSave;
    // Game seconds of one frame.
    float step = 0.1f;
    // Game seconds between the auto-player's decisions.
    float decisionSeconds = 3.0f;
    // Starts past the tutorial (the stored level moves on to the end of the script).
    bool skipTutorial = false;
};

// The town at the end of one game minute; the counts and coins are those of that minute.
struct SimulationMinute {
    int64_t minute = 0;
    BigDecimal coins;
    // What the HUD shows: coins per minute that every built shop could serve at normal speed.
    BigDecimal capacity;
    // Coins from sales, and from everything else (take-out boats, tasks, offers).
    BigDecimal earned;
    BigDecimal earnedOther;
    // Busy over hired salesman time (0 to 1).
    double utilisation = 0.0;
    int32_t buildingsBuilt = 0;
    // The buildings built in this minute, by name (not written to the CSV).
    std::vector<std::string> built;
    // Shoppers ashore (walking, queueing or being served).
    int32_t shoppersWalking = 0;
    // Tourist and take-out boats away from their pools.
    int32_t boatsOut = 0;
    int64_t sales = 0;
    // Shoppers that boats and the train landed.
    int64_t shoppersLanded = 0;
    // What the auto-player bought.
    int64_t purchases = 0;
    // The stored tutorial level: 6 or more once the tutorial is over.
    int32_t tutorialLevel = 0;
    // The stored task level: the tasks finished so far.
    int32_t taskLevel = 0;

    static void WriteCsvHeader(std::ostream& out);
    void WriteCsv(std::ostream& out) const;
};

struct SimulationSummary {
    // The last minute, with its counts and coins those of the whole run (utilisation too).
    SimulationMinute last;
    double gameSeconds = 0.0;
    int64_t frames = 0;
    int64_t buildingsBought = 0;
    // The steps the orders bought: more than the purchases where an order bought several levels.
    int64_t stepsBought = 0;
    int64_t takeOutCollected = 0;
    // Announced and accepted, by RewardType value.
    std::array<AutoPlayer::OfferCount, kRewardTypes.size()> offers{};
    // The coins the offline income paid at start, and the income per minute it came from.
    BigDecimal offlineIncome;
    BigDecimal incomePerMinuteAtStart;
    // Measured, so not repeatable.
    double wallSeconds = 0.0;
    double gameSecondsPerWallSecond = 0.0;
    int64_t peakRssKb = 0;

    // The summary as JSON; the measured figures sit under "performance".
    std::string ToJson(const SimulationOptions& options) const;
};

// Runs start-up and the town headless with a fixed step, the seed's random numbers, a wall clock
// that moves with game time, and an auto-player. The same options give the same minutes. The game manager
// must hold no state yet (a fresh process, or after GameMgr::Unload()).
class TownSimulation {
public:
    // Game seconds that start-up may take before the town must be open.
    static constexpr float kBootSeconds = 10.0f;
    // The fake wall clock runs so that the simulated session ends at the real time now: the save
    // it leaves was closed when it was written, and a game opening it counts the time really
    // away. From a save it starts no earlier than the save's quit time (so the save's absence
    // up to the session counts). It starts on a whole second: the game's sums and differences of
    // time stamps then come out the same whatever the day, so the same options still give the
    // same minutes.
    static double ClockStart(double realNow, double sessionSeconds, std::optional<double> quitAppTime);

    explicit TownSimulation(SimulationOptions options);

    // Calls `onMinute` at the end of every game minute. Throws SimulationError.
    SimulationSummary Run(const std::function<void(const SimulationMinute&)>& onMinute = {});

private:
    // Copies the starting save into the data folder (if any); returns its quit time when it is
    // one a clock can have written.
    std::optional<double> PlaceSave() const;

    SimulationOptions options_;
};

}  // namespace harbour
