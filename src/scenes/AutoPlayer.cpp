#include "scenes/AutoPlayer.h"

#include <functional>
#include <optional>
#include <vector>

#include "config/Shop.h"
#include "controller/GameController.h"
#include "core/BigDecimal.h"
#include "core/ShopStatus.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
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
    for (TakeOutBoat* boat : TakeOutBoat::active()) {
        if (&boat->scene() == &scene() && !boat->gameObject()->destroyed() && boat->canPickUp())
            moored.push_back(boat);
    }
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
        if (!record.WharfIsMaxLevel(wharf->level)) {
            const BigDecimal cost = record.WharfGetUpdateLevelCost(wharf->level);
            choice.Offer(cost, [&controller, cost] { controller.UpWharfLevel(cost); });
        }
        if (!record.WharfAdvertisingIsMaxLevel(wharf->advertisingLevel)) {
            const BigDecimal cost = record.WharfAdvertisingUpLevelCost(wharf->advertisingLevel);
            choice.Offer(cost, [&controller, cost] { controller.UpWharfAdvertisingLevel(cost); });
        }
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
        if (status.level < record.max_level) {
            const BigDecimal cost = record.GetNextUpLevelShopCost(status.level);
            choice.Offer(cost, [&controller, type, cost] { controller.UpLevelShop(type, cost); });
        }
        if (status.saleManCount < record.maxEmployeeCount()) {
            const BigDecimal cost = record.GetEmployeeSalemanCost(status.saleManCount);
            choice.Offer(cost, [&controller, type, cost] { controller.Employee(type, cost); });
        }
        if (status.salaryLevel < record.maxSalaryLevel() - 1) {
            const BigDecimal cost = record.GetNextSalemanSalary(status.salaryLevel);
            choice.Offer(cost, [&controller, type, cost] { controller.AddSalary(type, cost); });
        }
    }

    if (!choice.price || !controller.CoinIsEnough(*choice.price)) return false;
    choice.buy();
    ++purchases;
    if (choice.building) ++buildingsBought;
    return true;
}

}  // namespace harbour
