#include "world/TakeOutBoat.h"

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Visual.h"
#include "numbers/NumberUnit.h"
#include "world/AStarPath.h"
#include "world/GameController.h"

namespace harbour {

engine::ObjectTemplate TakeOutBoat::Template(int32_t graph) {
    return [graph](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject* object = scene.CreateGameObject("TakeOutBoat", parent);
        object->AddComponent<engine::Visual>()->mesh = "takeout_boat";
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->center = {0.0f, 1.0f, 0.0f};
        collider->size = {2.0f, 2.0f, 4.0f};
        auto* path = object->AddComponent<AStarPath>();
        path->maxSpeed = kRelifeSpeed;
        path->SetGraghMask(graph);
        auto* boat = object->AddComponent<TakeOutBoat>();
        boat->box = scene.CreateGameObject("Box", object->transform());
        boat->box->AddComponent<engine::Visual>()->mesh = "takeout_box";
        AddEffects(scene, *boat);
        return object;
    };
}

void TakeOutBoat::SetEarnMoney(const BigDecimal& money, int32_t payoutType) {
    _earnMoney = money;
    type = payoutType;
}

void TakeOutBoat::Update() {
    if (!Arrived()) return;
    if (_boatState == BoatState::GoParkPoint) {
        _boatState = BoatState::Parking;
        StopWaveEffect();
    } else if (_boatState == BoatState::Back) {
        scene().Destroy(gameObject());
    }
}

void TakeOutBoat::OnPointerClick() {
    if (_boatState != BoatState::Parking) return;
    if (box != nullptr) box->SetActive(false);
    Back();
    gameController->GetTakeOutBoatMoney(_earnMoney, type);
    gameController->PlayGetRewardEffect(0, transform()->position() + kRewardOffset,
                                        NumberUnit::NumUnitString(_earnMoney, 2));
}

}  // namespace harbour
