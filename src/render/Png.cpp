/*
 * Saves an RGBA picture as a PNG through libpng. WritePng checks the size, points one row pointer
 * at each line of the caller's pixels, opens the file and hands both to WriteRows, which does all
 * the libpng work. Errors inside libpng jump back into WriteRows, which returns false with the
 * text in ErrorText, and WritePng turns that into an exception once the file is closed.
 */
#include "render/Png.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace harbour::render {

namespace {

// libpng reports errors by jumping back to png_jmpbuf; the message is kept here first.
struct ErrorText {
    // Starts empty, which WriteRows reads as "no message was reported".
    char message[256] = {};
};

// Must not return, as libpng requires of an error handler, so it ends in the jump.
void OnPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<ErrorText*>(png_get_error_ptr(png));
    std::snprintf(error->message, sizeof error->message, "%s", message);
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which would print warnings to stderr.
void OnPngWarning(png_structp, png_const_charp) {}

// Writes the rows; false with `error` filled when libpng gives up. Holds nothing that needs
// destroying across the jump.
bool WriteRows(std::FILE* out, png_const_bytep* rows, int width, int height, ErrorText& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    if (png == nullptr) {
        std::snprintf(error.message, sizeof error.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // The jump target is set before the first call that writes. `png` and `info` don't change
    // after it, so both still hold good values when an error lands here.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
        if (error.message[0] == '\0') std::snprintf(error.message, sizeof error.message, "out of memory");
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_rows(png, const_cast<png_bytepp>(rows), static_cast<png_uint_32>(height));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba) {
    const std::string name = file.string();
    auto fail = [&name](const std::string& reason) {
        return std::runtime_error("cannot write \"" + name + "\": " + reason);
    };
    // The signs are tested first, since a negative int would become a huge size_t. A 2 x 3 picture
    // needs 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw fail("the picture's size does not match its pixels");
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = rgba.data() + y * static_cast<std::size_t>(width) * 4;
    std::FILE* out = std::fopen(name.c_str(), "wb");
    if (out == nullptr) throw fail(std::strerror(errno));
    ErrorText error;
    const bool written = WriteRows(out, rows.data(), width, height, error);
    // Closing flushes buffered data and can itself fail, so its result counts too.
    const bool closed = std::fclose(out) == 0;
    if (!written) throw fail(error.message);
    if (!closed) throw fail(std::strerror(errno));
}

}  // namespace harbour::render
