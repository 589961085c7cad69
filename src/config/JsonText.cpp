/*
 * Rewords the parser's syntax and number-range exceptions as a single std::runtime_error type,
 * cutting the library's own prefix from the message.
 */
#include "config/JsonText.h"

#include <string>

namespace harbour {

nlohmann::json JsonText::Parse(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // From "[json.exception.parse_error.101] parse error at line 3, column 7: ..." the position on.
        const std::string what = error.what();
        const size_t at = what.find("at line ");
        throw std::runtime_error("invalid JSON " + (at == std::string::npos ? what : what.substr(at)));
    } catch (const nlohmann::json::out_of_range& error) {
        const std::string what = error.what();
        // Skipping two characters drops the bracket and blank; without the marker the whole text
        // stays, since npos + 2 would wrap to 1.
        const size_t at = what.find("] ");
        throw std::runtime_error("invalid JSON: " + (at == std::string::npos ? what : what.substr(at + 2)));
    }
}

}  // namespace harbour
