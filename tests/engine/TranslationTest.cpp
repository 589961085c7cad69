/*
 * Checks the path a text takes from a compiled catalog to the screen: bytes are parsed into a
 * catalog, its plural rule picks a form for a count, and the translation layer looks texts up in
 * the language in use. The first tests work on catalogs and rules as plain values. The
 * language-choice tests pass the environment's values in as arguments. The last tests switch the
 * process-wide language, which their fixture sets back to English. Expected texts come from the
 * catalog files under the folder the build passes in.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/MessageCatalog.h"
#include "engine/PluralRule.h"
#include "engine/Translation.h"

namespace harbour::engine {
namespace {

// The build defines this macro as the path of the test catalogs.
const std::filesystem::path kCatalogs = HARBOUR_TEST_CATALOGS;
// The folder follows gettext's layout of locale, then LC_MESSAGES, then the domain's .mo file,
// which the language switch further down relies on.
const std::filesystem::path kLittleEndian = kCatalogs / "zh_CN" / "LC_MESSAGES" / "harbour-town.mo";

// Reads through stream-buffer iterators, which do not skip whitespace as formatted input would, so
// every byte is kept. A file that cannot be opened gives an empty vector, so the caller checks the
// size before using it.
std::vector<std::byte> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::byte> bytes;
    for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>(); ++it)
        bytes.push_back(static_cast<std::byte>(*it));
    return bytes;
}

// Both files go through the same expectations, so a byte-order mistake shows up as a difference
// between them. Each failure names its file.
TEST(MessageCatalogTest, ReadsTheCompiledCatalogInEitherByteOrder) {
    for (const auto& file : {kLittleEndian, kCatalogs / "big-endian.mo"}) {
        const std::optional<MessageCatalog> catalog = MessageCatalog::Read(file);
        ASSERT_TRUE(catalog) << file;
        // The header and the untranslated entry are not messages; the plural keeps its first form.
        EXPECT_EQ(catalog->size(), 7u) << file;
        EXPECT_EQ(*catalog->Find("Build"), "建造");
        // A text with a context is stored under the context, the byte 4 and then the text. The
        // literal is split because B is a hexadecimal digit: written in one piece, \x04B would be
        // read as the single character K.
        EXPECT_EQ(*catalog->Find("the build list's title\x04"
                                 "Build"),
                  "建筑");
        EXPECT_EQ(*catalog->Find("Two lines\nof text"), "两行\n文字");
        // A plural entry is found by its singular text alone, without the plural one.
        EXPECT_EQ(*catalog->Find("one boat"), "{} 艘船");
        // In a .mo file the empty key holds the header, which must not be handed out as a
        // translation.
        EXPECT_EQ(catalog->Find(""), nullptr);
        EXPECT_EQ(catalog->Find("Untranslated"), nullptr);
        // The start of a key is not a match; the whole key has to agree.
        EXPECT_EQ(catalog->Find("Buil"), nullptr);
        EXPECT_EQ(catalog->Find("{} shoppers"), nullptr) << "a placeholder with a width is left out";
    }
}

// A translation is used as a format string, so its placeholders are vetted beforehand. Doubled
// braces are literal text and pass, as do short indexes and widths such as {1:02}. An index of
// three digits, a huge width, an unknown type letter or an unpaired brace is refused.
TEST(MessageCatalogTest, OnlyPlainPlaceholdersPass) {
    struct Case {
        const char* text;
        bool plain;
    };
    const Case cases[] = {
        {"{} 金币", true},
        {"{{literal}} {}", true},
        {"no placeholder", true},
        {"{0} h {1:02} min", true},
        {"{:>9}", true},
        {"{:>100000000}", false},
        {"{:q}", false},
        {"{123}", false},
        {"a lone { brace", false},
        {"a lone } brace", false},
        {"{", false},
        {"{0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MessageCatalog::PlainPlaceholders(c.text), c.plain) << c.text;
}

// A catalog's plural rule picks the form of each count; a count the rule sends past the forms,
// or an entry without plural forms, finds nothing.
TEST(MessageCatalogTest, PluralEntriesGiveTheFormThatTheCatalogsRulePicks) {
    const std::optional<MessageCatalog> catalog = MessageCatalog::Read(kCatalogs / "plural.mo");
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->pluralRule().forms(), 3u);
    struct Case {
        std::uint64_t n;
        const char* form;
    };
    // The counts sit on the edges of the rule: 1 takes the first form, 2, 4 and 22 the second, and
    // 0, 5, 12 and 25 the third. 12 and 22 end in the same digit yet differ, so a rule looking at
    // the last digit alone would fail.
    for (const Case& c :
         {Case{1, "{} łódź"}, Case{2, "{} łodzie"}, Case{4, "{} łodzie"}, Case{5, "{} łodzi"},
          Case{12, "{} łodzi"}, Case{22, "{} łodzie"}, Case{25, "{} łodzi"}, Case{0, "{} łodzi"}}) {
        const std::string* form = catalog->FindPlural("{} boat", c.n);
        ASSERT_NE(form, nullptr) << c.n;
        EXPECT_EQ(*form, c.form) << c.n;
    }
    // A lookup without a count gives the first of the forms.
    EXPECT_EQ(*catalog->Find("{} boat"), "{} łódź");
    EXPECT_EQ(catalog->FindPlural("{} boats", 2), nullptr);
    const std::optional<MessageCatalog> chinese = MessageCatalog::Read(kLittleEndian);
    ASSERT_TRUE(chinese);
    // With a single form, a count of 7 gets the same text that the plain lookup gives.
    EXPECT_EQ(*chinese->FindPlural("one boat", 7), "{} 艘船");
    EXPECT_EQ(chinese->FindPlural("Build", 1), nullptr);
}

// Parses each expression with its number of forms, then asks for the form index of one count.
// Texts that are not complete expressions must give no rule at all.
TEST(PluralRuleTest, ExpressionsEvaluateAsCDoesAndBrokenOnesAreRefused) {
    struct Case {
        const char* expression;
        std::uint32_t forms;
        std::uint64_t n;
        std::uint32_t index;
    };
    // The cases cover precedence, nesting and division by zero. For n = 11, n%10 is 1 but n%100 is
    // 11, so the first test fails and n != 0 gives 1. For n = 105, n%100 is 5, which lies in 3 to
    // 10 and gives 3. 2 + 3 * 2 - 4 is 4 only if the product comes first. n / 0 counts as 0, so
    // adding 1 gives 1.
    for (const Case& c :
         {Case{"0", 1, 5, 0}, Case{"n != 1", 2, 1, 0}, Case{"n != 1", 2, 0, 1}, Case{"n>1", 2, 1, 0},
          Case{"n > 1", 2, 2, 1}, Case{"n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2", 3, 21, 0},
          Case{"n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2", 3, 11, 1},
          Case{"n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2", 3, 0, 2},
          Case{"(n==0) ? 0 : (n==1) ? 1 : (n==2) ? 2 : (n%100>=3 && n%100<=10) ? 3 : 4", 5, 105, 3},
          Case{"!(n - 1)", 2, 1, 1}, Case{"2 + 3 * n - 4", 9, 2, 4}, Case{"n / 0 + 1", 2, 7, 1},
          // An index past the forms picks the first.
          Case{"n", 2, 5, 0}}) {
        const std::optional<PluralRule> rule = PluralRule::Parse(c.expression, c.forms);
        ASSERT_TRUE(rule) << c.expression;
        EXPECT_EQ(rule->Index(c.n), c.index) << c.expression << " n=" << c.n;
    }
    // Text left over after a valid expression, as in "n != 1)", is refused just like an expression
    // that stops early.
    for (const char* broken : {"", "n ==", "(n", "n ? 1", "x", "n != 1)", "1 +* 2"})
        EXPECT_FALSE(PluralRule::Parse(broken, 2)) << broken;
    // With no forms there is no first form to fall back on, so the rule is refused although its
    // expression is valid.
    EXPECT_FALSE(PluralRule::Parse("0", 0));
    EXPECT_FALSE(PluralRule::FromHeader("Language: pl\n"));
    // This is the unfilled line of gettext's header template, which a catalog may still carry.
    EXPECT_FALSE(PluralRule::FromHeader("Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"));
    // The rule is picked out from between other header lines, and its brackets and closing
    // semicolon are accepted.
    const std::optional<PluralRule> header =
        PluralRule::FromHeader("Language: ru\nPlural-Forms: nplurals=2; plural=(n != 1);\nX: y\n");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Index(3), 1u);
    // Without a rule, English's.
    EXPECT_EQ(PluralRule().Index(1), 0u);
    EXPECT_EQ(PluralRule().Index(2), 1u);
}

// Makes one kind of damage at a time from a good catalog, so each case reaches a different check
// in the parser and has to fail with that check's message.
TEST(MessageCatalogTest, DamagedBytesAreRefusedWithWhatIsWrong) {
    const std::vector<std::byte> good = Bytes(kLittleEndian);
    // The cuts and overwrites below need these bytes to exist; a missing file would give an empty
    // vector.
    ASSERT_GT(good.size(), 64u);
    struct Case {
        const char* what;
        std::vector<std::byte> bytes;
        const char* message;
    };
    std::vector<std::byte> magic = good;
    // The magic number takes up the first four bytes, so changing one of them is enough.
    magic[0] = std::byte{0};
    std::vector<std::byte> huge = good;
    // The string count is at bytes 8 to 11, lowest byte first in this file. Setting the lower
    // three to 0xff makes it at least 16,777,215.
    huge[8] = huge[9] = huge[10] = std::byte{0xff};
    // Twelve bytes keep the magic number, the revision and the count, so the next read fails at
    // byte 12. Cutting 8 bytes off the end leaves the start intact but puts string data past the
    // end.
    for (const Case& c :
         {Case{"empty", {}, "cut short at byte 0"}, Case{"wrong magic", magic, "wrong magic number"},
          Case{"header only", std::vector<std::byte>(good.begin(), good.begin() + 12),
               "cut short at byte 12"},
          Case{"strings cut off", std::vector<std::byte>(good.begin(), good.end() - 8),
               "lies outside the file"},
          Case{"count beyond the file", huge, "more strings than the file holds"}}) {
        // Caught by hand instead of with EXPECT_THROW, since the message has to be checked as well
        // as the type.
        try {
            MessageCatalog::Parse(c.bytes);
            ADD_FAILURE() << c.what << " was read";
        } catch (const MessageCatalogError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

TEST(MessageCatalogTest, AMissingFileIsNoCatalogAndADamagedOneIsLogged) {
    EXPECT_FALSE(MessageCatalog::Read(kCatalogs / "no-such.mo"));
    // The process id keeps test runs going on at the same time from writing to each other's file.
    const auto damaged = std::filesystem::temp_directory_path() /
                         ("harbour-damaged-catalog-" + std::to_string(getpid()) + ".mo");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read below.
    std::ofstream(damaged, std::ios::binary) << "not a catalog at all";
    // Set up before the read, so that the line it logs is caught.
    LogCapture log;
    EXPECT_FALSE(MessageCatalog::Read(damaged));
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().find("(wrong magic number); not used"), std::string::npos)
        << log.lines().back();
    std::filesystem::remove(damaged);
}

// The four values stand for LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in the order they are
// consulted. LANGUAGE is a list that is searched for an available entry. Of the other three, the
// first one set decides alone: LC_ALL as C.UTF-8 gives English even when LANG names Chinese.
TEST(TranslationTest, LanguageThenTheFirstSetLocaleVariableChooseAnAvailableLanguage) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The territory matters where the catalog has one: de_AT finds de, but zh_TW does not find
    // zh_CN.
    const std::vector<Language> available = {Language::English(), {"de"}, {"zh_CN"}};
    for (const Case& c : {
             Case{nullptr, nullptr, nullptr, nullptr, "en"},
             Case{nullptr, nullptr, nullptr, "zh_CN.UTF-8", "zh_CN"},
             Case{nullptr, nullptr, nullptr, "en_GB.UTF-8", "en"},
             Case{nullptr, nullptr, nullptr, "C", "en"},
             Case{nullptr, nullptr, "zh_CN.UTF-8", "en_US.UTF-8", "zh_CN"},
             Case{nullptr, nullptr, "en_US.UTF-8", "zh_CN.UTF-8", "en"},
             Case{nullptr, "zh_CN.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "zh_CN"},
             Case{nullptr, "C.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", "en"},
             // An empty variable counts as unset; a language without a catalog is English.
             Case{"", "", "", "zh_CN.GB2312", "zh_CN"},
             Case{nullptr, "", "fr_FR", "zh_CN", "en"},
             // Traditional Chinese has no catalog: English, not Simplified.
             Case{nullptr, nullptr, nullptr, "zh_TW.UTF-8", "en"},
             Case{nullptr, nullptr, nullptr, "zh_HK", "en"},
             // A catalog of the language part serves its territories.
             Case{nullptr, nullptr, nullptr, "de_AT.UTF-8@euro", "de"},
             // LANGUAGE's first entry with a catalog wins over the locale, whatever it is.
             Case{"zh_CN", "en_US.UTF-8", nullptr, nullptr, "zh_CN"},
             Case{"zh_TW:zh_CN:en", nullptr, nullptr, "en_US.UTF-8", "zh_CN"},
             Case{"fr:de", nullptr, nullptr, "zh_CN.UTF-8", "de"},
             Case{"en:zh_CN", nullptr, nullptr, "zh_CN.UTF-8", "en"},
             // None of LANGUAGE's entries has a catalog: the locale decides.
             Case{"fr:zh_TW", nullptr, nullptr, "zh_CN.UTF-8", "zh_CN"},
             Case{":", nullptr, nullptr, "zh_CN.UTF-8", "zh_CN"},
         }) {
        // Unset variables print as a dash, because streaming a null character pointer is
        // undefined.
        EXPECT_EQ(Translation::FromLocale(c.language, c.lcAll, c.lcMessages, c.lang, available).code,
                  c.expected)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST(TranslationTest, TheLanguagesAreTheCatalogsFoundAndNameThemselves) {
    // The test folder holds a zh_CN catalog and a lone file beside it.
    EXPECT_EQ(Translation::Available(kCatalogs), (std::vector<Language>{Language::English(), {"zh_CN"}}));
    // A folder that does not exist still offers English, which needs no catalog.
    EXPECT_EQ(Translation::Available(kCatalogs / "nowhere"), std::vector<Language>{Language::English()});
    EXPECT_EQ(Translation::NameOf(Language::English(), kCatalogs), "English");
    EXPECT_EQ(Translation::NameOf({"zh_CN"}, kCatalogs), "简体中文");
    // A language without a catalog is shown by its code.
    EXPECT_EQ(Translation::NameOf({"fr"}, kCatalogs), "fr");
}

// For tests that switch the language. It is shared by the whole process, so a test that left
// Chinese in use would change the texts that later tests see.
class TranslationUse : public ::testing::Test {
protected:
    // Runs after a failed assertion too. The test body's locals, such as its event subscription,
    // are already gone by then.
    ~TranslationUse() override { Translation::Use(Language::English(), kCatalogs); }
};

// Goes from English to Chinese and back in one test, counting change events on the way. Lookups
// that find nothing fall back to the English given in the code.
TEST_F(TranslationUse, TextsShowInTheLanguageInUseAndFallBackToEnglish) {
    int changes = 0;
    const Subscription counted = Translation::changedEvent().Subscribe([&changes] { ++changes; });
    EXPECT_EQ(Tr("Build"), "Build");

    Translation::Use(Language{"zh_CN"}, kCatalogs);
    EXPECT_EQ(Translation::current(), Language{"zh_CN"});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Tr("Build"), "建造");
    // The same English word in another context is another entry; without one, the English.
    EXPECT_EQ(Tr(NC_("the build list's title", "Build")), "建筑");
    // The fallback is the bare text, without its context.
    EXPECT_EQ(Tr(NC_("elsewhere", "Build")), "Build");
    EXPECT_EQ(TrFormat("Level {}", 7), "等级 7");
    EXPECT_EQ(Tr("Untranslated"), "Untranslated");
    EXPECT_EQ(Tr(""), "");
    // A translation whose placeholders do not fit shows the English text filled in.
    {
        // The capture has its own block so that exactly one line, from the lookup below, is
        // expected in it.
        LogCapture log;
        EXPECT_EQ(TrFormat("{} coins", 30), "30 coins");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("translation of \"{} coins\" does not fit its placeholders"),
                  std::string::npos)
            << log.lines()[0];
    }
    // Counted texts take the catalog's form, or English's by the count.
    EXPECT_EQ(NTrFormat("one boat", "{} boats", 3, 3), "3 艘船");
    // English takes the singular for 1 and the plural for other counts.
    EXPECT_EQ(NTr("Untranslated", "Untranslated ones", 1), "Untranslated");
    EXPECT_EQ(NTr("Untranslated", "Untranslated ones", 2), "Untranslated ones");
    // This folder has no configuration catalog: its texts stay English.
    EXPECT_EQ(TrConfig("Build"), "Build");

    Translation::Use(Language{"zh_CN"}, kCatalogs);
    EXPECT_EQ(changes, 1) << "no change, no event";
    Translation::Use(Language::English(), kCatalogs);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Tr("Build"), "Build");
    // Of the two numbers, the first picks the form and the second fills the placeholder. The
    // singular here has no placeholder, so its number goes unused.
    EXPECT_EQ(NTrFormat("one boat", "{} boats", 1, 1), "one boat");
    // Zero takes the plural in English.
    EXPECT_EQ(NTrFormat("one boat", "{} boats", 0, 0), "0 boats");
    EXPECT_EQ(Tr(NC_("the build list's title", "Build")), "Build");
}

TEST_F(TranslationUse, WithoutItsCatalogsALanguageShowsEnglishAndSaysSo) {
    // The capture has to be in place before the switch, which is when the missing catalog is
    // reported.
    LogCapture log;
    Translation::Use(Language{"zh_CN"}, kCatalogs / "nowhere");
    EXPECT_EQ(Tr("Build"), "Build");
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().front().find("no catalog"), std::string::npos) << log.lines().front();
}

}  // namespace
}  // namespace harbour::engine
