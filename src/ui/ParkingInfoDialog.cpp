#include "ui/ParkingInfoDialog.h"

#include <string>

#include "config/NextPrice.h"
#include "config/Shop.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "numbers/NumberUnit.h"
#include "ui/NumberFormat.h"
#include "ui/PriceButtons.h"
#include "world/GameController.h"
#include "world/TeachSignal.h"
#include "world/TouristWharfController.h"

namespace harbour {

namespace {

void SetPrice(engine::GameObject& button, const std::string& price) {
    if (engine::Text* text = PriceButtons::FirstText(button)) text->text = price;
}

}  // namespace

void ParkingInfoDialog::OnEnable() {
    _touristWharf = gameController->touristWharf;
    coinChanged_ = gameController->UpdateCoinEvent.Subscribe([this] { CheckIsEnough(); });
    SetData();
    gameController->newPlayerTeachUpdate.Invoke(TeachSignal::OpenWharfDialog);
}

void ParkingInfoDialog::OnDisable() {
    coinChanged_.Reset();
    gameController->newPlayerTeachUpdate.Invoke(TeachSignal::CloseWharfDialog);
}

void ParkingInfoDialog::SetData() {
    const TouristWharfController& wharf = *_touristWharf;
    const Shop& config = *wharf.shopCionfig;
    const int32_t level = wharf.level;
    const int32_t berths = wharf.berthCount;
    const int32_t advertising = wharf.advertisingLevel;

    shopLevel->text = std::to_string(level);
    berthCountText->text = engine::TrFormat("Berths: {0}", berths);
    serviceSpeed->text = engine::TrFormat("{0} a minute", NumberFormat::Fixed2(wharf.shipStreamSpeed));
    usePersent->text =
        berths != 0
            ? NumberFormat::Fixed(
                  static_cast<float>(wharf.GetOccupyBridgeCount()) / static_cast<float>(berths) * 100.0f, 0) +
                  "%"
            : "100%";
    isMaxLevel->SetActive(false);
    advertisingIsMaxLevel->SetActive(false);
    if (const auto cost = NextPrice::WharfExpansion(config, level)) {
        expansionDescribeText->text = engine::TrConfig(config.uplevelDesctibe());
        uplevelNeedMoney = *cost;
        const std::string price = NumberUnit::NumUnitString(uplevelNeedMoney, 2);
        SetPrice(*upLevelBtn, price);
        SetPrice(*noLevelBtn, price);
    } else {
        expansionDescribeText->text = engine::TrConfig(config.noUplevelDesctibe());
        isMaxLevel->SetActive(true);
    }
    if (const auto cost = NextPrice::WharfAdvertising(config, advertising)) {
        adverstingDescribeText->text = engine::TrConfig(config.addSalaryDesctibe());
        adverstingNeedMoney = *cost;
        const std::string price = NumberUnit::NumUnitString(adverstingNeedMoney, 2);
        SetPrice(*upAdvertisingLevelBtn, price);
        SetPrice(*noUpAdvertisingLevelBtn, price);
    } else {
        adverstingDescribeText->text = engine::TrConfig(config.noAddSalaryDesctibe());
        advertisingIsMaxLevel->SetActive(true);
    }
    CheckIsEnough();
    // Counted from 1 like the wharf level and the shops' levels: no advertising bought reads 1.
    advertisingLevelText->text = std::to_string(advertising + 1);
    advertisingLevelSlide->SetValue(static_cast<float>(advertising) / static_cast<float>(config.max_level));
}

void ParkingInfoDialog::CheckIsEnough() {
    if (!isActiveAndEnabled()) return;
    PriceButtons::Check(*gameController, *isMaxLevel, *upLevelBtn, *noLevelBtn, uplevelNeedMoney);
    PriceButtons::Check(*gameController, *advertisingIsMaxLevel, *upAdvertisingLevelBtn,
                        *noUpAdvertisingLevelBtn, adverstingNeedMoney);
}

void ParkingInfoDialog::OnClickUpLevelWharf() {
    gameController->UpWharfLevel(uplevelNeedMoney);
    SetData();
}

void ParkingInfoDialog::OnClickAddAdvertisingLevel() {
    gameController->UpWharfAdvertisingLevel(adverstingNeedMoney);
    SetData();
}

void ParkingInfoDialog::Close() {
    gameController->CloseDialog(Dialog::ParkingInfoDialog);
}

}  // namespace harbour
