/*
 * Records a label by overwriting each field of a possibly reused slot.
 */
#include "engine/Gui.h"

namespace harbour::engine {

void Gui::Label(const Rect& area, std::string_view text, const Color& color) {
    Entry& entry = labels_.Add();
    entry.area = area;
    entry.text = text;
    entry.color = color;
}

}  // namespace harbour::engine
