#pragma once

#include <cstdint>

#include "world/BoatController.h"

namespace harbour {

// The train: it rolls along its local x axis to the station on a fixed cycle, stays a few
// seconds and rolls out. Its station is its targetBridge. A regular call lands nobody; shoppers
// it brought board whenever it stands at the station, and it never leaves because it is empty.
class TrainController : public BoatController {
public:
    // Local x where the train comes into view, stops, and vanishes.
    float initPoint = 0.0f;
    float stopPoint = 0.0f;
    float disapearPoint = 0.0f;
    // Seconds at the station.
    float stayTime = 5.0f;
    // Seconds away between calls.
    float appearFrequency = 30.0f;
    // Seconds spent away so far.
    float idleTime = 0.0f;

    TrainController() { isTrain = true; }

    // Starts a call that brings `count` shoppers, from wherever the train is.
    void GoToLand(int32_t count);
    // The train has stopped at the station: it leaves after stayTime and lands `count`
    // shoppers at once on the station's landing area.
    void ArriveCreat(int32_t count);
    // Rolls out.
    void Leave();

    void Update() override;

private:
    // Seconds each roll in or out takes.
    static constexpr float kRollSeconds = 4.0f;
};

}  // namespace harbour
