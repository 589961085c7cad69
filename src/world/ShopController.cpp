/*
 * Runs one shop building: opens it, applies level, staff and salary steps, spreads shoppers over
 * its salesmen and settles sales. Start fetches the config and subscribes the handlers, so it has
 * to run before InitData, which reads that config. A stored status, the config's initial values
 * and Build all open the shop through UpdateShopData, which hires salesmen and derives model,
 * price and speed. Shoppers come in through AddShopperToQueue, and RemoveShopperFromQueue evens
 * out the queues after one leaves.
 */
#include "world/ShopController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "config/NextPrice.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NavWorld.h"
#include "engine/Scene.h"
#include "engine/Visual.h"
#include "numbers/NumberUnit.h"
#include "view/CameraMove.h"
#include "world/GameController.h"
#include "world/SalesmanController.h"

namespace harbour {

namespace {

// A new stage's model grows back to its size from this share of it.
constexpr float kPopFrom = 0.8f;

void ShowChild(engine::Transform* parent, size_t index, bool shown) {
    if (engine::Transform* child = parent->GetChild(index)) child->gameObject()->SetActive(shown);
}

engine::GameObject* MeshObject(engine::Scene& scene, std::string name, engine::Transform* parent,
                               std::string mesh) {
    engine::GameObject* object = scene.CreateGameObject(std::move(name), parent);
    object->AddComponent<engine::Visual>()->mesh = std::move(mesh);
    return object;
}

}  // namespace

engine::ObjectTemplate ShopController::StageModelTemplate(ShopType type, int stage) {
    return [type, stage](engine::Scene& scene, engine::Transform* parent) {
        return MeshObject(scene, "Stage" + std::to_string(stage), parent,
                          "building/" + std::string(ShopTypeName(type)) + "/" + std::to_string(stage));
    };
}

engine::ObjectTemplate ShopController::SignTemplate() {
    return [](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject* sign = scene.CreateGameObject("Sign", parent);
        // The order of creation matters, because CheckCanBuild picks the two markers by child
        // index.
        MeshObject(scene, "CanBuild", sign->transform(), "marker/canBuild");
        MeshObject(scene, "CannotBuild", sign->transform(), "marker/cannotBuild");
        return sign;
    };
}

bool ShopController::CanBuild() const {
    return gameController->town.RequirementMet(*shopCionfig) && gameController->CoinIsEnough(buildCost_);
}

std::string ShopController::MissingForBuild() const {
    return gameController->town.Quote({Improvement::Build, shopType}).text();
}

engine::Vector3 ShopController::shopPosition() const {
    return _enterPoint->position();
}

void ShopController::Start() {
    gameController = GameController::Find(scene());
    if (gameController == nullptr) {
        engine::Log::Error("shop {} finds no game controller", ShopTypeName(shopType));
        return;
    }
    shopCionfig = gameController->gameConfig->GetShopConfig(shopType);
    buildCost_ = shopCionfig->buildCost();
    maxShopperCapacity = shopCionfig->GetMaxQueue();
    gameController->AddShop(this);
    Listen(Built, [this] { Build(shopType); });
    Listen(LevelRaised, [this] { UpLevelShop(shopType); });
    Listen(SalaryRaised, [this] { AddSalary(shopType); });
    Listen(SalesmanHired, [this] { Employee(shopType); });
    Listen(gameController->QuickServiceEvent, [this] { QuickService(); });
    Listen(gameController->StopQuickServiceEvent, [this] { StopQuickService(); });
    // Held apart from the Listen subscriptions so that CheckCanBuild can drop it alone once the
    // shop is built.
    if (!isBuilded()) coinChanged_ = gameController->UpdateCoinEvent.Subscribe([this] { CheckCanBuild(); });
    Listen(gameController->UpdateCoinEvent, [this] { CheckUpgradeMarker(); });
}

void ShopController::OnPointerClick() {
    gameController->BuildingTapped.Invoke(shopType);
}

void ShopController::InitData(const ShopStatus& status) {
    // A stored shop is restored without writing its status back, while one opened by its config is
    // stored by InitShop. A shop that is neither stays Close.
    if (status.isOpen) {
        level = status.level;
        saleManCount = status.saleManCount;
        salaryLevel = status.salaryLevel;
        shopState = ShopState::Vacant;
        UpdateShopData();
    } else if (shopCionfig->isInitial()) {
        InitShop(shopCionfig->initLevel(), shopCionfig->initSalaryLevel(),
                 shopCionfig->initialemployeeCount());
    }
    CheckCanBuild();
}

void ShopController::InitShop(int32_t initLevel, int32_t initSalaryLevel, int32_t salemanCount) {
    // Must come before UpdateShopData: PriceUpgrade and CheckUpgradeMarker ask isBuilded(), and a
    // shop still Close would get no upgrade price and no marker.
    shopState = ShopState::Vacant;
    level = initLevel;
    salaryLevel = initSalaryLevel;
    saleManCount = salemanCount;
    gameController->SetShopStatus(shopType, ShopStatus{level, true, saleManCount, salaryLevel});
    UpdateShopData();
}

size_t ShopController::hiredCount() const {
    // Clamps the count to the slots, so that loops over hired salesmen stay in range: 5 salesmen
    // with 3 slots give 3, and -1 gives 0.
    return std::min(static_cast<size_t>(std::max(saleManCount, 0)), salesmen.size());
}

void ShopController::UpdateShopData() {
    if (static_cast<size_t>(std::max(saleManCount, 0)) > salesmen.size())
        engine::Log::Error("shop {} has {} salesmen but only {} slots", ShopTypeName(shopType), saleManCount,
                           salesmen.size());
    // SetShop empties the queue of the slot, so this loop belongs to opening the shop; a later
    // hire goes through Employee, which touches just the new slot.
    for (size_t i = 0; i < hiredCount(); ++i) salesmen[i]->SetShop(this);
    SetLevelModel();
    CountSpeed();
    if (quickService_ && speedEffect != nullptr) speedEffect->SetActive(true);
}

void ShopController::SetLevelModel() {
    if (levelModel != nullptr && levelModel->childCount() > 0) {
        for (size_t i = 0; i < levelModel->childCount(); ++i) ShowChild(levelModel, i, false);
        const auto stage = static_cast<size_t>(std::max(0, shopCionfig->GetCurrentLevelStage(level)));
        // Stages past the last model keep showing that model: with 3 children, stage 5 shows child
        // 2.
        ShowChild(levelModel, std::min(stage, levelModel->childCount() - 1), true);
    }
    sellPrice = shopCionfig->GetShopSellPrice(level);
    // Refreshes upgradeCost_ first, because CheckUpgradeMarker compares it with the coins.
    PriceUpgrade();
    CheckUpgradeMarker();
}

void ShopController::Celebrate(bool pop) {
    if (celebration != nullptr) {
        // Switched off first so that a burst still showing starts again.
        celebration->SetActive(false);
        celebration->SetActive(true);
    }
    if (!pop || levelModel == nullptr) return;
    levelModel->SetLocalScale(levelModel->localScale() * kPopFrom);
    if (animator != nullptr) animator->Play("Show");
}

void ShopController::PriceUpgrade() {
    // Kept in a field because the marker check runs on coin changes. An empty value keeps the
    // marker hidden.
    upgradeCost_ = isBuilded() ? NextPrice::Upgrade(*shopCionfig, level) : std::nullopt;
}

void ShopController::CheckUpgradeMarker() {
    if (upgradeMarker == nullptr) return;
    const bool affordable = isBuilded() && upgradeCost_ && gameController->CoinIsEnough(*upgradeCost_);
    upgradeMarker->SetActive(affordable);
}

void ShopController::CountSpeed() {
    salemanSpeed = shopCionfig->GetSalemanSpeed(salaryLevel);
    SetServiceTime();
}

void ShopController::SetServiceTime() {
    // Unhired slots are set too, so Employee need not set a speed. During quick service a raise
    // changes just salemanSpeed, and the new time takes effect when StopQuickService gets here.
    for (SalesmanController* salesman : salesmen) {
        if (quickService_) {
            salesman->_processTime = kQuickProcessTime;
        } else {
            salesman->SetSpeed(salemanSpeed);
        }
    }
}

void ShopController::CheckCanBuild() {
    if (isBuilded()) {
        // Build does not call this method: the coin event of the payment leads here, hides the
        // sign and ends the coin subscription.
        coinChanged_.Reset();
        if (sign != nullptr) sign->gameObject()->SetActive(false);
    }
    if (sign == nullptr) return;
    const bool canBuild = CanBuild();
    ShowChild(sign, 0, canBuild);
    ShowChild(sign, 1, !canBuild);
}

void ShopController::Build(ShopType type) {
    if (type != shopType || isBuilded()) return;
    // Shrinks the parent of the stage models before "Show" plays, which is why Celebrate(false)
    // below leaves the scale alone.
    if (levelModel != nullptr) levelModel->SetLocalScale(engine::Vector3(0.1f));
    if (animator != nullptr) animator->Play("Show");
    InitShop(1, 1, 1);
    gameController->cameraMove->SetBuildFollow(transform());
    Celebrate(false);
    if (engine::NavWorld* navigation = engine::NavWorld::Find(scene())) navigation->Rescan();
}

void ShopController::UpLevelShop(ShopType type) {
    if (type != shopType) return;
    const int32_t oldStage = shopCionfig->GetCurrentLevelStage(level);
    ++level;
    const bool newStage = shopCionfig->GetCurrentLevelStage(level) > oldStage;
    if (newStage) gameController->PlayAudio(AudioType::Evolution);
    SetLevelModel();
    if (newStage) Celebrate(true);
}

void ShopController::Employee(ShopType type) {
    if (type != shopType) return;
    if (static_cast<size_t>(std::max(saleManCount, 0)) < salesmen.size()) {
        // The count doubles as the index of the next slot: with 2 hired, salesmen[2] is next. It
        // rises even when no slot is left, and hiredCount() then caps it.
        salesmen[static_cast<size_t>(saleManCount)]->SetShop(this);
    } else {
        engine::Log::Error("shop {} has no slot for salesman {}", ShopTypeName(shopType), saleManCount + 1);
    }
    ++saleManCount;
}

void ShopController::AddSalary(ShopType type) {
    if (type != shopType) return;
    ++salaryLevel;
    CountSpeed();
}

// Price 2 with 3 salesmen at 10 sales per minute gives 60. Quick service leaves salemanSpeed alone
// and so does not change the result. The reference points into the cache, so a later recount
// changes what it shows.
const BigDecimal& ShopController::profitPerMinute() const {
    // The same digits, not only the same value: the product keeps the price's exponent.
    if (!profit_ || profit_->salemanSpeed != salemanSpeed || profit_->saleManCount != saleManCount ||
        !profit_->sellPrice.SameDigits(sellPrice)) {
        profit_ =
            Profit{sellPrice, saleManCount, salemanSpeed,
                   (sellPrice * BigDecimal(saleManCount)) * BigDecimal(static_cast<double>(salemanSpeed))};
        ++profitCount_;
    }
    return profit_->perMinute;
}

void ShopController::QuickService() {
    // Set for an unbuilt shop too, so that opening it later applies the quick time through
    // CountSpeed.
    quickService_ = true;
    if (!isBuilded()) return;
    SetServiceTime();
    if (speedEffect != nullptr) speedEffect->SetActive(true);
}

void ShopController::StopQuickService() {
    quickService_ = false;
    if (!isBuilded()) return;
    SetServiceTime();
    if (speedEffect != nullptr) speedEffect->SetActive(false);
}

bool ShopController::AddShopperToQueue(ShopperController* shopper) {
    const size_t hired = hiredCount();
    if (hired == 0) {
        engine::Log::Error("shop {} has no salesman to serve a shopper", ShopTypeName(shopType));
        return false;
    }
    SalesmanController* shortest = salesmen[0];
    // A queue must be strictly shorter to win, so ties go to the earlier slot: lengths 3, 1, 1
    // pick slot 1. If no queue is below 100, slot 0 is used.
    size_t bestLength = 100;
    for (size_t i = 0; i < hired; ++i) {
        if (salesmen[i]->QueueShoppers.size() < bestLength) {
            shortest = salesmen[i];
            bestLength = shortest->QueueShoppers.size();
        }
    }
    shortest->AddQueue(shopper);
    if (!shortest->canService()) shopState = ShopState::Fill;
    gameController->ServeCustomer(shopType);
    return true;
}

void ShopController::RemoveShopperFromQueue(SalesmanController* salesman) {
    bool any = false;
    for (size_t i = 0; i < hiredCount(); ++i) {
        SalesmanController* other = salesmen[i];
        // Read before a move, because handing over a shopper frees a spot in this queue.
        const bool hadRoom = other->canService();
        const size_t length = salesman->QueueShoppers.size();
        // Needs a gap of at least 2, as a smaller one would not be evened out by a move. With 2
        // shoppers here and 4 there, the one at index 2 moves over and both queues have 3. For
        // `salesman` itself the test is false.
        if (other->QueueShoppers.size() > length + 1) {
            ShopperController* moved = other->QueueShoppers[length];
            // RemoveFromQueue has the shop rebalance toward `other` in turn, so this method can be
            // entered again before the shopper joins its new queue.
            other->RemoveFromQueue(moved);
            salesman->AddQueue(moved);
        }
        any = any || hadRoom;
    }
    if (any) shopState = ShopState::Vacant;
}

void ShopController::SettleAccounts(std::string& moneyCount) {
    // A copy, so doubling leaves sellPrice alone. The text and the coins added both come from the
    // doubled amount: a price of 2 gives 4.
    BigDecimal money = sellPrice;
    if (gameController->isDoubleOnline()) money = money * BigDecimal(2);
    moneyCount = NumberUnit::NumUnitString(money, 2);
    ++salesCount;
    gameController->AddSaleCoin(money);
}

}  // namespace harbour
