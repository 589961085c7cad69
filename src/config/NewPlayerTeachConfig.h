#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ProccessConfig.h"

namespace harbour {

// The tutorial script: one array of steps per chapter.
struct NewPlayerTeachConfig {
    std::vector<ProccessConfig> FirstSell;
    std::vector<ProccessConfig> UpdateShop;
    std::vector<ProccessConfig> UpdateWharf;
    std::vector<ProccessConfig> GainTakeOutBoat;
    std::vector<ProccessConfig> BuildSecondShop;
    std::vector<ProccessConfig> ToSecondCity;

    // Chapters 0 to 5 in the order above; none for any other level (the tutorial is over).
    const std::vector<ProccessConfig>* GetProccessConfig(int32_t level) const;
};

// The chapters with their keys, in chapter order.
inline constexpr std::array<std::pair<std::string_view, std::vector<ProccessConfig> NewPlayerTeachConfig::*>,
                            6>
    kNewPlayerTeachChapters = {
        std::pair{"FirstSell", &NewPlayerTeachConfig::FirstSell},
        std::pair{"UpdateShop", &NewPlayerTeachConfig::UpdateShop},
        std::pair{"UpdateWharf", &NewPlayerTeachConfig::UpdateWharf},
        std::pair{"GainTakeOutBoat", &NewPlayerTeachConfig::GainTakeOutBoat},
        std::pair{"BuildSecondShop", &NewPlayerTeachConfig::BuildSecondShop},
        std::pair{"ToSecondCity", &NewPlayerTeachConfig::ToSecondCity},
};

}  // namespace harbour
