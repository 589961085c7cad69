#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/FrameList.h"
#include "engine/Math.h"
#include "engine/Rect.h"

namespace harbour::engine {

// Immediate-mode labels: a behaviour calls Label during a frame (in Update or LateUpdate) and
// the front end draws that frame's labels over everything, in call order. Label rectangles
// are screen pixels measured from the top-left corner with y pointing down, as immediate-mode
// layouts are written; they never catch the pointer.
class Gui {
public:
    struct Entry {
        Rect area;
        std::string text;
        Color color{1.0f, 1.0f, 1.0f, 1.0f};
    };

    static void Label(const Rect& area, std::string_view text, const Color& color = Color(1.0f));
    static std::span<const Entry> labels() { return labels_.current(); }
    // Forgets the labels made so far (tests: Time::Reset makes frame numbers repeat).
    static void Reset() { labels_ = {}; }

private:
    static inline FrameList<Entry> labels_;
};

}  // namespace harbour::engine
