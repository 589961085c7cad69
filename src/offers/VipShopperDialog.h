#pragma once

#include <cstdint>

#include "numbers/BigDecimal.h"
#include "offers/OfferDialog.h"

namespace harbour {

namespace engine {
class GameObject;
class Text;
}  // namespace engine
struct TakeOutCoatConfig;
class GameController;

// The balloon's gift: diamonds one time in four, otherwise a few minutes of the town's income.
class VipShopperDialog : public OfferDialog {
public:
    // Draws of [0, 100) from this one up give diamonds.
    static constexpr int32_t kDiamondDraw = 75;

    GameController* gameController = nullptr;
    const TakeOutCoatConfig* hotBallConfig = nullptr;
    engine::Text* vipMoneyText = nullptr;
    engine::GameObject* diamondIcon = nullptr;
    engine::GameObject* coinIcon = nullptr;
    // The payout type drawn at the last Open.
    int32_t type = 0;
    BigDecimal money;
    // 0 when the gift is coins.
    int32_t diamond = 0;

    void SetGameController(GameController* controller, const TakeOutCoatConfig* config);
    // Draws a new gift.
    void Open();
    void GetReward();
};

}  // namespace harbour
