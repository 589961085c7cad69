#pragma once

#include "config/SpanPrice.h"
#include "engine/Behaviour.h"
#include "world/Town.h"

namespace harbour {

namespace engine {
class Text;
}  // namespace engine

// The x1 / x10 / x100 / Max switch of a dialog's Upgrade buttons: each press moves to the next
// amount. While the tutorial runs it stays hidden at x1, so that its steps buy one level at a time.
class BuyAmountToggle : public engine::Behaviour {
public:
    engine::Text* label = nullptr;

    BuyAmount amount() const { return amount_; }
    // The count of the town's order that a press buys: 1, 10, 100 or as many as the coins pay for.
    int32_t count() const;
    void Next();
    // Hidden and back at x1 while `teaching`, shown otherwise.
    void Follow(bool teaching);

    void Awake() override { Show(); }

private:
    void Show();

    BuyAmount amount_ = BuyAmount::One;
};

}  // namespace harbour
