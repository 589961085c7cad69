// MessageCatalog::Parse of any bytes: it reads a catalog or throws MessageCatalogError, and
// never reads outside the bytes (the sanitizers watch); what it read can be looked up.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/MessageCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    try {
        const harbour::engine::MessageCatalog catalog =
            harbour::engine::MessageCatalog::Parse(std::as_bytes(std::span(data, size)));
        static_cast<void>(catalog.Find("Build"));
    } catch (const harbour::engine::MessageCatalogError&) {
    }
    return 0;
}
