#include "scenes/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "config/Shop.h"
#include "config/ShopType.h"
#include "core/GameMgr.h"
#include "core/ShopStatus.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/PointerDispatcher.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "numbers/BigDecimal.h"
#include "offers/HotBallController.h"
#include "offers/OfferDialog.h"
#include "offers/RewardManager.h"
#include "tasks/TaskData.h"
#include "tasks/TaskType.h"
#include "tutorial/NewPlayerTeachController.h"
#include "ui/DialogController.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/TakeOutBoat.h"
#include "world/TouristWharfController.h"

namespace harbour {

namespace {

// A rough double of a coin amount, enough to compare rates.
double Approx(const BigDecimal& value) {
    // The detour through float leaves about seven significant digits, so results serve for ranking
    // only; purchases pay the exact BigDecimal cost.
    return static_cast<double>(static_cast<float>(value));
}

// The town as the payback model sees it: what each built shop sells for, can serve and is asked
// for.
struct TownModel {
    struct Outlet {
        double price = 0.0;
        // Sales per minute its hired salesmen can serve.
        double service = 0.0;
        // Visits per minute shoppers want to make: measured (sales and visits given up), or the
        // stream's even share until measured.
        double demand = 0.0;
    };
    // Holds built shops only, so positions here differ from those in the controller's list;
    // BuyByPayback maps between them.
    std::vector<Outlet> outlets;

    // Real coins per minute: each shop sells the lesser of its demand and its service.
    double Earnings() const {
        // At price 10, demand 6 and service 4 a shop earns 40; raising service to 8 earns 60, and
        // service beyond 6 adds nothing.
        double sum = 0.0;
        for (const Outlet& outlet : outlets) sum += outlet.price * std::min(outlet.demand, outlet.service);
        return sum;
    }
    // Every shop's demand scaled, as by a stream that grows by `factor`.
    void ScaleDemand(double factor) {
        for (Outlet& outlet : outlets) outlet.demand *= factor;
    }
};

// A task to hold coins is worth saving for when this many minutes of earnings reach it.
constexpr double kSavingMinutes = 5.0;

// Shops each shopper draws.
constexpr double kVisitsPerShopper = 3.0;

// The visits per minute a shop gets from an even share of the landed shoppers among `shops`.
double EvenShare(double landedPerMinute, size_t shops) {
    // Counting at least one shop avoids a division by zero. With 20 shoppers landed a minute, 6
    // shops get 20 * 3 / 6 = 10 visits each, while 2 shops get all 20 each, since a shopper can
    // visit no more shops than there are.
    const double count = static_cast<double>(std::max<size_t>(shops, 1));
    return landedPerMinute * std::min(kVisitsPerShopper, count) / count;
}

// By Strategy value.
constexpr std::array<std::string_view, 3> kStrategyNames{"idle", "greedy", "payback"};

}  // namespace

// On an unknown text `strategy` keeps its old value.
bool AutoPlayer::ParseStrategy(std::string_view text, Strategy& strategy) {
    const auto it = std::find(kStrategyNames.begin(), kStrategyNames.end(), text);
    if (it == kStrategyNames.end()) return false;
    // The position in the table is the enum value, so the names must stay in the order of
    // Strategy.
    strategy = static_cast<Strategy>(it - kStrategyNames.begin());
    return true;
}

std::string_view AutoPlayer::StrategyName(Strategy strategy) {
    return kStrategyNames[static_cast<size_t>(strategy)];
}

void AutoPlayer::Start() {
    if (gameController == nullptr) gameController = GameController::Find(scene());
    if (teach == nullptr) teach = scene().FindObjectOfType<NewPlayerTeachController>();
    if (rewardManager == nullptr) rewardManager = scene().FindObjectOfType<RewardManager>();
    if (hotBall == nullptr) hotBall = scene().FindObjectOfType<HotBallController>(true);
    if (dialogs == nullptr) dialogs = scene().FindObjectOfType<DialogController>();
    if (gameController != nullptr) incomePerMinuteAtStart = gameController->GetAllShopProfitMinunte();
    if (rewardManager == nullptr) return;
    Listen(rewardManager->BubbleAppearEvent, [this](RewardType reward) { ++Count(reward).announced; });
    Listen(rewardManager->BubbleDisappearEvent, [this](RewardType reward) { ++Count(reward).accepted; });
}

void AutoPlayer::Update() {
    if (gameController == nullptr) return;
    // Counted once, though the dialog may stay open for many frames. The check stands ahead of the
    // early returns below, so the dialog is counted during the tutorial or with offers off, and
    // before TakeOffers can claim it.
    if (rewardManager != nullptr && !offlineSeen_ && rewardManager->IsOpen(RewardType::Double_OutLine)) {
        offlineSeen_ = true;
        ++Count(RewardType::Double_OutLine).announced;
    }
    // Also grows while no step is presented, so a step that appears after a quiet half second is
    // tapped in its first frame.
    sinceTeachTap_ += engine::Time::unscaledDeltaTime();
    if (teach != nullptr && teach->presentedStep() != nullptr) {
        if (sinceTeachTap_ >= kTeachTapSeconds) {
            sinceTeachTap_ = 0.0f;
            PlayTutorial();
        }
        // Leaves the decision clock standing while a step is presented.
        return;
    }
    // Idle still needs rounds when it takes offers; with neither, the clock does not run.
    if (gameController->isNewPlayerTeaching || (strategy == Strategy::Idle && !takeOffers)) return;
    sinceDecision_ += engine::Time::deltaTime();
    if (sinceDecision_ < decisionSeconds) return;
    // Subtracting keeps the remainder, so the pace does not drift with the frame length. At most
    // one round runs per frame: with 3 second rounds, a 10 second frame leaves 7 seconds, which
    // the next frames work off.
    sinceDecision_ -= decisionSeconds;
    Decide();
}

void AutoPlayer::Decide() {
    if (takeOffers && rewardManager != nullptr) TakeOffers();
    if (strategy == Strategy::Idle) return;
    CollectTakeOut();
    // A collected payout may have brought up a tutorial step, which comes first.
    if (teach != nullptr && teach->presentedStep() != nullptr) return;
    if (strategy == Strategy::Greedy) {
        BuyCheapest();
        return;
    }
    // Measures even in rounds where the tutorial then forbids buying, so the rates already have a
    // history when buying begins.
    Measure();
    // Comes before buying, so that BuyByPayback reads the coins and the task as they stand after
    // the claim.
    CollectTaskReward();
    // A new player buys what the tutorial asks for, when it asks.
    if (teach != nullptr && (teach->presentedStep() != nullptr || !teach->isOver())) return;
    BuyByPayback();
}

// Needs a reward manager, which Decide checks before it calls TakeOffers. An offer that is already
// open is not opened again.
void AutoPlayer::Accept(RewardType reward) {
    if (!rewardManager->IsOpen(reward)) rewardManager->Open(static_cast<int32_t>(reward));
    rewardManager->ClickAdBtn(static_cast<int32_t>(reward));
}

void AutoPlayer::TakeOffers() {
    RewardManager& rewards = *rewardManager;
    if (rewards.IsOpen(RewardType::Double_OutLine)) {
        const BigDecimal before = gameController->coin();
        Accept(RewardType::Double_OutLine);
        offlineIncome = gameController->coin() - before;
    }
    // The bubbles' offers; the balloon is tapped where it rests.
    for (RewardType reward : kRewardTypes)
        if (reward != RewardType::HotBall && rewards.IsAnnounced(reward)) Accept(reward);
    if (rewards.IsAnnounced(RewardType::HotBall) && hotBall != nullptr &&
        hotBall->state == HotBallController::State::Idle) {
        TapBalloon();
        if (rewards.IsOpen(RewardType::HotBall))
            rewards.ClickAdBtn(static_cast<int32_t>(RewardType::HotBall));
    }
    if (const Offer* doubleOnline = rewards.Find(RewardType::Double_Online);
        doubleOnline != nullptr && !gameController->isDoubleOnline()) {
        rewards.Open(static_cast<int32_t>(RewardType::Double_Online));
        // Once the day's claims are made, none is offered until the day resets.
        if (doubleOnline->Grantable()) {
            ++Count(RewardType::Double_Online).announced;
            rewards.ClickAdBtn(static_cast<int32_t>(RewardType::Double_Online));
        }
        // The dialog stays open for the next claim until closed.
        if (doubleOnline->IsOpen()) doubleOnline->dialog()->Cancel();
    }
}

std::optional<engine::Vector2> AutoPlayer::TutorialPoint(const NewPlayerTeachController* teach,
                                                         const engine::Scene& scene) {
    const ProccessConfig* step = teach != nullptr ? teach->presentedStep() : nullptr;
    if (step == nullptr) return std::nullopt;
    if (step->disappearEvent == NewPlayerTeachController::kClick) {
        return engine::Vector2{static_cast<float>(engine::Screen::width()) * 0.5f,
                               static_cast<float>(engine::Screen::height()) * 0.5f};
    }
    if (step->type == NewPlayerTeachController::kWorldFinggerStep &&
        teach->worldFingger->activeInHierarchy()) {
        const engine::Camera* camera = engine::Camera::main(scene);
        if (camera == nullptr) return std::nullopt;
        const engine::Vector3 screen =
            camera->WorldToScreenPoint(teach->worldFingger->transform()->position());
        return engine::Vector2{screen.x, screen.y};
    }
    if (step->type == NewPlayerTeachController::kUIFinggerStep &&
        teach->UIFingger->gameObject()->activeInHierarchy()) {
        // The HUD canvas is laid out in screen pixels.
        const engine::Vector3 at = teach->UIFingger->position();
        return engine::Vector2{at.x, at.y};
    }
    return std::nullopt;
}

void AutoPlayer::PlayTutorial() {
    if (const std::optional<engine::Vector2> point = TutorialPoint(teach, scene())) TapAt(*point);
}

void AutoPlayer::TapAt(engine::Vector2 screen) {
    engine::Input::MovePointer(screen);
    if (const engine::Graphic* graphic = engine::PointerDispatcher::RaycastUI(scene(), screen)) {
        auto* button = graphic->gameObject()->GetComponentInParent<engine::Button>();
        if (button != nullptr && button->interactable) button->onClick.Invoke();
        return;
    }
    const engine::Camera* camera = engine::Camera::main(scene());
    const engine::BoxCollider* hit =
        camera != nullptr ? engine::PointerDispatcher::RaycastWorld(scene(), *camera, screen) : nullptr;
    if (hit == nullptr) return;
    for (const auto& component : hit->gameObject()->components()) {
        auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get());
        if (behaviour != nullptr && behaviour->isActiveAndEnabled()) behaviour->OnPointerClick();
    }
}

void AutoPlayer::TapBalloon() {
    Dialog top{};
    for (size_t closed = 0;
         dialogs != nullptr && closed < std::size(DialogController::kAllDialogs) && dialogs->TopDialog(top);
         ++closed)
        gameController->CloseDialog(top);
    const engine::Camera* camera = engine::Camera::main(scene());
    if (camera == nullptr) return;
    const auto* collider = hotBall->gameObject()->GetComponent<engine::BoxCollider>();
    const engine::Vector3 centre =
        hotBall->transform()->TransformPoint(collider != nullptr ? collider->center : engine::Vector3{0.0f});
    const engine::Vector3 at = camera->WorldToScreenPoint(centre);
    const bool inView = at.x >= 0.0f && at.y >= 0.0f && at.x < static_cast<float>(engine::Screen::width()) &&
                        at.y < static_cast<float>(engine::Screen::height());
    if (inView) {
        TapAt({at.x, at.y});
    } else if (const engine::GameObject* mark = scene().Find("BalloonMark")) {
        const engine::Vector3 markAt = mark->transform()->position();  // the HUD is laid out in pixels
        TapAt({markAt.x, markAt.y});
    }
}

void AutoPlayer::CollectTakeOut() {
    // The boats are gathered before the first tap, so a tap that changes the active list cannot
    // upset the loop over it.
    std::vector<TakeOutBoat*> moored;
    for (TakeOutBoat* boat : TakeOutBoat::active()) {
        // The active list is static, not tied to a scene, hence the test that the boat belongs to
        // this one.
        if (&boat->scene() == &scene() && !boat->gameObject()->destroyed() && boat->canPickUp())
            moored.push_back(boat);
    }
    for (TakeOutBoat* boat : moored) {
        boat->OnPointerClick();
        ++takeOutCollected;
    }
}

void AutoPlayer::ForEachSpend(const std::function<void(const Spend&)>& offer) const {
    Town& town = gameController->town;
    const BigDecimal coins = gameController->coin();
    const BuyAmount amount =
        strategy == Strategy::Greedy && !gameController->isNewPlayerTeaching ? buyAmount : BuyAmount::One;
    // The dialogs show a price, affordable or not, unless the building is at its maximum or
    // locked (the build list: a building whose requirement is met).
    const auto ask = [&](Improvement what, ShopType building, ShopController* shop, int32_t count = 1) {
        const Outcome price = town.Price({what, building, count});
        if (price.done()) offer({what, price.price, shop, price.count});
    };
    // The levels a span order buys, priced only when the toggle asks for more than one.
    const auto levels = [amount](const auto& span) { return amount == BuyAmount::One ? 1 : span().count; };
    // The wharf dialog: expansion and advertising.
    if (const TouristWharfController* wharf = gameController->touristWharf;
        wharf != nullptr && wharf->shopCionfig != nullptr) {
        const Shop& record = *wharf->shopCionfig;
        ask(Improvement::WharfExpansion, wharf->shopType, nullptr,
            levels([&] { return SpanPrice::WharfExpansion(record, wharf->level, amount, coins); }));
        ask(Improvement::WharfAdvertising, wharf->shopType, nullptr,
            levels([&] { return SpanPrice::Upgrade(record, wharf->advertisingLevel, amount, coins); }));
    }
    for (ShopController* shop : gameController->shops) {
        if (!gameController->GetShopStatus(shop->shopType).isOpen) {
            ask(Improvement::Build, shop->shopType, shop);
            continue;
        }
        // The shop dialog: upgrade, hire and salary.
        ask(Improvement::Upgrade, shop->shopType, shop,
            levels([&] { return SpanPrice::Upgrade(*shop->shopCionfig, shop->level, amount, coins); }));
        ask(Improvement::Hire, shop->shopType, shop);
        ask(Improvement::Raise, shop->shopType, shop);
    }
}

void AutoPlayer::Buy(const Spend& spend) {
    const ShopType building = spend.shop != nullptr ? spend.shop->shopType : ShopType::TouristWharf;
    const Outcome done = gameController->town.Apply({spend.kind, building, spend.count});
    if (done.done()) stepsBought += done.count;
    if (spend.kind == Improvement::Build) ++buildingsBought;
    ++purchases;
}

void AutoPlayer::BuyCheapest() {
    std::optional<Spend> cheapest;
    ForEachSpend([this, &cheapest](const Spend& spend) {
        // The build list's button is active only while the coins cover the building.
        if (spend.kind != Improvement::Build || gameController->CoinIsEnough(spend.cost)) {
            if (!cheapest || spend.cost < cheapest->cost) cheapest = spend;
        }
    });
    if (cheapest && gameController->CoinIsEnough(cheapest->cost)) Buy(*cheapest);
}

void AutoPlayer::CollectTaskReward() {
    GameController& controller = *gameController;
    // A task level without a configured task has no reward to collect.
    if (!controller.taskdata().ValueIsComplate() ||
        controller.gameConfig->GetCurrentTaskConfig(GameMgr::Instance().taskLevel()) == nullptr)
        return;
    controller.OpenDialog(Dialog::TaskDialog, 0);
    controller.OnClickTaskReward();
    controller.CloseDialog(Dialog::TaskDialog);
}

// Turns the running counters of the controller and shops into smoothed rates per minute. The first
// round has no earlier reading, so it only stores the counters and takes the share of berths
// taken.
void AutoPlayer::Measure() {
    GameController& controller = *gameController;
    const double now = engine::Time::timeAsDouble();
    const double elapsed = lastTime_ < 0.0 ? 0.0 : now - lastTime_;
    // Smoothing over about a minute.
    const double weight = elapsed / (elapsed + kSmoothingSeconds);
    // Divides by the elapsed time, so it may be called only when that is above zero. Two landings
    // in 3 seconds make 40 a minute.
    const auto perMinute = [elapsed](int64_t count) { return static_cast<double>(count) * 60.0 / elapsed; };
    if (elapsed > 0.0)
        landedPerMinute_ += (perMinute(controller.shoppersLanded - lastLanded_) - landedPerMinute_) * weight;
    if (const TouristWharfController* wharf = controller.touristWharf;
        wharf != nullptr && wharf->berthCount > 0) {
        const double taken =
            static_cast<double>(wharf->GetOccupyBridgeCount()) / static_cast<double>(wharf->berthCount);
        // This is a level, not a rate, so the first reading needs no elapsed time and is taken
        // whole.
        berthsTaken_ += (taken - berthsTaken_) * (lastTime_ < 0.0 ? 1.0 : weight);
    }
    // Entries match the controller's shops by index, so the order of that list must stay the same
    // between rounds.
    demand_.resize(controller.shops.size());
    for (size_t i = 0; i < controller.shops.size(); ++i) {
        const ShopController& shop = *controller.shops[i];
        Demand& demand = demand_[i];
        const int64_t visits = shop.salesCount + shop.visitsGivenUp;
        if (!shop.isBuilded()) {
            // Clearing the entry makes the measure start afresh once the shop is built.
            demand = {};
        } else if (elapsed > 0.0 && demand.since >= 0.0) {
            demand.perMinute += (perMinute(visits - demand.visits) - demand.perMinute) * weight;
            // Until a full smoothing period has passed, BuyByPayback uses the even share and sees
            // no gain in more service.
            demand.measured = now - demand.since >= kSmoothingSeconds;
        } else {
            // The first round that sees the shop built stores only the start time and the counter;
            // the rate moves from the next round on.
            demand.since = now;
        }
        demand.visits = visits;
    }
    // Stored last, because the differences above need the previous readings.
    lastLanded_ = controller.shoppersLanded;
    lastTime_ = now;
}

void AutoPlayer::BuyByPayback() {
    GameController& controller = *gameController;
    const TouristWharfController* wharf = controller.touristWharf;
    // A round buys while the best spend is affordable; a few at most, then the town moves on.
    for (int round = 0; round < 16; ++round) {
        TownModel town;
        std::vector<size_t> outletOf(controller.shops.size(), 0);
        const auto built =
            static_cast<size_t>(std::count_if(controller.shops.begin(), controller.shops.end(),
                                              [](const ShopController* shop) { return shop->isBuilded(); }));
        const auto measured = [this](size_t i) { return i < demand_.size() && demand_[i].measured; };
        for (size_t i = 0; i < controller.shops.size(); ++i) {
            const ShopController& shop = *controller.shops[i];
            if (!shop.isBuilded()) continue;
            outletOf[i] = town.outlets.size();
            town.outlets.push_back({Approx(shop.sellPrice),
                                    static_cast<double>(shop.saleManCount) * shop.salemanSpeed,
                                    measured(i) ? demand_[i].perMinute : EvenShare(landedPerMinute_, built)});
        }
        const double earnings = town.Earnings();
        const TaskData& task = controller.taskdata();
        const double reward = task.rewardType() == 0 ? Approx(task.rewardValue()) : 0.0;
        const double coins = Approx(controller.coin());
        // A task to hold coins that a few minutes of saving finish: save.
        if (task.type() == TaskType::AllProfitToCount && !task.ValueIsComplate() &&
            task.rewardValue().Sign() > 0 && Approx(task.targetValue()) - coins < earnings * kSavingMinutes)
            return;

        // What a spend adds to the real earnings per minute.
        const auto gain = [&](const Spend& spend) {
            TownModel after = town;
            const size_t index =
                static_cast<size_t>(std::find(controller.shops.begin(), controller.shops.end(), spend.shop) -
                                    controller.shops.begin());
            switch (spend.kind) {
                case Improvement::WharfExpansion: {
                    // Another berth lands more only while every open one is taken.
                    if (wharf == nullptr || berthsTaken_ < 0.9 || wharf->berthCount <= 0) return 0.0;
                    const int32_t berths = wharf->shopCionfig->WharfGetBerthCount(wharf->level + 1);
                    after.ScaleDemand(static_cast<double>(std::min<size_t>(berths, wharf->berths.size())) /
                                      static_cast<double>(wharf->berthCount));
                    break;
                }
                case Improvement::WharfAdvertising: {
                    // More boats land more only while a berth is free for them.
                    if (wharf == nullptr || berthsTaken_ >= 0.9 || wharf->shipStreamSpeed <= 0.0f) return 0.0;
                    after.ScaleDemand(
                        wharf->shopCionfig->WharfGetShipStreamSpeed(wharf->advertisingLevel + 1) /
                        wharf->shipStreamSpeed);
                    break;
                }
                case Improvement::Build: {
                    // A new shop sells to its share of the shoppers. The visits it draws from the
                    // others do not count against it: it soon outgrows them.
                    const Shop& record = *spend.shop->shopCionfig;
                    after.outlets.push_back({Approx(record.GetShopSellPrice(1)), record.GetSalemanSpeed(1),
                                             EvenShare(landedPerMinute_, built + 1)});
                    break;
                }
                case Improvement::Upgrade: {
                    const ShopController& shop = *spend.shop;
                    after.outlets[outletOf[index]].price =
                        Approx(shop.shopCionfig->GetShopSellPrice(shop.level + 1));
                    break;
                }
                case Improvement::Hire: {
                    const ShopController& shop = *spend.shop;
                    // More service waits until the shop's shoppers have shown.
                    if (!measured(index)) return 0.0;
                    after.outlets[outletOf[index]].service =
                        static_cast<double>(shop.saleManCount + 1) * shop.salemanSpeed;
                    break;
                }
                case Improvement::Raise: {
                    const ShopController& shop = *spend.shop;
                    if (!measured(index)) return 0.0;
                    after.outlets[outletOf[index]].service =
                        static_cast<double>(shop.saleManCount) *
                        shop.shopCionfig->GetSalemanSpeed(shop.salaryLevel + 1);
                    break;
                }
            }
            return after.Earnings() - earnings;
        };
        // The share of the task's reward that a spend earns: all of it when it finishes the task,
        // a step's share when it is one of several.
        const auto taskShare = [&](const Spend& spend) {
            if (reward <= 0.0 || task.ValueIsComplate()) return 0.0;
            const double missing = Approx(task.targetValue() - task.currentValue());
            const bool towards =
                (task.type() == TaskType::UplevelShopToLevel && spend.kind == Improvement::Upgrade &&
                 ShopTypeName(spend.shop->shopType) == task.targetShop()) ||
                (task.type() == TaskType::UplevelWharfToLevel && spend.kind == Improvement::WharfExpansion) ||
                (task.type() == TaskType::BuildNewShop && spend.kind == Improvement::Build &&
                 ShopTypeName(spend.shop->shopType) == task.targetShop());
            return towards && missing > 0.0 ? reward / std::max(1.0, missing) : 0.0;
        };

        std::optional<Spend> best;
        double bestMinutes = 0.0;
        ForEachSpend([&](const Spend& spend) {
            const double cost = Approx(spend.cost);
            const double added = gain(spend);
            const double net = std::max(cost - taskShare(spend), cost * 0.01);
            if (added <= 0.0) return;
            const double wait = cost > coins ? (cost - coins) / std::max(earnings, 1e-9) : 0.0;
            const double minutes = wait + net / added;
            if (!best || minutes < bestMinutes) {
                best = spend;
                bestMinutes = minutes;
            }
        });
        if (!best || !controller.CoinIsEnough(best->cost)) return;
        Buy(*best);
    }
}

}  // namespace harbour
