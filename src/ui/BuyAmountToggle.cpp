/*
 * Cycles the amount bought per press, writes its caption and turns it into a count for the town's
 * order. Next and Follow change the amount and then call Show, so the caption keeps up with it.
 */
#include "ui/BuyAmountToggle.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Translation.h"

namespace harbour {

void BuyAmountToggle::Next() {
    switch (amount_) {
        case BuyAmount::One:
            amount_ = BuyAmount::Ten;
            break;
        case BuyAmount::Ten:
            amount_ = BuyAmount::Hundred;
            break;
        case BuyAmount::Hundred:
            amount_ = BuyAmount::Max;
            break;
        case BuyAmount::Max:
            amount_ = BuyAmount::One;
            break;
    }
    Show();
}

int32_t BuyAmountToggle::count() const {
    switch (amount_) {
        case BuyAmount::One:
            return 1;
        case BuyAmount::Ten:
            return 10;
        case BuyAmount::Hundred:
            return 100;
        case BuyAmount::Max:
            break;
    }
    // Max alone gets here: it has no number of its own and is passed on as this constant.
    return Order::kAffordable;
}

void BuyAmountToggle::Follow(bool teaching) {
    // Follow(false) leaves the amount alone, so a choice of x100 survives repeated calls outside
    // the tutorial.
    if (teaching) amount_ = BuyAmount::One;
    gameObject()->SetActive(!teaching);
    Show();
}

void BuyAmountToggle::Show() {
    if (label == nullptr) return;
    switch (amount_) {
        case BuyAmount::One:
            label->text = "x1";
            break;
        case BuyAmount::Ten:
            label->text = "x10";
            break;
        case BuyAmount::Hundred:
            label->text = "x100";
            break;
        case BuyAmount::Max:
            label->text = engine::Tr("Max");
            break;
    }
}

}  // namespace harbour
