#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace harbour {

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine
class GameController;
class TaskData;

// The dialog of the current task: title, description, progress and reward, with the reward
// control while the goal is reached. Once the chain is finished the reward control stays off,
// since the record then keeps the last task, whose reward has been paid.
class TaskDialog : public engine::Behaviour {
public:
    GameController* gameController = nullptr;
    engine::Text* taskTitleText = nullptr;
    engine::Text* taskDescribeText = nullptr;
    engine::Slider* taskProgressSlide = nullptr;
    engine::Text* taskProgressText = nullptr;
    engine::GameObject* coinReward = nullptr;
    engine::GameObject* diamondReward = nullptr;
    engine::Text* rewardValueText = nullptr;
    engine::GameObject* rewardBtn = nullptr;
    engine::GameObject* notRewardBtn = nullptr;
    const TaskData* taskData = nullptr;

    void RenderData();
    // Answers the reward control (through the game controller's ClickTaskRewardEvent): pays
    // the reward of a reached task and shows the next one.
    void GetReward();
    void Close();

    void OnEnable() override;
    void OnDisable() override;

private:
    // A task is current: the chain is not finished.
    bool HasTask() const;
    // The current task's goal is reached and its reward not yet paid.
    bool Collectable() const;

    engine::Subscription update_;
    engine::Subscription reward_;
};

}  // namespace harbour
