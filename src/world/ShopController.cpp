#include "world/ShopController.h"

#include <algorithm>

#include "controller/GameController.h"
#include "core/NumberUnit.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/NavWorld.h"
#include "engine/Scene.h"
#include "ui/CameraMove.h"

namespace harbour {

namespace {

void ShowChild(engine::Transform* parent, size_t index, bool shown) {
    if (engine::Transform* child = parent->GetChild(index)) child->gameObject()->SetActive(shown);
}

}  // namespace

bool ShopController::CanBuild() const {
    bool coinEnough = false;
    const bool requirementMet = gameController->ShopIsCanBuild(*shopCionfig, coinEnough);
    return requirementMet && coinEnough;
}

engine::Vector3 ShopController::shopPosition() const {
    return _enterPoint->position();
}

void ShopController::Start() {
    engine::GameObject* found = scene().FindWithTag(GameController::kTag);
    gameController = found->GetComponent<GameController>();
    shopCionfig = gameController->gameConfig->GetShopConfig(shopType);
    maxShopperCapacity = shopCionfig->GetMaxQueue();
    gameController->AddShop(this);
    build_ = gameController->BuildShopEvent.Add([this](ShopType type) { Build(type); });
    upLevel_ = gameController->ShopUplevelEvent.Add([this](ShopType type) { UpLevelShop(type); });
    addSalary_ = gameController->ShopAddSalaryEvent.Add([this](ShopType type) { AddSalary(type); });
    employee_ = gameController->ShopEmployeeEvent.Add([this](ShopType type) { Employee(type); });
    if (!isBuilded()) coinChanged_ = gameController->UpdateCoinEvent.Add([this] { CheckCanBuild(); });
}

void ShopController::OnDestroy() {
    if (gameController == nullptr) return;
    gameController->BuildShopEvent.Remove(build_);
    gameController->ShopUplevelEvent.Remove(upLevel_);
    gameController->ShopAddSalaryEvent.Remove(addSalary_);
    gameController->ShopEmployeeEvent.Remove(employee_);
    gameController->UpdateCoinEvent.Remove(coinChanged_);
}

void ShopController::OnPointerClick() {
    if (isBuilded()) {
        gameController->OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(shopType));
    } else if (CanBuild()) {
        gameController->OpenDialog(Dialog::BuildListDialog, 0);
    }
}

void ShopController::InitData(const ShopStatus& status) {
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
    shopState = ShopState::Vacant;
    level = initLevel;
    salaryLevel = initSalaryLevel;
    saleManCount = salemanCount;
    gameController->SetShopStatus(shopType, ShopStatus{level, true, saleManCount, salaryLevel});
    UpdateShopData();
}

void ShopController::UpdateShopData() {
    SetLevelModel();
    salemanSpeed = shopCionfig->GetSalemanSpeed(salaryLevel);
}

void ShopController::SetLevelModel() {
    if (levelModel != nullptr && levelModel->childCount() > 0) {
        for (size_t i = 0; i < levelModel->childCount(); ++i) ShowChild(levelModel, i, false);
        const auto stage = static_cast<size_t>(std::max(0, shopCionfig->GetCurrentLevelStage(level)));
        ShowChild(levelModel, std::min(stage, levelModel->childCount() - 1), true);
    }
    sellPrice = shopCionfig->GetShopSellPrice(level);
}

void ShopController::CheckCanBuild() {
    if (isBuilded()) {
        gameController->UpdateCoinEvent.Remove(coinChanged_);
        coinChanged_ = {};
        if (sign != nullptr) sign->gameObject()->SetActive(false);
    }
    if (sign == nullptr) return;
    const bool canBuild = CanBuild();
    ShowChild(sign, 0, canBuild);
    ShowChild(sign, 1, !canBuild);
}

void ShopController::Build(ShopType type) {
    // A built shop is not built again, and nothing is built unless its cost was paid.
    if (type != shopType || isBuilded()) return;
    if (!gameController->SubtractCoin(shopCionfig->buildCost())) return;
    if (levelModel != nullptr) levelModel->SetLocalScale(engine::Vector3(0.1f));
    if (animator != nullptr) animator->Play("Show");
    InitShop(1, 1, 1);
    gameController->cameraMove->SetBuildFollow(transform());
    CheckCanBuild();
    if (engine::NavWorld* navigation = engine::NavWorld::Find(scene())) navigation->Rescan();
}

void ShopController::UpLevelShop(ShopType type) {
    if (type != shopType) return;
    const int32_t oldStage = shopCionfig->GetCurrentLevelStage(level);
    ++level;
    if (shopCionfig->GetCurrentLevelStage(level) > oldStage) gameController->PlayAudio(AudioType::Evolution);
    SetLevelModel();
}

void ShopController::Employee(ShopType type) {
    if (type != shopType) return;
    ++saleManCount;
}

void ShopController::AddSalary(ShopType type) {
    if (type != shopType) return;
    ++salaryLevel;
    salemanSpeed = shopCionfig->GetSalemanSpeed(salaryLevel);
}

void ShopController::SettleAccounts(std::string& moneyCount) {
    BigDecimal money = sellPrice;
    if (gameController->isDoubleOnline()) money = money * BigDecimal(2);
    moneyCount = NumberUnit::NumUnitString(money, 0);
    gameController->AddCoin(money);
}

}  // namespace harbour
