/*
 * Runs one salesman's sales as a cycle that Update advances by one step a frame: take the front
 * shopper, wait until it reports ready, time the sale, settle it and go idle again. Shoppers join
 * through AddQueue and leave through RemoveFromQueue, which also lets the shop move shoppers
 * between its salesmen. SetShop has to come first, as Update does nothing without a shop.
 */
#include "world/SalesmanController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "view/RewardEffectController.h"
#include "world/AStarPath.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/ShopperController.h"

namespace harbour {

void SalesmanController::SetShop(ShopController* owner) {
    shop = owner;
    if (model != nullptr) model->SetActive(true);
    QueueShoppers.clear();
    // Without queue points the limit is 0, so canService stays false.
    _maxServiceCount = queuePoints != nullptr ? static_cast<int32_t>(queuePoints->childCount()) : 0;
}

void SalesmanController::SetSpeed(float speed) {
    // Turns sales per minute into seconds per sale: a speed of 20 gives 3 seconds. The speed must
    // not be zero.
    _processTime = 60.0f / speed;
}

void SalesmanController::AddQueue(ShopperController* shopper) {
    QueueShoppers.push_back(shopper);
    shopper->_astarPath->SetTarget(QueueSpot(QueueShoppers.size() - 1));
}

void SalesmanController::RemoveFromQueue(ShopperController* shopper) {
    const auto found = std::find(QueueShoppers.begin(), QueueShoppers.end(), shopper);
    if (found == QueueShoppers.end()) return;
    QueueShoppers.erase(found);
    // The erase comes first so that the shop compares the queues by their new lengths; it may
    // append a shopper here before UpdateQueue sends everyone to their places.
    shop->RemoveShopperFromQueue(this);
    UpdateQueue();
}

void SalesmanController::UpdateQueue() {
    for (size_t i = 0; i < QueueShoppers.size(); ++i) QueueShoppers[i]->_astarPath->SetTarget(QueueSpot(i));
}

engine::Vector3 SalesmanController::QueueSpot(size_t index) const {
    const size_t spots = queuePoints != nullptr ? queuePoints->childCount() : 0;
    if (spots == 0) return window->position();
    // The early return above keeps spots - 1 from wrapping around at zero. With 3 spots, place 5
    // shares child 2.
    return queuePoints->GetChild(std::min(index, spots - 1))->position();
}

void SalesmanController::Update() {
    if (shop == nullptr) return;
    const float elapsed = engine::Time::deltaTime();
    const bool busy = _saleState != SaleState::Idle;
    shop->hiredSeconds += elapsed;
    if (busy) shop->busySeconds += elapsed;
    // Each salesman pulls the shop's share toward its own state by its share of the time.
    const double weight =
        elapsed / (ShopController::kBusyMemorySeconds * static_cast<double>(std::max(shop->saleManCount, 1)));
    // The cap keeps a long frame from pushing the share outside 0 to 1. With one salesman busy for
    // a 0.6 second frame, the weight is 0.01 and 0.5 becomes 0.505.
    shop->recentBusy += ((busy ? 1.0 : 0.0) - shop->recentBusy) * std::min(weight, 1.0);
    switch (_saleState) {
        case SaleState::Idle:
            if (QueueShoppers.empty()) return;
            serviceShopper = QueueShoppers.front();
            RemoveFromQueue(serviceShopper);
            serviceShopper->TurnSelf(window->position());
            _saleState = SaleState::WaitComing;
            break;
        case SaleState::WaitComing:
            if (!serviceShopper->isCanService()) return;
            ShowProgress(true);
            _serviceTime = 0.0f;
            _saleState = SaleState::Service;
            break;
        case SaleState::Service:
            _serviceTime += engine::Time::deltaTime();
            if (progressBar != nullptr) progressBar->SetFillAmount(_serviceTime / _processTime);
            if (_serviceTime >= _processTime) FinishSale();
            break;
    }
}

void SalesmanController::FinishSale() {
    serviceShopper->ExitShop();
    std::string moneyCount;
    // Fills moneyCount, so it has to run before the reward effect shows it.
    shop->SettleAccounts(moneyCount);
    if (rewardEffect != nullptr) {
        rewardEffect->PlayRewardEffct(0, rewardEffect->transform()->position(), moneyCount);
        shop->gameController->CoinsEarnedAt(rewardEffect->transform()->position());
    }
    _saleState = SaleState::Idle;
    ShowProgress(false);
}

void SalesmanController::ShowProgress(bool shown) {
    if (progressBar == nullptr) return;
    if (engine::Transform* parent = progressBar->transform()->parent())
        parent->gameObject()->SetActive(shown);
}

}  // namespace harbour
