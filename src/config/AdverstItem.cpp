/*
 * Decides when an offer may appear by strict comparison with FirstTime, and draws waits and
 * amounts at random.
 */
#include "config/AdverstItem.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace harbour {

bool AdverstItem::noDoublecanAppear() const {
    return engine::Time::time() > static_cast<float>(FirstTime);
}

int32_t AdverstItem::appearTime() const {
    return engine::Random::Range(MinTimeInternal, MaxTimeInternal);
}

bool AdverstItem::doubleOutlinecanAppear(double quitAppTime) const {
    // Without this test the difference would be the whole wall-clock time and would pass.
    if (quitAppTime == 0.0) return false;
    return engine::Clock::Now() - quitAppTime > static_cast<double>(FirstTime);
}

int32_t AdverstItem::value() const {
    return engine::Random::Range(Min, Max);
}

}  // namespace harbour
