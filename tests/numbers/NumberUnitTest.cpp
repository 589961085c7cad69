/*
 * Checks the text NumberUnit::NumUnitString makes of a BigDecimal: leading integer digits, a cut
 * fraction and a unit for the thousands. Fixed cases cover the edges, random values are compared
 * with a second implementation working on plain text, and very long numbers are checked by length
 * and ends. The last test switches the style through SetScientific, a setting shared by the static
 * calls, so it has to be switched back.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "numbers/NumberUnit.h"

namespace harbour {
namespace {

BigDecimal PowerOfTen(unsigned long power) {
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), 10, power);
    return BigDecimal(value, 0);
}

TEST(NumberUnitTest, PrintsLeadingGroupFractionAndUnit) {
    struct Case {
        BigDecimal value;
        int stayDot;
        const char* text;
    };
    // A trace: 1234567 has seven integer digits, so one digit leads and the two groups of three
    // after it make the unit M; with two decimals the rest, 234567, is cut to 23. 0.7f gives 0.69
    // because the nearest float lies just under 0.7.
    const std::vector<Case> cases = {
        {999, 0, "999"},
        {999, 2, "999.00"},
        {BigDecimal::Parse("12.345"), 2, "12.34"},
        {0, 2, "0.00"},
        {1000, 2, "1.00K"},
        {BigDecimal::Parse("1234.5"), 2, "1.23K"},
        {100000, 0, "100K"},
        {1234567, 0, "1M"},
        {1234567, 2, "1.23M"},
        {PowerOfTen(39), 2, "1.00ad"},
        {PowerOfTen(68), 2, "100.00qq"},
        // Cut, never rounded, and no carry into the next unit.
        {BigDecimal::Parse("999.999"), 2, "999.99"},
        {999999, 2, "999.99K"},
        {BigDecimal::Parse("0.75"), 0, "0"},
        // After the first "qq" the sequence starts again at "ad".
        {PowerOfTen(36), 2, "1.00qq"},
        {PowerOfTen(42), 2, "1.00cc"},
        {PowerOfTen(66), 2, "1.00qq"},
        {0.7f, 2, "0.69"},
        {BigDecimal::Parse("1234.5"), 5, "1.23450K"},
        {BigDecimal::Parse("1234.5"), -1, "1K"},
        {BigDecimal::Parse("0.001"), 2, "0.00"},
        {BigDecimal::Parse("0.05"), 1, "0.0"},
        {BigDecimal::Parse("0.05"), 3, "0.050"},
        {BigDecimal(mpz_class(15), 3), 2, "15.00K"},
        {BigDecimal(mpz_class(123456), -3), 2, "123.45"},
        {BigDecimal(mpz_class(1234567), -3), 1, "1.2K"},
        {BigDecimal(mpz_class(1), 5), 2, "100.00K"},
        {BigDecimal(mpz_class(0), -4), 2, "0.00"},
        // Beyond the table the last unit stays and the leading group grows.
        {PowerOfTen(69), 2, "1000.00qq"},
        {PowerOfTen(72), 0, "1000000qq"},
        {BigDecimal(mpz_class(12345), 67), 2, "123450.00qq"},
        // Negative values: a "-" before the form of the magnitude.
        {BigDecimal::Parse("-1234.5"), 2, "-1.23K"},
        {BigDecimal::Parse("-123"), 2, "-123.00"},
        {BigDecimal::Parse("-0.5"), 2, "-0.50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberUnit::NumUnitString(c.value, c.stayDot), c.text) << c.value << " dot " << c.stayDot;
    }
}

// The display steps applied literally to ToString(), for integer parts within the table.
std::string FromPlainText(const BigDecimal& value, int stayDot) {
    static const char* const units[] = {"K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "cc", "dd", "ee",
                                        "qq", "ad", "cc", "dd", "ee", "qq", "ad", "cc", "dd", "ee", "qq"};
    const std::string text = value.ToString();
    const std::size_t point = text.find('.');
    // A minus sign would be counted as a digit here, so the function holds only for values of zero
    // or more, which the random test passes.
    const std::string integer = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    const std::size_t n = integer.size();
    if (n < 4) {
        while (fraction.size() < static_cast<std::size_t>(std::max(stayDot, 0))) fraction += '0';
        return stayDot <= 0 ? integer : integer + "." + fraction.substr(0, stayDot);
    }
    // The leading group takes what groups of three leave over: 7 digits give 1, 8 give 2, and 6
    // give a full 3 instead of 0.
    const std::size_t group = n % 3 == 0 ? 3 : n % 3;
    std::string tail = integer.substr(group) + fraction;
    while (tail.size() < static_cast<std::size_t>(std::max(stayDot, 0))) tail += '0';
    // Four digits give (4 - 1) / 3 - 1 = 0, K; 69 digits give 21, the last entry. A 70th digit
    // would index past the array, so the caller has to skip such values.
    const std::string unit = units[(n - 1) / 3 - 1];
    return stayDot <= 0 ? integer.substr(0, group) + unit
                        : integer.substr(0, group) + "." + tail.substr(0, stayDot) + unit;
}

TEST(NumberUnitTest, AgreesWithTheStepsOnPlainTextForManyPairs) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> length(1, 150);
    std::uniform_int_distribution<int> digit(0, 9);
    // With up to 150 digits, these exponents give values far below 1 as well as ones with more
    // integer digits than the table serves.
    std::uniform_int_distribution<int> exponent(-160, 25);
    std::uniform_int_distribution<int> dot(0, 4);
    for (int i = 0; i < 2000; ++i) {
        std::string digits;
        for (int d = length(random); d > 0; --d) digits += static_cast<char>('0' + digit(random));
        // The base is given because digits may begin with 0: GMP's default would read such a
        // string as octal and reject an 8 or 9 in it.
        const BigDecimal value(mpz_class(digits, 10), exponent(random));
        const int stayDot = dot(random);
        const std::string plain = value.ToString();
        if (plain.substr(0, plain.find('.')).size() >= 70) continue;  // past the table; covered below
        ASSERT_EQ(NumberUnit::NumUnitString(value, stayDot), FromPlainText(value, stayDot))
            << digits << "e" << value.Exponent << " dot " << stayDot;
    }
}

TEST(NumberUnitTest, LongValuesKeepTheirLeadingDigits) {
    // 10,000 integer digits: the group holds all digits beyond the 66 that "qq" stands for.
    const BigDecimal value = BigDecimal::Parse("987" + std::string(9997, '1') + ".5");
    const std::string text = NumberUnit::NumUnitString(value, 2);
    EXPECT_EQ(text.size(), 9934u + 1 + 2 + 2);
    EXPECT_EQ(text.substr(0, 4), "9871");
    EXPECT_EQ(text.substr(text.size() - 5), ".11qq");
    // A long mantissa with a small value prints only what it needs.
    EXPECT_EQ(NumberUnit::NumUnitString(BigDecimal(mpz_class("4" + std::string(9999, '2')), -9996), 2),
              "4.22K");
}

TEST(NumberUnitTest, ScientificStyleShowsThePowerOfTenFromAMillion) {
    NumberUnit::SetScientific(true);
    struct Case {
        BigDecimal value;
        int stayDot;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{999999, 2, "999.99K"},
                                           {1234567, 2, "1.23e6"},
                                           {-1234567, 0, "-1e6"},
                                           {BigDecimal::Parse("98765432.1"), 3, "9.876e7"},
                                           {PowerOfTen(100), 2, "1.00e100"}}) {
        EXPECT_EQ(NumberUnit::NumUnitString(c.value, c.stayDot), c.text) << c.value.ToString();
    }
    // Long values: the leading digits of the plain text, never rounded, whatever the length.
    for (size_t length : {7u, 100u, 600u, 3000u, 70000u}) {
        // The string has exactly length digits: 98, a run of nines, then 7. Rounding would turn
        // 9.8999... into 9.900 and 98.999... into 99.00, so the expected texts tell cutting from
        // rounding.
        const std::string digits = "98" + std::string(length - 3, '9') + "7";
        EXPECT_EQ(NumberUnit::NumUnitString(BigDecimal(mpz_class(digits), 0), 3),
                  "9.899e" + std::to_string(length - 1));
        // The exponent 2 - length leaves two integer digits, so the value is below a million and
        // shows no power.
        EXPECT_EQ(
            NumberUnit::NumUnitString(BigDecimal(mpz_class(digits), -static_cast<int32_t>(length) + 2), 2),
            "98.99");
    }
    // The comparisons above are EXPECTs, which let the test run on to this reset after a mismatch;
    // an ASSERT would return early and leave the scientific style set.
    NumberUnit::SetScientific(false);
    EXPECT_EQ(NumberUnit::NumUnitString(1234567, 2), "1.23M");
}

}  // namespace
}  // namespace harbour
