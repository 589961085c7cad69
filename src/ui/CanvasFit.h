#pragma once

#include "engine/Behaviour.h"

namespace harbour {

namespace engine {
class Canvas;
}

// Keeps a screen canvas at least as large as its reference resolution on both axes: it scales
// by height on screens wider than the reference and by width on narrower (portrait) ones, so
// that a layout made for the reference fits whole and corner-anchored parts reach the corners.
class CanvasFit : public engine::Behaviour {
public:
    engine::Canvas* canvas = nullptr;

    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();
};

}  // namespace harbour
