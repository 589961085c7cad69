#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/Shop.h"
#include "config/ShopType.h"
#include "core/ShopStatus.h"
#include "engine/Event.h"
#include "numbers/BigDecimal.h"

namespace harbour {

class GameController;
class ShopController;
class TouristWharfController;

// What a spend improves: a building bought, a shop's level, salesmen and salary, the tourist
// wharf's expansion and advertising.
enum class Improvement : int32_t { Build, Upgrade, Hire, Raise, WharfExpansion, WharfAdvertising };

// A spend as the player asks for it: what, of which building (the wharf's improvements are the
// tourist wharf's whatever it names), and how many steps at once.
struct Order {
    // The count of a press of Max: as many steps as the coins pay for, or the next one alone
    // when they pay for none (its price is what the player saves for).
    static constexpr int32_t kAffordable = -1;

    Improvement what = Improvement::Upgrade;
    ShopType building = ShopType::TouristWharf;
    int32_t count = 1;
};

// One step of a spend as the town takes it: what, of which building (the tourist wharf for its
// improvements), and the step it reaches (the level, the salesmen, the salary level; 1 for a
// building built).
struct Change {
    Improvement what = Improvement::Upgrade;
    ShopType building = ShopType::TouristWharf;
    int32_t reached = 0;
};

// Why the town does not carry out an order.
enum class Refusal : int32_t {
    None,
    TooFewCoins,
    AtMaximum,
    // Not built yet, its requirement unmet, not in the town, or held by the tutorial.
    Locked,
};

// What became of an order, or would become of it.
struct Outcome {
    Refusal refusal = Refusal::None;
    // The steps bought (a quote: the steps it would buy, fewer than asked where the maximum comes
    // first) and what they cost; refused for coins, what the steps asked cost.
    int32_t count = 0;
    BigDecimal price;
    // Locked until the building of this name is built.
    std::string_view buildFirst;

    bool done() const { return refusal == Refusal::None; }
    // What the player reads of a refusal ("Needs 2.50K coins", "Build the General Store
    // first", "Max"); empty when it is carried out.
    std::string text() const;
};

// The town's wallet and its spends. An order names a building and a count; the town prices it
// by the balance formulas, checks the maximum, the locks and the coins, applies it step by step
// (each step stored, announced and reported as a single purchase) and says what happened.
// Callers never name a price.
class Town {
public:
    // During the tutorial a shop is not raised past this level.
    static constexpr int32_t kTutorialTopLevel = 10;

    explicit Town(GameController& controller) : controller_(controller) {}
    Town(const Town&) = delete;
    Town& operator=(const Town&) = delete;

    // What the town has taken in since it opened: every coin added and the coins of sales.
    BigDecimal coinsEarned;
    BigDecimal salesCoins;

    // The town's facts, for what shows, counts or teaches them to listen to. A step of a spend
    // is Paying once it is checked and priced, before the coins go; Taken once it is paid,
    // stored and told to its building and through the controller's event; Reported after that.
    engine::Event<const Change&> Paying;
    engine::Event<const Change&> Taken;
    engine::Event<const Change&> Reported;
    // Coins were added (a sale among them), after the controller's coin event.
    engine::Event<> CoinsAdded;
    // Diamonds were added, after the controller's diamond event; a spend of diamonds found too
    // few and changed nothing.
    engine::Event<int32_t> DiamondsAdded;
    engine::Event<> DiamondsShort;

    BigDecimal coin() const;
    int32_t diamond() const;
    bool CoinIsEnough(const BigDecimal& num) const;
    void AddCoin(const BigDecimal& num);
    // AddCoin for one settled sale, counted in salesCoins.
    void AddSaleCoin(const BigDecimal& num);
    // Takes the coins and returns true, or logs "金币不足" and returns false with nothing changed.
    bool SubtractCoin(const BigDecimal& num);
    void AddDiamond(int32_t num);
    void SubtractDiamond(int32_t num, bool& isEnougth);

    // The building's stored status (level -1 for a value that names no building).
    ShopStatus StatusOf(ShopType building) const;
    // Whether the building's requirement is met; `coinEnough` whether its build cost is covered.
    bool ShopIsCanBuild(const Shop& shopConfig, bool& coinEnough) const;
    // Whether the building `shopConfig` asks for first stands (or it asks for none).
    bool RequirementMet(const Shop& shopConfig) const;

    // What the order would buy and cost now, or why it would be refused.
    Outcome Quote(const Order& order) const;
    // The same with the coins and the tutorial's level cap aside, as the dialogs show it:
    // refused only at the maximum or for a building not built or whose requirement is unmet.
    Outcome Price(const Order& order) const;
    // Prices, checks and carries out the order. A refusal for coins logs "金币不足".
    Outcome Apply(const Order& order);
    // One step at the price a caller agreed: the maximum and the locks are the town's, the coins
    // are checked against `price`, and a price other than the town's own is logged.
    Outcome ApplyAt(const Order& order, const BigDecimal& price);

private:
    // The order with its wharf improvements naming the tourist wharf.
    Order Asked(const Order& order) const;
    // Price of an asked order; `tutorialCap`: a shop is not raised past level 10 in the tutorial.
    Outcome Limits(const Order& order, bool tutorialCap) const;
    // The steps of a press of Max from `at`.
    int32_t Affordable(Improvement what, const Shop& record, int32_t at) const;
    Outcome RefuseForCoins(Outcome outcome) const;
    void Step(const Order& order, const BigDecimal& price);

    void Upgrade(ShopType shopType, const BigDecimal& price);
    // A salesman hired or a salary level raised: `field` of the status, told to the shop by its
    // `fact` and to the town by `raised`.
    void Staff(Improvement what, ShopType shopType, const BigDecimal& price, int32_t ShopStatus::*field,
               engine::Event<> ShopController::*fact, engine::Event<ShopType>& raised);
    // Raises Taken, then Reported.
    void Took(const Change& change);
    void Build(ShopType shopType, const BigDecimal& price);
    // The wharf expanded (`field` saleManCount) or advertised (`field` level): `apply` tells the
    // wharf before the status is stored.
    void WharfStep(Improvement what, const BigDecimal& price, int32_t ShopStatus::*field,
                   void (TouristWharfController::*apply)());

    GameController& controller_;
};

}  // namespace harbour
