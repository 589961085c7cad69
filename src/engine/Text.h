#pragma once

#include <string>

#include "engine/Graphic.h"

namespace harbour::engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label drawn in its rectangle. Labels let the pointer through unless raycastTarget is set.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    // The English text the label was written with, when it shows a fixed text: a change of
    // language writes `text` again as its translation. Empty for a text filled in by code.
    std::string phrase;
    // Canvas units per line.
    int fontSize = 14;
    // Above 0: a text too long for its rectangle is drawn smaller, down to this size, to fit.
    int minFontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace harbour::engine
