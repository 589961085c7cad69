#pragma once

#include "engine/Behaviour.h"

namespace harbour {

// Marks the bubble widgets of the offers.
class Bubble : public engine::Behaviour {};

}  // namespace harbour
