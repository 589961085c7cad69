/*
 * Tests the JSON form of a GameStatus: ToJson writes one entry for each field in table order, and
 * FromJson accepts just that shape, throwing std::invalid_argument with the dotted path of the
 * offending field. Sample supplies values that JSON numbers cannot hold or would round, such as
 * NaN, infinity and a 40-digit coin, which travel as text. The rejection test starts from a valid
 * document and changes one field at a time through a JSON pointer.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/GameStatusJson.h"
#include "numbers/BigDecimalErrors.h"

namespace harbour {
namespace {

using Json = nlohmann::ordered_json;

GameStatus Sample() {
    GameStatus s;
    s.gameTimes = 3;
    s.cutOffOnlineTime = 1718000000.125;
    s.todayFirstOnlineTime = std::numeric_limits<double>::quiet_NaN();
    s.quitAppTime = -std::numeric_limits<double>::infinity();
    s.Coin = BigDecimal(mpz_class("-1234567890123456789012345678901234567890"), -17);
    // Written as a subtraction because 2147483648 does not fit in a 32-bit int, so negating that
    // literal would give a wider type.
    s.diamond = -2147483647 - 1;
    s.TouristWharf = {0, true, 3, 1};
    s.Windmill = {2147483647, true, 2, 5};
    return s;
}

TEST(GameStatusJson, WritesEveryFieldByNameInOrder) {
    const Json json = GameStatusJson::ToJson(Sample());
    std::vector<std::string> keys;
    // ordered_json keeps insertion order, so this loop sees the fields in the order ToJson added
    // them.
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    ASSERT_EQ(keys.size(), kGameStatusFields.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], kGameStatusFields[i].name);

    // 40 digits with exponent -17 leave 23 before the point and 17 after it, the final zero
    // included.
    EXPECT_EQ(json["Coin"], "-12345678901234567890123.45678901234567890");
    EXPECT_EQ(json["cutOffOnlineTime"], 1718000000.125);
    EXPECT_EQ(json["todayFirstOnlineTime"], "NaN");
    EXPECT_EQ(json["quitAppTime"], "-Infinity");
    EXPECT_EQ(json["diamond"], -2147483648LL);
    EXPECT_EQ(json["TouristWharf"].dump(), R"({"level":0,"isOpen":true,"saleManCount":3,"salaryLevel":1})");
}

TEST(GameStatusJson, WritesTheCoinWithTheScaleOfItsPair) {
    const std::pair<BigDecimal, const char*> cases[] = {
        {BigDecimal(mpz_class(150), -2), "1.50"}, {BigDecimal(mpz_class(-5), -3), "-0.005"},
        {BigDecimal(mpz_class(0), -2), "0.00"},   {BigDecimal(mpz_class(42), 0), "42"},
        {BigDecimal(mpz_class(7), 3), "7000"},    {BigDecimal(mpz_class(-123), -3), "-0.123"},
    };
    for (const auto& [coin, text] : cases) {
        GameStatus status;
        status.Coin = coin;
        const Json json = GameStatusJson::ToJson(status);
        EXPECT_EQ(json["Coin"], text);
        const GameStatus read = GameStatusJson::FromJson(json);
        EXPECT_EQ(read.Coin.ToString(), coin.ToString()) << text;
        // A positive exponent cannot be seen in plain text: 7 with exponent 3 is written "7000"
        // and comes back without the exponent. The value still matches, but the pair need not.
        if (coin.Exponent <= 0) {
            EXPECT_EQ(read.Coin.Exponent, coin.Exponent) << text;
        }
    }
    GameStatus huge;
    // The smallest 32-bit exponent would need more than two billion decimals, so the conversion
    // has to throw instead of building such a text.
    huge.Coin = BigDecimal(mpz_class(1), -2147483647 - 1);
    EXPECT_THROW(GameStatusJson::ToJson(huge), BigDecimalOverflowError);
}

TEST(GameStatusJson, ReadsBackWhatItWrote) {
    const GameStatus original = Sample();
    // Going through dump and parse also covers how the numbers survive as text, not just the tree
    // in memory.
    const GameStatus read = GameStatusJson::FromJson(Json::parse(GameStatusJson::ToJson(original).dump()));
    EXPECT_EQ(read.Coin.Mantissa, original.Coin.Mantissa);
    EXPECT_EQ(read.Coin.Exponent, original.Coin.Exponent);
    EXPECT_TRUE(std::isnan(read.todayFirstOnlineTime));
    EXPECT_EQ(read.quitAppTime, original.quitAppTime);
    GameStatus expected = original;
    GameStatus actual = read;
    expected.todayFirstOnlineTime = actual.todayFirstOnlineTime = 0;  // NaN equals nothing
    EXPECT_EQ(actual, expected);
}

TEST(GameStatusJson, RejectsUnknownMissingAndMistypedFieldsNamingThem) {
    const Json valid = GameStatusJson::ToJson(GameStatus{});
    struct Case {
        const char* pointer;  // JSON pointer of the field changed; empty value removes it
        Json value;
        const char* message;
    };
    // 2147483648 and -2147483649 lie one step outside the 32-bit range; a reader that narrowed
    // them silently would accept them as other numbers.
    const Case cases[] = {
        {"/cheat", 1, "field 'cheat': unknown field"},
        {"/Farm/colour", "red", "field 'Farm.colour': unknown field"},
        {"/diamond", nullptr, "field 'diamond': missing"},
        {"/Windmill/salaryLevel", nullptr, "field 'Windmill.salaryLevel': missing"},
        {"/Level", 1.5, "field 'Level': expected a whole number"},
        {"/Level", "3", "field 'Level': expected a whole number"},
        {"/Level", 2147483648LL, "field 'Level': out of the 32-bit range: 2147483648"},
        {"/Level", -2147483649LL, "field 'Level': out of the 32-bit range: -2147483649"},
        {"/Farm/isOpen", 1, "field 'Farm.isOpen': expected true or false"},
        {"/quitAppTime", "soon", "field 'quitAppTime': expected a number, \"NaN\""},
        {"/quitAppTime", true, "field 'quitAppTime': expected a number"},
        {"/Coin", 12, "field 'Coin': expected decimal text"},
        {"/Coin", "1e5", "field 'Coin': not plain decimal text: \"1e5\""},
        {"/Coin", "1,000", "field 'Coin': not plain decimal text"},
        {"/Coin", "", "field 'Coin': not plain decimal text"},
        {"/Coin", "-.5", "field 'Coin': not plain decimal text"},
        {"/Coin", "5.", "field 'Coin': not plain decimal text"},
        {"/TouristWharf", Json::array(), "field 'TouristWharf': expected an object"},
    };
    for (const Case& c : cases) {
        Json json = valid;
        const Json::json_pointer pointer(c.pointer);
        // Null marks a removal, so a case cannot test a field that is itself null. In the other
        // branch, indexing by pointer creates a key that is absent, which is how the unknown
        // fields get in.
        if (c.value.is_null()) {
            json[pointer.parent_pointer()].erase(pointer.back());
        } else {
            json[pointer] = c.value;
        }
        try {
            GameStatusJson::FromJson(json);
            ADD_FAILURE() << c.pointer << ": accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.pointer << ": " << e.what();
        }
    }
    EXPECT_THROW(GameStatusJson::FromJson(Json::array()), std::invalid_argument);
}

}  // namespace
}  // namespace harbour
