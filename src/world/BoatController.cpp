#include "world/BoatController.h"

namespace harbour {

void BoatController::Reset() {
    targetBridge = nullptr;
    _boatState = BoatState::Queue;
    shopperList.clear();
}

}  // namespace harbour
