#include "scenes/AutoPlayer.h"

#include <functional>
#include <optional>
#include <vector>

#include "config/NextPrice.h"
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
#include "offers/DoubleOnlineDialog.h"
#include "offers/HotBallController.h"
#include "offers/RewardManager.h"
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
    if (gameController == nullptr) gameController = GameController::Find(scene());
    if (teach == nullptr) teach = scene().FindObjectOfType<NewPlayerTeachController>();
    if (rewardManager == nullptr) rewardManager = scene().FindObjectOfType<RewardManager>();
    if (hotBall == nullptr) hotBall = scene().FindObjectOfType<HotBallController>(true);
    if (gameController != nullptr) incomePerMinuteAtStart = gameController->GetAllShopProfitMinunte();
    if (rewardManager == nullptr) return;
    Listen(rewardManager->BubbleAppearEvent, [this](RewardType reward) { ++Count(reward).announced; });
    Listen(rewardManager->BubbleDisappearEvent, [this](RewardType reward) { ++Count(reward).accepted; });
}

void AutoPlayer::Update() {
    if (gameController == nullptr) return;
    if (rewardManager != nullptr && !offlineSeen_ && rewardManager->IsOpen(RewardType::Double_OutLine)) {
        offlineSeen_ = true;
        ++Count(RewardType::Double_OutLine).announced;
    }
    sinceTeachTap_ += engine::Time::unscaledDeltaTime();
    if (teach != nullptr && teach->presentedStep() != nullptr) {
        if (sinceTeachTap_ >= kTeachTapSeconds) {
            sinceTeachTap_ = 0.0f;
            PlayTutorial();
        }
        return;
    }
    if (gameController->isNewPlayerTeaching || (strategy == Strategy::Idle && !takeOffers)) return;
    sinceDecision_ += engine::Time::deltaTime();
    if (sinceDecision_ < decisionSeconds) return;
    sinceDecision_ -= decisionSeconds;
    Decide();
}

void AutoPlayer::Decide() {
    if (takeOffers && rewardManager != nullptr) TakeOffers();
    if (strategy == Strategy::Idle) return;
    CollectTakeOut();
    // A collected payout may have brought up a tutorial step, which comes first.
    if (teach != nullptr && teach->presentedStep() != nullptr) return;
    BuyCheapest();
}

void AutoPlayer::Accept(RewardType reward) {
    if (!rewardManager->IsOpen(reward)) rewardManager->Open(static_cast<int32_t>(reward));
    rewardManager->ClickAdBtn(static_cast<int32_t>(reward));
}

void AutoPlayer::TakeOffers() {
    RewardManager& rewards = *rewardManager;
    if (rewards.IsOpen(RewardType::Double_OutLine)) {
        const BigDecimal before = gameController->coin();
        Accept(RewardType::Double_OutLine);
        offlineIncome = gameController->coin() - before;
    }
    if (rewards.quickServiceShow) Accept(RewardType::QuickService);
    if (rewards.moreShopperIsShow) Accept(RewardType::MoreShopper);
    if (rewards.hotballIsShow && hotBall != nullptr && hotBall->state == HotBallController::State::Idle) {
        hotBall->OnPointerClick();
        if (rewards.IsOpen(RewardType::HotBall))
            rewards.ClickAdBtn(static_cast<int32_t>(RewardType::HotBall));
    }
    if (rewards.doubleOnlineDialog != nullptr && !gameController->isDoubleOnline()) {
        rewards.Open(static_cast<int32_t>(RewardType::Double_Online));
        ++Count(RewardType::Double_Online).announced;
        rewards.ClickAdBtn(static_cast<int32_t>(RewardType::Double_Online));
        // The dialog stays open for the next claim until closed.
        if (rewards.IsOpen(RewardType::Double_Online)) rewards.doubleOnlineDialog->Cancel();
    }
}

void AutoPlayer::PlayTutorial() {
    const ProccessConfig* step = teach != nullptr ? teach->presentedStep() : nullptr;
    if (step == nullptr) return;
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
    }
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
