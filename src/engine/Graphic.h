#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour::engine {

class RectTransform;

// Something an interface element draws. When raycastTarget is set, the element catches the
// pointer over its rectangle (PointerDispatcher), hiding whatever lies below it.
class Graphic : public Behaviour {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    // Null when the object was created with a plain Transform.
    RectTransform* rectTransform() const;
};

}  // namespace harbour::engine
