#pragma once

#include <cstdint>

namespace harbour::engine {

// Record kinds of the binary object stream, with their wire codes (shared by the reader and
// the writer).
enum class NrbfRecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// The stream header's fixed values as the formatter writes them.
inline constexpr int32_t kNrbfRootId = 1;
inline constexpr int32_t kNrbfHeaderId = -1;
inline constexpr int32_t kNrbfMajorVersion = 1;
inline constexpr int32_t kNrbfMinorVersion = 0;

}  // namespace harbour::engine
