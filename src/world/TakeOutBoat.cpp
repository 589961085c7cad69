#include "world/TakeOutBoat.h"

#include "controller/GameController.h"
#include "core/NumberUnit.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace harbour {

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
                                        NumberUnit::NumUnitString(_earnMoney, 0));
}

}  // namespace harbour
