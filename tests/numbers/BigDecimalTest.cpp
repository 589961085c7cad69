/*
 * Pins down a decimal number held as a whole mantissa of any length times a power of ten. One
 * value can be held as several pairs, such as 15e0 and 1500e-2, so most tests compare the exact
 * pair and not just the value; a change that keeps values but shifts exponents fails here. The
 * tests go from construction and text through arithmetic and comparison to conversions and
 * overflow. Truncation is a static switch on the type, so its tests have a fixture that restores
 * the defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "numbers/BigDecimal.h"
#include "numbers/BigDecimalErrors.h"

namespace harbour {
namespace {

// Keeps the pair as given, with trailing zeros and signs, so that tests can start from forms that
// are not the shortest.
BigDecimal Pair(const std::string& mantissa, int32_t exponent) {
    return BigDecimal(mpz_class(mantissa, 10), exponent);
}

// Mantissa and exponent exactly, as "mantissa e exponent".
std::string PairText(const BigDecimal& value) {
    return value.Mantissa.get_str() + "e" + std::to_string(value.Exponent);
}

// The constructor looks for the first power of ten that makes the double whole, and the search
// runs in double arithmetic, so rounding shapes the result.
TEST(BigDecimalTest, FromDoubleTakesFirstWholeMultipleOfTen) {
    struct Case {
        double value;
        const char* pair;
        const char* text;
    };
    // 2.5 is whole after one step, giving 25e-1. 1.15 times 100 comes out as a double just under
    // 115, so it takes a third step and gives 1150e-3. 1e23 is already whole and shows the digits
    // the double really holds. Negative zero becomes plain zero.
    const std::vector<Case> cases = {
        {0.0, "0e0", "0"},
        {-0.0, "0e0", "0"},
        {1e23, "99999999999999991611392e0", "99999999999999991611392"},
        {0.1, "1e-1", "0.1"},
        {2.5, "25e-1", "2.5"},
        {1.15, "1150e-3", "1.15"},
        {-2.5, "-25e-1", "-2.5"},
        {static_cast<double>(0.7f), "699999988079071e-15", "0.699999988079071"},
        {static_cast<double>(1.1f), "11000000238418580e-16", "1.100000023841858"},
        {static_cast<double>(0.1f), "10000000149011612e-17", "0.10000000149011612"},
        {static_cast<double>(0.07f), "7000000029802322e-17", "0.07000000029802322"},
    };
    for (const Case& c : cases) {
        const BigDecimal value(c.value);
        EXPECT_EQ(PairText(value), c.pair) << c.value;
        EXPECT_EQ(value.ToString(), c.text) << c.value;
    }
    // The float overload widens first.
    EXPECT_EQ(PairText(BigDecimal(0.7f)), "699999988079071e-15");
}

TEST(BigDecimalTest, FromTinyDoubleIsItsExactDecimal) {
    // 10^k overflows a double before 10^k x 2^-1074 becomes whole; the exact value is 5^1074 x 10^-1074.
    const BigDecimal smallest(std::numeric_limits<double>::denorm_min());
    mpz_class five;
    // 2^-1074 equals 5^1074 / 10^1074, so the mantissa is that power of five.
    mpz_ui_pow_ui(five.get_mpz_t(), 5, 1074);
    EXPECT_EQ(smallest.Mantissa, five);
    EXPECT_EQ(smallest.Exponent, -1074);
    EXPECT_EQ(BigDecimal(-std::numeric_limits<double>::denorm_min()).Mantissa, -five);
    const BigDecimal tiny(1e-305);
    // The lowest set bit of this double is 2^-1066, which fixes the exponent. Its value lies just
    // under 10^-305, so the mantissa lies just under 10^761 and has 761 digits.
    EXPECT_EQ(tiny.Exponent, -1066);
    EXPECT_EQ(tiny.Mantissa.get_str().size(), 761u);
    EXPECT_EQ(tiny.Mantissa.get_str().substr(0, 39), "999999999999999996282179005307853770546");
    // Where the products become whole first, the loop's answer stands: 10^303 x 1e-300 is 1000.
    EXPECT_EQ(PairText(BigDecimal(1e-300)), "1000e-303");
}

TEST(BigDecimalTest, NonFiniteDoublesAreRefused) {
    // Infinities count as overflow, while a value that is not a number has an error type of its
    // own.
    EXPECT_THROW(BigDecimal{std::numeric_limits<double>::infinity()}, BigDecimalOverflowError);
    EXPECT_THROW(BigDecimal{-std::numeric_limits<double>::infinity()}, BigDecimalOverflowError);
    EXPECT_THROW(BigDecimal{std::numeric_limits<double>::quiet_NaN()}, BigDecimalNotANumberError);
    EXPECT_THROW(BigDecimal{std::numeric_limits<float>::infinity()}, BigDecimalOverflowError);
}

TEST(BigDecimalTest, ParseReadsPlainDecimalText) {
    struct Case {
        const char* text;
        const char* pair;
    };
    // Digits after the point set the exponent and are kept even when zero, so 12.50 is 1250e-2 and
    // -0.0 is 0e-1. Commas, blanks and a currency sign are passed over, and so is the e in 1e5,
    // which reads as 15 and not as an exponent. Blank text is zero.
    const std::vector<Case> cases = {
        {"12.50", "1250e-2"}, {".5", "5e-1"},      {"5.", "5e0"},
        {"007", "7e0"},       {"1,000", "1000e0"}, {"-3.25", "-325e-2"},
        {"", "0e0"},          {"  \t ", "0e0"},    {" 1,234.50 ", "123450e-2"},
        {"1e5", "15e0"},      {"- 4", "-4e0"},     {"-0.0", "0e-1"},
        {"$ 12", "12e0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PairText(BigDecimal::Parse(c.text)), c.pair) << '"' << c.text << '"';
}

// Text with no digit, a minus sign out of place or a second point is refused.
TEST(BigDecimalTest, ParseRejectsTextThatIsNotANumber) {
    for (const char* text : {"abc", ".", "-", "5-3", "1.2.3", "--5", "1.000.000"}) {
        try {
            BigDecimal::Parse(text);
            ADD_FAILURE() << '"' << text << "\" was accepted";
        } catch (const BigDecimalFormatError& e) {
            // The message has to quote the refused text, so that a bad entry can be found from the
            // log.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + text + "\""), std::string::npos)
                << e.what();
        }
    }
}

TEST(BigDecimalTest, ToStringPrintsTheValueNotThePair) {
    struct Case {
        const char* mantissa;
        int32_t exponent;
        const char* text;
    };
    // The same value prints the same text from any pair: 1500e-2 gives 15 and 12300e-4 gives 1.23.
    // Zero prints as 0 whatever its exponent.
    const std::vector<Case> cases = {
        {"1500", -2, "15"}, {"125", -3, "0.125"},  {"15", 3, "15000"},     {"0", 0, "0"},
        {"0", -5, "0"},     {"0", 7, "0"},         {"-125", -3, "-0.125"}, {"-5", -1, "-0.5"},
        {"1000", -3, "1"},  {"12300", -4, "1.23"}, {"1", -5, "0.00001"},   {"-1200", -2, "-12"},
        {"-7", 2, "-700"},  {"120", -1, "12"},     {"1020", -2, "10.2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pair(c.mantissa, c.exponent).ToString(), c.text) << c.mantissa << "e" << c.exponent;
    }
}

// To add, the operand with the larger exponent is scaled down to the smaller one, and the result
// keeps that exponent without shortening.
TEST(BigDecimalTest, SumsAndDifferencesAreExactAndTakeTheSmallerExponent) {
    struct Case {
        BigDecimal a;
        BigDecimal b;
        const char* sum;
        const char* difference;
    };
    // For 7e3 and -25e-1, the 7 becomes 70000e-1 and the sum is 69975e-1. A zero takes part too:
    // 0e-2 plus 15e0 gives 1500e-2, not 15e0.
    const std::vector<Case> cases = {
        {Pair("1500", -2), Pair("15", 0), "3000e-2", "0e-2"},
        {Pair("15", 0), Pair("1500", -2), "3000e-2", "0e-2"},
        {0.1, 0.2, "3e-1", "-1e-1"},
        {Pair("7", 3), Pair("-25", -1), "69975e-1", "70025e-1"},
        {Pair("-7", 3), Pair("25", -1), "-69975e-1", "-70025e-1"},
        {Pair("0", 5), Pair("3", -2), "3e-2", "-3e-2"},
        {Pair("3", -2), Pair("0", 5), "3e-2", "3e-2"},
        {Pair("0", -2), Pair("15", 0), "1500e-2", "-1500e-2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PairText(c.a + c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(PairText(c.a - c.b), c.difference) << c.a << " - " << c.b;
    }
    BigDecimal total = 10;
    // 10 becomes 100e-1 and the sum 125e-1; taking away 1, as 10e-1, leaves 115e-1.
    total += 2.5;
    total -= 1;
    EXPECT_EQ(PairText(total), "115e-1");
    EXPECT_EQ(PairText(-total), "-115e-1");
}

TEST(BigDecimalTest, ProductsMultiplyMantissasAndAddExponents) {
    // 15 times 2 is 30 and -1 plus 3 is 2; the trailing zero stays in the mantissa.
    EXPECT_EQ(PairText(Pair("15", -1) * Pair("2", 3)), "30e2");
    EXPECT_EQ(PairText(Pair("-4", -2) * Pair("25", -3)), "-100e-5");
    // The upgrade-cost recurrence with a single-precision growth factor keeps every digit.
    const BigDecimal growth(0.07f);
    // Each round multiplies by about 1.07, and the digits grow with each product because nothing
    // is rounded away.
    BigDecimal cost = 100;
    cost = cost + growth * cost;
    EXPECT_EQ(cost.ToString(), "107.000000029802322");
    cost = cost + growth * cost;
    EXPECT_EQ(cost.ToString(), "114.49000006377696908888178396591684");
}

// The compound operators have to give the same pair as the binary ones, not merely an equal value,
// for each ordered pairing of the values.
TEST(BigDecimalTest, CompoundOperatorsGiveThePairsOfTheBinaryOnes) {
    // Mixes signs, zeros with different exponents, long mantissas and an exponent gap of 1300
    // between the last two.
    const std::vector<BigDecimal> values = {
        Pair("1500", -2), Pair("15", 0),     Pair("-25", -1),   Pair("7", 3),
        Pair("0", 5),     Pair("0", -2),     BigDecimal(0.07f), Pair("123456789123456789123", -40),
        Pair("9", 600),   Pair("-31", -700),
    };
    for (const BigDecimal& a : values) {
        for (const BigDecimal& b : values) {
            BigDecimal sum = a;
            sum += b;
            EXPECT_EQ(PairText(sum), PairText(a + b)) << a << " += " << b;
            BigDecimal difference = a;
            difference -= b;
            EXPECT_EQ(PairText(difference), PairText(a - b)) << a << " -= " << b;
            BigDecimal product = a;
            product *= b;
            EXPECT_EQ(PairText(product), PairText(a * b)) << a << " *= " << b;
        }
        // Each operand its own right-hand side (through a reference, which clang does not take
        // for a slip).
        BigDecimal self = a;
        const BigDecimal& same = self;
        // An operator that changed its left side before it had finished reading the right would go
        // wrong here, since both are one object.
        self += same;
        EXPECT_EQ(PairText(self), PairText(a + a));
        self = a;
        self -= same;
        EXPECT_EQ(PairText(self), PairText(a - a));
        self = a;
        self *= same;
        EXPECT_EQ(PairText(self), PairText(a * a));
    }
    BigDecimal unchanged = Pair("5", std::numeric_limits<int32_t>::max());
    // The exponents add up to one more than an int32_t holds. The check has to come before the
    // operand is changed, as the next line shows.
    EXPECT_THROW(unchanged *= Pair("1", 1), BigDecimalOverflowError);
    EXPECT_EQ(PairText(unchanged), "5e" + std::to_string(std::numeric_limits<int32_t>::max()));
}

// A long coin takes sales whose exponents lie far above its own: around the table of powers
// (512), past it, around the largest kept power (65,536) and past that, and again in turn so
// that kept powers are reused and replaced.
TEST(BigDecimalTest, SumsAcrossWideExponentGapsAreExact) {
    // Ten digits and 690 sevens make 700 digits; with the exponent -690, ten of them stand before
    // the point.
    const mpz_class coinDigits("1234567890" + std::string(690, '7'));
    const mpz_class priceDigits("98765432109876543210");
    for (int round = 0; round < 2; ++round) {
        for (int32_t gap : {511, 512, 513, 673, 700, 65535, 65536, 65537, 70000}) {
            BigDecimal coin(coinDigits, -690);
            // Adding the gap to the coin's own exponent makes the distance between the two exactly
            // the gap.
            BigDecimal sum = coin + Pair("98765432109876543210", -690 + gap);
            coin += Pair("98765432109876543210", -690 + gap);
            mpz_class power;
            mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(gap));
            // Worked out with whole numbers alone, so the expected value does not depend on the
            // class under test.
            const mpz_class expected = coinDigits + priceDigits * power;
            EXPECT_EQ(coin.Mantissa, expected) << gap;
            EXPECT_EQ(coin.Exponent, -690) << gap;
            EXPECT_EQ(PairText(sum), PairText(coin)) << gap;
            // Taking the same price away must bring back the mantissa digit for digit.
            coin -= Pair("98765432109876543210", -690 + gap);
            EXPECT_EQ(coin.Mantissa, coinDigits) << gap;
            EXPECT_LT(BigDecimal(coinDigits, -690), sum) << gap;
        }
    }
}

TEST(BigDecimalTest, PowerIsTheRepeatedProduct) {
    // The bases cover a long fraction, a negative number, a zero and a 1 held as 10e-1. A count of
    // 0 gives 1e0, even for zero; after that the exponents add up, so 0e-4 squared is 0e-8.
    for (const BigDecimal& base : {BigDecimal(1.0f + 0.07f), Pair("-3", 2), Pair("0", -4), Pair("10", -1)}) {
        BigDecimal product = 1;
        for (uint32_t count = 0; count <= 70; ++count) {
            EXPECT_EQ(PairText(BigDecimal::Power(base, count)), PairText(product)) << base << " ^ " << count;
            product = product * base;
        }
    }
    // The exponent would be -2 times 2^31, or -4,294,967,296, which is below the range of int32_t.
    EXPECT_THROW(BigDecimal::Power(Pair("2", -2), 1u << 31), BigDecimalOverflowError);
}

TEST(BigDecimalTest, ComparisonsLookAtTheValue) {
    struct Case {
        BigDecimal a;
        BigDecimal b;
        int order;
    };
    // 700 digits, as a coin after a long game: values apart only past the leading 53 bits
    // are ordered by their digits.
    std::string digits;
    for (int i = 0; i < 700; ++i) digits += static_cast<char>('1' + i % 9);
    // The last of the 700 digits is 7, so adding one changes that digit alone and needs no carry.
    std::string oneMore = digits;
    oneMore.back() = static_cast<char>(oneMore.back() + 1);
    const std::string head = digits.substr(0, 600);
    // Equal values in different pairs come first, then near misses. The shortened numbers are
    // below the full one because the digits cut off are not zero, while 123457e694 is above it
    // because its sixth digit is one higher. Negative values reverse the order of their sizes.
    const std::vector<Case> cases = {
        {Pair(digits, -1), Pair(digits + "0", -2), 0},
        {Pair(oneMore, -1), Pair(digits + "0", -2), 1},
        {Pair(digits, 3), Pair(oneMore + "000", 0), -1},
        {Pair("-" + oneMore, -1), Pair("-" + digits + "0", -2), -1},
        {Pair(head, 100), Pair(digits, 0), -1},
        {Pair(digits.substr(0, 13), 687), Pair(digits, 0), -1},
        {Pair("123457", 694), Pair(digits, 0), 1},
        {Pair("123456", 694), Pair(digits, 0), -1},
        {Pair("1500", -2), Pair("15", 0), 0},
        {Pair("0", -9), Pair("0", 4), 0},
        {Pair("10", -1), 1, 0},
        {Pair("1000000000000000000001", -21), 1, 1},
        {Pair("999999999999999999999", -21), 1, -1},
        {Pair("-1", 0), Pair("1", -5), -1},
        {Pair("-15", 0), Pair("-1500", -2), 0},
        {Pair("-16", 0), Pair("-1500", -2), -1},
        {Pair("0", 0), Pair("-1", -300), 1},
        {Pair("99", 0), Pair("1", 2), -1},
        {Pair("100", 0), Pair("1", 2), 0},
        // Exponent gaps far too large to align: ordered by magnitude alone.
        {Pair("1", 0), Pair("1", -2000000000), 1},
        {Pair("1", 2000000000), Pair("999", 0), 1},
        {Pair("-1", 2000000000), Pair("-1", -2000000000), -1},
        {Pair("1", std::numeric_limits<int32_t>::min()), Pair("1", std::numeric_limits<int32_t>::max()), -1},
    };
    // Each of the six operators is checked against the one expected order, so they cannot disagree
    // with each other.
    for (const Case& c : cases) {
        SCOPED_TRACE(PairText(c.a) + " vs " + PairText(c.b));
        EXPECT_EQ(c.a == c.b, c.order == 0);
        EXPECT_EQ(c.a != c.b, c.order != 0);
        EXPECT_EQ(c.a < c.b, c.order < 0);
        EXPECT_EQ(c.a > c.b, c.order > 0);
        EXPECT_EQ(c.a <= c.b, c.order <= 0);
        EXPECT_EQ(c.a >= c.b, c.order >= 0);
        EXPECT_EQ(c.b<c.a, c.order> 0);
    }
}

TEST(BigDecimalTest, DivisionIsShort) {
    struct Case {
        BigDecimal dividend;
        BigDecimal divisor;
        const char* pair;
    };
    // Quotients are cut, not rounded: 2 / 3 gives 6e-1 and 6 / 4 gives 1e0. A dividend held as
    // exactly 1e0 takes the reciprocal path, so 1 / 4 is 25e-2, while 1e0 plus 0e-1 is 10e-1 and
    // gives only 2e-1 for the same division.
    const std::vector<Case> cases = {
        {37, 100, "3e-1"},
        {7, 1000, "7e-3"},
        {2, 3, "6e-1"},
        {37, 128, "289e-3"},
        {6, 4, "1e0"},
        {21, 2, "10e0"},
        {-37, 128, "-289e-3"},
        {37, -128, "-289e-3"},
        {Pair("37", 2), Pair("128", -1), "289e0"},
        {Pair("10", -1), 3, "3e-1"},  // a 1 held as another pair takes the long division
        {Pair("1000001", 0), 1000, "1000e0"},
        {Pair("1", 0) + Pair("0", -1), 4, "2e-1"},
        // Reciprocals: double precision, 15 significant digits, read back as plain decimals.
        {1, 3, "333333333333333e-15"},
        {1, 4, "25e-2"},
        {1, -8, "-125e-3"},
        {1, Pair("1", -5), "100000e0"},
        {1, Pair("1", -20), "100000000000000000000e0"},
        {1, 100000, "1e-5"},
        {1, 7, "142857142857143e-15"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PairText(c.dividend / c.divisor), c.pair)
            << PairText(c.dividend) << " / " << PairText(c.divisor);
    }
    // Covers a zero divisor in the long division here and in the reciprocal path on the next line,
    // where the zero has an exponent of its own.
    EXPECT_THROW(BigDecimal(5) / BigDecimal(), BigDecimalDivideByZeroError);
    EXPECT_THROW(BigDecimal(1) / Pair("0", -3), BigDecimalDivideByZeroError);
}

TEST(BigDecimalTest, ConvertsToFloat) {
    struct Case {
        BigDecimal value;
        float expected;
    };
    const std::vector<Case> cases = {
        {Pair("7", -1), 0.7f},
        {BigDecimal(0.7f), 0.7f},
        {Pair("-25", -1), -2.5f},
        {Pair("0", -100), 0.0f},
        {Pair("16777217", 0), 16777216.0f},  // the mantissa rounds to nearest, ties to even
        {Pair("16777219", 0), 16777220.0f},
        // 2^60 + 2^36 + 1 lies just above the midpoint of two floats: nearest is 2^60 + 2^37.
        {Pair("1152921573326323713", 0), 1152921642045800448.0f},
        {Pair("3", 2), 300.0f},
    };
    // The 2^60 case fails if the value passes through a double: the final 1 is lost there, which
    // leaves an exact tie, and ties to even then give 2^60.
    for (const Case& c : cases) EXPECT_EQ(static_cast<float>(c.value), c.expected) << PairText(c.value);
}

TEST(BigDecimalTest, FloatConversionOfFarApartPairsIsByValue) {
    // Mantissa and power of ten would overflow and underflow single precision separately.
    mpz_class big;
    // 10^50 is beyond the largest float and 10^-50 is below the smallest, yet their product is 1.
    mpz_ui_pow_ui(big.get_mpz_t(), 10, 50);
    EXPECT_EQ(static_cast<float>(BigDecimal(big, -50)), 1.0f);
    EXPECT_EQ(static_cast<float>(BigDecimal(big * 3, -17050)), 0.0f);
    EXPECT_EQ(static_cast<float>(BigDecimal(big * 7, -51)), 0.7f);
    // This result is a subnormal float, below the smallest normal one of about 1.2e-38.
    EXPECT_FLOAT_EQ(static_cast<float>(Pair("1", -40)), 1e-40f);
    EXPECT_EQ(static_cast<float>(Pair("1", 39)), std::numeric_limits<float>::infinity());
    EXPECT_EQ(static_cast<float>(Pair("-1", 2000000000)), -std::numeric_limits<float>::infinity());
    // Converted separately, the two parts would be infinity and zero, whose product is not a
    // number.
    EXPECT_FALSE(std::isnan(static_cast<float>(BigDecimal(big * big, -100))));
}

// A value with a fraction or outside the range gives no result instead of a rounded or clamped
// one.
TEST(BigDecimalTest, ConvertsWholeNumbersInThe32BitRangeToInt) {
    struct Case {
        BigDecimal value;
        std::optional<int32_t> expected;
    };
    // The value counts, not the pair: 700e-2 is 7, and zero is accepted with any exponent.
    // 214748364e1 is 2147483640 and just fits, while 2147483648 is one too many.
    const std::vector<Case> cases = {
        {Pair("0", 2000000000), 0},
        {Pair("0", -2000000000), 0},
        {Pair("700", -2), 7},
        {Pair("-21474836480", -1), std::numeric_limits<int32_t>::min()},
        {Pair("214748364", 1), 2147483640},
        {Pair("2147483648", 0), std::nullopt},
        {Pair("3", 10), std::nullopt},
        {Pair("75", -1), std::nullopt},   // 7.5
        {Pair("100", -3), std::nullopt},  // 0.1
        {Pair("5", -2000000000), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.ToInt32(), c.expected) << PairText(c.value);
}

TEST(BigDecimalTest, ExponentOverflowIsAnError) {
    const int32_t top = std::numeric_limits<int32_t>::max();
    const int32_t bottom = std::numeric_limits<int32_t>::min();
    EXPECT_THROW(Pair("1", top) * Pair("1", 1), BigDecimalOverflowError);
    EXPECT_THROW(Pair("1", bottom) * Pair("1", -1), BigDecimalOverflowError);
    // Dividing subtracts the exponents, which would go below the smallest int32_t.
    EXPECT_THROW(Pair("1", bottom) / Pair("3", 1), BigDecimalOverflowError);
    // The exact sum would need two billion digits.
    EXPECT_THROW(Pair("1", 0) + Pair("1", -2000000000), BigDecimalOverflowError);
    // Nothing has to be scaled up when the other operand is zero, so the same gap gives a result
    // here.
    EXPECT_EQ(PairText(Pair("0", 0) + Pair("1", -2000000000)), "1e-2000000000");
    // The text would need two billion zeros after the 1.
    EXPECT_THROW(Pair("1", 2000000000).ToString(), BigDecimalOverflowError);
}

// Switches the type to three kept digits for the length of a test. Both settings are static, so
// leaving them on would shorten the results of tests that expect exact ones.
class AlwaysTruncateTest : public ::testing::Test {
protected:
    void SetUp() override {
        BigDecimal::AlwaysTruncate = true;
        BigDecimal::Precision = 3;
    }
    void TearDown() override {
        BigDecimal::AlwaysTruncate = false;
        // Has to match the type's default, since later tests in the process go on with this value.
        BigDecimal::Precision = 5000;
    }
};

TEST_F(AlwaysTruncateTest, ResultsKeepPrecisionDigitsCutTowardZero) {
    // Two digits are dropped from 12345 and the exponent rises by two to make up for it.
    EXPECT_EQ(PairText(Pair("12345", 0) * 1), "123e2");
    // Cutting toward zero gives -123 where rounding to nearest would give -124.
    EXPECT_EQ(PairText(Pair("-12399", -2) + 0), "-123e0");
    // The sum is 1000, a digit longer than either operand, so the cut applies to the result.
    EXPECT_EQ(PairText(Pair("999", 0) + 1), "100e1");
    EXPECT_EQ(PairText(BigDecimal(1) / 7), "142e-3");
    // A shorter result is left as it is, not padded to three digits.
    EXPECT_EQ(PairText(Pair("12", 0) * 1), "12e0");
}

}  // namespace
}  // namespace harbour
