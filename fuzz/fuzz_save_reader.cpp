// The save-file reader on arbitrary bytes: it must return a record or throw NrbfError, never
// crash, hang, leak or throw anything else. Inputs whose first byte is odd are also applied
// as patches to a valid save, which reaches the deep paths of the reader quickly.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/GameStatusFormat.h"
#include "engine/NrbfError.h"

namespace {

const std::vector<std::byte>& ValidSave() {
    static const std::vector<std::byte> save = [] {
        harbour::GameStatus status;
        status.Coin = harbour::BigDecimal(mpz_class("-1234567890123456789012345678901234567890"), -17);
        status.TouristWharf = {0, true, 3, 1};
        status.quitAppTime = 1718000000.5;
        return harbour::GameStatusFormat::Write(status);
    }();
    return save;
}

void Read(std::span<const std::byte> bytes) {
    try {
        harbour::GameStatusFormat::Read(bytes);
    } catch (const harbour::engine::NrbfError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = std::as_bytes(std::span(data, size));
    Read(input);
    if (size >= 1 && (data[0] & 1)) {
        // Patches of three bytes each: a 16-bit offset into the valid save and the new byte;
        // a trailing odd byte cuts the save at an offset.
        std::vector<std::byte> patched = ValidSave();
        size_t at = 1;
        for (; at + 3 <= size; at += 3) {
            const size_t offset = (size_t{data[at]} | size_t{data[at + 1]} << 8) % patched.size();
            patched[offset] = static_cast<std::byte>(data[at + 2]);
        }
        if (at < size) patched.resize(size_t{data[at]} * patched.size() / 256);
        Read(patched);
    }
    return 0;
}
