#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PrintableText.h"

namespace harbour::app {

// A scripted input for tests and demos, one command a line ("#" starts a comment):
//   wait FRAMES                  let that many frames pass
//   wait-for NAME FRAMES         let frames pass until an active object has that name, at most
//                                FRAMES of them (the script stops with an error after that)
//   tap X Y                      press and release at a window point (pixels, top-left origin)
//   tap-object NAME              tap the screen point of the named object's collider centre
//   tap-ui NAME                  tap the centre of the named interface element
//   drag X1 Y1 X2 Y2 FRAMES      press at the first point, move to the second over FRAMES
//                                frames, release
//   scroll STEPS                 turn the wheel (positive away from the user)
//   key NAME                     press a key: Escape, F3, F11, Space, Return, Backspace, Tab,
//                                BackTab (Shift+Tab), Up, Down, PageUp or PageDown
//   screenshot FILE              write this frame as a PNG once it is drawn
//   resize WIDTH HEIGHT          the window takes that size (points), as when the player turns
//                                a phone or drags the window's edge
//   pause / resume               the app goes to the background / comes back
//   quit                         close the window
struct ScriptCommand {
    enum class Kind {
        Wait,
        WaitFor,
        Tap,
        TapObject,
        TapUi,
        Drag,
        Scroll,
        Key,
        Screenshot,
        Resize,
        Pause,
        Resume,
        Quit
    };

    Kind kind = Kind::Wait;
    // Line in the script, from 1.
    int line = 0;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    // resize: the size in x1 and y1. wait and drag: frames; wait-for: the most frames; scroll: steps.
    int frames = 0;
    float steps = 0.0f;
    // Object, element or key name, or file.
    std::string text;
};

// A script that cannot be read or run; the message names the line and, for a bad line, its text.
// What is wrong with a script; text quoted from the script is escaped for printing.
class InputScriptError : public std::runtime_error {
public:
    explicit InputScriptError(const std::string& problem)
        : std::runtime_error(engine::PrintableText::Escape(problem)) {}
};

std::vector<ScriptCommand> ParseInputScript(std::string_view script);
// The largest script a file may hold.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;
// Reads and parses a script file, a regular file of at most kMaxScriptBytes; errors start with
// the file's name.
std::vector<ScriptCommand> LoadInputScript(const std::filesystem::path& file);

}  // namespace harbour::app
