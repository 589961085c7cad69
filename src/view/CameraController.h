#pragma once

#include "engine/Behaviour.h"

namespace harbour {

// Marks the camera's scene object; it has no logic of its own.
class CameraController : public engine::Behaviour {};

}  // namespace harbour
