#include "ui/FpsShow.h"

#include <fmt/format.h>

#include "engine/Gui.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace harbour {

FpsShow::FpsShow() : lastSample(engine::Time::realtimeSinceStartup()) {}

void FpsShow::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    const float dt = now - lastSample;
    lastSample = now;
    // A frame that took no measurable time says nothing about the rate (and 1/0 would spoil
    // the mean), so it is left out.
    if (dt > 0.0f) {
        frames += 1.0f;
        timeleft -= dt;
        accum += 1.0f / dt;
        if (timeleft <= 0.0f) {
            fps = accum / frames;
            timeleft = updateInterval;
            accum = 0.0f;
            frames = 0.0f;
            gotIntervals += 1.0f;
        }
    }
    const float y = static_cast<float>(engine::Screen::height()) - kLabelBottom;
    engine::Gui::Label({kLabelX, y, kLabelWidth, kLabelHeight}, fmt::format("FPS:{:.2f}", fps));
}

}  // namespace harbour
