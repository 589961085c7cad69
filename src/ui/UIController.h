#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/Translation.h"
#include "numbers/BigDecimal.h"

namespace harbour {

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class GameController;

// The heads-up display: coins, diamonds, income per minute, the task line, the
// quick-service mark and the group of icons that the tutorial hides. It only reads the game
// controller. A gain of coins ticks the counter up over kTickSeconds (a tap shows the total at
// once); a spend shows at once.
class UIController : public engine::Behaviour {
public:
    static constexpr float kTickSeconds = 0.6f;
    static constexpr const char* kTaskCompleted = engine::N_("Task completed");
    static constexpr const char* kTaskUnfinished = engine::N_("There are unfinished tasks");

    engine::Text* Coin = nullptr;
    engine::Text* diamondText = nullptr;
    engine::Text* ProfitMinuete = nullptr;
    engine::Text* taskStateText = nullptr;
    // The manager line: what the town earns while the player is away.
    engine::Text* isGeneralManageText = nullptr;
    engine::GameObject* quickServeObj = nullptr;
    engine::GameObject* UIIcons = nullptr;
    // Pops when a task is finished; may be absent.
    engine::Transform* taskPanel = nullptr;
    GameController* gameController = nullptr;

    // Coins and, with them, the income per minute.
    void UpdateCoin();
    // The income per minute the town earns at: doubled while double income runs.
    void UpdateIncome();
    void UpdateDiamond();
    void UpdateTaskState();
    void UpdateManager();
    void ShowQuickServe();
    void HideQuickServe();
    void HideIcons();
    void ShowIcons();

    void Start() override;
    void Update() override;

private:
    void ShowCoin(const BigDecimal& coins);

    // Whether the income shown is the doubled one.
    bool incomeDoubled_ = false;
    // The income the line was written from (every coin change asks again, and it seldom
    // changes); none: write it anew.
    std::optional<BigDecimal> incomeShown_;
    // What the counter shows, and the tick from one amount to another (real time).
    BigDecimal shownCoin_;
    BigDecimal tickFrom_;
    BigDecimal tickTo_;
    float tickStart_ = 0.0f;
    bool ticking_ = false;
};

}  // namespace harbour
