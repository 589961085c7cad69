// Any text given to the town layout reader either yields a layout or a TownLayoutError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scenes/TownLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        harbour::TownLayout::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const harbour::TownLayoutError&) {
    }
    return 0;
}
