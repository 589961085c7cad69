/*
 * Hands out powers of ten as pointers into storage kept here: small exponents come from one table
 * shared by all threads, larger ones from a per-thread ring searched before a power is computed.
 */
#include "numbers/PowerOfTen.h"

#include <array>
#include <cstddef>

namespace harbour {

namespace {

constexpr uint64_t kTabled = 512;
// Large powers kept per thread, the oldest replaced first.
constexpr std::size_t kKept = 16;

const std::array<mpz_class, kTabled>& Table() {
    static const std::array<mpz_class, kTabled> table = [] {
        std::array<mpz_class, kTabled> powers;
        powers[0] = 1;
        for (uint64_t k = 1; k < kTabled; ++k) powers[k] = powers[k - 1] * 10;
        return powers;
    }();
    return table;
}

struct Kept {
    uint64_t k = 0;  // 0: empty (10^0 is in the table)
    mpz_class power;
};

}  // namespace

const mpz_class* KeptPowerOfTen(uint64_t k) {
    if (k < kTabled) return &Table()[k];
    if (k > kLargestKept) return nullptr;
    thread_local std::array<Kept, kKept> kept;
    thread_local std::size_t next = 0;
    for (const Kept& entry : kept) {
        if (entry.k == k) return &entry.power;
    }
    // A hit leaves next alone, so slots are reused in insertion order: the 17th distinct large
    // exponent overwrites the first one's power in place.
    Kept& entry = kept[next];
    next = (next + 1) % kKept;
    entry.k = k;
    mpz_ui_pow_ui(entry.power.get_mpz_t(), 10, k);
    return &entry.power;
}

}  // namespace harbour
