#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "offers/Offer.h"
#include "offers/RewardType.h"

namespace harbour {

class GameController;

// Keeps the reward offers, in RewardType order, and asks them in turn: each frame outside the
// tutorial whether one is announced, once 0.2 s after the scene starts whether one opens by
// itself (the offline income), which dialog a tap opens and which offer an acceptance grants.
// Each offer owns its timer, its announcement, its dialog's opening and its grant.
class RewardManager : public engine::Behaviour {
public:
    // Engine seconds after the scene starts at which the offline income is offered.
    static constexpr float kOutProfitDelay = 0.2f;

    // A timed offer became available.
    engine::Event<RewardType> BubbleAppearEvent;
    // An offer was granted.
    engine::Event<RewardType> BubbleDisappearEvent;

    GameController* gameController = nullptr;

    // Adds an offer before the scene starts; the list stays in RewardType order.
    void Add(std::unique_ptr<Offer> offer);
    // The offer of that type, or null.
    Offer* Find(RewardType rewardType) const;
    // The timed offer of that type, or null.
    TimedOffer* Timed(RewardType rewardType) const;

    void Start() override;
    void Update() override;

    // Shows and prepares the dialog of an offer (a RewardType value); other values do nothing.
    void Open(int32_t rewardType);
    // The accept action of every offer dialog.
    void ClickAdBtn(int32_t reward);
    // Grants the offer whose dialog is shown and re-arms its timer; a grant asked for while
    // the offer's dialog is hidden does nothing, so one acceptance pays once.
    void RewardSuccessFul(RewardType rewardType);
    // Opens the offers that open by themselves, outside the tutorial.
    void OpenOutProfit();
    // Whether the dialog of that offer is shown.
    bool IsOpen(RewardType rewardType) const;
    // Whether that offer is announced and not yet granted.
    bool IsAnnounced(RewardType rewardType) const;

private:
    std::vector<std::unique_ptr<Offer>> offers_;
};

}  // namespace harbour
