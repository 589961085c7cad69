// Any text given to the input-script reader either yields commands or an InputScriptError
// naming a line of the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const harbour::app::ScriptCommand& command : harbour::app::ParseInputScript(text)) {
            if (command.line < 1) std::abort();
        }
    } catch (const harbour::app::InputScriptError& error) {
        if (std::string_view(error.what()).substr(0, 5) != "line ") std::abort();
    }
    return 0;
}
