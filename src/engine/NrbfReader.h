#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "engine/NrbfRecord.h"

namespace harbour::engine {

// Reads a binary object stream ([MS-NRBF]) whose root is a class instance: the header,
// libraries, class records (with member types, system classes, and ClassWithId), strings,
// primitive-typed members, member references, nulls, single-dimension primitive arrays and the
// end record. Anything else, and any inconsistency, throws NrbfError: every length and count
// is bounded by the bytes left, nesting is limited to kMaxDepth levels, every value must match
// its member's declared type, every object but the root is held by exactly one member, and
// the stream ends right after its end record.
class NrbfReader {
public:
    static constexpr int kMaxDepth = 32;

    static std::shared_ptr<const NrbfRecord> Read(std::span<const std::byte> stream);
};

}  // namespace harbour::engine
