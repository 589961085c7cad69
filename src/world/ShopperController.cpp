/*
 * Takes a shopper from the boat through its target shops and back. Disembark draws the list of
 * shops and ChooseShop heads for the nearest one taking shoppers. On arrival, Update moves the
 * state on: join the queue, enter the shop or board the boat. Between those walks the shopper
 * waits for outside calls, TurnSelf to walk to a given position and ExitShop to leave, and
 * ExitShop leads back to ChooseShop until no listed shop is open.
 */
#include "world/ShopperController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Visual.h"
#include "world/AStarPath.h"
#include "world/BoatController.h"
#include "world/GameController.h"
#include "world/ShopController.h"

namespace harbour {

engine::ObjectTemplate ShopperController::Template(std::vector<engine::ObjectTemplate> models) {
    return [models = std::move(models)](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject* object = scene.CreateGameObject("Shopper", parent);
        object->AddComponent<AStarPath>();
        object->AddComponent<ShopperController>()->models = models;
        return object;
    };
}

engine::ObjectTemplate ShopperController::ModelTemplate(int variant) {
    return [variant](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject* object = scene.CreateGameObject("Model", parent);
        object->AddComponent<engine::Visual>()->mesh = "shopper/" + std::to_string(variant);
        object->AddComponent<engine::Animator>();
        return object;
    };
}

void ShopperController::Awake() {
    _astarPath = GetComponent<AStarPath>();
    if (models.empty()) return;
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(models.size())));
    _model = scene().Instantiate(models[index], transform());
    if (_astarPath != nullptr && _model != nullptr)
        _astarPath->SetAnimator(_model->GetComponentInChildren<engine::Animator>(true));
}

void ShopperController::Update() {
    // Acts only once the walk has ended. QueueUp and Shopping have no case here, so a shopper
    // standing in a queue or being served stays as it is.
    if (_astarPath == nullptr || !_astarPath->isArrive) return;
    switch (shopperState) {
        case ShopperState::GoShopPlace:
            ArriveShop();
            break;
        case ShopperState::TurnSelf:
            EnterShop();
            break;
        case ShopperState::BackBoat:
            EmBoat();
            break;
        default:
            break;
    }
}

void ShopperController::Disembark(BoatController* landedBy) {
    boat = landedBy;
    // Stored before ChooseShop, which may send the shopper straight back to this point when no
    // shop is open.
    backPoint = transform()->position();
    shopperState = ShopperState::Disembark;
    targetShops = gameController->GetRandomTargetShop(shoppingCount);
    ChooseShop();
}

void ShopperController::TurnSelf(const engine::Vector3& position) {
    shopperState = ShopperState::TurnSelf;
    _astarPath->SetTarget(position);
}

void ShopperController::ExitShop() {
    // Removed before ChooseShop runs, or the shop just visited could be picked again as the
    // nearest.
    std::erase(targetShops, currentTargetShop);
    if (currentTargetShop->isEnter) ShowModel(true);
    if (isFirst) gameController->MomentEvent.Invoke(Moment::FirstShopperLeft);
    ChooseShop();
}

ShopController* ShopperController::GetNearlistShopPoint(const std::vector<ShopController*>& shops) const {
    const engine::Vector3 at = transform()->position();
    ShopController* nearest = nullptr;
    // Also a limit: a shop at this distance or beyond is not chosen. Distance is a straight line
    // to the building, not the walk to its entrance.
    float best = kFarthestShop;
    for (ShopController* shop : shops) {
        if (!shop->canShop()) continue;
        const float distance = glm::length(shop->transform()->position() - at);
        if (distance < best) {
            best = distance;
            nearest = shop;
        }
    }
    return nearest;
}

void ShopperController::ChooseShop() {
    currentTargetShop = GetNearlistShopPoint(targetShops);
    if (currentTargetShop == nullptr) {
        BackBoat();
        return;
    }
    _astarPath->SetTarget(currentTargetShop->shopPosition());
    if (gameController->FirstShopperAppearEvent.HasHandlers()) {
        isFirst = true;
        gameController->FirstShopperAppearEvent.Invoke(this);
    }
    shopperState = ShopperState::GoShopPlace;
}

void ShopperController::ArriveShop() {
    // Set before joining, so that a state change made while the shopper is being queued is not
    // overwritten.
    shopperState = ShopperState::QueueUp;
    if (currentTargetShop->canShop()) {
        if (currentTargetShop->AddShopperToQueue(this)) return;
        // Nobody there to serve it: the shop drops out of the list. A full one stays for later.
        std::erase(targetShops, currentTargetShop);
    }
    ChooseShop();
}

void ShopperController::EnterShop() {
    shopperState = ShopperState::Shopping;
    if (currentTargetShop->isEnter) ShowModel(false);
    if (isFirst) gameController->MomentEvent.Invoke(Moment::FirstShopperEntered);
}

void ShopperController::BackBoat() {
    // What is left in the list was not visited: of 3 targets with 1 served and 2 full, those 2
    // count one more each. Shops dropped for having no salesman are not counted.
    for (ShopController* shop : targetShops) ++shop->visitsGivenUp;
    _astarPath->SetTarget(backPoint);
    shopperState = ShopperState::BackBoat;
}

void ShopperController::EmBoat() {
    // The state stays BackBoat, so Update tries again until the boat can pick up.
    if (boat != nullptr && boat->canPickUp()) boat->PickUpShopper(this);
}

void ShopperController::ShowModel(bool shown) {
    if (_model != nullptr) _model->SetActive(shown);
}

}  // namespace harbour
