#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "config/ProccessConfig.h"

namespace harbour {

// The tutorial's cursor in the steps of one chapter: which step is current and whether it is
// presented.
class NewPlayerTeachState {
public:
    const std::vector<ProccessConfig>* _configs = nullptr;
    int32_t _proccess = 0;
    bool _proccessisShow = false;

    // The current step; only while !isComplate().
    const ProccessConfig& currentConfig() const { return (*_configs)[static_cast<size_t>(_proccess)]; }
    bool proccessisShow() const { return _proccessisShow; }
    // The chapter's steps, from the first, not presented.
    void InitTeachData(const std::vector<ProccessConfig>* configs);
    // No chapter: index 0, not presented.
    void Clear();
    void AddProccess();
    void Appear() { _proccessisShow = true; }
    void Finish() { _proccessisShow = false; }
    // The Event of the step after the current one; empty past the end.
    std::string_view GetNextProccessEvent() const;
    // True once the index has passed the last step, and when there is no chapter.
    bool isComplate() const;
};

}  // namespace harbour
