#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "config/ShopType.h"
#include "engine/Behaviour.h"
#include "engine/Language.h"
#include "numbers/BigDecimal.h"

namespace harbour {

namespace engine {
class Slider;
class Text;
}  // namespace engine
class GameController;

// A slim HUD bar naming the next thing worth saving for: the cheapest building that can be built
// and is not yet, or the current task's goal when that costs less (a shop or the wharf to reach a
// level, a building to build, coins to hold), with the coins against its price and the time to
// it at the current income: "Ice Cream Cart 1.80K, 42 s". A tap opens the build list at that
// building's row, or the task. It sits among the icons that the tutorial hides, and hides itself
// while there is nothing to save for.
class NextGoalBar : public engine::Behaviour {
public:
    struct Goal {
        std::string name;
        BigDecimal price;
        // The building a tap shows in the build list; none: a tap opens the task.
        std::optional<ShopType> building;
    };

    GameController* gameController = nullptr;
    engine::Text* label = nullptr;
    engine::Slider* progress = nullptr;

    // The goal as the town stands; none when there is nothing to save for.
    std::optional<Goal> Choose() const;
    const std::optional<Goal>& goal() const { return goal_; }
    void OnClick();

    void Start() override;

private:
    // What the cheapest building to build depends on: which buildings are open (their own and
    // their requirements'), the shops in the town and the language of the names.
    struct Buildings {
        std::array<bool, kShopTypeCount> open{};
        std::size_t shops = 0;
        engine::Language language;
        bool operator==(const Buildings&) const = default;
    };
    struct BuildingGoal {
        Buildings seen;
        std::optional<Goal> goal;
    };

    std::optional<Goal> BuildingGoalNow() const;
    std::optional<Goal> TaskGoal() const;
    void Refresh();
    void Show();

    std::optional<Goal> goal_;
    // The building goal last chosen, reused while what it depends on stays (the task's progress
    // refreshes the bar on every sale).
    mutable std::optional<BuildingGoal> buildingGoal_;
    // What the bar was last written from: a sale raises the coin event and then the task's
    // update, with the same values.
    struct Shown {
        std::string name;
        BigDecimal price;
        BigDecimal coins;
        BigDecimal perMinute;
        bool scientific = false;
        engine::Language language;
        bool Same(const Shown& other) const;
    };
    std::optional<Shown> shown_;
};

}  // namespace harbour
