/*
 * Draws a gift when the dialog opens and pays that stored gift on acceptance, so the amount shown
 * is the amount paid. SetGameController must run before Open, and Open before GetReward.
 */
#include "offers/VipShopperDialog.h"

#include <string>

#include "config/TakeOutCoatConfig.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "numbers/NumberUnit.h"
#include "view/AudioType.h"
#include "world/GameController.h"

namespace harbour {

void VipShopperDialog::SetGameController(GameController* controller, const TakeOutCoatConfig* config) {
    gameController = controller;
    hotBallConfig = config;
}

void VipShopperDialog::Open() {
    type = hotBallConfig->GetRandomCoatType();
    // The upper bound is excluded, so diamonds come from draws 75 to 99, which are 25 of 100.
    const int draw = engine::Random::Range(0, 100);
    // Both amounts are cleared because GetReward picks the currency by looking at diamond: one
    // left from an earlier gift would be paid in place of newly drawn coins.
    money = 0;
    diamond = 0;
    if (draw >= kDiamondDraw) {
        diamond = hotBallConfig->gemstone;
        vipMoneyText->text = std::to_string(diamond);
        diamondIcon->SetActive(true);
        coinIcon->SetActive(false);
    } else {
        money = hotBallConfig->GetEarnMoney(type, gameController->GetAllShopProfitMinunte());
        vipMoneyText->text = NumberUnit::NumUnitString(money, 2);
        diamondIcon->SetActive(false);
        coinIcon->SetActive(true);
    }
}

void VipShopperDialog::GetReward() {
    if (diamond >= 1) {
        gameController->AddDiamond(diamond);
        gameController->GetHotVipReward(1, std::to_string(diamond));
        engine::Log::Info("VIP gift: {} diamonds", diamond);
    } else {
        gameController->PlayAudio(static_cast<AudioType>(engine::Random::Range(0, 3)));
        gameController->AddCoin(money);
        gameController->GetHotVipReward(0, NumberUnit::NumUnitString(money, 2));
        engine::Log::Info("VIP gift: {} coins", money.ToString());
    }
    gameObject()->SetActive(false);
}

}  // namespace harbour
