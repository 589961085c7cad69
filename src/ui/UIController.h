#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace harbour {

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class GameController;

// The heads-up display: coins, diamonds, income per minute, the manager and task lines, the
// quick-service mark and the group of icons that the tutorial hides. It only reads the game
// controller.
class UIController : public engine::Behaviour {
public:
    static constexpr const char* kWorking = "working";
    static constexpr const char* kTaskCompleted = "Task completed";
    static constexpr const char* kTaskUnfinished = "There are unfinished tasks";

    engine::Text* Coin = nullptr;
    engine::Text* diamondText = nullptr;
    engine::Text* ProfitMinuete = nullptr;
    engine::Text* isGeneralManageText = nullptr;
    engine::Text* taskStateText = nullptr;
    engine::GameObject* quickServeObj = nullptr;
    engine::GameObject* UIIcons = nullptr;
    GameController* gameController = nullptr;

    // Coins and, with them, the income per minute.
    void UpdateCoin();
    void UpdateDiamond();
    void UpdateTaskState();
    void ShowQuickServe();
    void HideQuickServe();
    void HideIcons();
    void ShowIcons();

    void Start() override;
};

}  // namespace harbour
