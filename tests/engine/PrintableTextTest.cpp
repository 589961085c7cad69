/*
 * Checks that escaping keeps valid UTF-8 and turns control bytes and malformed sequences into \xNN
 * text, also inside an error message.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/NrbfError.h"
#include "engine/PrintableText.h"

namespace harbour::engine {
namespace {

TEST(PrintableText, EscapesWhatWouldBreakAMessageAndKeepsUtf8) {
    using namespace std::string_literals;
    // The s suffix keeps the length of a literal with an embedded NUL; a plain literal would end
    // at "Game".
    const std::pair<std::string, std::string> cases[] = {
        {"GameStatus", "GameStatus"},
        {"加载游戏成功", "加载游戏成功"},
        {"Game\0Status"s, "Game\\x00Status"},
        {"bad \xFF byte", "bad \\xFF byte"},
        {"cut \xE5\x8A", "cut \\xE5\\x8A"},    // a sequence that ends early
        {"over \xC0\xAF", "over \\xC0\\xAF"},  // an overlong form
        {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
        {"line\nbreak\x7F", "line\\x0Abreak\\x7F"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(PrintableText::Escape(text), shown) << shown;
    // A raw NUL would cut what() short after 'A, so this comparison also proves it was escaped.
    EXPECT_STREQ(NrbfError("found class 'A\0\xFF'"s, 7).what(), "found class 'A\\x00\\xFF' at offset 7");
}

}  // namespace
}  // namespace harbour::engine
