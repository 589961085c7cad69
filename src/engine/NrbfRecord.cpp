/*
 * Maps a primitive value back to its stream type and looks up a record's member value by name.
 */
#include "engine/NrbfRecord.h"

#include <array>

namespace harbour::engine {

NrbfPrimitive PrimitiveOf(const NrbfScalar& value) {
    // Indexed by the alternatives of NrbfScalar, in their order.
    static constexpr std::array<NrbfPrimitive, std::variant_size_v<NrbfScalar>> kTypes = {
        NrbfPrimitive::Boolean, NrbfPrimitive::Byte,   NrbfPrimitive::Double, NrbfPrimitive::Int16,
        NrbfPrimitive::Int32,   NrbfPrimitive::Int64,  NrbfPrimitive::SByte,  NrbfPrimitive::Single,
        NrbfPrimitive::UInt16,  NrbfPrimitive::UInt32, NrbfPrimitive::UInt64,
    };
    return kTypes[value.index()];
}

// Searches in member order, so the first of two equal names wins. The bound on values makes a
// record with fewer values than members yield null. The pointer refers into values.
const NrbfValue* NrbfRecord::Find(std::string_view member) const {
    if (!classInfo) return nullptr;
    for (size_t i = 0; i < classInfo->members.size() && i < values.size(); ++i) {
        if (classInfo->members[i].name == member) return &values[i];
    }
    return nullptr;
}

}  // namespace harbour::engine
