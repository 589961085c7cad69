/*
 * Limits an image's fill, with NaN failing the comparison.
 */
#include "engine/Image.h"

#include <algorithm>

namespace harbour::engine {

void Image::SetFillAmount(float value) {
    fillAmount_ = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

}  // namespace harbour::engine
