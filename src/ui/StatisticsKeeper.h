#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/Statistics.h"
#include "engine/Behaviour.h"

namespace harbour {

class GameController;
class RewardManager;

// Keeps the town's statistics across sessions: those of statistics.json when the town starts,
// plus what the controller, the task chain and the reward offers count in this session. Writes
// them every kSaveSeconds of wall time, when the app is paused or resumed and when the town
// closes; nothing is counted per frame.
class StatisticsKeeper : public engine::Behaviour {
public:
    static constexpr double kSaveSeconds = 30.0;

    GameController* gameController = nullptr;
    // Null where the town has no offers.
    RewardManager* rewardManager = nullptr;

    // The statistics to this moment.
    Statistics Current() const;
    // Writes Current() to the data folder (none in a town without a save manager).
    void Save();
    // A new game: the statistics belong to the town they were counted in, so they are written and
    // kept as "statistics.json<suffix>" beside its save's backup, and this town writes no more;
    // the new town starts from zero, founded when it opens.
    void StartOver(const std::string& suffix);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void NoteIncome();

    bool started_ = false;
    std::string folder_;
    Statistics stored_;
    double sessionStart_ = 0.0;
    double lastSave_ = 0.0;
    int64_t built_ = 0;
    int64_t tasks_ = 0;
    std::map<std::string, int64_t> offers_;
    BigDecimal best_;
};

}  // namespace harbour
