#pragma once

#include <cstddef>
#include <span>
#include <string>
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

    // What a read found beside the members it knows.
    struct ReadNotes {
        // Members of GameStatus or a ShopStatus ("Windmill.level") that the stream lacks: a save
        // from before they existed; they keep a fresh state's values.
        std::vector<std::string> missing;
        // Members the stream has and this version does not know (a newer game's): ignored.
        std::vector<std::string> unknown;
        // The version member as read (0 for a save from before it was written).
        int32_t version = 0;
    };

    // The version member is written as kSaveFormatVersion.
    static std::vector<std::byte> Write(const GameStatus& status);
    // Throws engine::NrbfError for a stream that is damaged or does not hold a GameStatus
    // (classes by name, members with their types; the decimal's members all present). Members
    // of GameStatus and ShopStatus may be missing or unknown: `notes` names them.
    static GameStatus Read(std::span<const std::byte> stream, ReadNotes* notes = nullptr);
};

}  // namespace harbour
