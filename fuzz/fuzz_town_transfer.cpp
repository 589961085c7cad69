// The town's export text and the statistics file: nothing may crash, a text that decodes must
// encode back to one that decodes to the same bytes, and statistics must read back as written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/Statistics.h"
#include "core/TownTransfer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::vector<std::byte> bytes = harbour::TownTransfer::Decode(text);
        if (harbour::TownTransfer::Decode(harbour::TownTransfer::Encode(bytes)) != bytes) std::abort();
    } catch (const harbour::TransferError&) {
    }
    const harbour::Statistics statistics = harbour::Statistics::FromJson(text);
    if (harbour::Statistics::FromJson(statistics.ToJson()) != statistics) std::abort();
    return 0;
}
