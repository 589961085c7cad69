#include "tasks/TaskData.h"

#include <algorithm>

namespace harbour {

void TaskData::InitData(const TaskConfig& config) {
    _targetValue = BigDecimal::Parse(config.targetValue);
    _title = config.title;
    _type = static_cast<TaskType>(config.type);
    _rewardType = config.rewardType;
    _rewardValue = config.rewardValue;
    _targetShop = config.targetShop;
    _describe = config.taskDescribe;
    _currentValue = BigDecimal();
    _showComplete = false;
}

float TaskData::GetProporty() const {
    if (ValueIsComplate()) return 1.0f;
    // Not complete, so the goal is above the progress; a goal of 0 or less with negative
    // progress (a task naming no building) has reached none of it.
    if (_targetValue.Sign() <= 0 || _currentValue.Sign() <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(_currentValue / _targetValue));
}

std::string TaskData::GetProportyText() const {
    return std::min(_currentValue, _targetValue).ToString() + "/" + _targetValue.ToString();
}

}  // namespace harbour
