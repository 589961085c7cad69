#include "scenes/AutoPlayer.h"

#include <functional>
#include <optional>
#include <vector>

#include "config/NextPrice.h"
#include "config/Shop.h"
#include "core/ShopStatus.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "numbers/BigDecimal.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/TakeOutBoat.h"
#include "world/TouristWharfController.h"

namespace harbour {

namespace {

// The cheapest spend seen so far and what buys it.
struct Choice {
    std::optional<BigDecimal> price;
    std::function<void()> buy;
    bool building = false;

    void Offer(const BigDecimal& cost, std::function<void()> action, bool isBuilding = false) {
        if (price && !(cost < *price)) return;
        price = cost;
        buy = std::move(action);
        building = isBuilding;
    }
};

}  // namespace

bool AutoPlayer::ParseStrategy(std::string_view text, Strategy& strategy) {
    if (text == "idle") {
        strategy = Strategy::Idle;
    } else if (text == "greedy") {
        strategy = Strategy::Greedy;
    } else {
        return false;
    }
    return true;
}

std::string_view AutoPlayer::StrategyName(Strategy strategy) {
    return strategy == Strategy::Greedy ? "greedy" : "idle";
}

void AutoPlayer::Start() {
    if (gameController != nullptr) return;
    gameController = GameController::Find(scene());
}

void AutoPlayer::Update() {
    if (strategy == Strategy::Idle || gameController == nullptr) return;
    sinceDecision_ += engine::Time::deltaTime();
    if (sinceDecision_ < decisionSeconds) return;
    sinceDecision_ -= decisionSeconds;
    Decide();
}

void AutoPlayer::Decide() {
    CollectTakeOut();
    BuyCheapest();
}

void AutoPlayer::CollectTakeOut() {
    std::vector<TakeOutBoat*> moored;
    scene().ForEach<TakeOutBoat>([&moored](TakeOutBoat& boat) {
        if (boat.canPickUp()) moored.push_back(&boat);
    });
    for (TakeOutBoat* boat : moored) {
        boat->OnPointerClick();
        ++takeOutCollected;
    }
}

bool AutoPlayer::BuyCheapest() {
    GameController& controller = *gameController;
    Choice choice;

    // The wharf dialog: expansion and advertising.
    if (TouristWharfController* wharf = controller.touristWharf;
        wharf != nullptr && wharf->shopCionfig != nullptr) {
        const Shop& record = *wharf->shopCionfig;
        if (const auto cost = NextPrice::WharfExpansion(record, wharf->level))
            choice.Offer(*cost, [&controller, cost = *cost] { controller.UpWharfLevel(cost); });
        if (const auto cost = NextPrice::WharfAdvertising(record, wharf->advertisingLevel))
            choice.Offer(*cost, [&controller, cost = *cost] { controller.UpWharfAdvertisingLevel(cost); });
    }

    for (ShopController* shop : controller.shops) {
        const Shop& record = *shop->shopCionfig;
        const ShopType type = shop->shopType;
        const ShopStatus status = controller.GetShopStatus(type);
        if (!status.isOpen) {
            // The build list offers a building whose requirement is met and whose cost is covered.
            bool coinEnough = false;
            if (controller.ShopIsCanBuild(record, coinEnough) && coinEnough)
                choice.Offer(
                    record.buildCost(), [&controller, type] { controller.BuildShop(type); }, true);
            continue;
        }
        // The shop dialog: upgrade, hire and salary.
        if (const auto cost = NextPrice::Upgrade(record, status.level))
            choice.Offer(*cost, [&controller, type, cost = *cost] { controller.UpLevelShop(type, cost); });
        if (const auto cost = NextPrice::Hire(record, status.saleManCount))
            choice.Offer(*cost, [&controller, type, cost = *cost] { controller.Employee(type, cost); });
        if (const auto cost = NextPrice::Raise(record, status.salaryLevel))
            choice.Offer(*cost, [&controller, type, cost = *cost] { controller.AddSalary(type, cost); });
    }

    if (!choice.price || !controller.CoinIsEnough(*choice.price)) return false;
    choice.buy();
    ++purchases;
    if (choice.building) ++buildingsBought;
    return true;
}

}  // namespace harbour
