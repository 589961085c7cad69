#pragma once

#include "engine/Behaviour.h"

namespace harbour::engine {

// A bar that shows a value between minValue and maxValue (display only: it does not follow
// the pointer). The front end draws its fill at normalizedValue().
class Slider : public Behaviour {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;

    // The value set, clamped to minValue..maxValue (NaN reads as the lower bound).
    float value() const;
    void SetValue(float value) { value_ = value; }
    // 0 at minValue, 1 at maxValue; 0 when the range is empty.
    float normalizedValue() const;

private:
    float value_ = 0.0f;
};

}  // namespace harbour::engine
