/*
 * Takes a boat through one visit: sent to a berth, moored, emptied of shoppers, filled again and
 * sailed back to the pool. `_boatState` drives it: Update polls the path agent and reads an
 * arrival as mooring or as the end of the trip, depending on the state. A spawner starts the trip
 * through LeaveToTargetBridge, and the last shopper picked up or the tutorial ends the stay
 * through Back. `shopperList` links landing to leaving, as AddShopper fills it and PickUpShopper
 * drains it.
 */
#include "world/BoatController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Visual.h"
#include "world/AStarPath.h"
#include "world/BoatPool.h"
#include "world/BridgeController.h"
#include "world/GameController.h"
#include "world/ShopperController.h"
#include "world/ShopperPool.h"

namespace harbour {

namespace {

// Berths 0 to 7 sail on the water lanes 1, 2, 3, 4, 4, 3, 2, 1: one lane per pair of berths.
int32_t BerthLane(size_t berthIndex) {
    const auto i = static_cast<int32_t>(berthIndex);
    // Berth 3 gives 3 + 1 = 4 by the first branch and berth 4 gives 8 - 4 = 4 by the second, where
    // the count turns back. The lanes stay within 1 to 4 for indexes 0 to 7; index 8 would give 0.
    return i + 1 < 5 ? i + 1 : 8 - i;
}

// Hides and shows again, which restarts an effect's particles.
void Restart(engine::GameObject* effect) {
    if (effect == nullptr) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

void Hide(engine::GameObject* effect) {
    if (effect != nullptr) effect->SetActive(false);
}

}  // namespace

engine::ObjectTemplate BoatController::Template() {
    return [](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject* object = scene.CreateGameObject("Boat", parent);
        object->AddComponent<engine::Visual>()->mesh = "boat";
        auto* path = object->AddComponent<AStarPath>();
        path->maxSpeed = kRelifeSpeed;
        path->graphMask = kWaterLanes;
        // The behaviour must exist before its effects, which become children of its object and are
        // stored in its fields.
        AddEffects(scene, *object->AddComponent<BoatController>());
        return object;
    };
}

void BoatController::AddEffects(engine::Scene& scene, BoatController& boat) {
    // The particle mesh names the look the renderer gives the burst.
    const auto effect = [&](const char* name, const char* look, bool loop) {
        engine::GameObject* object = scene.CreateGameObject(name, boat.transform());
        object->AddComponent<engine::ParticleSystem>()->loop = loop;
        object->AddComponent<engine::Visual>()->mesh = look;
        object->SetActive(false);
        return object;
    };
    boat.waveEffects = effect("Wave", "particle/wake", true);
    boat.parkEffect = effect("Park", "particle/mooring", false);
}

void BoatController::Awake() {
    if (astarPath == nullptr) astarPath = GetComponent<AStarPath>();
}

// Queue and Parking ignore the arrival flag, so a moored boat whose agent still reports arrival
// does not moor again.
void BoatController::Update() {
    if (!Arrived()) return;
    if (_boatState == BoatState::Back) {
        gameController->boatPool->Reclaim(this);
    } else if (_boatState == BoatState::GoParkPoint) {
        ArriveBridge();
    }
}

bool BoatController::Arrived() const {
    return astarPath != nullptr && astarPath->isArrive;
}

void BoatController::LeaveToTargetBridge(BridgeController* bridge, bool newplayer) {
    // The shop drawn here is dropped; the call only asks whether a shop takes shoppers at all.
    // Leaving at this point comes before `bridge->Used()`, so the offered berth stays Empty for
    // another boat.
    if (gameController->GetRandomTargetShop(1).empty()) {
        Back();
        return;
    }
    _boatState = BoatState::GoParkPoint;
    if (newplayer && !isTrain) {
        // The lane follows from the berth's position among its siblings, so reordering the berths
        // in the scene changes the lanes boats sail on.
        astarPath->SetGraghMask(BerthLane(bridge->transform()->GetSiblingIndex()));
        if (gameController->isNewPlayerTeaching) {
            if (gameController->FirstBoatAppearEvent.HasHandlers()) {
                gameController->FirstBoatAppearEvent.Invoke(this);
                // The boat is stopped only when a handler received it, since otherwise nobody
                // would be there to call RelifeSpeed. The speed drops after the handlers return,
                // so a RelifeSpeed called inside one would be overwritten.
                astarPath->maxSpeed = 0.0f;
            }
            isCanBack = false;
        }
    }
    targetBridge = bridge;
    // The berth is taken while the boat is still on its way, so that GetEmptyBridge does not offer
    // it to the next boat.
    bridge->Used();
    astarPath->SetTarget(bridge->parkPoint());
}

// The state changes first, which stops Update from mooring the boat twice and lets canPickUp
// answer true. During the tutorial a moment is raised in place of the landing.
void BoatController::ArriveBridge() {
    _boatState = BoatState::Parking;
    ++gameController->boatsWelcomed;
    scene().tweens().Rotate(*transform(), kMooringAngles, kMooringTurnSeconds);
    StopWaveEffect();
    if (gameController->isNewPlayerTeaching) {
        gameController->MomentEvent.Invoke(Moment::FirstBoatParked);
    } else {
        StartCoroutine(CreateShopper());
    }
}

// The wait follows each landing, so with a capacity of 5 the shoppers land at about 0, 1, 2, 3 and
// 4 seconds.
engine::Routine BoatController::CreateShopper() {
    for (int32_t i = 0; i < maxCapacity; ++i) {
        AddShopper();
        co_await engine::WaitForSeconds{1.0f};
    }
}

void BoatController::AddShopper() {
    if (gameController == nullptr || gameController->shopperPool == nullptr || targetBridge == nullptr) {
        engine::Log::Error("{} lands shoppers only with a game controller, its shopper pool and a berth",
                           gameObject()->name());
        return;
    }
    ShopperController* shopper = gameController->shopperPool->Creat();
    shopper->transform()->SetPosition(targetBridge->GetStandingPosition());
    shopperList.push_back(shopper);
    shopper->gameController = gameController;
    ++gameController->shoppersLanded;
    // Disembark comes last, when the shopper already has its position, its place in `shopperList`
    // and its game controller.
    shopper->Disembark(this);
}

// The shopper leaves the list before the check for an empty one, so the last to board is the one
// that sends the boat off.
void BoatController::PickUpShopper(ShopperController* shopper) {
    std::erase(shopperList, shopper);
    gameController->shopperPool->Reclaim(shopper);
    if (isCanBack && !isTrain && shopperList.empty()) Back();
}

void BoatController::Back() {
    astarPath->SetTarget(backPoint);
    if (targetBridge != nullptr) targetBridge->Empty();
    _boatState = BoatState::Back;
    PlayWaveEffect();
}

// With shoppers still ashore this only lifts the hold, and the PickUpShopper that empties the list
// then sends the boat away.
void BoatController::NewPlayerBack() {
    isCanBack = true;
    if (!isTrain && shopperList.empty()) {
        Back();
        engine::Log::Info("new player");
    }
}

void BoatController::RelifeSpeed() {
    astarPath->maxSpeed = kRelifeSpeed;
}

// Clearing the list drops pointers only; the shoppers themselves go back through the shopper pool.
// `backPoint` is left alone because the spawner sets it at each release.
void BoatController::Reset() {
    targetBridge = nullptr;
    _boatState = BoatState::Queue;
    shopperList.clear();
}

void BoatController::PlayWaveEffect() {
    Restart(waveEffects);
    Hide(parkEffect);
}

void BoatController::StopWaveEffect() {
    Restart(parkEffect);
    Hide(waveEffects);
}

}  // namespace harbour
