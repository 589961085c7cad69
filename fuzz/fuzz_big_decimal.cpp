// BigDecimal::Parse and the operations on what it reads: nothing may crash, and the canonical
// text must read back as the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "numbers/BigDecimal.h"
#include "numbers/BigDecimalErrors.h"
#include "numbers/NumberUnit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    // Two exponent shifts from the first bytes, then the text; shifts stay small enough that
    // aligning exponents stays cheap, with the extremes kept reachable.
    const auto shift = [](uint8_t byte) -> int32_t {
        if (byte == 0xff) return INT32_MAX;
        if (byte == 0xfe) return INT32_MIN;
        return (static_cast<int32_t>(byte) - 128) * 4;
    };
    const int32_t shiftA = shift(data[0]);
    const int32_t shiftB = shift(data[1]);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t split = text.find('|');

    using harbour::BigDecimal;
    BigDecimal a;
    BigDecimal b;
    try {
        a = BigDecimal::Parse(text.substr(0, split));
        b = split == std::string_view::npos ? a : BigDecimal::Parse(text.substr(split + 1));
    } catch (const harbour::BigDecimalFormatError&) {
        return 0;
    }
    if (BigDecimal::Parse(a.ToString()) != a) std::abort();

    a.Exponent = shiftA == INT32_MAX || shiftA == INT32_MIN ? shiftA : a.Exponent + shiftA;
    b.Exponent = shiftB == INT32_MAX || shiftB == INT32_MIN ? shiftB : b.Exponent + shiftB;
    try {
        const bool less = a < b;
        if (less == (a >= b) || (a == b) == (a != b)) std::abort();
        if ((a - b < BigDecimal()) != less && a - b != BigDecimal()) std::abort();
        static_cast<void>(a + b);
        static_cast<void>(a * b);
        static_cast<void>(static_cast<float>(a));
        static_cast<void>(harbour::NumberUnit::NumUnitString(a, data[0] % 4));
        static_cast<void>(a.ToString());
        static_cast<void>(a / b);
    } catch (const harbour::BigDecimalOverflowError&) {
    } catch (const harbour::BigDecimalDivideByZeroError&) {
    }
    return 0;
}
