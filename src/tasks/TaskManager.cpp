/*
 * Routes progress reports to the current task: a report of the task's own kind updates its value,
 * and reaching the goal raises TaskCompleteEvent through FinishTask, ahead of the TaskUpdateEvent
 * that ends each report. For served customers and take-outs the running count lives in GameMgr and
 * is copied into the task.
 */
#include "tasks/TaskManager.h"

#include <string_view>
#include <utility>

#include "config/ShopType.h"
#include "core/GameMgr.h"

namespace harbour {

namespace {

// The name of the building whose value is args[0]; empty when there is none.
std::string_view TargetName(std::span<const int32_t> args) {
    return args.empty() ? std::string_view{} : ShopTypeName(static_cast<ShopType>(args[0]));
}

}  // namespace

void TaskManager::InitTaskData(const TaskConfig& config, BigDecimal progress) {
    _taskData.InitData(config);
    _taskData.SetCurrentValue(std::move(progress));
    // Marked here, the task makes FinishTask return early, so later reports cannot announce it.
    if (_taskData.ValueIsComplate()) _taskData.Complate();
}

void TaskManager::TaskUpdate(TaskType taskType, std::span<const int32_t> args) {
    if (taskType == _taskData.type()) {
        GameMgr& gameMgr = GameMgr::Instance();
        const std::string_view name = TargetName(args);
        // An empty name is no match, even for a task whose targetShop is empty.
        const bool isTarget = !name.empty() && name == _taskData.targetShop();
        switch (taskType) {
            case TaskType::UplevelShopToLevel:
                if (isTarget && args.size() > 1) {
                    // The reported level replaces the progress: with a goal of 10, reports of 9
                    // and then 10 finish the task on the second.
                    _taskData.SetCurrentValue(args[1]);
                    if (_taskData.ValueIsComplate()) FinishTask();
                }
                break;
            case TaskType::ServerCustomerToCount:
                if (isTarget) {
                    gameMgr.AddServeCustomerTaskCount();
                    _taskData.SetCurrentValue(gameMgr.serveCustomerCount());
                    if (_taskData.ValueIsComplate()) FinishTask();
                }
                break;
            case TaskType::UplevelWharfToLevel:
                if (!args.empty()) {
                    _taskData.SetCurrentValue(args[0]);
                    if (_taskData.ValueIsComplate()) FinishTask();
                }
                break;
            case TaskType::GainTakeOutToCount:
                gameMgr.GainTakeOut();
                _taskData.SetCurrentValue(gameMgr.takeoutCount());
                if (_taskData.ValueIsComplate()) FinishTask();
                break;
            case TaskType::BuildNewShop:
                if (isTarget) {
                    _taskData.SetCurrentValue(1);
                    FinishTask();
                }
                break;
            case TaskType::AllProfitToCount:
                _taskData.SetCurrentValue(gameMgr.coin());
                if (_taskData.ValueIsComplate()) FinishTask();
                break;
            default:  // OpenNewMap and beyond report no progress
                break;
        }
    }
    // A completion handler that has already started the next task makes this event carry that new
    // task.
    TaskUpdateEvent.Invoke(_taskData);
}

void TaskManager::FinishTask() {
    if (_taskData.isComplete()) return;
    // Set before the event, so a report made from inside a handler cannot complete the task twice.
    _taskData.Complate();
    TaskCompleteEvent.Invoke(_taskData);
}

}  // namespace harbour
