#pragma once

#include "numbers/BigDecimal.h"
#include "offers/OfferDialog.h"

namespace harbour {

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine
struct AdverstItem;
class GameController;

// The offline-income offer: the coins the town earned while the app was closed (the income per
// minute times the minutes away, at most 10 hours), paid as they are (close), times the offer's
// multiplier (accept) or times the diamond multiplier for diamonds.
class OutlineDialog : public OfferDialog {
public:
    static constexpr double kMaxHours = 10.0;

    GameController* gameController = nullptr;
    // The DoubleOutline record.
    const AdverstItem* adverstItem = nullptr;
    engine::Slider* outlineTimeSlide = nullptr;
    engine::Text* outlineProfitText = nullptr;
    engine::Text* videoProfitMutiflyText = nullptr;
    engine::Text* diamondProfitMutiflyText = nullptr;
    engine::Text* diamondCostText = nullptr;
    engine::Text* maxHourText = nullptr;
    // How long the player was away, and whether the cap cut it.
    engine::Text* awayTimeText = nullptr;
    // The diamond control, greyed with what is missing while the player has too few diamonds.
    engine::Button* diamondBtn = nullptr;
    engine::Text* diamondShortText = nullptr;
    // The earnings computed by the last Open.
    BigDecimal outlineProfit;

    void SetGameController(GameController* controller, const AdverstItem* item);
    // Computes and shows the earnings since `lastQuitTime` (a wall-clock stamp; 0, a state
    // never closed, counts as no time away).
    void Open(double lastQuitTime);
    // The accept action's pay-out: the earnings times ProfitMutifly.
    void GetVedioReward();
    // The earnings times outLineDiamondMutif for outLineDiamondCost diamonds; with too few
    // diamonds nothing is paid and the dialog stays open.
    void GetDiamondReward();
    // The close action: the earnings as they are.
    void Cancel() override;

    // Follows the diamond count while shown.
    void Update() override;
    // A town that ends with the dialog still open (the app closed) pays the earnings as they are
    // into the saved state: its quit stamp has already started a new absence.
    void OnDestroy() override;

private:
    void ShowDiamondPrice();
    // Pays `amount` with the coin effect and hides the dialog; nothing when it is hidden, so
    // the earnings are paid once.
    void Pay(const BigDecimal& amount);
};

}  // namespace harbour
