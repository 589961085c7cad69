/*
 * Clears the pressed flag on disable, and has PointerDispatcher forget the control on disable and
 * on destruction.
 */
#include "engine/Selectable.h"

#include "engine/PointerDispatcher.h"

namespace harbour::engine {

Selectable::~Selectable() {
    PointerDispatcher::Forget(this);
}

void Selectable::OnDisable() {
    pressed_ = false;
    PointerDispatcher::Forget(this);
}

}  // namespace harbour::engine
