#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace harbour::render {

// Writes an RGBA picture (8 bits per channel, rows from the top) as a PNG file. Throws
// std::runtime_error naming the file and the reason when it cannot be written.
void WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace harbour::render
