#pragma once

#include <cstdint>
#include <string_view>

namespace harbour {

class GameController;
struct GameConfig;

// Where a save goes on in the tutorial. Saves made before the tutorial reached the player hold
// level 0 whatever the town has become; such a save goes on from the first chapter, from its
// stored level on, whose goal the town has not met. Every goal reads only what never goes back
// in a save (building and wharf levels, buildings built, the task chain's position), or the
// take-out counter of the current task:
//   0 FirstSell: the town has been played (a customer served, a task finished, or a later goal met);
//   1 UpdateShop: a shop at level 10 or more;
//   2 UpdateWharf: the wharf above its starting level and its advertising at level 3 or more;
//   3 GainTakeOutBoat: a take-out boat collected (in the current task's count, or a task of that
//     kind already finished);
//   4 BuildSecondShop: a second building built;
//   5 ToSecondCity: no goal of its own; it always runs.
class NewPlayerTeachResume {
public:
    static constexpr int32_t kLastChapter = 5;

    // Whether the game manager's state has met chapter `level`'s goal.
    static bool ChapterPassed(int32_t level, const GameConfig& config);
    // The stored level, moved on past every chapter the state has passed (stored, step 0).
    static void SkipPassedChapters(GameController& gameController);
    // Whether the state already holds what a step ending on `disappearEvent` asks for (a shop at
    // level 10, the wharf expanded, advertising at level 3), as when a game saved midway through
    // a chapter goes on from its first step: such a step is passed over, since its signal would
    // not come again, or only at a price the player never meant to pay twice.
    static bool StepPassed(std::string_view disappearEvent, const GameConfig& config);
};

}  // namespace harbour
