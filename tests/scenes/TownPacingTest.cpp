#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigReader.h"
#include "config/GameConfig.h"
#include "config/Shop.h"
#include "config/ShopType.h"
#include "core/GameMgr.h"
#include "core/TestSupport.h"
#include "engine/Resources.h"
#include "numbers/BigDecimal.h"
#include "scenes/TownSimulation.h"

namespace harbour {
namespace {

// The shipped economy played from a fresh start, through the tutorial, by the payback player:
// the pacing rules that fit in a few game hours. A configuration or layout change that breaks
// them fails here. The player takes no offers: the pace must hold without them.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint64_t kSeeds = 2;
constexpr double kMinutes = 120.0;
#else
constexpr uint64_t kSeeds = 5;
constexpr double kMinutes = 180.0;
#endif

std::vector<SimulationMinute> Play(uint64_t seed) {
    GameMgr::Unload();
    test::TempFolder folder;
    SimulationOptions options;
    options.minutes = kMinutes;
    options.seed = seed;
    options.strategy = AutoPlayer::Strategy::Payback;
    options.takeOffers = false;
    options.dataDir = folder.path();
    std::vector<SimulationMinute> minutes;
    TownSimulation(options).Run([&minutes](const SimulationMinute& minute) { minutes.push_back(minute); });
    GameMgr::Unload();
    return minutes;
}

// The minutes at which the count first rises to each new value above `from`.
template <typename Count>
std::vector<int64_t> Rises(const std::vector<SimulationMinute>& minutes, int64_t from, Count count) {
    std::vector<int64_t> at;
    int64_t last = from;
    for (const SimulationMinute& minute : minutes) {
        for (; count(minute) > last; ++last) at.push_back(minute.minute);
    }
    return at;
}

// The longest wait from the start or one event to the next, among events up to `until`.
int64_t LongestGap(const std::vector<int64_t>& events, int64_t until) {
    int64_t last = 0;
    int64_t longest = 0;
    for (const int64_t at : events) {
        if (at > until) break;
        longest = std::max(longest, at - last);
        last = at;
    }
    return longest;
}

// The middle value (the mean of the middle two for an even count).
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2.0;
}

TEST(TownPacingTest, ThePaybackPlayerNeverHitsAWallAndEarnsWhatTheHudPromises) {
    std::vector<std::vector<int64_t>> builtBySeed;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<SimulationMinute> minutes = Play(seed);
        ASSERT_EQ(minutes.size(), static_cast<size_t>(kMinutes));

        // Buildings: the second within 3 minutes, the third within 12, and more to come.
        const std::vector<int64_t> built =
            Rises(minutes, 1, [](const SimulationMinute& minute) { return int64_t{minute.buildingsBuilt}; });
        ASSERT_GE(built.size(), 4u);
        EXPECT_LE(built[0], 3);
        EXPECT_LE(built[1], 12);
        builtBySeed.push_back(built);

        // The task chain: each task within 10 minutes of the one before in the first two hours.
        const std::vector<int64_t> tasks =
            Rises(minutes, 0, [](const SimulationMinute& minute) { return int64_t{minute.taskLevel}; });
        EXPECT_LE(LongestGap(tasks, 120), 10);

        // Something worth buying at least every 10 minutes of the first two hours.
        std::vector<int64_t> purchases;
        for (const SimulationMinute& minute : minutes)
            if (minute.purchases > 0) purchases.push_back(minute.minute);
        EXPECT_LE(LongestGap(purchases, 120), 10);

        // Sales every minute after the first.
        for (size_t i = 1; i < minutes.size(); ++i) EXPECT_GT(minutes[i].sales, 0) << "minute " << i + 1;

        // The shoppers keep up with the service the HUD promises: the sales of the minutes
        // ending at each check earn at least 70 % of the capacity shown over them. A grown town's
        // boats land in waves minutes apart, so its check spans twenty minutes rather than five.
        for (const auto& [end, span] : {std::pair<size_t, size_t>{10, 5}, {30, 5}, {120, 20}}) {
            BigDecimal earned;
            BigDecimal capacity;
            for (size_t i = end - span; i < end; ++i) {
                earned += minutes[i].earned;
                capacity += minutes[i].capacity;
            }
            EXPECT_GE(earned * BigDecimal(10), capacity * BigDecimal(7))
                << "the " << span << " minutes to minute " << end;
        }
    }

    // From the third building on, each takes longer to afford than the one before: the wait
    // since the building before, the middle of the seeds' waits (one seed's boats and take-out
    // boats move a wait by a few minutes either way). Two seeds have no middle worth the name.
    if constexpr (kSeeds < 5) return;
    size_t common = builtBySeed.front().size();
    for (const std::vector<int64_t>& built : builtBySeed) common = std::min(common, built.size());
    const auto medianWait = [&builtBySeed](size_t i) {
        std::vector<double> waits;
        for (const std::vector<int64_t>& built : builtBySeed)
            waits.push_back(static_cast<double>(built[i] - built[i - 1]));
        return Median(waits);
    };
    for (size_t i = 2; i < common; ++i)
        EXPECT_GT(medianWait(i), medianWait(i - 1)) << "building " << i + 2 << " against building " << i + 1;
}

// A player meets the staff prices one after another: no next salesman, wharf level or salary
// level of the shipped economy costs more than five times the one before.
TEST(TownPacingTest, NoStaffStepCostsMoreThanFiveTimesTheOneBefore) {
    const GameConfig config =
        ConfigReader::ReadFile(engine::Resources::AssetsRoot() / "Config/GameConfig.json");
    for (int32_t type = 0; type < kShopTypeCount; ++type) {
        const Shop* record = config.GetShopConfig(static_cast<ShopType>(type));
        ASSERT_NE(record, nullptr);
        const bool wharf = static_cast<ShopType>(type) == ShopType::TouristWharf;
        // The wharf's salary entry is its berths per level, not a price.
        for (const auto& [name, prices] :
             {std::pair{"employee_price", &record->employee_price},
              std::pair{"salary_price", wharf ? nullptr : &record->salary_price}}) {
            if (prices == nullptr) continue;
            for (size_t i = 1; i < prices->size(); ++i) {
                const BigDecimal before = BigDecimal::Parse((*prices)[i - 1]);
                if (before.Sign() <= 0) continue;
                EXPECT_LE(BigDecimal::Parse((*prices)[i]), before * BigDecimal(5))
                    << ShopTypeName(static_cast<ShopType>(type)) << " " << name << "[" << i << "]";
            }
        }
    }
}

}  // namespace
}  // namespace harbour
