/*
 * Runs the offers' text functions under English and zh_CN and compares each result with the
 * expected wording. The active language is state shared through Translation, so the loop selects
 * it for each case and the test ends by going back to English.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Translation.h"
#include "offers/DoubleOnlineDialog.h"
#include "offers/OfferTexts.h"

namespace harbour {
namespace {

// The offers' amounts in both languages: spaces, one wording per idea and the plural forms of
// the shipped catalogs.
TEST(OfferTextsTest, AmountsReadInEachLanguageWithTheirPluralForms) {
    // A function rather than a ready string: the text has to be built after Use has chosen the
    // case's language, not while the table is filled.
    struct Case {
        engine::Language language;
        std::string (*text)();
        const char* expected;
    };
    // Parts of a unit are dropped: 2 * 3600 + 5 * 60 + 59 = 7559 seconds read as 2 h 05 min, and
    // 1.5 seconds as the singular "1 second".
    const Case cases[] = {
        {engine::Language::English(), [] { return DiamondsText(1); }, "1 diamond"},
        {engine::Language::English(), [] { return DiamondsText(30); }, "30 diamonds"},
        {engine::Language::English(), [] { return DiamondsText(0); }, "0 diamonds"},
        {engine::Language::English(), [] { return HoursMinutesText(3 * 3600.0); }, "3 h 00 min"},
        {engine::Language::English(), [] { return HoursMinutesText(2 * 3600.0 + 5 * 60 + 59); },
         "2 h 05 min"},
        {engine::Language::English(), [] { return HoursMinutesText(-4.0); }, "0 h 00 min"},
        {engine::Language::English(), [] { return DoubleOnlineDialog::RestText(1.5); }, "1 second"},
        {engine::Language::English(), [] { return DoubleOnlineDialog::RestText(42.0); }, "42 seconds"},
        {engine::Language::English(),
         [] { return engine::NTrFormat("+{0} extra customer", "+{0} extra customers", 1, 1); },
         "+1 extra customer"},
        {engine::Language{"zh_CN"}, [] { return DiamondsText(1); }, "1 颗钻石"},
        {engine::Language{"zh_CN"}, [] { return DiamondsText(30); }, "30 颗钻石"},
        {engine::Language{"zh_CN"}, [] { return HoursMinutesText(3 * 3600.0); }, "3 小时 00 分钟"},
        {engine::Language{"zh_CN"}, [] { return DoubleOnlineDialog::RestText(42.0); }, "42 秒"},
        {engine::Language{"zh_CN"}, [] { return DoubleOnlineDialog::RestText(0.0); }, "未生效"},
        {engine::Language{"zh_CN"},
         [] { return engine::NTrFormat("+{0} extra customer", "+{0} extra customers", 11, 11); },
         "+11 位额外顾客"},
    };
    for (const Case& c : cases) {
        engine::Translation::Use(c.language);
        EXPECT_EQ(c.text(), c.expected);
    }
    // EXPECT_EQ does not leave the test, so this line is reached after a mismatch too.
    engine::Translation::Use(engine::Language::English());
}

}  // namespace
}  // namespace harbour
