// The C++ side of the save-file cross-check (see run_save_interop.sh).
//   save_interop sample N       prints sample N as name=value lines
//   save_interop write N FILE   writes sample N to FILE
//   save_interop print FILE     reads FILE and prints it
// Integers and the mantissa print in decimal, booleans as 0/1, doubles as their bits in hex.
#include <bit>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/GameStatusFormat.h"

namespace {

using harbour::BigDecimal;
using harbour::GameStatus;
using harbour::ShopStatus;

// Builds sample n from a default GameStatus, so a field not set here keeps its initial value. The
// sample and write commands both come here, so the text printed for N describes the very status
// written for N. Any n other than 1 or 2, zero and negatives included, gives the last sample.
GameStatus Sample(int n) {
    GameStatus s;
    switch (n) {
        case 1:  // a player well into the game, a 40-digit negative coin with a negative exponent
            s.gameTimes = 3;
            s.cutOffOnlineTime = 1718000000.25;
            s.todayGetOnlineTimes = 6;
            s.todayFirstOnlineTime = 1717990000.5;
            s.quitAppTime = 1718000123.125;
            s.Coin = BigDecimal(mpz_class("-1234567890123456789012345678901234567890"), -17);
            s.diamond = 42;
            s.taskLevel = 7;
            s.newPlayerTeachLevel = 6;
            s.newPlayerProccess = 2;
            s.takeOutCount = 1;
            s.serveCustomerCount = 9;
            s.TouristWharf = {0, true, 3, 1};
            s.RestaurantShop = {25, true, 4, 3};
            s.Farm = {1, true, 1, 0};
            // The minimum is spelled as a subtraction because 2147483648 does not fit a 32-bit
            // int, and its negation would have a wider type.
            s.Windmill = {2147483647, true, -2147483647 - 1, 5};
            break;
        case 2:  // a coin that fits the sign word alone, odd doubles
            s.Level = -1;
            s.version = 1;
            // Equal to 0.0 under ==; only the sign bit tells them apart, and the bit form prints
            // it as 0x8000000000000000.
            s.cutOffOnlineTime = -0.0;
            s.todayFirstOnlineTime = std::numeric_limits<double>::max();
            s.quitAppTime = std::numeric_limits<double>::denorm_min();
            s.Coin = BigDecimal(mpz_class(2147483647), 0);
            s.BakeryShop = {3, false, 0, 0};
            break;
        default:  // the 32-bit minimum needs the magnitude words; extreme exponent
            s.Coin = BigDecimal(mpz_class(-2147483647L - 1), -2147483647 - 1);
            // NaN compares unequal even to itself, so the two sides can only be matched by its
            // bits.
            s.quitAppTime = std::numeric_limits<double>::quiet_NaN();
            break;
    }
    return s;
}

// Walks the field table instead of naming members, so the output follows the table's order. Each
// entry holds a member pointer in a variant; std::visit instantiates the lambda per pointer type,
// and the if constexpr chain picks the form to print.
void Print(const GameStatus& status) {
    const auto line = [](std::string_view name, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>) {
            // A string_view need not end in a null, so the length is passed along with the
            // pointer.
            std::printf("%.*s=%d\n", static_cast<int>(name.size()), name.data(), value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, double>) {
            std::printf("%.*s=0x%016" PRIx64 "\n", static_cast<int>(name.size()), name.data(),
                        std::bit_cast<uint64_t>(value));
        } else {
            std::printf("%.*s=%s\n", static_cast<int>(name.size()), name.data(),
                        std::to_string(value).c_str());
        }
    };
    for (const harbour::GameStatusField& field : harbour::kGameStatusFields) {
        std::visit(
            [&](auto member) {
                const auto& value = status.*member;
                using T = std::decay_t<decltype(value)>;
                // A BigDecimal becomes two lines. The mantissa is printed here because
                // std::to_string has no overload for a GMP integer.
                if constexpr (std::is_same_v<T, BigDecimal>) {
                    std::printf("%.*s.Mantissa=%s\n", static_cast<int>(field.name.size()), field.name.data(),
                                value.Mantissa.get_str().c_str());
                    // The joined name is a temporary that lives until the call returns, long
                    // enough for the string_view parameter.
                    line(std::string(field.name) + ".Exponent", value.Exponent);
                } else if constexpr (std::is_same_v<T, ShopStatus>) {
                    // Nested fields print as outer.inner, through a second table and a second
                    // visit.
                    for (const harbour::ShopStatusField& inner : harbour::kShopStatusFields) {
                        std::visit(
                            [&](auto m) {
                                line(std::string(field.name) + "." + std::string(inner.name), value.*m);
                            },
                            inner.member);
                    }
                } else {
                    line(field.name, value);
                }
            },
            field.member);
    }
}

}  // namespace

// Returns 0 on success, 1 when an exception was caught and 2 for a usage error. The exact argc
// tests make the argv indexes below them valid.
int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "sample" && argc == 3) {
            Print(Sample(std::stoi(argv[2])));
        } else if (command == "write" && argc == 4) {
            // The bytes are built before the file is opened, so a bad N or a failed encoding
            // leaves an existing file as it was.
            const std::vector<std::byte> bytes = harbour::GameStatusFormat::Write(Sample(std::stoi(argv[2])));
            std::ofstream out(argv[3], std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) throw std::runtime_error(std::string("cannot write ") + argv[3]);
        } else if (command == "print" && argc == 3) {
            std::ifstream in(argv[2], std::ios::binary);
            // Without this test a file that cannot be opened would be read as an empty one.
            if (!in) throw std::runtime_error(std::string("cannot open ") + argv[2]);
            // istreambuf_iterator takes the raw bytes, where istream_iterator would skip
            // whitespace.
            const std::vector<char> chars{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
            // The span only views chars, which must stay alive until Read returns.
            Print(harbour::GameStatusFormat::Read(std::as_bytes(std::span(chars))));
        } else {
            std::fprintf(stderr, "usage: save_interop sample N | write N FILE | print FILE\n");
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "save_interop: %s\n", e.what());
        return 1;
    }
    return 0;
}
