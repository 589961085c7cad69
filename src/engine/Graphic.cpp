/*
 * Finds the graphic's rectangle by a checked cast of its transform.
 */
#include "engine/Graphic.h"

#include "engine/RectTransform.h"

namespace harbour::engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

}  // namespace harbour::engine
