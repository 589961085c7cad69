#pragma once

#include <string>
#include <string_view>

namespace harbour::engine {

// Text from a file made safe to print in a message: valid UTF-8 stays as it is; control
// characters (NUL included, which would end a C string) and bytes that are not UTF-8 become
// "\xNN".
class PrintableText {
public:
    static std::string Escape(std::string_view text);
};

}  // namespace harbour::engine
