#pragma once

#include <cstdint>
#include <string>

#include "offers/OfferDialog.h"

namespace harbour {

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine
struct AdverstItem;
class GameController;

// The double-income offer: each claim adds ContinueTime seconds to the period in which sales pay
// double; the claim that fills the day's bar (claim number VideoStage) also pays DiamondReward
// diamonds and is the day's last. It also owns the HUD's multiplier icon.
class DoubleOnlineDialog : public OfferDialog {
public:
    engine::Slider* videoProgress = nullptr;
    engine::GameObject* ProfitIcon = nullptr;
    engine::Text* profitMutifly = nullptr;
    engine::Text* diamondText = nullptr;
    engine::GameObject* FinisishHideObj = nullptr;
    engine::GameObject* FinisishShowObj = nullptr;
    engine::GameObject* lightObj = nullptr;
    engine::Text* resetTimeText = nullptr;
    engine::Text* releavedoubleTimeText = nullptr;
    // The accept control: greyed once the day's claims are made.
    engine::Button* acceptBtn = nullptr;
    GameController* gameController = nullptr;
    // The DoubleOnline record.
    const AdverstItem* doubleOnline = nullptr;
    // True while the HUD icon is shown.
    bool isDoubleOnline = false;
    // Wall-clock stamps: the reset of the day's claims and the end of the double period.
    double resetTime = 0.0;
    double cutOffOnlineTime = 0.0;

    void SetGameController(GameController* controller, const AdverstItem* item);
    // Draws the day's progress for `curPro` claims and whether a claim is open.
    void Open(int32_t curPro);
    // One claim; `curPro` counts today's claims before it. Nothing once the day's VideoStage
    // claims are made: the dialog says when claims open again.
    void GetReward(int32_t curPro);
    void ShowDoubleIcon();
    void HideDoubleIcon();
    // The rest of the period: hh:mm:ss, the seconds under a minute, "not running" when none.
    static std::string RestText(double rest);

    // The show-time set-up.
    void OnEnable() override;
    // The two countdowns.
    void Update() override;

private:
    void ReadPeriod();
};

}  // namespace harbour
