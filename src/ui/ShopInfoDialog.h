#pragma once

#include "config/ShopType.h"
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
    BigDecimal uplevelNeedMoney;
    BigDecimal employeeNeedMoney;
    BigDecimal addSalaryNeedMoney;

    // Set before the dialog is shown. While it is shown, a different shop refills it, so that its
    // buttons never act on one shop at the prices of another.
    void SetShopType(ShopType shopType);
    void SetData();
    void OnClickUpShopLevelBtn();
    void OnClickEmployeeBtn();
    void OnClickAddSalaryBtn();
    void Close();

    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckIsEnough();
    void ShowBusy();

    engine::Subscription coinChanged_;
};

}  // namespace harbour
