#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "numbers/BigDecimal.h"
#include "world/Town.h"

namespace harbour {

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine
class BuyAmountToggle;
class GameController;
class TouristWharfController;

// The dialog of the tourist wharf: its level, berths, boat stream and berth use, and the two
// improvements (expansion, advertising), priced on active and inactive buttons or replaced by
// maximum markers. It fills itself each time it is shown and follows the coin balance while
// shown.
class ParkingInfoDialog : public engine::Behaviour {
public:
    engine::Text* shopLevel = nullptr;
    engine::Text* berthCountText = nullptr;
    engine::Text* serviceSpeed = nullptr;
    engine::Text* usePersent = nullptr;
    engine::GameObject* isMaxLevel = nullptr;
    // Active and inactive buttons; the first text found in each shows the price.
    engine::GameObject* upLevelBtn = nullptr;
    engine::GameObject* noLevelBtn = nullptr;
    engine::GameObject* advertisingIsMaxLevel = nullptr;
    engine::GameObject* upAdvertisingLevelBtn = nullptr;
    engine::GameObject* noUpAdvertisingLevelBtn = nullptr;
    engine::Text* advertisingLevelText = nullptr;
    engine::Slider* advertisingLevelSlide = nullptr;
    engine::Text* expansionDescribeText = nullptr;
    engine::Text* adverstingDescribeText = nullptr;
    // What each button buys: "Level 2 -> 4, Berths: 3" and "Level 3 -> 13, 3.20 a minute".
    engine::Text* expansionGainText = nullptr;
    engine::Text* advertisingGainText = nullptr;

    GameController* gameController = nullptr;
    TouristWharfController* _touristWharf = nullptr;
    // The total prices of what the two buttons buy, and how many levels each.
    BigDecimal uplevelNeedMoney;
    BigDecimal adverstingNeedMoney;
    int32_t uplevelCount = 1;
    int32_t adverstingCount = 1;
    // x1, x10, x100 or Max levels a press of either button buys.
    BuyAmountToggle* buyAmount = nullptr;

    void SetData();
    void OnClickUpLevelWharf();
    void OnClickAddAdvertisingLevel();
    void OnClickBuyAmount();
    void Close();

    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckIsEnough();
    void ShowPrices();
    // Orders `count` steps of the wharf's improvement from the town.
    void Buy(Improvement what, int32_t count);

    engine::Subscription coinChanged_;
    bool buying_ = false;
};

}  // namespace harbour
