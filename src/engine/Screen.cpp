/*
 * Clamps width and height separately, so 0 x 600 becomes 1 x 600.
 */
#include "engine/Screen.h"

#include <algorithm>

namespace harbour::engine {

void Screen::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

}  // namespace harbour::engine
