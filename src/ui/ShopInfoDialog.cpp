/*
 * Shows one shop's figures and offers its three purchases. SetShopType chooses the shop, OnEnable
 * looks up its config and subscribes to coin changes, and SetData writes the texts and asks the
 * town for the price of each improvement. Those prices stay in members, which CheckIsEnough later
 * compares with the coins, so pricing has to come first. The click handlers apply an improvement
 * to the town and then call SetData again. SetData and ShowUpgrade read shopConfig without a
 * check, so it must be set before either runs.
 */
#include "ui/ShopInfoDialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/Shop.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "numbers/NumberUnit.h"
#include "ui/BuyAmountToggle.h"
#include "ui/Dialog.h"
#include "ui/NumberFormat.h"
#include "ui/PriceButtons.h"
#include "ui/SpriteLoader.h"
#include "world/GameController.h"
#include "world/ShopController.h"

namespace harbour {

namespace {

// A button for which FirstChildText finds no text is left as it is.
void SetPrice(engine::GameObject& button, const std::string& price) {
    if (engine::Text* text = PriceButtons::FirstChildText(button)) text->text = price;
}

}  // namespace

void ShopInfoDialog::SetShopType(ShopType shopType) {
    // Worked out before _shopType is overwritten, since it compares the old shop with the new. A
    // hidden dialog only stores the type; OnEnable does the lookup when it is shown.
    const bool refill = isActiveAndEnabled() && shopType != _shopType;
    _shopType = shopType;
    if (!refill) return;
    shopConfig = gameController->gameConfig->GetShopConfig(_shopType);
    if (shopConfig != nullptr) SetData();
}

void ShopInfoDialog::OnEnable() {
    shopConfig = gameController->gameConfig->GetShopConfig(_shopType);
    if (shopConfig == nullptr) {
        engine::Log::Error("shop dialog: no building of value {}", static_cast<int32_t>(_shopType));
        // Leaving before Subscribe keeps coinChanged_ empty, which is how OnDisable knows that no
        // opening was announced.
        gameObject()->SetActive(false);
        return;
    }
    coinChanged_ = gameController->UpdateCoinEvent.Subscribe([this] {
        // An upgrade buys its levels one by one, and coin events raised meanwhile would redraw a
        // half-finished purchase. OnClickUpShopLevelBtn refills the dialog when it is through.
        if (buying_) return;
        // Max buys what the coins cover, so its span follows them.
        if (buyAmount->amount() == BuyAmount::Max) ShowUpgrade(gameController->GetShopStatus(_shopType));
        // Has to follow ShowUpgrade, which may just have changed the price and the maximum marker
        // this reads.
        CheckIsEnough();
        ShowBusy();
    });
    SetData();
    gameController->DialogShownEvent.Invoke(Dialog::ShopInfoDialog, true);
}

void ShopInfoDialog::OnDisable() {
    // Only a dialog that was properly shown announces its closing.
    if (!coinChanged_.Reset()) return;
    gameController->DialogShownEvent.Invoke(Dialog::ShopInfoDialog, false);
}

// Refills the dialog from one status snapshot, so level, staff and salary belong together.
// CheckIsEnough needs the markers and all three prices, so it comes after they are set.
void ShopInfoDialog::SetData() {
    const Shop& config = *shopConfig;
    const ShopStatus status = gameController->GetShopStatus(_shopType);
    const int32_t level = status.level;
    const int32_t saleManCount = status.saleManCount;
    const int32_t salaryLevel = status.salaryLevel;
    const int32_t stage = config.GetCurrentLevelStage(level);
    // p is the level at which the current stage begins and q the level at which the next one does;
    // the bar runs from p to q.
    const int32_t p = config.GetStagePointLevel(stage);
    const int32_t q = config.GetStagePointLevel(stage + 1);
    // Sales a minute of one salesman. At 15.75 a sale takes 60 / 15.75 = 3.81 seconds, and three
    // salesmen together give a service speed of 47.25.
    const float speed = config.GetSalemanSpeed(salaryLevel);

    shopName->text = engine::TrConfig(config.id);
    shopLevel->text = std::to_string(level);
    salemanCountText->text = std::to_string(saleManCount) + "/" + std::to_string(config.maxEmployeeCount());
    basePrice->text = NumberUnit::NumUnitString(config.startSellPrice(), 2);
    // TRANSLATORS: {0} is the seconds one sale takes, as "3.81 sec"
    processTime->text = engine::TrFormat("{0} sec", NumberFormat::Fixed2(60.0f / speed));
    const std::string& goods = config.GetGoddName(stage);
    currentGoodName->text = engine::TrConfig(goods);
    shopImg->sprite = SpriteLoader::Load("UI/GoodIcon/" + config.id + "/" + goods);
    nextGoodLevel->text = engine::TrFormat("Level {0}", q);
    // In the last stage the next stage is the same one: the bar shows it reached.
    const float progress = q > p ? static_cast<float>(level - p) / static_cast<float>(q - p) : 1.0f;
    nextGoodProccess->SetValue(std::clamp(progress, 0.0f, 1.0f));
    nextGoodMuti->text = "x" + NumberFormat::General(config.GetStageBonus(stage + 1));
    goodPrice->text = NumberUnit::NumUnitString(config.GetShopSellPrice(level), 2);
    serviceSpeed->text = NumberFormat::Fixed2(speed * static_cast<float>(saleManCount));
    ShowBusy();
    upLevelDescribeText->text = engine::TrFormat("Upgrade {0}", engine::TrConfig(config.id));
    addSalaryDescribeText->text = engine::TrFormat("{0} salary", engine::TrConfig(config.id));

    // Cleared first because the hire and salary branches below only ever switch their markers on;
    // one left from an earlier fill would stay.
    isMaxLevel->SetActive(false);
    isMaxCount->SetActive(false);
    isSalaryMaxLevel->SetActive(false);
    // Comes before ShowUpgrade, which prices the amount this toggle holds.
    buyAmount->Follow(gameController->isNewPlayerTeaching);
    ShowUpgrade(status);
    Town& town = gameController->town;
    // Price only quotes; nothing is bought until Apply. An outcome that is not done means there is
    // nobody more to hire, and the maximum marker takes the place of a price.
    if (const Outcome hire = town.Price({Improvement::Hire, _shopType}); hire.done()) {
        employeeDetailDescribe->text = engine::TrConfig(config.employDesctibe());
        employeeNeedMoney = hire.price;
        const std::string price = NumberUnit::NumUnitString(employeeNeedMoney, 2);
        SetPrice(*employeeBtn, price);
        SetPrice(*noEmployeeBtn, price);
    } else {
        isMaxCount->SetActive(true);
        employeeDetailDescribe->text = engine::TrConfig(config.noEmployDesctibe());
    }
    if (const Outcome raise = town.Price({Improvement::Raise, _shopType}); raise.done()) {
        addSalaryDetailDescribe->text = engine::TrConfig(config.addSalaryDesctibe());
        addSalaryNeedMoney = raise.price;
        const std::string price = NumberUnit::NumUnitString(addSalaryNeedMoney, 2);
        SetPrice(*addSalaryLevelBtn, price);
        SetPrice(*noAddSalaryLevelBtn, price);
    } else {
        addSalaryDetailDescribe->text = engine::TrConfig(config.noAddSalaryDesctibe());
        isSalaryMaxLevel->SetActive(true);
    }
    CheckIsEnough();
    // Levels read as stored, the level a building starts with being 1, and a full bar at the top
    // of the table (the last salary level is one below its number of entries).
    salaryLevelText->text = std::to_string(salaryLevel);
    // A table of 11 entries has top level 10, so salary level 4 fills the bar to 0.4. The floor of
    // 1 avoids dividing by zero when the table has a single entry.
    const int32_t topSalaryLevel = std::max(config.maxSalaryLevel() - 1, 1);
    salaryAddScale->SetValue(
        std::clamp(static_cast<float>(salaryLevel) / static_cast<float>(topSalaryLevel), 0.0f, 1.0f));
    if (auto* bonus = salaryAddScale->GetComponentInChildren<engine::Text>(true))
        bonus->text = "+" + NumberFormat::General(config.GetSalemanAddSpeedScale(salaryLevel)) + "%";
}

// Prices the levels chosen on the toggle and describes what they bring. It is separate from
// SetData so that a coin change under Max can redo this part alone.
void ShopInfoDialog::ShowUpgrade(const ShopStatus& status) {
    const Shop& config = *shopConfig;
    const int32_t level = status.level;
    const Outcome span = gameController->town.Price({Improvement::Upgrade, _shopType, buyAmount->count()});
    isMaxLevel->SetActive(!span.done());
    if (!span.done()) {
        uplevelDetailDescribe->text = engine::TrConfig(config.noUplevelDesctibe());
        upgradeGainText->text.clear();
        return;
    }
    uplevelDetailDescribe->text = engine::TrConfig(config.uplevelDesctibe());
    const std::string price = NumberUnit::NumUnitString(span.price, 2);
    SetPrice(*upLevelBtn, price);
    SetPrice(*noLevelBtn, price);
    // The sum for the whole span, not for one level; CheckIsEnough holds it against the coins.
    uplevelNeedMoney = span.price;
    if (span.count == uplevelCount && upgradeGainLevel_ == level && !upgradeGainText->text.empty()) return;
    // The count the outcome reports, not the one asked for: the gain line and the purchase both go
    // by it.
    uplevelCount = span.count;
    upgradeGainLevel_ = level;
    // What the span adds to the shop's sales a minute, at its staff and pay.
    const int32_t to = level + span.count;
    // If the selling price rises from 4 to 5, two salesmen at 6.25 sales a minute each add 1 * 2 *
    // 6.25 = 12.5 a minute. A shop without salesmen shows a gain of 0.
    const BigDecimal gain = (config.GetShopSellPrice(to) - config.GetShopSellPrice(level)) *
                            BigDecimal(status.saleManCount) *
                            BigDecimal(config.GetSalemanSpeed(status.salaryLevel));
    std::string text = engine::TrFormat("Level {0} -> {1}", level, to) + "  +" +
                       engine::TrFormat("{0}/min", NumberUnit::NumUnitString(gain, 2));
    const int32_t stageStart = config.GetStagePointLevel(config.GetCurrentLevelStage(level) + 1);
    // From level 20 to 30 a stage beginning at 25 is announced, and one beginning at 31 is not.
    // Only the next stage is looked at, even if the span reaches further ones. In the last stage
    // the start found is not above the level, so nothing is added.
    if (stageStart > level && stageStart <= to)
        text += "\n" + engine::TrFormat("New goods at level {0}", stageStart);
    upgradeGainText->text = std::move(text);
}

// Each call pairs a maximum marker with the active button, its inactive twin and the stored price.
// Markers and prices must therefore be up to date before it runs.
void ShopInfoDialog::CheckIsEnough() {
    if (!isActiveAndEnabled()) return;
    PriceButtons::Check(*gameController, *isMaxLevel, *upLevelBtn, *noLevelBtn, uplevelNeedMoney);
    PriceButtons::Check(*gameController, *isMaxCount, *employeeBtn, *noEmployeeBtn, employeeNeedMoney);
    PriceButtons::Check(*gameController, *isSalaryMaxLevel, *addSalaryLevelBtn, *noAddSalaryLevelBtn,
                        addSalaryNeedMoney);
}

void ShopInfoDialog::ShowBusy() {
    const ShopController* shop = gameController->FindShop(_shopType);
    // A shop the controller does not find reads as 0%. The share is clamped to 0..1 before
    // rounding, so 0.824 shows as 82%.
    const double busy = shop != nullptr ? shop->recentBusy : 0.0;
    busyText->text = std::to_string(static_cast<int>(std::lround(std::clamp(busy, 0.0, 1.0) * 100.0))) + "%";
}

void ShopInfoDialog::OnClickUpShopLevelBtn() {
    buying_ = true;
    // Buys the count last shown by ShowUpgrade rather than asking the toggle again, so the
    // purchase matches the span on the button.
    gameController->town.Apply({Improvement::Upgrade, _shopType, uplevelCount});
    buying_ = false;
    SetData();
}

void ShopInfoDialog::OnClickBuyAmount() {
    // The new amount needs a new price, gain line and affordability check, all of which SetData
    // brings.
    buyAmount->Next();
    SetData();
}

void ShopInfoDialog::OnClickEmployeeBtn() {
    // The outcome is not looked at: SetData reads the town again and shows whatever state the
    // purchase left.
    gameController->town.Apply({Improvement::Hire, _shopType});
    SetData();
}

void ShopInfoDialog::OnClickAddSalaryBtn() {
    gameController->town.Apply({Improvement::Raise, _shopType});
    SetData();
}

void ShopInfoDialog::Close() {
    // Hiding is enough, since OnDisable then ends the coin subscription and announces the closing.
    gameObject()->SetActive(false);
}

}  // namespace harbour
