#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace harbour {

namespace engine {
class Text;
}  // namespace engine
class StatisticsKeeper;

// The statistics panel of the settings: a caption and a value a line, filled each time it shows.
class StatisticsView : public engine::Behaviour {
public:
    StatisticsKeeper* keeper = nullptr;
    std::vector<engine::Text*> captions;
    std::vector<engine::Text*> values;

    void OnEnable() override;
};

}  // namespace harbour
