// Any text given to the configuration reader either yields a configuration or a ConfigError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/ConfigError.h"
#include "config/ConfigReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        harbour::ConfigReader::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const harbour::ConfigError&) {
    }
    return 0;
}
