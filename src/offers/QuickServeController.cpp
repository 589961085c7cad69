/*
 * Counts a period down against the wall clock, shows the time left and stops the quick service at
 * the end; enabling the object starts a full new period.
 */
#include "offers/QuickServeController.h"

#include "core/DeTime.h"
#include "engine/Text.h"
#include "world/GameController.h"

namespace harbour {

void QuickServeController::OnEnable() {
    arriveTime = DeTime::GetTimeStamp() + kSeconds;
}

void QuickServeController::Update() {
    const double now = DeTime::GetTimeStamp();
    if (now >= arriveTime) {
        gameController->StopQuickService();
    } else {
        timeText->text = DeTime::FormatTimeStampNoHour(arriveTime - now);
    }
}

}  // namespace harbour
