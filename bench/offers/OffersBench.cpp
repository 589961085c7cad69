// The reward offers in the interface benchmarks' town: the reward manager's frame, opening each
// offer's dialog, and the offline amount for an income of 2,000 digits.
#include <benchmark/benchmark.h>

#include <string>

#include "../support/InterfaceTown.h"
#include "core/DeTime.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "offers/BubbleQueue.h"
#include "offers/DoubleOnlineDialog.h"
#include "offers/MorePeopleDialog.h"
#include "offers/OutlineDialog.h"
#include "offers/QuickServiceDialog.h"
#include "offers/RewardManager.h"
#include "offers/VipShopperDialog.h"
#include "world/ShopController.h"

namespace harbour {
namespace {

using Town = bench::InterfaceTown;

// Every timed offer waiting (each frame tests all of them) while both bubbles sway in the
// column: the manager's update and the frame's tween step.
void BM_RewardManagerFrame(benchmark::State& state) {
    Town town;
    RewardManager& rewards = *town.offers().rewardManager;
    rewards.BubbleAppearEvent.Invoke(RewardType::QuickService);
    rewards.BubbleAppearEvent.Invoke(RewardType::MoreShopper);
    engine::Tweens& tweens = town.runner().scene()->tweens();
    tweens.Advance(BubbleQueue::kMoveSeconds + 0.1f, BubbleQueue::kMoveSeconds + 0.1f);
    if (tweens.activeCount() != 2) state.SkipWithError("the bubbles are not swaying");
    for (RewardType timed : {RewardType::QuickService, RewardType::MoreShopper, RewardType::HotBall}) {
        rewards.Timed(timed)->nextShowTime = 1e9f;
        rewards.Timed(timed)->isShow = false;
    }
    for (auto _ : state) {
        rewards.Update();
        tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    }
}
BENCHMARK(BM_RewardManagerFrame);

// Opens the offer as its bubble, balloon or control does, and hides the dialog again.
void BM_OpenOfferDialog(benchmark::State& state) {
    Town town;
    RewardManager& rewards = *town.offers().rewardManager;
    const auto reward = static_cast<RewardType>(state.range(0));
    state.SetLabel(std::string(RewardTypeName(reward)));
    if (reward == RewardType::Double_OutLine)
        GameMgr::Instance().gameStatus().quitAppTime = DeTime::GetTimeStamp() - 3 * 3600.0;
    const OfferInterface& offers = town.offers();
    const engine::Behaviour* dialogs[] = {offers.quickServiceDialog, offers.morePeopleDialog,
                                          offers.doubleOnlineDialog, offers.outlineDialog,
                                          offers.vipShopperDialog};
    engine::GameObject* dialog = dialogs[state.range(0)]->gameObject();
    for (auto _ : state) {
        rewards.Open(static_cast<int32_t>(reward));
        dialog->SetActive(false);
    }
}
BENCHMARK(BM_OpenOfferDialog)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The offline dialog's Open (the earnings, the slider and its texts) for three hours away when
// the town earns 2,000 digits a minute.
void BM_OfflineAmount2000Digits(benchmark::State& state) {
    Town town;
    town.controller().shops.front()->sellPrice = BigDecimal::Parse(std::string(2000, '9'));
    OutlineDialog& dialog = *town.offers().outlineDialog;
    const double away = DeTime::GetTimeStamp() - 3 * 3600.0;
    for (auto _ : state) dialog.Open(away);
    state.counters["incomeDigits"] =
        static_cast<double>(town.controller().GetAllShopProfitMinunte().ToString().size());
}
BENCHMARK(BM_OfflineAmount2000Digits)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harbour
