/*
 * Turns the text of an input script into a list of commands, in script order. LoadInputScript
 * reads the file and hands its bytes to ParseInputScript, which cuts them into lines and words and
 * has ParseLine check the words and fill in a command. Problems travel the other way: ParseLine
 * returns a message, empty for success, ParseInputScript throws it with the line's number and
 * text, and LoadInputScript puts the file's name in front. The first bad line ends the parse, so a
 * caller gets the whole script or an exception.
 */
#include "app/InputScript.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/DurableFile.h"

namespace harbour::app {

namespace {

using Kind = ScriptCommand::Kind;

// Names must match exactly, including case. The "unknown key" message in ParseLine spells out the
// same list, so the two change together.
constexpr std::array<std::string_view, 12> kKeys = {"Escape", "F3",        "F11",    "Space",
                                                    "Return", "Backspace", "Tab",    "BackTab",
                                                    "Up",     "Down",      "PageUp", "PageDown"};

// The words are views into `line`, valid as long as the script's text is. Runs of blanks make no
// empty words, and a blank line gives an empty list.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be used up, so "10px" is refused; isfinite turns away "inf" and "nan", which
// from_chars accepts.
bool ReadNumber(std::string_view word, float& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(value);
}

// "1.5" fails because reading stops at the dot, and a number too large for an int fails with an
// error. Zero passes; commands that need at least 1 test that themselves.
bool ReadCount(std::string_view word, int& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && value >= 0;
}

// The command of one line, or a description of what is wrong with it.
std::string ParseLine(const std::vector<std::string_view>& words, ScriptCommand& command) {
    // Needs at least one word, which ParseInputScript ensures by skipping lines without words.
    const std::string_view name = words[0];
    const std::size_t arguments = words.size() - 1;
    auto expect = [&](std::size_t count, const char* usage) -> std::string {
        if (arguments == count) return {};
        return "\"" + std::string(name) + "\" takes " + usage;
    };
    // Reads `count` numbers, at most four, into x1, y1, x2, y2 in that order. It indexes `words`
    // without a check, so expect has to succeed first.
    auto points = [&](std::size_t count) -> std::string {
        float* targets[] = {&command.x1, &command.y1, &command.x2, &command.y2};
        for (std::size_t i = 0; i < count; ++i)
            if (!ReadNumber(words[i + 1], *targets[i]))
                return "\"" + std::string(words[i + 1]) + "\" is not a number";
        return {};
    };
    if (name == "wait") {
        command.kind = Kind::Wait;
        if (auto problem = expect(1, "a number of frames"); !problem.empty()) return problem;
        if (!ReadCount(words[1], command.frames))
            return "\"" + std::string(words[1]) + "\" is not a number of frames";
        return {};
    }
    if (name == "wait-for") {
        command.kind = Kind::WaitFor;
        if (auto problem = expect(2, "a name and the most frames to wait: NAME FRAMES"); !problem.empty())
            return problem;
        // The text is copied, so a finished command does not depend on the script's buffer.
        command.text = words[1];
        // Zero is refused here, although plain `wait` takes it.
        if (!ReadCount(words[2], command.frames) || command.frames < 1)
            return "\"" + std::string(words[2]) + "\" is not a number of frames (1 or more)";
        return {};
    }
    if (name == "tap") {
        command.kind = Kind::Tap;
        if (auto problem = expect(2, "a point: X Y"); !problem.empty()) return problem;
        return points(2);
    }
    if (name == "tap-object" || name == "tap-ui") {
        command.kind = name == "tap-object" ? Kind::TapObject : Kind::TapUi;
        if (auto problem = expect(1, "one name"); !problem.empty()) return problem;
        // There is no quoting: a name with a blank in it arrives as two words and expect refuses
        // it.
        command.text = words[1];
        return {};
    }
    if (name == "drag") {
        command.kind = Kind::Drag;
        if (auto problem = expect(5, "two points and a number of frames: X1 Y1 X2 Y2 FRAMES");
            !problem.empty())
            return problem;
        if (auto problem = points(4); !problem.empty()) return problem;
        // The frame count follows the four coordinates, hence the fifth argument.
        if (!ReadCount(words[5], command.frames) || command.frames < 1)
            return "\"" + std::string(words[5]) + "\" is not a number of frames (1 or more)";
        return {};
    }
    if (name == "scroll") {
        command.kind = Kind::Scroll;
        if (auto problem = expect(1, "a number of wheel steps"); !problem.empty()) return problem;
        if (!ReadNumber(words[1], command.steps)) return "\"" + std::string(words[1]) + "\" is not a number";
        return {};
    }
    if (name == "key") {
        command.kind = Kind::Key;
        if (auto problem = expect(1, "a key name"); !problem.empty()) return problem;
        for (std::string_view key : kKeys)
            if (words[1] == key) {
                command.text = key;
                return {};
            }
        return "unknown key \"" + std::string(words[1]) +
               "\" (keys: Escape, F3, F11, Space, Return, Backspace, Tab, BackTab, Up, Down, PageUp, "
               "PageDown)";
    }
    if (name == "screenshot") {
        command.kind = Kind::Screenshot;
        if (auto problem = expect(1, "a file name"); !problem.empty()) return problem;
        command.text = words[1];
        return {};
    }
    if (name == "resize") {
        command.kind = Kind::Resize;
        if (auto problem = expect(2, "a size: WIDTH HEIGHT"); !problem.empty()) return problem;
        if (auto problem = points(2); !problem.empty()) return problem;
        // points(2) has put the width in x1 and the height in y1. "resize 0.5 300" reads as
        // numbers but stops here.
        if (command.x1 < 1.0f || command.y1 < 1.0f) return "a window is at least 1 x 1";
        return {};
    }
    if (name == "pause" || name == "resume" || name == "quit") {
        command.kind = name == "pause" ? Kind::Pause : name == "resume" ? Kind::Resume : Kind::Quit;
        return expect(0, "nothing");
    }
    return "unknown command \"" + std::string(name) + "\"";
}

}  // namespace

std::vector<ScriptCommand> ParseInputScript(std::string_view script) {
    std::vector<ScriptCommand> commands;
    int number = 0;
    std::size_t at = 0;
    // `at` may equal the size: a script ending in a newline gives one last empty line, which is
    // skipped. Without that newline, `at` ends one past the size and the loop stops.
    while (at <= script.size()) {
        std::size_t end = script.find('\n', at);
        if (end == std::string_view::npos) end = script.size();
        std::string_view line = script.substr(at, end - at);
        at = end + 1;
        // Counted before blank lines and comments are skipped, so numbers match those in a text
        // editor.
        ++number;
        // Accepts files with Windows line ends; otherwise the last word would carry the '\r'.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A '#' cuts the line even inside a word: "screenshot a#1.png" names the file "a". Without
        // one, find gives npos and the whole line stays.
        std::string_view content = line.substr(0, line.find('#'));
        const auto words = Words(content);
        if (words.empty()) continue;
        ScriptCommand command;
        command.line = number;
        if (const std::string problem = ParseLine(words, command); !problem.empty()) {
            // Quotes `line`, not `content`, so the message shows the comment too. The line holds
            // at least one word, so both searches find something.
            const auto first = line.find_first_not_of(" \t");
            const auto last = line.find_last_not_of(" \t");
            throw InputScriptError("line " + std::to_string(number) + ": " + problem + ": \"" +
                                   std::string(line.substr(first, last - first + 1)) + "\"");
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

std::vector<ScriptCommand> LoadInputScript(const std::filesystem::path& file) {
    std::error_code error;
    // Tested first to give a folder its own message. With the error code a missing path does not
    // throw but counts as no folder, and the read below deals with it.
    if (std::filesystem::is_directory(file, error)) {
        throw InputScriptError("\"" + file.string() + "\": is a folder, not a script");
    }
    std::optional<std::vector<std::byte>> bytes;
    try {
        // A regular file of bounded size: never a device that never ends or a FIFO to wait on.
        bytes = engine::DurableFile::Read(file, kMaxScriptBytes);
    } catch (const std::system_error& failure) {
        throw InputScriptError(std::string(failure.what()) + ": not a script");
    }
    if (!bytes) throw InputScriptError("\"" + file.string() + "\": cannot be read");
    try {
        return ParseInputScript(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const InputScriptError& failure) {
        throw InputScriptError("\"" + file.string() + "\" " + failure.what());
    }
}

}  // namespace harbour::app
