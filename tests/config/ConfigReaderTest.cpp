/*
 * Checks reading a configuration from text into GameConfig, the lookups on the result, and the way
 * problems reach the caller. Most of the tests edit the valid fixture document, turn it into text
 * and read it back; the syntax tests pass raw text instead. Warnings go into an optional list and
 * let the read finish, while an error ends it with one ConfigError that carries all the issues
 * found.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "config/ConfigError.h"
#include "config/ConfigFixture.h"
#include "config/ConfigReader.h"

namespace harbour {
namespace {

using json = nlohmann::json;
using ::testing::ElementsAre;

// Goes through text so that the parser is tested along with the record readers. With the default
// null, warnings are not collected. Malformed text cannot be made from a json value, so those
// cases use ReadErrors.
GameConfig ReadJson(const json& root, std::vector<ConfigIssue>* warnings = nullptr) {
    return ConfigReader::Read(root.dump(), warnings);
}

// The issue texts of the error that reading the text throws.
std::vector<std::string> ReadErrors(std::string_view text) {
    // Only ConfigError is caught: an exception of another type leaves the helper and fails the
    // calling test.
    try {
        ConfigReader::Read(text);
    } catch (const ConfigError& error) {
        std::vector<std::string> lines;
        for (const ConfigIssue& issue : error.issues()) lines.push_back(issue.ToString());
        return lines;
    }
    // ADD_FAILURE rather than FAIL, because FAIL returns without a value and so works only in void
    // functions.
    ADD_FAILURE() << "no ConfigError for " << text;
    return {};
}

TEST(ConfigReaderTest, ReadsEveryRecord) {
    json root = test::ValidConfigJson();
    root["ShopConfig"]["Farm"]["id"] = "农场";
    // The same 0.07 goes into a float field and a double field. The nearest float and the nearest
    // double differ, so the two exact comparisons below show which precision each field keeps.
    root["ShopConfig"]["Farm"]["grow_cost"] = 0.07;
    root["ShopConfig"]["Farm"]["build_cost"] = 0.07;
    // Thirty digits are more than a 64-bit integer or a double can hold exactly, so this comes
    // back unchanged only if the price stays text.
    root["ShopConfig"]["Farm"]["employee_price"] = {"123456789012345678901234567890"};
    root["ShopConfig"]["Farm"]["initial"] = true;
    root["TakeOutCoat"]["VIP_8"] = root["TakeOutCoat"]["VANS"];
    // Differs from the 5 copied from VANS, so finding 88 proves that number 8 leads to VIP_8.
    root["TakeOutCoat"]["VIP_8"]["gemstone"] = 88;
    root["Task"][0]["targetMap"] = "Town2";
    // Replaces the whole step, so talk and face are gone; a step of this type is valid without
    // them.
    root["NewPlayerTeach"]["GainTakeOutBoat"][0] = {{"type", "WorldFingger"},
                                                    {"fingerPos", {4, 5, 6}},
                                                    {"Event", "OpenShopDialog"},
                                                    {"isStopGame", false},
                                                    {"disappearEvent", "Click"}};

    const GameConfig config = ReadJson(root);
    EXPECT_EQ(config.initCoin(), "1000");
    const Shop& farm = *config.GetShopConfig(ShopType::Farm);
    EXPECT_EQ(farm.id, "农场");
    EXPECT_EQ(farm.grow_cost, 0.07f);  // single precision
    EXPECT_EQ(farm.build_cost, 0.07);  // double precision
    EXPECT_THAT(farm.employee_price, ElementsAre("123456789012345678901234567890"));
    EXPECT_TRUE(farm.initial);
    EXPECT_THAT(farm.bonus_level, ElementsAre(1, 5, 10));
    EXPECT_THAT(farm.salary_bonus, ElementsAre(0.0f, 0.05f, 0.1f));
    EXPECT_EQ(config.GetShopConfig(ShopType::Windmill)->max_queue, 5);
    EXPECT_EQ(config.GetTakeOutCoatConfig(8)->gemstone, 88);
    EXPECT_THAT(config.GetTakeOutCoatConfig(0)->probabilities, ElementsAre(60, 30, 10));
    EXPECT_EQ(config.Adversting.DoubleOnline.VideoStage, 6);
    // ASSERT stops the test here if the list has another size, before the indexing below could run
    // past its end.
    ASSERT_EQ(config.Task.size(), 1u);
    EXPECT_EQ(config.Task[0].targetMap, "Town2");
    EXPECT_EQ(config.Task[0].targetValue, "5");
    const ProccessConfig& step = config.NewPlayerTeach.GainTakeOutBoat.at(0);
    EXPECT_EQ(step.type, "WorldFingger");
    EXPECT_THAT(step.fingerPos, ElementsAre(4, 5, 6));
    EXPECT_EQ(step.Event, "OpenShopDialog");
    EXPECT_FALSE(step.isStopGame);
}

TEST(ConfigReaderTest, RewardsReadAsNumbersOrDecimalText) {
    json root = test::ValidConfigJson();
    json task = root["Task"][0];
    root["Task"] = json::array();
    // Covers the largest 32-bit number, decimal text beyond it, a diamond reward and a negative
    // number. The first pair is spelled out so that the compiler can deduce the type of the list.
    for (const auto& [type, value] :
         {std::pair<int, json>{0, 2147483647}, {0, "98765432109876543210.5"}, {1, 18}, {0, -3}}) {
        // The same task object is reused, with both fields set on each round, so nothing carries
        // over. All four keep id 1, which is a warning and not an error.
        task["rewardType"] = type;
        task["rewardValue"] = value;
        root["Task"].push_back(task);
    }
    const GameConfig config = ReadJson(root);
    ASSERT_EQ(config.Task.size(), 4u);
    EXPECT_EQ(config.Task[0].rewardValue, BigDecimal(2147483647));
    // Near 98765432109876543210 neighbouring doubles lie 16384 apart, so the final .5 survives
    // only if the text is never turned into a double.
    EXPECT_EQ(config.Task[1].rewardValue, BigDecimal::Parse("98765432109876543210.5"));
    EXPECT_EQ(config.Task[2].rewardValue, BigDecimal(18));
    EXPECT_EQ(config.Task[3].rewardValue, BigDecimal(-3));  // as the file's first form read it
}

TEST(ConfigReaderTest, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    json root = test::ValidConfigJson();
    root["Adversting"]["DoubleOutline"]["outLineDiamondMutif"] = 5;
    // QuickService does not read Min, so leaving it out is no error and the field keeps its
    // default of 0.
    root["Adversting"]["QuickService"].erase("Min");
    root["comment"] = "made by hand";
    root["ShopConfig"]["MiscShop"]["colour"] = {1, 2, 3};
    const GameConfig config = ReadJson(root);
    EXPECT_EQ(config.Adversting.MoreShopper.outLineDiamondCost, 30);
    EXPECT_EQ(config.Adversting.MoreShopper.outLineDiamondMutif, 3);
    EXPECT_EQ(config.Adversting.DoubleOutline.outLineDiamondCost, 30);
    EXPECT_EQ(config.Adversting.DoubleOutline.outLineDiamondMutif, 5);
    EXPECT_EQ(config.Adversting.QuickService.Min, 0);
    EXPECT_TRUE(config.TakeOutCoat.VIP_2.probabilities.empty());  // absent record
}

TEST(ConfigReaderTest, Lookups) {
    json root = test::ValidConfigJson();
    // The second task is a copy with the same id and only a new title. Finding "Second" at 1
    // therefore shows that tasks are looked up by position, counted from 0, and not by id.
    root["Task"].push_back(root["Task"][0]);
    root["Task"][1]["title"] = "Second";
    root["TakeOutCoat"]["VIP_9"] = root["TakeOutCoat"]["VANS"];
    const GameConfig config = ReadJson(root);

    // Comparing addresses shows that a lookup returns the record inside config itself, so the
    // pointer is good only as long as config lives.
    EXPECT_EQ(config.GetShopConfig(ShopType::TouristWharf), &config.ShopConfig.TouristWharf);
    EXPECT_EQ(config.GetShopConfig(ShopType::Windmill), &config.ShopConfig.Windmill);
    // The casts make values that belong to no building; the lookup has to answer null instead of
    // reaching past the records.
    EXPECT_EQ(config.GetShopConfig(static_cast<ShopType>(24)), nullptr);
    EXPECT_EQ(config.GetShopConfig(static_cast<ShopType>(-1)), nullptr);

    EXPECT_EQ(config.GetTakeOutCoatConfig(0), &config.TakeOutCoat.VANS);
    EXPECT_EQ(config.GetTakeOutCoatConfig(1), &config.TakeOutCoat.VIP_1);
    EXPECT_EQ(config.GetTakeOutCoatConfig(8), &config.TakeOutCoat.VIP_8);
    EXPECT_EQ(config.GetTakeOutCoatConfig(9), nullptr);  // although VIP_9 is in the file
    EXPECT_EQ(config.GetTakeOutCoatConfig(-1), nullptr);

    EXPECT_EQ(config.GetCurrentTaskConfig(1)->title, "Second");
    EXPECT_EQ(config.GetCurrentTaskConfig(2), nullptr);  // the chain is finished
    EXPECT_EQ(config.GetCurrentTaskConfig(-1), nullptr);

    // Chapters are numbered from 0, FirstSell, to 5, ToSecondCity; a number on either side of that
    // range gives null.
    EXPECT_EQ(config.NewPlayerTeach.GetProccessConfig(0), &config.NewPlayerTeach.FirstSell);
    EXPECT_EQ(config.NewPlayerTeach.GetProccessConfig(5), &config.NewPlayerTeach.ToSecondCity);
    EXPECT_EQ(config.NewPlayerTeach.GetProccessConfig(6), nullptr);
    EXPECT_EQ(config.NewPlayerTeach.GetProccessConfig(-1), nullptr);
}

TEST(ConfigReaderTest, WarningsGoToTheCallerAndDoNotStopTheRead) {
    json root = test::ValidConfigJson();
    root["ShopConfig"]["Farm"]["requirement"] = "Barn";
    std::vector<ConfigIssue> warnings;
    const GameConfig config = ReadJson(root, &warnings);
    // The unknown name is kept as written: the warning reports it but does not clear the field.
    EXPECT_EQ(config.ShopConfig.Farm.requirementShop(), "Barn");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].path, "ShopConfig.Farm.requirement");
    EXPECT_FALSE(warnings[0].isError());
}

TEST(ConfigReaderTest, OneErrorCarriesEveryProblem) {
    json root = test::ValidConfigJson();
    root["ShopConfig"]["Farm"]["requirement"] = "Barn";
    root["ShopConfig"]["Farm"]["max_level"] = "ten";
    root["Task"][0]["type"] = -1;
    try {
        ReadJson(root);
        // Without this line a read that throws nothing would pass the test.
        FAIL() << "no ConfigError";
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.issues().size(), 3u);  // the warning travels with the errors
        // The message lists just the two errors, one a line, under a heading. The warning about
        // Barn is found only in issues().
        EXPECT_STREQ(error.what(),
                     "invalid configuration\n"
                     "ShopConfig.Farm.max_level: expected an integer, found \"ten\"\n"
                     "Task[0].type: -1 is not a task type (0 to 6)");
    }
}

TEST(ConfigReaderTest, SyntaxErrorsNameLineAndColumn) {
    // On the third line two spaces, "Task", the colon, a space, [1 and the comma fill columns 1 to
    // 13, so the unexpected ] stands in column 14.
    EXPECT_THAT(ReadErrors("{\n  \"Initial_gold\": \"1\",\n  \"Task\": [1,]\n}"),
                ElementsAre(::testing::StartsWith("invalid JSON at line 3, column 14: syntax error")));
    EXPECT_THAT(ReadErrors(""), ElementsAre(::testing::StartsWith("invalid JSON at line 1, column 1:")));
    // The byte 0xff occurs nowhere in valid UTF-8, so the parser must reject the string.
    EXPECT_THAT(ReadErrors("{\"a\": \"\xff\"}"), ElementsAre(::testing::HasSubstr("UTF-8")));
    // A number past the range of a double is a reported error, not an escaping exception.
    EXPECT_THAT(ReadErrors("{\"Initial_gold\": 3E333}"),
                ElementsAre(::testing::StartsWith("invalid JSON: number overflow parsing '3E333'")));
}

TEST(ConfigReaderTest, UnreadableFileIsAConfigError) {
    const std::filesystem::path missing =
        std::filesystem::temp_directory_path() / "harbour-no-such-config.json";
    EXPECT_THROW(ConfigReader::ReadFile(missing), ConfigError);
    // A directory exists but cannot be read as a file; that must end in the same error type as a
    // missing file.
    EXPECT_THROW(ConfigReader::ReadFile(std::filesystem::temp_directory_path()), ConfigError);
}

}  // namespace
}  // namespace harbour
