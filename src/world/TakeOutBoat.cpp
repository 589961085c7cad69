/*
 * Builds a take-out boat and runs its trip as a state machine on top of the boat base class.
 * Update watches for the end of each leg: arrival at the berth moors the boat and shows the
 * marker, arrival at the return point destroys the object. Between the two stands the tap, which
 * pays the amount stored by SetEarnMoney, so that must be set before the boat can be tapped.
 */
#include "world/TakeOutBoat.h"

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "engine/Visual.h"
#include "numbers/NumberUnit.h"
#include "world/AStarPath.h"
#include "world/GameController.h"

namespace harbour {

namespace {

// Height of the tap marker over the boat, in the boat's units.
constexpr float kMarkerHeight = 3.0f;

}  // namespace

engine::ObjectTemplate TakeOutBoat::Template(int32_t graph) {
    return [graph](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject* object = scene.CreateGameObject("TakeOutBoat", parent);
        object->AddComponent<engine::Visual>()->mesh = "takeout_boat";
        auto* collider = object->AddComponent<engine::BoxCollider>();
        // Relative to the boat the box spans -1 to 1 across, 0 to 2 up and -2 to 2 along.
        collider->center = {0.0f, 1.0f, 0.0f};
        collider->size = {2.0f, 2.0f, 4.0f};
        auto* path = object->AddComponent<AStarPath>();
        path->maxSpeed = kRelifeSpeed;
        path->SetGraghMask(graph);
        auto* boat = object->AddComponent<TakeOutBoat>();
        boat->box = scene.CreateGameObject("Box", object->transform());
        boat->box->AddComponent<engine::Visual>()->mesh = "takeout_box";
        boat->tapMarker = scene.CreateGameObject("TapMarker", object->transform());
        boat->tapMarker->AddComponent<engine::Visual>()->mesh = "marker/tap";
        boat->tapMarker->transform()->SetLocalPosition({0.0f, kMarkerHeight, 0.0f});
        // Endless bobbing between heights 3.0 and 3.6, 0.45 seconds each way; it is set up once
        // here, and later code just switches the marker on and off.
        scene.tweens()
            .LocalMoveY(*boat->tapMarker->transform(), kMarkerHeight + 0.6f, 0.45f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
        boat->tapMarker->SetActive(false);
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
        // Leaving GoParkPoint makes this branch run once, even if Arrived() stays true while the
        // boat is moored.
        _boatState = BoatState::Parking;
        StopWaveEffect();
        if (tapMarker != nullptr) tapMarker->SetActive(true);
    } else if (_boatState == BoatState::Back) {
        scene().Destroy(gameObject());
    }
}

void TakeOutBoat::OnPointerClick() {
    // A tap on a boat that is not moored pays nothing.
    if (_boatState != BoatState::Parking) return;
    if (box != nullptr) box->SetActive(false);
    if (tapMarker != nullptr) tapMarker->SetActive(false);
    Back();
    gameController->GetTakeOutBoatMoney(_earnMoney, type);
    gameController->PlayGetRewardEffect(0, transform()->position() + kRewardOffset,
                                        NumberUnit::NumUnitString(_earnMoney, 2));
}

}  // namespace harbour
