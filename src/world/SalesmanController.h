#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour {

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class RewardEffectController;
class ShopController;
class ShopperController;

// One salesman slot of a shop. Once hired it keeps a queue of shoppers on its row of queue
// spots, calls the front one to its window, serves it for the service time with a progress
// bar and has the shop settle the sale, showing the amount above the counter.
class SalesmanController : public engine::Behaviour {
public:
    enum class SaleState : int32_t { Idle = 0, Service = 1, WaitComing = 2 };

    // Waiting shoppers, front first.
    std::vector<ShopperController*> QueueShoppers;
    // Its children are the queue spots, child 0 the front.
    engine::Transform* queuePoints = nullptr;
    // Where the shopper being served stands.
    engine::Transform* window = nullptr;
    // Service progress; its parent is shown only during a sale. May be absent.
    engine::Image* progressBar = nullptr;
    // The amount shown after each sale. May be absent.
    RewardEffectController* rewardEffect = nullptr;
    // The salesman's figure behind the window, hidden until the salesman is hired; may be absent.
    engine::GameObject* model = nullptr;
    // The owning shop once hired; null for a slot never hired.
    ShopController* shop = nullptr;
    SaleState _saleState = SaleState::Idle;
    // Number of queue spots.
    int32_t _maxServiceCount = 0;
    // Seconds spent on the current sale.
    float _serviceTime = 0.0f;
    // Seconds one sale takes.
    float _processTime = 0.0f;
    ShopperController* serviceShopper = nullptr;

    // The queue has a free spot.
    bool canService() const { return std::ssize(QueueShoppers) < _maxServiceCount; }

    // Hires the salesman for `shop` with an empty queue.
    void SetShop(ShopController* owner);
    // `speed` sales per minute.
    void SetSpeed(float speed);
    // Appends the shopper and sends it to its spot.
    void AddQueue(ShopperController* shopper);
    // Takes the shopper out of the queue (if there), lets the shop rebalance its queues toward
    // this one and moves the rest up.
    void RemoveFromQueue(ShopperController* shopper);
    // Sends every queued shopper to the spot of its place.
    void UpdateQueue();

    void Update() override;

private:
    // The spot of queue place `index`; the last spot for places past the row, the window
    // when the row has none.
    engine::Vector3 QueueSpot(std::size_t index) const;
    void ShowProgress(bool shown);
    void FinishSale();
};

}  // namespace harbour
