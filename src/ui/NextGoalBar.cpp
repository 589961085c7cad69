/*
 * Keeps one saving goal and turns it into a line of text, a time estimate and a progress bar.
 * Refresh chooses the goal again when shops, the task or the language change, while a coin change
 * goes straight to Show, which redraws the goal already held in goal_. Choose weighs the cheapest
 * building against the current task by price, and the building search is remembered until
 * something it depends on changes. Show compares everything it would draw from with the last
 * drawing and stops if nothing differs. A click reads the same goal_, so it opens what the bar
 * names.
 */
#include "ui/NextGoalBar.h"

#include <algorithm>
#include <cmath>

#include "config/GameConfig.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "numbers/DecimalLog.h"
#include "numbers/NumberUnit.h"
#include "tasks/TaskData.h"
#include "tasks/TaskManager.h"
#include "ui/Dialog.h"
#include "world/GameController.h"
#include "world/ShopController.h"

namespace harbour {

namespace {

// a / b for positive amounts, through their logarithms (an exact quotient would carry thousands of
// digits); 0 when either is not positive.
double Ratio(const BigDecimal& a, const BigDecimal& b) {
    // Amounts can differ by more orders of magnitude than a double holds, so the exponent is
    // capped at 300: the result stays finite, and still does after TimeTo multiplies it by 60.
    const auto logA = DecimalLog10(a);
    const auto logB = DecimalLog10(b);
    return logA && logB ? std::pow(10.0, std::min(*logA - *logB, 300.0)) : 0.0;
}

// "42 s", "7 min", "3 h 5 min" to save the rest at `perMinute`; empty when nothing comes in.
std::string TimeTo(const BigDecimal& missing, const BigDecimal& perMinute) {
    // Both tests come before Ratio, which returns 0 for amounts that are not positive and would
    // turn "no income" into "0 s".
    if (missing.Sign() <= 0) return engine::Tr("ready");
    if (perMinute.Sign() <= 0) return {};
    // Rounding up keeps the estimate from promising too early: 695 missing at 1000 a minute is
    // 41.7, shown as "42 s".
    const double seconds = std::ceil(Ratio(missing, perMinute) * 60.0);
    if (seconds < 60.0) return engine::TrFormat("{0} s", static_cast<long long>(seconds));
    if (seconds < 3600.0)
        return engine::TrFormat("{0} min", static_cast<long long>(std::ceil(seconds / 60.0)));
    // This test must precede the cast below, since the ratio can reach 1e300 and converting such a
    // double to long long is undefined.
    if (seconds >= 100.0 * 3600.0) return engine::Tr("100+ h");
    // Rounding to whole minutes before splitting carries into the hours: 369 missing at 2 a minute
    // is 184.5 minutes, so 185, giving "3 h 5 min" and never 60 in the minutes' place.
    const auto minutes = static_cast<long long>(std::ceil(seconds / 60.0));
    return engine::TrFormat("{0} h {1} min", minutes / 60, minutes % 60);
}

}  // namespace

void NextGoalBar::Start() {
    Listen(gameController->UpdateCoinEvent, [this] { Show(); });
    Listen(gameController->BuildShopEvent, [this](ShopType) { Refresh(); });
    Listen(gameController->ShopUplevelEvent, [this](ShopType) { Refresh(); });
    Listen(gameController->TaskUpdateEvent, [this] { Refresh(); });
    Listen(gameController->TaskFinishEvent, [this] { Refresh(); });
    Listen(engine::Translation::changedEvent(), [this] { Refresh(); });
    Refresh();
}

// Takes a snapshot of what the choice depends on and returns the remembered goal if the snapshot
// is unchanged; otherwise it scans the shops. Anything new that influences the choice has to join
// Buildings, or a stale goal will be returned.
std::optional<NextGoalBar::Goal> NextGoalBar::BuildingGoalNow() const {
    Buildings seen{.shops = gameController->shops.size(), .language = engine::Translation::current()};
    for (int32_t type = 0; type < kShopTypeCount; ++type)
        seen.open[static_cast<std::size_t>(type)] =
            gameController->GetShopStatus(static_cast<ShopType>(type)).isOpen;
    // The remembered goal may itself be empty, so "nothing to build" is also reused without a new
    // scan.
    if (buildingGoal_ && buildingGoal_->seen == seen) return buildingGoal_->goal;
    std::optional<Goal> best;
    for (const ShopController* shop : gameController->shops) {
        if (shop->shopCionfig == nullptr || gameController->GetShopStatus(shop->shopType).isOpen) continue;
        // Filled by the call but not consulted: a building the coins don't cover yet is just what
        // the bar is for.
        bool coinEnough = false;
        if (!gameController->ShopIsCanBuild(*shop->shopCionfig, coinEnough)) continue;
        BigDecimal price = shop->shopCionfig->buildCost();
        // With equal prices the shop earlier in the list stays.
        if (!best || price < best->price)
            best = Goal{engine::TrConfig(shop->shopCionfig->id), std::move(price), shop->shopType};
    }
    buildingGoal_ = BuildingGoal{std::move(seen), best};
    return best;
}

std::optional<NextGoalBar::Goal> NextGoalBar::Choose() const {
    std::optional<Goal> best = BuildingGoalNow();
    std::optional<Goal> task = TaskGoal();
    // A tie goes to the building, so the task has to be strictly cheaper to take the bar.
    if (task && (!best || task->price < best->price)) return task;
    return best;
}

std::optional<NextGoalBar::Goal> NextGoalBar::TaskGoal() const {
    if (gameController->taskManager == nullptr) return std::nullopt;
    const TaskData& task = gameController->taskdata();
    if (task.ValueIsComplate()) return std::nullopt;
    const GameConfig& config = *gameController->gameConfig;
    const auto target = static_cast<int32_t>(static_cast<float>(task.targetValue()));
    const std::string name = engine::TrConfig(task.title());
    switch (task.type()) {
        case TaskType::UplevelShopToLevel: {
            const auto type = ShopTypeFromName(task.targetShop());
            const Shop* shop = type ? config.GetShopConfig(*type) : nullptr;
            const ShopStatus status = type ? gameController->GetShopStatus(*type) : ShopStatus{};
            // A shop name that matches no type leaves shop null, so this return also guards the
            // uses of *type below.
            if (shop == nullptr || !status.isOpen) return std::nullopt;
            // The target is cut to the shop's highest level first: target 50, maximum 40 and level
            // 35 ask the price of 5 levels, not 15.
            const int32_t count = std::min(target, shop->max_level) - status.level;
            if (count < 1) return std::nullopt;
            Outcome levels = gameController->town.Price({Improvement::Upgrade, *type, count});
            if (!levels.done()) return std::nullopt;
            return Goal{name, std::move(levels.price), std::nullopt};
        }
        case TaskType::UplevelWharfToLevel: {
            const int32_t count = target - gameController->GetShopStatus(ShopType::TouristWharf).saleManCount;
            if (count < 1) return Goal{name, BigDecimal(), std::nullopt};
            Outcome levels =
                gameController->town.Price({Improvement::WharfExpansion, ShopType::TouristWharf, count});
            // A level the wharf cannot reach has no price.
            if (!levels.done() || levels.count < count) return std::nullopt;
            return Goal{name, std::move(levels.price), std::nullopt};
        }
        case TaskType::BuildNewShop: {
            const auto type = ShopTypeFromName(task.targetShop());
            const Shop* shop = type ? config.GetShopConfig(*type) : nullptr;
            if (shop == nullptr) return std::nullopt;
            // Passing the type on makes a tap open the build list at this building, though the
            // goal came from the task.
            return Goal{name, shop->buildCost(), type};
        }
        case TaskType::AllProfitToCount:
            // The amount to reach serves as the price, so the bar and the time measure the coins
            // held against it.
            return Goal{name, task.targetValue(), std::nullopt};
        default:
            return std::nullopt;
    }
}

void NextGoalBar::Refresh() {
    goal_ = Choose();
    Show();
}

// The number format and the language count too, because either changes the text while all amounts
// stay the same.
bool NextGoalBar::Shown::Same(const Shown& other) const {
    return name == other.name && price.SameDigits(other.price) && coins.SameDigits(other.coins) &&
           perMinute.SameDigits(other.perMinute) && scientific == other.scientific &&
           language == other.language;
}

void NextGoalBar::Show() {
    // Set on each call, before the early returns, so a bar hidden for want of a goal reappears
    // once there is one.
    gameObject()->SetActive(goal_.has_value());
    if (!goal_) return;
    Shown now{goal_->name,
              goal_->price,
              gameController->coin(),
              gameController->GetAllShopProfitMinunte(),
              NumberUnit::scientific(),
              engine::Translation::current()};
    // shown_ survives while the bar is hidden; the label and slider keep their last values too, so
    // the same state coming back needs no rewriting.
    if (shown_ && shown_->Same(now)) return;
    shown_ = std::move(now);
    // now has been moved from, so the coins and income are read from shown_ from here on.
    const BigDecimal& coins = shown_->coins;
    // At price 1800, coins 1105 and income 1000 a minute, 695 are missing: the time reads "42 s"
    // and the bar stands at about 0.61.
    const std::string time = TimeTo(goal_->price - coins, shown_->perMinute);
    label->text =
        goal_->name + " " + NumberUnit::NumUnitString(goal_->price, 2) + (time.empty() ? "" : ", " + time);
    // Ratio gives 0 for a price of zero, which would show an empty bar for a goal that costs
    // nothing; such a goal counts as full instead.
    const double share = goal_->price.Sign() > 0 ? Ratio(coins, goal_->price) : 1.0;
    progress->SetValue(static_cast<float>(std::clamp(share, 0.0, 1.0)));
}

void NextGoalBar::OnClick() {
    if (!goal_) return;
    if (goal_->building) {
        // The router hands the building to the list, which scrolls to its row.
        gameController->OpenDialog(Dialog::BuildListDialog, static_cast<int32_t>(*goal_->building));
    } else {
        gameController->OpenDialog(Dialog::TaskDialog, 0);
    }
}

}  // namespace harbour
