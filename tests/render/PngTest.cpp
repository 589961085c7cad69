/*
 * Writes small images with WritePng and checks them from outside: a good one is read back through
 * libpng itself, and failed writes must throw an error that says why.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "render/Png.h"

namespace harbour::render {
namespace {

TEST(PngTest, WritesRowsFromTheTopThatReadBackTheSame) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "harbour_png_test.png";
    // Two rows of three RGBA pixels, all different and with varied alpha below, so a flipped row
    // or swapped channel shows.
    const std::vector<std::uint8_t> pixels = {255, 0,  0,  255, 0,  255, 0,  255, 0,   0,   255, 255,
                                              10,  20, 30, 40,  50, 60,  70, 80,  200, 210, 220, 230};
    WritePng(file, 3, 2, pixels);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, file.c_str()), 0) << image.message;
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it.
    image.format = PNG_FORMAT_RGBA;
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    std::vector<std::uint8_t> read(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr), 0) << image.message;
    EXPECT_EQ(read, pixels);
    std::filesystem::remove(file);
}

TEST(PngTest, FailuresNameTheFileAndTheReason) {
    const std::vector<std::uint8_t> pixel(4, 0);
    try {
        WritePng("/nonexistent-folder/shot.png", 1, 1, pixel);
        FAIL() << "wrote into a missing folder";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "cannot write \"/nonexistent-folder/shot.png\": No such file or directory");
    }
    // A 2 x 1 image needs 8 bytes and gets 4; the call must throw without leaving a file.
    EXPECT_THROW(WritePng(std::filesystem::temp_directory_path() / "never.png", 2, 1, pixel),
                 std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "never.png"));
}

}  // namespace
}  // namespace harbour::render
