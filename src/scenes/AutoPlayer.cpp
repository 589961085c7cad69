#include "scenes/AutoPlayer.h"

#include <functional>
#include <optional>
#include <vector>

#include "config/Shop.h"
#include "core/ShopStatus.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/PointerDispatcher.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "numbers/BigDecimal.h"
#include "tutorial/NewPlayerTeachController.h"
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
    if (teach == nullptr) teach = scene().FindObjectOfType<NewPlayerTeachController>();
    if (gameController != nullptr) return;
    gameController = GameController::Find(scene());
}

void AutoPlayer::Update() {
    if (gameController == nullptr) return;
    sinceTeachTap_ += engine::Time::unscaledDeltaTime();
    if (teach != nullptr && teach->presentedStep() != nullptr) {
        if (sinceTeachTap_ >= kTeachTapSeconds) {
            sinceTeachTap_ = 0.0f;
            PlayTutorial();
        }
        return;
    }
    if (strategy == Strategy::Idle || gameController->isNewPlayerTeaching) return;
    sinceDecision_ += engine::Time::deltaTime();
    if (sinceDecision_ < decisionSeconds) return;
    sinceDecision_ -= decisionSeconds;
    Decide();
}

void AutoPlayer::Decide() {
    CollectTakeOut();
    // A collected payout may have brought up a tutorial step, which comes first.
    if (teach != nullptr && teach->presentedStep() != nullptr) return;
    BuyCheapest();
}

bool AutoPlayer::PlayTutorial() {
    const ProccessConfig* step = teach != nullptr ? teach->presentedStep() : nullptr;
    if (step == nullptr) return false;
    if (step->disappearEvent == NewPlayerTeachController::kClick) {
        TapAt({static_cast<float>(engine::Screen::width()) * 0.5f,
               static_cast<float>(engine::Screen::height()) * 0.5f});
    } else if (step->type == NewPlayerTeachController::kWorldFinggerStep &&
               teach->worldFingger->activeInHierarchy()) {
        if (const engine::Camera* camera = engine::Camera::main(scene())) {
            const engine::Vector3 screen =
                camera->WorldToScreenPoint(teach->worldFingger->transform()->position());
            TapAt({screen.x, screen.y});
        }
    } else if (step->type == NewPlayerTeachController::kUIFinggerStep &&
               teach->UIFingger->gameObject()->activeInHierarchy()) {
        // The HUD canvas is laid out in screen pixels.
        const engine::Vector3 at = teach->UIFingger->position();
        TapAt({at.x, at.y});
    } else {
        return true;
    }
    ++tutorialTaps;
    return true;
}

void AutoPlayer::TapAt(engine::Vector2 screen) {
    if (const engine::Graphic* graphic = engine::PointerDispatcher::RaycastUI(scene(), screen)) {
        auto* button = graphic->gameObject()->GetComponentInParent<engine::Button>();
        if (button != nullptr && button->interactable) button->onClick.Invoke();
        return;
    }
    const engine::Camera* camera = engine::Camera::main(scene());
    const engine::BoxCollider* hit =
        camera != nullptr ? engine::PointerDispatcher::RaycastWorld(scene(), *camera, screen) : nullptr;
    if (hit == nullptr) return;
    for (const auto& component : hit->gameObject()->components()) {
        auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get());
        if (behaviour != nullptr && behaviour->isActiveAndEnabled()) behaviour->OnPointerClick();
    }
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
