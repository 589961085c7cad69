#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/GameStatus.h"

namespace harbour {

// The save file's content: a GameStatus as a binary object stream ([MS-NRBF]) that the .NET
// binary formatter reads as
//   [Serializable] class GameStatus  { int Level; ...; BigDecimal Coin; ...; ShopStatus Windmill; }
//   [Serializable] struct ShopStatus { int level; bool isOpen; int saleManCount; int salaryLevel; }
//   [Serializable] struct BigDecimal { System.Numerics.BigInteger Mantissa; int Exponent; }
// in the library kLibrary, members in declaration order. The mantissa is held the way .NET's
// BigInteger serializes: `_sign` alone for a value in the 32-bit range other than its minimum,
// else `_sign` +1/-1 and `_bits`, the magnitude's 32-bit words, least significant first.
class GameStatusFormat {
public:
    static constexpr const char* kLibrary =
        "HarbourTown, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr const char* kBigIntegerLibrary =
        "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    static std::vector<std::byte> Write(const GameStatus& status);
    // Throws engine::NrbfError for a stream that is damaged or does not hold a GameStatus of
    // this layout (classes by name, every member present with its type, no others).
    static GameStatus Read(std::span<const std::byte> stream);
};

}  // namespace harbour
