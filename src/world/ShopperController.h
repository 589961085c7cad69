#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace harbour {

class AStarPath;
class BoatController;
class GameController;
class ShopController;

// A tourist landed by a boat or the train: it draws a few target shops, walks to the nearest
// open one, queues, is called to a salesman's window and served, then goes on to the next;
// with no target left or open it walks back to where it landed and boards its boat there.
// Shoppers come from the ShopperPool and go back to it; a reused one keeps its model.
class ShopperController : public engine::Behaviour {
public:
    enum class ShopperState : int32_t {
        Disembark = 0,
        GoShopPlace = 1,
        QueueUp = 2,
        TurnSelf = 3,
        Shopping = 4,
        BackBoat = 5,
        BackTrain = 6,  // never entered: shoppers of the train go back as BackBoat
    };

    // Farther than this, a shop is never the nearest.
    static constexpr float kFarthestShop = 99999.0f;

    // Set by the boat or train that lands the shopper.
    GameController* gameController = nullptr;
    // Colour variants; one is chosen at random when the shopper is created.
    std::vector<engine::ObjectTemplate> models;
    // The chosen model, a child of the shopper.
    engine::GameObject* _model = nullptr;
    // Target shops drawn on landing.
    int32_t shoppingCount = 3;
    AStarPath* _astarPath = nullptr;
    ShopperState shopperState = ShopperState::Disembark;
    // The boat or train that brought it, and the only one it boards.
    BoatController* boat = nullptr;
    // Shops still to visit; a shop leaves the list after a sale there.
    std::vector<ShopController*> targetShops;
    ShopController* currentTargetShop = nullptr;
    // Followed by the tutorial; never cleared, also across reuse.
    bool isFirst = false;
    // Where it landed and where it boards again.
    engine::Vector3 backPoint{0.0f};

    // A shopper object: a path agent, this behaviour and, under it, one of `models`.
    static engine::ObjectTemplate Template(std::vector<engine::ObjectTemplate> models);
    // A model: the mesh "shopper/<variant>" with an animator for the walk.
    static engine::ObjectTemplate ModelTemplate(int variant);

    // At the window, being served.
    bool isCanService() const { return shopperState == ShopperState::Shopping; }

    // Called by the boat right after placing the shopper ashore.
    void Disembark(BoatController* boat);
    // A salesman calls the shopper to its window at `position`.
    void TurnSelf(const engine::Vector3& position);
    // The sale is done: on to the next shop, or back.
    void ExitShop();
    // Of the open shops of the list, the one whose building is nearest; null when none is.
    ShopController* GetNearlistShopPoint(const std::vector<ShopController*>& shops) const;

    // Takes the path agent and creates the model.
    void Awake() override;
    void Update() override;

private:
    void ChooseShop();
    void ArriveShop();
    void EnterShop();
    void BackBoat();
    void EmBoat();
    void ShowModel(bool shown);
};

}  // namespace harbour
