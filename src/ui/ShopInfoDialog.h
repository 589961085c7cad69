#pragma once

#include "config/ShopType.h"
#include "core/ShopStatus.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "numbers/BigDecimal.h"

namespace harbour {

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine
class BuyAmountToggle;
class GameController;
struct Shop;

// The dialog of one built shop: what it sells, its level, staff, prices and speed, and the
// three improvements (upgrade, hire, salary), each priced on an active button while the coins
// cover it, on its inactive twin while they do not, or replaced by a maximum marker. It fills
// itself each time it is shown and follows the coin balance while shown.
class ShopInfoDialog : public engine::Behaviour {
public:
    engine::Text* shopName = nullptr;
    engine::Text* shopLevel = nullptr;
    engine::Image* shopImg = nullptr;
    engine::Text* currentGoodName = nullptr;
    engine::Text* salemanCountText = nullptr;
    engine::Text* basePrice = nullptr;
    engine::Text* processTime = nullptr;
    engine::Text* nextGoodLevel = nullptr;
    engine::Slider* nextGoodProccess = nullptr;
    engine::Text* nextGoodMuti = nullptr;
    engine::Text* goodPrice = nullptr;
    engine::Text* serviceSpeed = nullptr;
    // How busy the salesmen have been lately: "82%"; shoppers, not service, hold back a shop
    // whose salesmen idle.
    engine::Text* busyText = nullptr;
    engine::Text* upLevelDescribeText = nullptr;
    engine::Text* addSalaryDescribeText = nullptr;
    engine::Text* uplevelDetailDescribe = nullptr;
    // What the Upgrade button buys: "Level 37 -> 47  +12.5/min", and the stage it reaches.
    engine::Text* upgradeGainText = nullptr;
    // x1, x10, x100 or Max levels a press of Upgrade buys.
    BuyAmountToggle* buyAmount = nullptr;
    engine::Text* employeeDetailDescribe = nullptr;
    engine::Text* addSalaryDetailDescribe = nullptr;
    engine::GameObject* isMaxLevel = nullptr;
    engine::GameObject* isMaxCount = nullptr;
    engine::GameObject* isSalaryMaxLevel = nullptr;
    // Active and inactive buttons; the text of each one's first child shows the price.
    engine::GameObject* upLevelBtn = nullptr;
    engine::GameObject* noLevelBtn = nullptr;
    engine::GameObject* employeeBtn = nullptr;
    engine::GameObject* noEmployeeBtn = nullptr;
    engine::GameObject* addSalaryLevelBtn = nullptr;
    engine::GameObject* noAddSalaryLevelBtn = nullptr;
    engine::Text* salaryLevelText = nullptr;
    // The first text below it shows the speed bonus.
    engine::Slider* salaryAddScale = nullptr;

    GameController* gameController = nullptr;
    ShopType _shopType = ShopType::RestaurantShop;
    const Shop* shopConfig = nullptr;
    // The total price of the levels the Upgrade button buys, and how many.
    BigDecimal uplevelNeedMoney;
    int32_t uplevelCount = 1;
    BigDecimal employeeNeedMoney;
    BigDecimal addSalaryNeedMoney;

    // Set before the dialog is shown. While it is shown, a different shop refills it, so that its
    // buttons never act on one shop at the prices of another.
    void SetShopType(ShopType shopType);
    void SetData();
    // Buys the levels shown, one at a time at each one's own price.
    void OnClickUpShopLevelBtn();
    void OnClickBuyAmount();
    void OnClickEmployeeBtn();
    void OnClickAddSalaryBtn();
    void Close();

    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckIsEnough();
    void ShowBusy();
    void ShowUpgrade(const ShopStatus& status);

    engine::Subscription coinChanged_;
    bool buying_ = false;
    // The level the gain line was worked out for (with uplevelCount), -1 before any.
    int32_t upgradeGainLevel_ = -1;
};

}  // namespace harbour
