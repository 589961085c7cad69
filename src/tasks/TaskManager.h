#pragma once

#include <cstdint>
#include <span>

#include "config/TaskConfig.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "numbers/BigDecimal.h"
#include "tasks/TaskData.h"
#include "tasks/TaskType.h"

namespace harbour {

// Keeps the current task and turns the game's progress reports into its progress. The record
// exists from the manager's creation, before any task is set up.
class TaskManager : public engine::Behaviour {
public:
    // After every progress report, whatever it changed.
    engine::Event<const TaskData&> TaskUpdateEvent;
    // Once per task, when a report first finds its goal reached.
    engine::Event<const TaskData&> TaskCompleteEvent;

    const TaskData& taskData() const { return _taskData; }

    // Starts the task of `config` at `progress`; a task already reached is marked complete
    // without any event.
    void InitTaskData(const TaskConfig& config, BigDecimal progress);
    // A progress report of kind `taskType`. Shop kinds carry the ShopType value first; a
    // report missing the arguments its kind reads changes nothing.
    void TaskUpdate(TaskType taskType, std::span<const int32_t> args);

private:
    void FinishTask();

    TaskData _taskData;
};

}  // namespace harbour
