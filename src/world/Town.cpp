/*
 * Prices, checks and carries out purchases, and moves coins and diamonds in and out of the wallet
 * that GameMgr holds. An order passes through Asked, which settles its building, then Limits,
 * which finds refusals, the step count and the price, then the coin check. Quote stops there;
 * Apply and ApplyAt go on to Step, which picks the method that takes the coins and raises the
 * events. Apply rereads the stored status before each step, so an order of several levels depends
 * on each step storing its result before the next is priced.
 */
#include "world/Town.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "config/GameConfig.h"
#include "config/NextPrice.h"
#include "config/SpanPrice.h"
#include "core/GameMgr.h"
#include "engine/Log.h"
#include "engine/Translation.h"
#include "numbers/NumberUnit.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/TouristWharfController.h"

namespace harbour {

namespace {

bool OfWharf(Improvement what) {
    return what == Improvement::WharfExpansion || what == Improvement::WharfAdvertising;
}

// Levels priced by the growing upgrade cost: a shop's and the wharf's advertising.
bool Growing(Improvement what) {
    return what == Improvement::Upgrade || what == Improvement::WharfAdvertising;
}

// The price of the step after `at`, or nothing at the maximum.
std::optional<BigDecimal> StepPrice(Improvement what, const Shop& record, int32_t at) {
    switch (what) {
        case Improvement::Build:
            // A building has a single price, so the step it starts from plays no part.
            return record.buildCost();
        case Improvement::Upgrade:
            return NextPrice::Upgrade(record, at);
        case Improvement::Hire:
            return NextPrice::Hire(record, at);
        case Improvement::Raise:
            return NextPrice::Raise(record, at);
        case Improvement::WharfExpansion:
            return NextPrice::WharfExpansion(record, at);
        case Improvement::WharfAdvertising:
            return NextPrice::WharfAdvertising(record, at);
    }
    return std::nullopt;
}

// The steps left above `at`.
int32_t StepsLeft(Improvement what, const Shop& record, int32_t at) {
    switch (what) {
        case Improvement::Upgrade:
            // A negative level counts as 0: with max_level 50, a stored -1 leaves 50 steps and
            // level 48 leaves 2.
            return record.IsMaxLevelShop(at) ? 0 : record.max_level - std::max(at, 0);
        case Improvement::WharfAdvertising:
            return record.WharfAdvertisingIsMaxLevel(at) ? 0 : record.max_level - std::max(at, 0);
        case Improvement::Hire:
            return record.IsMaxEmployeeSaleman(at) ? 0 : record.maxEmployeeCount() - at;
        case Improvement::WharfExpansion:
            return record.WharfIsMaxLevel(at) ? 0 : record.maxEmployeeCount() - at;
        case Improvement::Raise:
            // The highest salary level counted here is maxSalaryLevel() - 1: with a
            // maxSalaryLevel() of 5 and level 2 reached, 2 steps are left.
            return record.IsMaxSalemanSalary(at) ? 0 : record.maxSalaryLevel() - 1 - at;
        case Improvement::Build:
            break;
    }
    // Build ends up here, though Limits settles a build before it asks for the steps left.
    return 1;
}

// "Build the General Store first": the building of that name, by its record's name where it has one.
std::string BuildFirst(std::string_view name) {
    const std::optional<ShopType> named = ShopTypeFromName(name);
    const Shop* record = named ? GameMgr::Instance().gameConfig().GetShopConfig(*named) : nullptr;
    return engine::TrFormat("Build the {0} first",
                            engine::TrConfig(record != nullptr && !record->id.empty() ? record->id : name));
}

// The name is kept as a view, so the characters behind it must outlive the Outcome. Count stays 0
// here, whereas a refusal for coins keeps the count and price it was worked out with.
Outcome Refused(Refusal refusal, std::string_view buildFirst = {}) {
    Outcome outcome;
    outcome.refusal = refusal;
    outcome.buildFirst = buildFirst;
    return outcome;
}

// The stored step an improvement starts from.
int32_t StepOf(Improvement what, const ShopStatus& status) {
    switch (what) {
        case Improvement::Upgrade:
        case Improvement::WharfAdvertising:
            return status.level;
        case Improvement::Hire:
        case Improvement::WharfExpansion:
            return status.saleManCount;
        case Improvement::Raise:
            return status.salaryLevel;
        case Improvement::Build:
            break;
    }
    return 0;
}

}  // namespace

std::string Outcome::text() const {
    switch (refusal) {
        case Refusal::None:
            break;
        case Refusal::TooFewCoins:
            return engine::TrFormat("Needs {0} coins", NumberUnit::NumUnitString(price, 2));
        case Refusal::AtMaximum:
            return engine::Tr("Max");
        case Refusal::Locked:
            // A lock with no building to name, such as the tutorial's level cap, gives the empty
            // text.
            if (!buildFirst.empty()) return BuildFirst(buildFirst);
            break;
    }
    return {};
}

// The wallet.

BigDecimal Town::coin() const {
    return GameMgr::Instance().coin();
}

int32_t Town::diamond() const {
    return GameMgr::Instance().diamond();
}

bool Town::CoinIsEnough(const BigDecimal& num) const {
    // Holding exactly the price is enough.
    return GameMgr::Instance().gameStatus().Coin >= num;
}

void Town::AddSaleCoin(const BigDecimal& num) {
    // Counted before AddCoin raises its events, so a listener finds the sale in both totals. A
    // sale of 30 adds 30 to salesCoins and 30 to coinsEarned.
    salesCoins += num;
    AddCoin(num);
}

void Town::AddCoin(const BigDecimal& num) {
    coinsEarned += num;
    GameMgr::Instance().AddCoin(num);
    controller_.UpdateCoinEvent.Invoke();
    CoinsAdded.Invoke();
}

bool Town::SubtractCoin(const BigDecimal& num) {
    // Checked before anything changes, so a refusal raises no coin event. A payment does not lower
    // coinsEarned, which sums income only.
    if (!CoinIsEnough(num)) {
        engine::Log::Error("金币不足");
        return false;
    }
    GameMgr::Instance().SubtractCoin(num);
    controller_.UpdateCoinEvent.Invoke();
    return true;
}

void Town::AddDiamond(int32_t num) {
    GameMgr::Instance().GetDiamond(num);
    controller_.UpdateDiamondEvent.Invoke();
    DiamondsAdded.Invoke(num);
}

void Town::SubtractDiamond(int32_t num, bool& isEnougth) {
    GameMgr& gameMgr = GameMgr::Instance();
    // The flag is written on both paths, so the caller need not set it beforehand; a balance equal
    // to the cost passes.
    if (gameMgr.diamond() < num) {
        isEnougth = false;
        DiamondsShort.Invoke();
        return;
    }
    isEnougth = true;
    gameMgr.SubtractDiamond(num);
    controller_.UpdateDiamondEvent.Invoke();
}

bool Town::ShopIsCanBuild(const Shop& shopConfig, bool& coinEnough) const {
    // Missing coins do not make the result false; they show only in coinEnough. Limits goes by the
    // return value alone and leaves the coins to RefuseForCoins.
    coinEnough = CoinIsEnough(shopConfig.buildCost());
    return RequirementMet(shopConfig);
}

bool Town::RequirementMet(const Shop& shopConfig) const {
    const ShopStatus requirement = GameMgr::Instance().GetShopStatus(shopConfig.requirement);
    // A negative level means there is no building to wait for, so it counts as met.
    return requirement.level < 0 || requirement.isOpen;
}

// Orders.

ShopStatus Town::StatusOf(ShopType building) const {
    const ShopStatus* stored = GameMgr::Instance().gameStatus().Shop(building);
    // The caller gets a copy; changing it leaves the stored status as it was until it is set
    // again.
    return stored != nullptr ? *stored : ShopStatus{.level = -1};
}

int32_t Town::Affordable(Improvement what, const Shop& record, int32_t at) const {
    if (what == Improvement::WharfExpansion)
        return SpanPrice::WharfExpansion(record, at, BuyAmount::Max, coin()).count;
    // Hiring and raising fall through to 1, so a press of Max buys them one step at a time. Should
    // a span come back as 0, Limits lifts it to 1.
    if (Growing(what)) return SpanPrice::Upgrade(record, at, BuyAmount::Max, coin()).count;
    return 1;
}

Outcome Town::Limits(const Order& order, bool tutorialCap) const {
    const Shop* record = controller_.gameConfig->GetShopConfig(order.building);
    if (record == nullptr) return Refused(Refusal::Locked);
    Outcome outcome;
    outcome.count = 1;
    if (order.what == Improvement::Build) {
        const ShopController* shop = controller_.FindShop(order.building);
        if (shop == nullptr) return Refused(Refusal::Locked);
        if (shop->isBuilded()) return Refused(Refusal::AtMaximum);
        bool coinEnough = false;
        if (!ShopIsCanBuild(*record, coinEnough)) return Refused(Refusal::Locked, record->requirement);
        outcome.price = record->buildCost();
        return outcome;
    }
    const ShopStatus status = StatusOf(order.building);
    // A shop must be open before it can be improved, and the refusal names that shop as the one to
    // build. The wharf's improvements skip this check.
    if (!OfWharf(order.what) && !status.isOpen) return Refused(Refusal::Locked, ShopTypeName(order.building));
    const int32_t at = StepOf(order.what, status);
    int32_t left = StepsLeft(order.what, *record, at);
    // At level 8 with 40 steps left, the cap of 10 leaves 2. At level 10 the order is refused as
    // locked rather than at the maximum, because more levels may follow after the tutorial.
    if (tutorialCap && order.what == Improvement::Upgrade && controller_.isNewPlayerTeaching) {
        if (at >= kTutorialTopLevel) return Refused(Refusal::Locked);
        left = std::min(left, kTutorialTopLevel - at);
    }
    // Has to come before the clamp below, whose upper bound must not be under 1, and before
    // StepPrice is dereferenced, which has no value at the maximum.
    if (left <= 0) return Refused(Refusal::AtMaximum);
    const int32_t wanted =
        order.count == Order::kAffordable ? Affordable(order.what, *record, at) : order.count;
    // An order for 25 steps with 7 left becomes 7. A Max press that can pay for none becomes 1, so
    // that the price of the next step can still be shown.
    outcome.count = std::clamp(wanted, 1, left);
    if (outcome.count == 1) {
        outcome.price = *StepPrice(order.what, *record, at);
    } else if (Growing(order.what)) {
        // Growing costs are totalled in one call; the others are added up step by step, so 3 steps
        // from 2 add the prices at 2, 3 and 4.
        outcome.price = SpanPrice::UpgradeTotal(*record, at, outcome.count);
    } else {
        for (int32_t step = 0; step < outcome.count; ++step)
            outcome.price += *StepPrice(order.what, *record, at + step);
    }
    return outcome;
}

Outcome Town::RefuseForCoins(Outcome outcome) const {
    // An earlier refusal is kept, so a locked order is not reported as short of coins. Count and
    // price stay in the outcome for the text the player reads.
    if (outcome.done() && !CoinIsEnough(outcome.price)) outcome.refusal = Refusal::TooFewCoins;
    return outcome;
}

Order Town::Asked(const Order& order) const {
    Order asked = order;
    // Applying this twice gives the same order, which Apply relies on: it resolves the building
    // for its own steps and Quote resolves it again.
    if (OfWharf(asked.what)) asked.building = controller_.touristWharf->shopType;
    return asked;
}

Outcome Town::Price(const Order& order) const {
    // The coins refuse nothing here, but a count of kAffordable still follows the wallet, because
    // Limits works it out from coin().
    return Limits(Asked(order), false);
}

Outcome Town::Quote(const Order& order) const {
    return RefuseForCoins(Limits(Asked(order), true));
}

Outcome Town::Apply(const Order& order) {
    const Order asked = Asked(order);
    // The full total is checked before the first step. The steps themselves ignore what
    // SubtractCoin returns, so nothing may reach Step without this check.
    const Outcome outcome = Quote(asked);
    if (outcome.refusal == Refusal::TooFewCoins) engine::Log::Error("金币不足");
    if (!outcome.done()) return outcome;
    // Limits refuses a building without a record, so the pointer is set once the quote is done.
    const Shop& record = *controller_.gameConfig->GetShopConfig(asked.building);
    // The steps' own prices add up to the quoted total.
    for (int32_t step = 0; step < outcome.count; ++step)
        Step(asked, *StepPrice(asked.what, record, StepOf(asked.what, StatusOf(asked.building))));
    return outcome;
}

Outcome Town::ApplyAt(const Order& order, const BigDecimal& price) {
    Order asked = Asked(order);
    asked.count = 1;
    // Limits is used instead of Quote because the coins must be compared with the caller's price,
    // not with the town's.
    Outcome outcome = Limits(asked, true);
    if (!outcome.done()) return outcome;
    if (outcome.price != price)
        engine::Log::Warning("a step of {} charged {} where its price is {}", ShopTypeName(asked.building),
                             price.ToString(), outcome.price.ToString());
    // The agreed price replaces the town's even when the two differ, so the coin check, the charge
    // and the returned outcome all use the same amount.
    outcome.price = price;
    outcome = RefuseForCoins(std::move(outcome));
    if (!outcome.done()) {
        engine::Log::Error("金币不足");
        return outcome;
    }
    Step(asked, price);
    return outcome;
}

// The steps, each checked and priced before it is taken.

void Town::Step(const Order& order, const BigDecimal& price) {
    switch (order.what) {
        case Improvement::Build:
            Build(order.building, price);
            break;
        case Improvement::Upgrade:
            Upgrade(order.building, price);
            break;
        case Improvement::Hire:
            // The field and the two events have to belong to the same improvement, since Staff
            // raises whatever it is handed: here the count of salesmen, below the salary level.
            Staff(order.what, order.building, price, &ShopStatus::saleManCount,
                  &ShopController::SalesmanHired, controller_.ShopEmployeeEvent);
            break;
        case Improvement::Raise:
            Staff(order.what, order.building, price, &ShopStatus::salaryLevel, &ShopController::SalaryRaised,
                  controller_.ShopAddSalaryEvent);
            break;
        case Improvement::WharfExpansion:
            WharfStep(order.what, price, &ShopStatus::saleManCount, &TouristWharfController::UpdateLevel);
            break;
        case Improvement::WharfAdvertising:
            WharfStep(order.what, price, &ShopStatus::level, &TouristWharfController::UpadvertisingLevel);
            break;
    }
}

void Town::Took(const Change& change) {
    Taken.Invoke(change);
    Reported.Invoke(change);
}

void Town::Build(ShopType shopType, const BigDecimal& price) {
    // Limits has already refused a missing or finished shop, which is why FindShop is used
    // unchecked below. No status is written in this method; it invokes Built on the shop instead.
    const Change change{Improvement::Build, shopType, 1};
    Paying.Invoke(change);
    // Open before paying: the payment's coin event then finds the shop built (the HUD counts its
    // income, the lot drops its coin handler and hides its sign).
    controller_.FindShop(shopType)->Built.Invoke();
    SubtractCoin(price);
    controller_.BuildShopEvent.Invoke(shopType);
    Took(change);
}

void Town::Upgrade(ShopType shopType, const BigDecimal& price) {
    // This copy is read before Paying and written back after the payment. Listeners to Paying or
    // to the coin event must not store a status for the same shop, as it would be overwritten.
    ShopStatus status = controller_.GetShopStatus(shopType);
    const Change change{Improvement::Upgrade, shopType, status.level + 1};
    Paying.Invoke(change);
    SubtractCoin(price);
    status.level = change.reached;
    // Stored before the events below, so a listener that looks up the shop reads the new level:
    // from 4, both the status and change.reached are 5.
    controller_.SetShopStatus(shopType, status);
    if (ShopController* shop = controller_.FindShop(shopType)) shop->LevelRaised.Invoke();
    controller_.ShopUplevelEvent.Invoke(shopType);
    Took(change);
}

void Town::Staff(Improvement what, ShopType shopType, const BigDecimal& price, int32_t ShopStatus::*field,
                 engine::Event<> ShopController::*fact, engine::Event<ShopType>& raised) {
    ShopStatus status = controller_.GetShopStatus(shopType);
    // The field pointer lets one method serve both hiring and raising: with 2 salesmen, a hire
    // reaches 3 and leaves salaryLevel alone.
    const Change change{what, shopType, status.*field + 1};
    Paying.Invoke(change);
    SubtractCoin(price);
    status.*field = change.reached;
    controller_.SetShopStatus(shopType, status);
    // The shop hears of the step before the town does, and both only after the status is stored.
    if (ShopController* shop = controller_.FindShop(shopType)) (shop->*fact).Invoke();
    raised.Invoke(shopType);
    Took(change);
}

void Town::WharfStep(Improvement what, const BigDecimal& price, int32_t ShopStatus::*field,
                     void (TouristWharfController::*apply)()) {
    TouristWharfController& wharf = *controller_.touristWharf;
    ShopStatus status = controller_.GetShopStatus(wharf.shopType);
    const Change change{what, wharf.shopType, status.*field + 1};
    Paying.Invoke(change);
    SubtractCoin(price);
    (wharf.*apply)();
    // The wharf has just raised its own counter by one, and the stored field must move by the same
    // step, because InitData restores the counter from it. An expansion from 2 leaves both the
    // wharf's level and saleManCount at 3.
    status.*field = change.reached;
    controller_.SetShopStatus(wharf.shopType, status);
    Took(change);
}

}  // namespace harbour
