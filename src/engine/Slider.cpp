/*
 * Reads the stored value against the current bounds at each call, so bounds may change after
 * SetValue.
 */
#include "engine/Slider.h"

#include <algorithm>

namespace harbour::engine {

float Slider::value() const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    return value_ > low ? std::min(value_, high) : low;
}

float Slider::normalizedValue() const {
    if (!(maxValue != minValue)) return 0.0f;
    // Reversed bounds work too: min 10, max 0, value 2.5 gives -7.5 / -10 = 0.75.
    return (value() - minValue) / (maxValue - minValue);
}

}  // namespace harbour::engine
