/*
 * Registers the `icon` subcommand, whose callback draws the game's icon at the requested size and
 * writes it as SVG or PNG, chosen by the file name's ending.
 */
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Commands.h"
#include "art/pictures/AppIcon.h"
#include "render/Png.h"

namespace harbour::app {

void AddIconCommand(CLI::App& app, int& exitCode) {
    CLI::App* icon = app.add_subcommand("icon",
                                        "Write the game's icon as a PNG file, or as an SVG file when FILE "
                                        "ends in .svg (the build draws the desktop's icon files with it)");
    // The options are filled in and the callback runs after this function has returned, so both
    // values live on the heap, kept alive by the callback's copies of the pointers. `exitCode` is
    // held by reference and must outlive the parse.
    auto size = std::make_shared<int>(256);
    auto file = std::make_shared<std::string>();
    icon->add_option("SIZE", *size, "Width and height in pixels")->required()->check(CLI::Range(8, 1024));
    icon->add_option("FILE", *file, "The PNG or SVG file to write")->required();
    icon->callback([size, file, &exitCode] {
        try {
            if (file->ends_with(".svg")) {
                std::ofstream out(*file, std::ios::binary);
                out << art::AppIcon::Svg(*size);
                // Closing flushes the buffer, so a write error such as a full disk may show up no
                // earlier than here.
                out.close();
                if (!out) throw std::runtime_error("cannot write \"" + *file + "\"");
            } else {
                const art::Raster picture = art::AppIcon::Draw(*size);
                render::WritePng(*file, picture.width(), picture.height(), picture.ToRgba8());
            }
            exitCode = 0;
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "harbour icon: %s\n", error.what());
            exitCode = 1;
        }
    });
}

}  // namespace harbour::app
