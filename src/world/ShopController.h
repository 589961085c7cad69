#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/Shop.h"
#include "config/ShopType.h"
#include "core/ShopStatus.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "numbers/BigDecimal.h"

namespace harbour {

namespace engine {
class Animator;
}
class GameController;
class SalesmanController;
class ShopperController;

// One building of the town other than the tourist wharf: its level, staff and salary, the model
// of its level stage, its sell price and its salesmen, who queue and serve the shoppers. The town
// pays for and stores every change and raises it as a fact on the shop it changed.
class ShopController : public engine::Behaviour {
public:
    enum class ShopState : int32_t {
        Close = 0,   // not built
        Vacant = 1,  // built and taking shoppers
        Fill = 2,    // built; a queue is full
    };

    // Where shoppers walk to.
    engine::Transform* _enterPoint = nullptr;
    // One child model per level stage.
    engine::Transform* levelModel = nullptr;
    int32_t level = 1;
    int32_t saleManCount = 0;
    int32_t salaryLevel = 0;
    // Coins of one sale at the current level.
    BigDecimal sellPrice = 2;
    // Sales per minute of one salesman at the current salary level.
    float salemanSpeed = 0.0f;
    ShopType shopType = ShopType::BeautyShop;
    int32_t maxShopperCapacity = 10;
    const Shop* shopCionfig = nullptr;
    ShopState shopState = ShopState::Close;
    GameController* gameController = nullptr;
    // Shown while quick service runs.
    engine::GameObject* speedEffect = nullptr;
    // Above an unbuilt lot: child 0 when it can be built, child 1 when it cannot.
    engine::Transform* sign = nullptr;
    // Shown over a built shop while the coins cover its next level; may be absent.
    engine::GameObject* upgradeMarker = nullptr;
    // A burst that plays (each time it is shown) when the shop is built and when it enters a new
    // stage; may be absent.
    engine::GameObject* celebration = nullptr;
    // Plays "Show" when the building is built.
    engine::Animator* animator = nullptr;
    // Shoppers go inside while served.
    bool isEnter = false;
    // Every salesman slot, in hiring order; the first saleManCount are hired.
    std::vector<SalesmanController*> salesmen;
    // Game seconds of the hired salesmen since the town opened: all of them, and those spent
    // calling or serving a shopper. Their ratio is how busy the shop is.
    double hiredSeconds = 0.0;
    double busySeconds = 0.0;
    // Sales settled, and visits that shoppers gave up on because its queues were full when they
    // had nothing else to visit, since the town opened.
    int64_t salesCount = 0;
    int64_t visitsGivenUp = 0;
    // The busy share of its salesmen over about the last minute (0 to 1).
    double recentBusy = 0.0;
    // Game seconds over which recentBusy forgets.
    static constexpr double kBusyMemorySeconds = 60.0;

    // Seconds of one sale while quick service runs.
    static constexpr float kQuickProcessTime = 60.0f / 6000.0f;

    // The model of a level stage: the mesh "building/<type>/<stage>".
    static engine::ObjectTemplate StageModelTemplate(ShopType type, int stage);
    // The sign of an unbuilt lot: child 0 "CanBuild", child 1 "CannotBuild".
    static engine::ObjectTemplate SignTemplate();

    bool isBuilded() const { return shopState != ShopState::Close; }
    bool canShop() const { return shopState == ShopState::Vacant; }
    // The requirement is met and the coins cover the build cost.
    bool CanBuild() const;
    // What keeps an unbuilt lot from being built ("Build the General Store first", "Needs 2.50K
    // coins"), or nothing when it can be built.
    std::string MissingForBuild() const;
    engine::Vector3 shopPosition() const;

    // Takes the stored status; an unbuilt shop whose record says so opens at its initial values.
    void InitData(const ShopStatus& status);
    // Settles one sale (doubled while double income runs) and gives its amount as shown.
    void SettleAccounts(std::string& moneyCount);
    // A shopper arrived while the shop takes shoppers: it joins the shortest queue, and the shop
    // is Fill when that queue is then full. False (and nothing changes) when no salesman is hired.
    bool AddShopperToQueue(ShopperController* shopper);
    // `salesman` lost a shopper: longer queues pass shoppers to it, and the shop takes shoppers
    // again when any queue had room.
    void RemoveShopperFromQueue(SalesmanController* salesman);

    // Facts of this shop, raised by the town: built (before it pays the build cost, so that the
    // payment's coin event finds the shop open), and a level, a salesman, a salary level more
    // once it has stored the step.
    engine::Event<> Built;
    engine::Event<> LevelRaised;
    engine::Event<> SalesmanHired;
    engine::Event<> SalaryRaised;

    // Handlers of the facts; each acts only for this shop's type. Build opens the shop at level 1
    // with 1 salesman and salary level 1 and stores that status.
    void Build(ShopType type);
    void UpLevelShop(ShopType type);
    void Employee(ShopType type);
    void AddSalary(ShopType type);
    // Redraws the sign of an unbuilt lot; once built, stops listening to coin changes.
    void CheckCanBuild();
    // Every salesman serves at top speed until StopQuickService, also one hired or a raise
    // bought meanwhile; a shop built meanwhile joins in.
    void QuickService();
    void StopQuickService();
    // Coins per minute that the hired salesmen serve at normal speed: sellPrice x saleManCount
    // x salemanSpeed (kept while the three stay the same: the income is asked on every sale).
    const BigDecimal& profitPerMinute() const;
    // Changes whenever profitPerMinute() counts afresh (0 before it first counts).
    uint64_t profitCount() const { return profitCount_; }

    void Start() override;
    // Tells the controller that the player tapped this building.
    void OnPointerClick() override;

private:
    // Opens the shop with these values and stores its status.
    void InitShop(int32_t initLevel, int32_t initSalaryLevel, int32_t salemanCount);
    // Hires the first saleManCount salesmen, shows the model of the level's stage and sets the
    // sell price and speed.
    void UpdateShopData();
    void SetLevelModel();
    // salemanSpeed from the salary level, then every slot's service time, hired or not.
    void CountSpeed();
    void SetServiceTime();
    // The hired salesmen that the scene has slots for.
    std::size_t hiredCount() const;

    // Plays the celebration burst; a new stage also pops the model up from a smaller size.
    void Celebrate(bool pop);
    // Shows upgradeMarker while the shop is built and the coins cover its next level.
    void CheckUpgradeMarker();
    // The next level's price, counted when the level changes; nothing at the top level.
    void PriceUpgrade();

    engine::Subscription coinChanged_;
    // The configured build price, kept for the check on every coin change while unbuilt.
    BigDecimal buildCost_;
    std::optional<BigDecimal> upgradeCost_;
    bool quickService_ = false;
    // What profitPerMinute() last counted, and from what.
    struct Profit {
        BigDecimal sellPrice;
        int32_t saleManCount = 0;
        float salemanSpeed = 0.0f;
        BigDecimal perMinute;
    };
    mutable std::optional<Profit> profit_;
    mutable uint64_t profitCount_ = 0;
};

}  // namespace harbour
