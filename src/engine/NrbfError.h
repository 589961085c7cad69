#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/PrintableText.h"

namespace harbour::engine {

// A binary object stream that cannot be read: what is wrong and the byte offset where it was
// found. what() reads "<problem> at offset <n>", names from the stream escaped for printing.
class NrbfError : public std::runtime_error {
public:
    NrbfError(const std::string& problem, size_t offset)
        : std::runtime_error(PrintableText::Escape(problem) + " at offset " + std::to_string(offset)),
          offset_(offset) {}

    size_t offset() const { return offset_; }

private:
    size_t offset_;
};

}  // namespace harbour::engine
