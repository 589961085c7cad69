// Benchmarks run from any working folder: when the usual search finds no assets folder, the
// source tree's own (fixed when the benchmarks are built) serves.
#include <filesystem>
#include <system_error>

#include "engine/Resources.h"

namespace harbour::bench {
namespace {

const bool kAssetsFound = [] {
    std::error_code error;
    if (!std::filesystem::is_directory(engine::Resources::AssetsRoot(), error))
        engine::Resources::SetAssetsRoot(HARBOUR_SOURCE_ASSETS);
    return true;
}();

}  // namespace
}  // namespace harbour::bench
