/*
 * Pins down what GameStatusCheck does with a state read from a save. Values that no configuration
 * could allow raise GameStatusRangeError, stamps out of range are replaced by the current time,
 * and values beyond only the present configuration are lowered for play, while Check returns the
 * originals for RaiseToHeld to put back before the next save. The last two tests cover the coin's
 * digit limit on the way out: ArchiveMgr::WriteFile refuses a coin beyond it, whereas SaveGame
 * trims the coin to fit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "TestSupport.h"
#include "config/ConfigFixture.h"
#include "config/ConfigReader.h"
#include "core/ArchiveMgr.h"
#include "core/GameStatusCheck.h"

namespace harbour {
namespace {

using ::testing::HasSubstr;

constexpr double kNow = 1'700'000'000.0;

GameConfig Config() {
    return ConfigReader::Read(test::ValidConfigJson().dump());  // max_level 100, 3 hires, salary 0-2
}

TEST(GameStatusCheck, ValuesNoConfigurationAllowsAreDamage) {
    struct Case {
        const char* shown;
        std::function<void(GameStatus&)> flip;
    };
    // The text is compared in full, with field name, value and limit. One changed bit is enough
    // for such damage: 3 with its top bit set reads as -2147483645, and 5 with bit 30 set as
    // 1073741829. The last coin is tiny, but its exponent of -20000 asks for 20000 decimal places.
    const Case cases[] = {
        {"RestaurantShop.saleManCount is -2147483645, below 0",
         [](GameStatus& s) { s.RestaurantShop.saleManCount = -2147483645; }},
        {"Farm.level is 1073741829, above 100000", [](GameStatus& s) { s.Farm.level = 1073741829; }},
        {"Farm.level is -1, below 0", [](GameStatus& s) { s.Farm.level = -1; }},
        {"TouristWharf.salaryLevel is 20000, above 10000",
         [](GameStatus& s) { s.TouristWharf.salaryLevel = 20000; }},
        {"taskLevel is 2147483647, above 10000", [](GameStatus& s) { s.taskLevel = 2147483647; }},
        {"diamond is -5, below 0", [](GameStatus& s) { s.diamond = -5; }},
        {"gameTimes is -1, below 0", [](GameStatus& s) { s.gameTimes = -1; }},
        {"Coin is negative", [](GameStatus& s) { s.Coin = BigDecimal(-1); }},
        {"Coin has more than 10000 digits", [](GameStatus& s) { s.Coin = BigDecimal(mpz_class(1), -20000); }},
    };
    const GameConfig config = Config();
    for (const Case& c : cases) {
        GameStatus status;
        status.quitAppTime = kNow;
        c.flip(status);
        try {
            GameStatusCheck::Check(status, &config, kNow);
            // Reached only when Check returns; an exception of another type passes the catch below
            // and fails the test too.
            ADD_FAILURE() << c.shown << ": accepted";
        } catch (const GameStatusRangeError& e) {
            EXPECT_EQ(std::string(e.what()), c.shown);
        }
    }
}

// A clock set back (before time sync, a reset battery) makes every stamp lie ahead: that is no
// damage. Stamps no clock can write become now too; the coins and levels stay.
TEST(GameStatusCheck, TimeStampsOutOfRangeBecomeNowAndTheSaveIsKept) {
    constexpr double kElevenYears = 11.0 * 366 * 86400;
    struct Case {
        const char* name;
        std::function<void(GameStatus&)> set;
        double GameStatus::*field;
        double expected;
    };
    // The tolerance lies between one year ahead, which is kept, and eleven years, which is not.
    // Stamps that are negative, infinite or not a number are replaced whatever the clock says.
    const Case cases[] = {
        {"a clock eleven years behind the save",
         [](GameStatus& s) { s.todayFirstOnlineTime = kNow + kElevenYears; },
         &GameStatus::todayFirstOnlineTime, kNow},
        {"a quit time far ahead", [](GameStatus& s) { s.quitAppTime = kNow * 4; }, &GameStatus::quitAppTime,
         kNow},
        {"not a number", [](GameStatus& s) { s.quitAppTime = std::nan(""); }, &GameStatus::quitAppTime, kNow},
        {"infinite", [](GameStatus& s) { s.cutOffOnlineTime = std::numeric_limits<double>::infinity(); },
         &GameStatus::cutOffOnlineTime, kNow},
        {"negative", [](GameStatus& s) { s.todayFirstOnlineTime = -3; }, &GameStatus::todayFirstOnlineTime,
         kNow},
        {"a year ahead is kept", [](GameStatus& s) { s.cutOffOnlineTime = kNow + 366 * 86400.0; },
         &GameStatus::cutOffOnlineTime, kNow + 366 * 86400.0},
    };
    const GameConfig config = Config();
    for (const Case& c : cases) {
        GameStatus status;
        status.quitAppTime = kNow - 60;
        status.Coin = BigDecimal(123456);
        status.diamond = 9;
        status.Farm = {40, true, 2, 1};
        c.set(status);
        test::LogCapture log;
        EXPECT_NO_THROW(GameStatusCheck::Check(status, &config, kNow)) << c.name;
        EXPECT_EQ(status.*c.field, c.expected) << c.name;
        EXPECT_EQ(status.Coin, BigDecimal(123456)) << c.name;
        EXPECT_EQ(status.diamond, 9) << c.name;
        EXPECT_EQ(status.Farm, (ShopStatus{40, true, 2, 1})) << c.name;
        if (c.expected == kNow) {
            EXPECT_THAT(log.text(), HasSubstr("set to now")) << c.name;
        }
    }
}

// Play keeps within the configuration's tables, but the values as saved come back in the next
// save: a configuration with a lower max_level or a shorter task chain never cuts a save.
TEST(GameStatusCheck, ValuesPastOnlyTheCurrentConfigurationArePlayedLowerAndSavedAsTheyWere) {
    const GameConfig config = Config();
    GameStatus status;
    status.Farm = {250, true, 9, 7};
    status.TouristWharf = {120, true, 5, 3};  // advertising level, wharf level, salary unused
    status.Orchard = {3, true, 1, 0};
    status.taskLevel = 500;
    // Copied first, because Check lowers the values in place.
    const GameStatus saved = status;
    test::LogCapture log;
    // Farm goes from {250, true, 9, 7} to {100, true, 3, 2}: level, hires and salary each stop at
    // their limit. TouristWharf keeps its last 3 although salaries end at 2, since that field is
    // not used there.
    const GameStatus held = GameStatusCheck::Check(status, &config, kNow);
    EXPECT_EQ(status.Farm, (ShopStatus{100, true, 3, 2}));
    EXPECT_EQ(status.TouristWharf, (ShopStatus{100, true, 3, 3}));
    EXPECT_EQ(status.taskLevel, static_cast<int32_t>(config.Task.size()));
    EXPECT_THAT(log.text(),
                HasSubstr("save: Farm.level is 250, above the configuration's max_level 100; played "
                          "as 100, and saved as 250"));

    GameStatus played = status;
    played.Orchard.level = 4;  // play goes on below the limits
    // Only what Check lowered is raised again: Farm.level returns from 100 to 250, while
    // Orchard.level keeps the 4 reached in play.
    GameStatusCheck::RaiseToHeld(played, held);
    GameStatus expected = saved;
    expected.Orchard.level = 4;
    EXPECT_EQ(played, expected);

    GameStatus unchanged = status;
    // An empty state as the result means that nothing was lowered.
    EXPECT_EQ(GameStatusCheck::Check(status, nullptr, kNow), GameStatus{});  // only the absolute limits
    EXPECT_EQ(status, unchanged);
}

TEST(GameStatusCheck, TheSaveRefusesACoinThatTheLoadWouldRefuse) {
    test::TempFolder folder;
    const std::string path = (folder.path() / "x.save").string();
    GameStatus status;
    // One digit past the limit is refused and leaves no file; exactly 10000 digits pass both the
    // write and the check after reading, so the two sides share one bound.
    status.Coin = BigDecimal(mpz_class(std::string(10'001, '9')), 0);
    EXPECT_THROW(ArchiveMgr::WriteFile(path, status), GameStatusRangeError);
    EXPECT_FALSE(std::filesystem::exists(path));
    status.Coin = BigDecimal(mpz_class(std::string(10'000, '9')), 0);
    ArchiveMgr::WriteFile(path, status);
    GameStatus read = ArchiveMgr::ReadFile(path);
    GameStatusCheck::Check(read, nullptr, kNow);
    EXPECT_EQ(read.Coin, status.Coin);
}

// A coin that play takes past the digits a save holds is saved within them, as close as they
// allow: the game's saves never start failing for it.
TEST(GameStatusCheck, ACoinPastTheSaveLimitIsSavedWithinIt) {
    const std::string nines(10'000, '9');
    struct Case {
        const char* name;
        BigDecimal coin;
        BigDecimal saved;
    };
    // A coin is its mantissa times ten to the exponent. Digits are cut, not rounded: 15 at -10001
    // becomes 1 at -10000. An exponent above 10000 is brought down by adding zeros to the
    // mantissa, so 7 at 10003 becomes 7000 at 10000; when the mantissa is already full, the result
    // is the largest coin that fits.
    const Case cases[] = {
        {"one digit too many at the end", BigDecimal(mpz_class("1" + nines), -5),
         BigDecimal(mpz_class("1" + nines.substr(1)), -4)},
        {"a fraction too fine", BigDecimal(mpz_class(15), -10'001), BigDecimal(mpz_class(1), -10'000)},
        {"an exponent past the limit that the mantissa can take", BigDecimal(mpz_class(7), 10'003),
         BigDecimal(mpz_class(7000), 10'000)},
        {"more coins than the save holds", BigDecimal(mpz_class(nines), 10'001),
         BigDecimal(mpz_class(nines), 10'000)},
        {"within the limits", BigDecimal(mpz_class(nines), -10'000), BigDecimal(mpz_class(nines), -10'000)},
    };
    for (const Case& c : cases) {
        BigDecimal coin = c.coin;
        // FitCoin returns true exactly when it changed the coin.
        EXPECT_EQ(GameStatusCheck::FitCoin(coin),
                  !(c.coin.Mantissa == c.saved.Mantissa && c.coin.Exponent == c.saved.Exponent))
            << c.name;
        // Compared part by part, because 7 at 10003 and 7000 at 10000 are the same amount and only
        // the second fits.
        EXPECT_EQ(coin.Mantissa, c.saved.Mantissa) << c.name;
        EXPECT_EQ(coin.Exponent, c.saved.Exponent) << c.name;
        EXPECT_NO_THROW(GameStatusCheck::CheckCoin(coin)) << c.name;
    }

    test::TempFolder folder;
    ArchiveMgr archive(folder.path().string());
    GameStatus status;
    status.Coin = cases[0].coin;
    archive.SaveGame(status);
    EXPECT_EQ(ArchiveMgr::ReadFile(archive.savePath()).Coin.Mantissa, cases[0].saved.Mantissa);
}

}  // namespace
}  // namespace harbour
