/*
 * Reads the include lines of the source tree and holds them against two tables, one of folder
 * edges and one of library headers. The scan turns each include into a record of where it stands
 * and what it names, and the test then judges the records one by one. Lines are matched as text,
 * without running the preprocessor. The source tree is found through an environment variable, and
 * violations are collected so that one run lists them together.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders under src/, lowest first, and the folders each may include besides itself.
// Keep this table and the README's layout section in step.
const std::map<std::string, std::set<std::string>>& AllowedEdges() {
    // The base that the game folders above it share.
    static const std::set<std::string> game{"engine", "numbers", "config", "core"};
    // Takes the set by value, so adding to it leaves the shared base as it was.
    static const auto with = [](std::set<std::string> below, std::initializer_list<const char*> more) {
        below.insert(more.begin(), more.end());
        return below;
    };
    // Each folder in the table apart from app and web themselves.
    static const std::set<std::string> frontEnd = with(
        game, {"view", "tasks", "world", "offers", "ui", "tutorial", "scenes", "art", "render", "audio"});
    // Edges are not inherited: core lists engine and numbers although config, which it may
    // include, already allows them. A folder's own name is left out of its row, since the test
    // passes such includes before looking here.
    static const std::map<std::string, std::set<std::string>> edges{
        {"engine", {}},
        {"numbers", {}},
        {"config", {"engine", "numbers"}},
        {"core", {"engine", "numbers", "config"}},
        {"view", {"engine"}},
        {"tasks", game},
        {"world", with(game, {"view", "tasks"})},
        {"offers", with(game, {"view", "tasks", "world"})},
        {"ui", with(game, {"view", "tasks", "world", "offers"})},
        {"tutorial", with(game, {"view", "tasks", "world", "offers", "ui"})},
        {"scenes", with(game, {"view", "tasks", "world", "offers", "ui", "tutorial", "art"})},
        {"art", {"engine"}},
        {"render", {"engine", "art"}},
        {"audio", {"engine"}},
        // The desktop's and the browser's front ends, side by side.
        {"app", frontEnd},
        {"web", with(frontEnd, {"app"})},  // its node tools are the desktop's subcommands
    };
    return edges;
}

// System headers of the window's libraries, and the folders that may include them.
const std::vector<std::pair<std::regex, std::set<std::string>>>& AllowedLibraries() {
    // The patterns are anchored at the start of the header's name. GL/ needs the slash, so
    // GLES3/gl3.h misses the first row and is caught by the second. A header that matches no row,
    // such as vector, is free to all folders.
    static const std::vector<std::pair<std::regex, std::set<std::string>>> libraries{
        {std::regex(R"(^(SDL|epoxy/|GL/|ft2build|freetype|fontconfig/|png\.h))"), {"render", "audio", "app"}},
        {std::regex(R"(^(emscripten|GLES))"), {"web"}},
        {std::regex(R"(^(Recast|Detour))"), {"engine"}},
    };
    return libraries;
}

// One include line as found. The folder is the first part of the file's path under src/, and
// system tells angle brackets from quotes. The scan fills the fields by position, so their order
// matters.
struct Include {
    fs::path file;
    int line;
    std::string from;
    std::string target;
    bool system;
};

std::vector<Include> IncludesUnder(const fs::path& src) {
    // The first group is the opening bracket or quote, the second the name between the delimiters.
    // Spaces around the # are allowed, while a line starting with // does not match.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        // For src/ui/Menu.h the relative path is ui/Menu.h and its first part is ui.
        const std::string from = fs::relative(entry.path(), src).begin()->string();
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (std::regex_search(text, match, include)) {
                // The match points into the line's text, so the name is copied out before the next
                // line overwrites it.
                found.push_back({fs::relative(entry.path(), src), line, from, match[2], match[1] == "<"});
            }
        }
    }
    return found;
}

// Every include under src/ names its folder and points down the stack; the window's libraries
// stay in the front end and Recast/Detour in the engine.
TEST(IncludeEdgesTest, EveryIncludePointsDown) {
    const char* root = std::getenv("HARBOUR_SOURCE_DIR");
    // Stops here because a path cannot be built from a null pointer.
    ASSERT_NE(root, nullptr) << "HARBOUR_SOURCE_DIR names the source tree";
    const fs::path src = fs::path(root) / "src";
    const auto& edges = AllowedEdges();
    // Checks the table first, so that a new folder without a row is reported once here and not for
    // each of its includes.
    for (const auto& entry : fs::directory_iterator(src)) {
        if (entry.is_directory()) {
            EXPECT_TRUE(edges.contains(entry.path().filename().string()))
                << "src/" << entry.path().filename().string() << " has no row in the table of folder edges";
        }
    }
    const std::vector<Include> includes = IncludesUnder(src);
    // With nothing found, the loop below would pass without checking anything.
    ASSERT_FALSE(includes.empty());
    for (const Include& inc : includes) {
        // Gives each failure its place, as in src/ui/Menu.cpp:12 includes "view/Panel.h".
        const std::string where = "src/" + inc.file.string() + ":" + std::to_string(inc.line) + " includes " +
                                  (inc.system ? "<" : "\"") + inc.target + (inc.system ? ">" : "\"");
        if (inc.system) {
            // Each matching row is checked, so a header caught by two rows would have to satisfy
            // both.
            for (const auto& [pattern, folders] : AllowedLibraries()) {
                if (std::regex_search(inc.target, pattern)) {
                    EXPECT_TRUE(folders.contains(inc.from))
                        << where << ", a library " << inc.from << "/ may not use";
                }
            }
            continue;
        }
        const auto slash = inc.target.find('/');
        // Quoted includes need a folder even for a neighbour in the same one, because the rule
        // below reads the folder from the name.
        if (slash == std::string::npos) {
            ADD_FAILURE() << where << ": name the folder";
            continue;
        }
        // For view/Panel.h this is view.
        const std::string to = inc.target.substr(0, slash);
        if (to == inc.from) continue;
        const auto row = edges.find(inc.from);
        if (row == edges.end()) continue;  // reported above
        EXPECT_TRUE(row->second.contains(to))
            << where << ": " << inc.from << "/ may not include " << to << "/";
    }
}

}  // namespace
