/*
 * Holds the offers in one sorted list and passes scene start, frames, taps and acceptances on to
 * them. Offers are added before Start, which prepares them and schedules the delayed opening;
 * later calls look an offer up by type, and an unknown type is tolerated throughout.
 */
#include "offers/RewardManager.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "world/GameController.h"

namespace harbour {

// The upper bound puts an offer after others of equal type, so Find keeps returning the one added
// first. The type is read before the pointer is moved into the list.
void RewardManager::Add(std::unique_ptr<Offer> offer) {
    const auto at = std::upper_bound(
        offers_.begin(), offers_.end(), offer->type(),
        [](RewardType type, const std::unique_ptr<Offer>& other) { return type < other->type(); });
    offers_.insert(at, std::move(offer));
}

Offer* RewardManager::Find(RewardType rewardType) const {
    const auto found = std::find_if(offers_.begin(), offers_.end(),
                                    [rewardType](const auto& offer) { return offer->type() == rewardType; });
    return found != offers_.end() ? found->get() : nullptr;
}

TimedOffer* RewardManager::Timed(RewardType rewardType) const {
    // dynamic_cast passes null through, so a missing offer and one that is not timed both give
    // null.
    return dynamic_cast<TimedOffer*>(Find(rewardType));
}

void RewardManager::Start() {
    for (const auto& offer : offers_) offer->Start(*gameController);
    Invoke("OpenOutProfit", kOutProfitDelay, [this] { OpenOutProfit(); });
}

void RewardManager::OpenOutProfit() {
    // Nothing is scheduled again here, so a start inside the tutorial passes without this opening.
    if (gameController->isNewPlayerTeaching) return;
    for (const auto& offer : offers_)
        if (offer->OpensAtStart()) offer->Open();
}

void RewardManager::Update() {
    if (gameController->isNewPlayerTeaching) return;
    const float now = engine::Time::time();
    for (const auto& offer : offers_) offer->Update(now, BubbleAppearEvent);
}

bool RewardManager::IsOpen(RewardType rewardType) const {
    const Offer* offer = Find(rewardType);
    return offer != nullptr && offer->IsOpen();
}

bool RewardManager::IsAnnounced(RewardType rewardType) const {
    const Offer* offer = Find(rewardType);
    return offer != nullptr && offer->announced();
}

void RewardManager::Open(int32_t rewardType) {
    if (Offer* offer = Find(static_cast<RewardType>(rewardType))) offer->Open();
}

void RewardManager::ClickAdBtn(int32_t reward) {
    RewardSuccessFul(static_cast<RewardType>(reward));
}

void RewardManager::RewardSuccessFul(RewardType rewardType) {
    Offer* offer = Find(rewardType);
    // The open dialog is what proves an acceptance is due, so this check comes before the offer is
    // asked whether it can pay.
    if (offer == nullptr || !offer->IsOpen()) {
        engine::Log::Warning("reward {} granted with its dialog closed: ignored",
                             static_cast<int32_t>(rewardType));
        return;
    }
    // Refused, it is not taken: nothing is paid or counted.
    if (!offer->Grantable()) {
        engine::Log::Info("reward {} refused: none left to grant", static_cast<int32_t>(rewardType));
        return;
    }
    offer->Grant(engine::Time::time());
    // Listeners are called after Grant has returned, so they find the offer in its state after the
    // payout.
    BubbleDisappearEvent.Invoke(rewardType);
}

}  // namespace harbour
