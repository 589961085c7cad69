/*
 * Shows the tourist wharf's state and sells its two improvements through the town. SetData redraws
 * everything: ShowPrices asks the town for each improvement's price and stores it with the number
 * of levels, then CheckIsEnough sets the buttons from those stored prices. A press buys the stored
 * count and redraws. While the dialog is enabled, coin changes refresh the buttons, and the prices
 * as well when the amount is Max.
 */
#include "ui/ParkingInfoDialog.h"

#include <algorithm>
#include <string>

#include "config/Shop.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "numbers/NumberUnit.h"
#include "ui/BuyAmountToggle.h"
#include "ui/Dialog.h"
#include "ui/NumberFormat.h"
#include "ui/PriceButtons.h"
#include "world/GameController.h"
#include "world/TouristWharfController.h"

namespace harbour {

namespace {

// A button without a text is left as it is.
void SetPrice(engine::GameObject& button, const std::string& price) {
    if (engine::Text* text = PriceButtons::FirstText(button)) text->text = price;
}

}  // namespace

void ParkingInfoDialog::OnEnable() {
    _touristWharf = gameController->touristWharf;
    coinChanged_ = gameController->UpdateCoinEvent.Subscribe([this] {
        // Coin events raised during a purchase are skipped, as Buy redraws the whole dialog once
        // the town has finished.
        if (buying_) return;
        // Max buys what the coins cover, so its spans follow them.
        if (buyAmount->amount() == BuyAmount::Max) ShowPrices();
        // Must follow ShowPrices, since it compares the coins with the prices stored there.
        CheckIsEnough();
    });
    SetData();
    gameController->DialogShownEvent.Invoke(Dialog::ParkingInfoDialog, true);
}

// Dropping the subscription keeps coin changes from repricing a dialog that is no longer shown;
// OnEnable subscribes anew.
void ParkingInfoDialog::OnDisable() {
    coinChanged_.Reset();
    gameController->DialogShownEvent.Invoke(Dialog::ParkingInfoDialog, false);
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
    // Without berths there is nothing to divide by and the wharf reads as full. Otherwise 2
    // occupied of 3 berths give 66.67, shown as "67%".
    usePersent->text =
        berths != 0
            ? NumberFormat::Fixed(
                  static_cast<float>(wharf.GetOccupyBridgeCount()) / static_cast<float>(berths) * 100.0f, 0) +
                  "%"
            : "100%";
    // Comes before ShowPrices, which reads the toggle's count.
    buyAmount->Follow(gameController->isNewPlayerTeaching);
    ShowPrices();
    CheckIsEnough();
    // Counted from 1 like the wharf level and the shops' levels: no advertising bought reads 1.
    advertisingLevelText->text = std::to_string(advertising + 1);
    // The slider takes the level counted from 0, unlike the text: level 5 of 20 fills a quarter
    // and reads 6.
    advertisingLevelSlide->SetValue(static_cast<float>(advertising) / static_cast<float>(config.max_level));
}

void ParkingInfoDialog::ShowPrices() {
    const TouristWharfController& wharf = *_touristWharf;
    const Shop& config = *wharf.shopCionfig;
    const Town& town = gameController->town;
    // The outcome carries its own count, which can differ from the one asked for; the texts and
    // the later purchase use the outcome's.
    const Outcome expansion = town.Price({Improvement::WharfExpansion, wharf.shopType, buyAmount->count()});
    isMaxLevel->SetActive(!expansion.done());
    if (expansion.done()) {
        expansionDescribeText->text = engine::TrConfig(config.uplevelDesctibe());
        const int32_t to = wharf.level + expansion.count;
        // A level may grant more berths than the wharf object holds, so the smaller number is
        // shown: 6 by the configuration but 5 in the wharf reads 5.
        const auto berths =
            std::min(config.WharfGetBerthCount(to), static_cast<int32_t>(wharf.berths.size()));
        expansionGainText->text = engine::TrFormat("Level {0} -> {1}", wharf.level, to) + ", " +
                                  engine::TrFormat("Berths: {0}", berths);
        uplevelNeedMoney = expansion.price;
        // Kept for the click, so a press orders the number of levels whose price is on the button.
        uplevelCount = expansion.count;
        const std::string price = NumberUnit::NumUnitString(uplevelNeedMoney, 2);
        // Both the active and the inactive button get the price, so CheckIsEnough can swap them
        // without writing texts.
        SetPrice(*upLevelBtn, price);
        SetPrice(*noLevelBtn, price);
    } else {
        expansionDescribeText->text = engine::TrConfig(config.noUplevelDesctibe());
        expansionGainText->text.clear();
    }
    const Outcome advertising =
        town.Price({Improvement::WharfAdvertising, wharf.shopType, buyAmount->count()});
    advertisingIsMaxLevel->SetActive(!advertising.done());
    if (advertising.done()) {
        adverstingDescribeText->text = engine::TrConfig(config.addSalaryDesctibe());
        // Advertising levels read from 1, as the dialog shows them.
        const int32_t to = wharf.advertisingLevel + advertising.count;
        // Only the displayed levels are shifted by one; the speed is looked up with the unshifted
        // level. At level 2 with 10 more, the text reads "Level 3 -> 13" and the speed is that of
        // level 12.
        advertisingGainText->text =
            engine::TrFormat("Level {0} -> {1}", wharf.advertisingLevel + 1, to + 1) + ", " +
            engine::TrFormat("{0} a minute", NumberFormat::Fixed2(config.WharfGetShipStreamSpeed(to)));
        adverstingNeedMoney = advertising.price;
        adverstingCount = advertising.count;
        const std::string price = NumberUnit::NumUnitString(adverstingNeedMoney, 2);
        SetPrice(*upAdvertisingLevelBtn, price);
        SetPrice(*noUpAdvertisingLevelBtn, price);
    } else {
        adverstingDescribeText->text = engine::TrConfig(config.noAddSalaryDesctibe());
        advertisingGainText->text.clear();
    }
}

// SetData is public and may run while the dialog is hidden; the texts are then filled but the
// buttons stay untouched until OnEnable calls it again.
void ParkingInfoDialog::CheckIsEnough() {
    if (!isActiveAndEnabled()) return;
    PriceButtons::Check(*gameController, *isMaxLevel, *upLevelBtn, *noLevelBtn, uplevelNeedMoney);
    PriceButtons::Check(*gameController, *advertisingIsMaxLevel, *upAdvertisingLevelBtn,
                        *noUpAdvertisingLevelBtn, adverstingNeedMoney);
}

void ParkingInfoDialog::OnClickUpLevelWharf() {
    Buy(Improvement::WharfExpansion, uplevelCount);
}

void ParkingInfoDialog::OnClickAddAdvertisingLevel() {
    Buy(Improvement::WharfAdvertising, adverstingCount);
}

// The flag must be cleared before SetData and on every way out, or the dialog would stop following
// the coins. The result of Apply is not examined: SetData reads the wharf again, so the dialog
// shows whatever the order really changed.
void ParkingInfoDialog::Buy(Improvement what, int32_t count) {
    buying_ = true;
    gameController->town.Apply({what, _touristWharf->shopType, count});
    buying_ = false;
    SetData();
}

// A new amount changes the prices, gains and counts of both improvements, hence the full redraw.
void ParkingInfoDialog::OnClickBuyAmount() {
    buyAmount->Next();
    SetData();
}

void ParkingInfoDialog::Close() {
    gameController->CloseDialog(Dialog::ParkingInfoDialog);
}

}  // namespace harbour
