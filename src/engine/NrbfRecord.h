#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/NrbfType.h"

namespace harbour::engine {

// One primitive value; the alternative says its type (see PrimitiveOf).
using NrbfScalar = std::variant<bool, uint8_t, double, int16_t, int32_t, int64_t, int8_t, float, uint16_t,
                                uint32_t, uint64_t>;

// The stream type of a primitive value.
NrbfPrimitive PrimitiveOf(const NrbfScalar& value);

// A single-dimension array of primitives; every element has the element type.
struct NrbfArray {
    NrbfPrimitive elementType = NrbfPrimitive::Int32;
    std::vector<NrbfScalar> elements;
};

struct NrbfRecord;

// A member's value: null, a primitive, a string, a primitive array or a class instance.
using NrbfValue =
    std::variant<std::monostate, NrbfScalar, std::string, NrbfArray, std::shared_ptr<const NrbfRecord>>;

struct NrbfMemberInfo {
    std::string name;
    NrbfType type;

    friend bool operator==(const NrbfMemberInfo&, const NrbfMemberInfo&) = default;
};

// A class as the stream describes it: name, library (empty for a core-library class) and
// its members in order. Instances of one class share one description.
struct NrbfClassInfo {
    std::string name;
    std::string library;
    std::vector<NrbfMemberInfo> members;

    friend bool operator==(const NrbfClassInfo&, const NrbfClassInfo&) = default;
};

// A class instance: its class and one value per member, in member order. Nested instances
// are held by shared pointers to const, so a copy of a record is a cheap, safe snapshot.
struct NrbfRecord {
    std::shared_ptr<const NrbfClassInfo> classInfo;
    std::vector<NrbfValue> values;
    // Where the reader found the record in its stream, for messages; 0 for a built record.
    size_t offset = 0;

    // The value of the member of that name, or null when the class has no such member.
    const NrbfValue* Find(std::string_view member) const;
};

}  // namespace harbour::engine
