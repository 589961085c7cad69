#pragma once

#include <cstdint>
#include <string>

#include "config/TaskConfig.h"
#include "numbers/BigDecimal.h"
#include "tasks/TaskType.h"

namespace harbour {

// The current task: its texts, goal, progress and reward, and whether its completion has been
// announced.
class TaskData {
public:
    TaskType type() const { return _type; }
    const std::string& title() const { return _title; }
    const std::string& describe() const { return _describe; }
    int32_t rewardType() const { return _rewardType; }
    // Coins of any amount, or a whole number of diamonds.
    const BigDecimal& rewardValue() const { return _rewardValue; }
    const std::string& targetShop() const { return _targetShop; }
    const BigDecimal& targetValue() const { return _targetValue; }
    const BigDecimal& currentValue() const { return _currentValue; }
    bool ValueIsComplate() const { return _currentValue >= _targetValue; }
    bool isComplete() const { return _showComplete; }

    // Takes the task of `config` with no progress, not announced. Throws BigDecimalFormatError
    // when its targetValue is not a decimal number.
    void InitData(const TaskConfig& config);
    void SetCurrentValue(BigDecimal value) { _currentValue = std::move(value); }
    void Complate() { _showComplete = true; }

    // Share of the goal reached, in [0, 1].
    float GetProporty() const;
    // "progress/goal" with the progress capped at the goal: "7/20", "20/20".
    std::string GetProportyText() const;

private:
    std::string _title;
    std::string _describe;
    TaskType _type = TaskType::UplevelShopToLevel;
    std::string _targetShop;
    BigDecimal _currentValue;
    BigDecimal _targetValue;
    int32_t _rewardType = 0;
    BigDecimal _rewardValue;
    bool _showComplete = false;
};

}  // namespace harbour
