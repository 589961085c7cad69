#pragma once

#include <cstddef>
#include <vector>

#include "engine/NrbfRecord.h"

namespace harbour::engine {

// Writes a binary object stream ([MS-NRBF], the .NET binary formatter's format) whose root
// object is one class instance, laid out as the formatter lays it out: nested class instances
// inline as value types (negative object ids), a class's second instance through ClassWithId,
// strings inline, primitive arrays by reference after the root, ids in order of appearance.
class NrbfWriter {
public:
    // Throws std::invalid_argument when a value does not match its member's declared type or
    // a record's value count does not match its class.
    static std::vector<std::byte> Write(const NrbfRecord& root);
};

}  // namespace harbour::engine
