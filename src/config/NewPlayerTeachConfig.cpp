/*
 * Resolves a chapter number through the table of member pointers to the step list held in this
 * object.
 */
#include "config/NewPlayerTeachConfig.h"

namespace harbour {

const std::vector<ProccessConfig>* NewPlayerTeachConfig::GetProccessConfig(int32_t level) const {
    if (level < 0 || level >= static_cast<int32_t>(kNewPlayerTeachChapters.size())) return nullptr;
    return &(this->*kNewPlayerTeachChapters[static_cast<size_t>(level)].second);
}

}  // namespace harbour
