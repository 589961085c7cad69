/*
 * Steps an index through a list that it points to but does not own, so the list must stay alive
 * and in place until Clear or another InitTeachData.
 */
#include "tutorial/NewPlayerTeachState.h"

namespace harbour {

void NewPlayerTeachState::InitTeachData(const std::vector<ProccessConfig>* configs) {
    _configs = configs;
    _proccess = 0;
    _proccessisShow = false;
}

void NewPlayerTeachState::Clear() {
    InitTeachData(nullptr);
}

void NewPlayerTeachState::AddProccess() {
    ++_proccess;
    _proccessisShow = false;
}

std::string_view NewPlayerTeachState::GetNextProccessEvent() const {
    if (_configs == nullptr) return {};
    // With three steps and index 1, next is 2, the last; from index 2 it is 3 and the result is
    // empty.
    const auto next = static_cast<size_t>(_proccess) + 1;
    return next < _configs->size() ? std::string_view((*_configs)[next].Event) : std::string_view();
}

bool NewPlayerTeachState::isComplate() const {
    return _configs == nullptr || _proccess >= static_cast<int32_t>(_configs->size());
}

}  // namespace harbour
