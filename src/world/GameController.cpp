/*
 * Joins the town's parts: it keeps the sorted list of shops, passes requests on to `town`, the
 * game manager, the task manager and the views, and sends news back out as events. Awake has to
 * run before shops register, because AddShop reads the configuration it takes. After that, changes
 * in `town` come back through the listeners set in InitListen, which play sounds and advance the
 * task chain. Tasks run in a loop, from loading the current one through progress and reward to
 * loading the next. `isNewPlayerTeaching` is shared with the boats and their spawner, which behave
 * differently while it is set.
 */
#include "world/GameController.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/GameMgr.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NavWorld.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "numbers/NumberUnit.h"
#include "tasks/TaskManager.h"
#include "view/AudioManage.h"
#include "view/CameraMove.h"
#include "view/RewardEffectController.h"
#include "world/BridgeController.h"
#include "world/ShopController.h"
#include "world/TakeOutWharf.h"
#include "world/TouristWharfController.h"
#include "world/TrainController.h"

namespace harbour {

namespace {

// Where the overlay reward effect plays, relative to its parent: up times 10.
const engine::Vector3 kUIRewardEffectPosition{0.0f, 10.0f, 0.0f};

int32_t ToInt(ShopType shopType) {
    return static_cast<int32_t>(shopType);
}

// Improvements without a sound of their own share the Upgrade sound. With each value listed and no
// default, a compiler that checks switches can warn when a new Improvement is added.
AudioType SoundOf(Improvement what) {
    switch (what) {
        case Improvement::Build:
            return AudioType::Build;
        case Improvement::WharfExpansion:
            return AudioType::Extension;
        case Improvement::Upgrade:
        case Improvement::Hire:
        case Improvement::Raise:
        case Improvement::WharfAdvertising:
            break;
    }
    return AudioType::Upgrade;
}

// The task chain's progress of a step: a building built, a shop's level, the wharf's level.
void ReportToTasks(TaskManager& tasks, const Change& change) {
    switch (change.what) {
        case Improvement::Build:
            tasks.TaskUpdate(TaskType::BuildNewShop, std::array{ToInt(change.building)});
            break;
        case Improvement::Upgrade:
            // A shop's step carries both the building and the level reached, whereas the wharf's
            // step below carries the level alone.
            tasks.TaskUpdate(TaskType::UplevelShopToLevel,
                             std::array{ToInt(change.building), change.reached});
            break;
        case Improvement::WharfExpansion:
            tasks.TaskUpdate(TaskType::UplevelWharfToLevel, std::array{change.reached});
            break;
        // Hiring, raises and advertising do not advance the task chain from here.
        case Improvement::Hire:
        case Improvement::Raise:
        case Improvement::WharfAdvertising:
            break;
    }
}

// A shop without a configuration record counts as costing 0, so AddShop places it ahead of the
// shops that have a price.
double BaseCost(const GameConfig& config, ShopType shopType) {
    const Shop* record = config.GetShopConfig(shopType);
    return record != nullptr ? record->base_cost : 0.0;
}

}  // namespace

GameController* GameController::Find(const engine::Scene& scene) {
    engine::GameObject* found = scene.FindWithTag(kTag);
    return found != nullptr ? found->GetComponent<GameController>() : nullptr;
}

// Set-up and tear-down.

void GameController::Awake() {
    shops.clear();
    GameMgr& gameMgr = GameMgr::Instance();
    // Comes before InitTaskData and before a shop calls AddShop, as both dereference `gameConfig`.
    gameConfig = &gameMgr.gameConfig();
    touristWharf->InitData(GetShopStatus(touristWharf->shopType));
    takeOutWharf->Open(this);
    InitTaskData();
    // The handlers are attached after the first task is loaded, so an event raised during that
    // loading is not passed on to the controller's own listeners.
    InitListen();
    // Starts the save interval now, so the first periodic save falls due kAutoSaveSeconds after
    // set-up.
    lastAutoSave_ = engine::Clock::Now();
}

void GameController::InitListen() {
    // The returned handles are kept in members so that RemoveListen can end the subscriptions; the
    // callbacks capture `this` and must not be called once the controller is gone.
    taskUpdateHandle_ =
        taskManager->TaskUpdateEvent.Subscribe([this](const TaskData& data) { UpdateTask(data); });
    taskCompleteHandle_ =
        taskManager->TaskCompleteEvent.Subscribe([this](const TaskData& data) { FinishTask(data); });
    arriveHandle_ = cameraMove->ArriveToFollowEvent.Subscribe([this] { ArriveToPoint(); });
    // The sounds and the task chain's progress of the town's facts.
    Listen(town.Paying, [this](const Change& change) { PlayAudio(SoundOf(change.what)); });
    Listen(town.Reported, [this](const Change& change) { ReportToTasks(*taskManager, change); });
    Listen(town.CoinsAdded, [this] { taskManager->TaskUpdate(TaskType::AllProfitToCount, {}); });
    Listen(town.DiamondsAdded, [this](int32_t) { PlayAudio(AudioType::Gold); });
}

void GameController::RemoveListen() {
    taskUpdateHandle_.Reset();
    taskCompleteHandle_.Reset();
    arriveHandle_.Reset();
}

void GameController::Update() {
    if (debugMode && engine::Input::secondaryPointerDown()) {
        ++_times;
        if (_times >= kDebugResetPresses) {
            // The seventh press brings the count from 7 back to 0, so another reset takes seven
            // more presses.
            _times -= kDebugResetPresses;
            GameMgr::Instance().KeepSessionBackup();  // the reset can be undone
            GameMgr::Instance().LoadInitSave();
        }
    }
    // This clock does not depend on the time scale, so the saves go on while StopGame holds the
    // game still.
    const double now = engine::Clock::Now();
    // A clock set back restarts the count rather than stopping the saves.
    if (now < lastAutoSave_) lastAutoSave_ = now;
    if (now - lastAutoSave_ >= kAutoSaveSeconds) {
        // Set to the present rather than moved on by 60 seconds, so a gap of five minutes leads to
        // one save and not to five in a row.
        lastAutoSave_ = now;
        // Written on the save worker: the frame only serialises. The tutorial saves too, so
        // that a first game closed midway keeps its progress.
        GameMgr::Instance().AutoSave();
    }
}

void GameController::OnApplicationPause(bool paused) {
    (void)paused;  // pausing and resuming both save
    SaveOnQuit();
}

// The save comes first, while the controller's links to the rest of the scene are still in place.
void GameController::OnDestroy() {
    SaveOnQuit();
    RemoveListen();
}

void GameController::SaveOnQuit() {
    GameMgr::Instance().QuitApplication(true);
}

void GameController::AddShop(ShopController* shop) {
    // The stored status goes in first, since it may decide what the shop occupies when the
    // navigation is scanned again.
    shop->InitData(GetShopStatus(shop->shopType));
    // The shop may have changed what is walkable.
    if (engine::NavWorld* navigation = engine::NavWorld::Find(scene())) navigation->Rescan();
    const double cost = BaseCost(*gameConfig, shop->shopType);
    // Finds the first shop that costs strictly more. With costs 0, 100, 100, 500 and a new shop at
    // 100, that is the 500, so the newcomer goes in at index 3, behind its equals. The search
    // needs `shops` sorted already, which holds as long as shops are added only through here.
    const auto at =
        std::upper_bound(shops.begin(), shops.end(), cost, [this](double value, ShopController* other) {
            return value < BaseCost(*gameConfig, other->shopType);
        });
    shops.insert(at, shop);
}

void GameController::OpenDialog(Dialog dialog, int32_t arg1) {
    // The request is lost, not queued: nothing opens the dialog once the camera comes to rest, so
    // a caller has to ask again.
    if (cameraMove->isMovingCamera()) return;
    OpenDialogEvent.Invoke(dialog, arg1);
}

void GameController::ShowMessage(std::string_view text) {
    if (cameraMove->isMovingCamera()) return;
    MessageEvent.Invoke(text);
}

// Not held back by a moving camera, unlike OpenDialog, so a dialog can be closed during a drag.
void GameController::CloseDialog(Dialog dialog) {
    CloseDialogEvent.Invoke(dialog);
}

// Sets one global scale and counts nothing: after two StopGame calls a single RelifeGame sets the
// game going again.
void GameController::StopGame() {
    engine::Time::SetTimeScale(0.0f);
}

void GameController::RelifeGame() {
    engine::Time::SetTimeScale(1.0f);
}

// Coins and diamonds.

BigDecimal GameController::coin() const {
    return town.coin();
}

int32_t GameController::diamond() const {
    return town.diamond();
}

bool GameController::CoinIsEnough(const BigDecimal& num) const {
    return town.CoinIsEnough(num);
}

void GameController::AddSaleCoin(const BigDecimal& num) {
    town.AddSaleCoin(num);
}

void GameController::AddCoin(const BigDecimal& num) {
    town.AddCoin(num);
}

bool GameController::SubtractCoin(const BigDecimal& num) {
    return town.SubtractCoin(num);
}

void GameController::AddDiamond(int32_t num) {
    town.AddDiamond(num);
}

void GameController::SubtractDiamond(int32_t num, bool& isEnougth) {
    town.SubtractDiamond(num, isEnougth);
}

// Buildings.

bool GameController::ShopIsCanBuild(const Shop& shopConfig, bool& coinEnough) const {
    return town.ShopIsCanBuild(shopConfig, coinEnough);
}

ShopController* GameController::FindShop(ShopType shopType) const {
    const auto found = std::find_if(shops.begin(), shops.end(),
                                    [shopType](ShopController* shop) { return shop->shopType == shopType; });
    return found != shops.end() ? *found : nullptr;
}

void GameController::BuildShop(ShopType shopType) {
    // Apply takes no amount, so the price is the town's affair; the ApplyAt calls below pass on
    // the caller's `money`.
    town.Apply({Improvement::Build, shopType});
}

void GameController::UpLevelShop(ShopType shopType, const BigDecimal& money) {
    town.ApplyAt({Improvement::Upgrade, shopType}, money);
}

void GameController::Employee(ShopType shopType, const BigDecimal& money) {
    town.ApplyAt({Improvement::Hire, shopType}, money);
}

void GameController::AddSalary(ShopType shopType, const BigDecimal& money) {
    town.ApplyAt({Improvement::Raise, shopType}, money);
}

void GameController::UpWharfLevel(const BigDecimal& money) {
    // The wharf is named like any other building, by the `shopType` its own controller holds.
    town.ApplyAt({Improvement::WharfExpansion, touristWharf->shopType}, money);
}

void GameController::UpWharfAdvertisingLevel(const BigDecimal& money) {
    town.ApplyAt({Improvement::WharfAdvertising, touristWharf->shopType}, money);
}

ShopStatus GameController::GetShopStatus(ShopType shopType) const {
    return town.StatusOf(shopType);
}

void GameController::SetShopStatus(ShopType shopType, const ShopStatus& status) {
    GameMgr::Instance().SetShopStatus(shopType, status);
}

const BigDecimal& GameController::GetAllShopProfitMinunte() const {
    // Summed again only when a shop was built or counted its rate afresh: the sum asked for on
    // every coin change then keeps the digits of the same additions in the same order.
    bool same = profitSum_.counted.size() == shops.size();
    // Resized after the sizes were compared, so a shop added since the last call has already
    // cleared `same`. New places hold a null shop and a count of 0 until the loop fills them.
    profitSum_.counted.resize(shops.size());
    for (size_t i = 0; i < shops.size(); ++i) {
        const ShopController* shop = shops[i];
        uint64_t counted = 0;
        if (shop->isBuilded()) {
            // Called for its effect and not for its result: a rate counted afresh here shows in
            // the `profitCount()` read next. Swapping the two lines could leave an outdated sum in
            // use for one more call.
            shop->profitPerMinute();
            counted = shop->profitCount();
        }
        const std::pair<const ShopController*, uint64_t> key{shop, counted};
        same = same && profitSum_.counted[i] == key;
        // Written even after a difference was found, because the next call compares against each
        // of these keys. A shop inserted in the middle shifts those behind it, which also counts
        // as a change.
        profitSum_.counted[i] = key;
    }
    if (same) return profitSum_.sum;
    // Built up from zero rather than corrected by the difference: when one shop's count goes from
    // 5 to 6, the rates of all built shops are added again in list order.
    profitSum_.sum = BigDecimal();
    for (const ShopController* shop : shops) {
        if (!shop->isBuilded()) continue;
        profitSum_.sum += shop->profitPerMinute();
    }
    // Refers to the stored sum, which a later call may overwrite; a caller that needs the figure
    // for longer should copy it.
    return profitSum_.sum;
}

GameController::SalesmanTime GameController::GetSalesmanTime() const {
    SalesmanTime total;
    for (const ShopController* shop : shops) {
        total.hired += shop->hiredSeconds;
        total.busy += shop->busySeconds;
    }
    return total;
}

int64_t GameController::GetSalesSettled() const {
    int64_t total = 0;
    for (const ShopController* shop : shops) total += shop->salesCount;
    return total;
}

// Boosts.

void GameController::QuickService(float continueTime) {
    (void)continueTime;  // the quick-service timer keeps the time
    audioManage->PlayQuickBgm();
    QuickServiceEvent.Invoke();
}

void GameController::StopQuickService() {
    audioManage->PlayNormalBgm();
    StopQuickServiceEvent.Invoke();
}

bool GameController::DoubleOnline(double continueTime) {
    return GameMgr::Instance().DoubleOnline(continueTime, gameConfig->Adversting.DoubleOnline.VideoStage);
}

bool GameController::isDoubleOnline() const {
    return GameMgr::Instance().isdoubleOnline();
}

void GameController::MoreShopper(int32_t count) {
    trainController->GoToLand(count);
    PlayAudio(AudioType::Train);
}

// Payouts, effects and sounds.

void GameController::GetTakeOutBoatMoney(const BigDecimal& coin, int32_t type) {
    ++takeOutCollected;
    AddCoin(coin);
    // A windfall shows where the player looks, beside the amount floating over the boat.
    PlayUIRewardEffect(0, NumberUnit::NumUnitString(coin, 2));
    // `type` is used directly as a sound number and capped, so anything above Cashregister4 plays
    // Cashregister4.
    PlayAudio(static_cast<AudioType>(std::min(type, static_cast<int32_t>(AudioType::Cashregister4))));
    // The task receives the game manager's count, not `takeOutCollected`, which is this
    // controller's own tally.
    taskManager->TaskUpdate(TaskType::GainTakeOutToCount, std::array{GameMgr::Instance().takeoutCount()});
    MomentEvent.Invoke(Moment::TakeOutCollected);
}

void GameController::PlayGetRewardEffect(int32_t type, const engine::Vector3& pos, const std::string& count) {
    worldRewardEffect->PlayRewardEffct(type, pos, count);
    // Coins also raise CoinFlyEvent at the place they were earned; other rewards show the effect
    // alone.
    if (type == 0) CoinsEarnedAt(pos);
}

void GameController::PlayUIRewardEffect(int32_t type, const std::string& count) {
    UIRewardEffect->PlayUIRewardEffct(type, kUIRewardEffectPosition, count);
}

void GameController::GetHotVipReward(int32_t type, const std::string& count) {
    PlayUIRewardEffect(type, count);
}

void GameController::PlayAudio(AudioType audioType) {
    audioManage->PlayAudio(audioType);
}

void GameController::ClickUI() {
    PlayAudio(AudioType::Click);
}

void GameController::CloseUI() {
    PlayAudio(AudioType::Close);
}

// World queries.

BridgeController* GameController::GetEmptyBridge(TargetWharf targetWharf) const {
    // Any wharf other than the tourist wharf is answered from the take-out wharf's list.
    const std::vector<BridgeController*>& berths =
        targetWharf == TargetWharf::TouristWharf ? touristWharf->berths : takeOutWharf->bridges;
    // The berth is found but not reserved: two calls in a row return the same one unless its state
    // changes in between, which LeaveToTargetBridge does by calling Used.
    const auto found = std::find_if(berths.begin(), berths.end(),
                                    [](const BridgeController* berth) { return berth->canPark(); });
    return found != berths.end() ? *found : nullptr;
}

std::vector<ShopController*> GameController::GetRandomTargetShop(int32_t count) const {
    std::vector<ShopController*> candidates;
    std::copy_if(shops.begin(), shops.end(), std::back_inserter(candidates),
                 [](const ShopController* shop) { return shop->canShop(); });
    // Both sides are signed, so a negative count stays negative and ends in the empty result
    // below. The cap also lets the drawing loop finish: asking for 3 of 2 open shops without it
    // would never end.
    const auto n = std::min(static_cast<std::ptrdiff_t>(count), std::ssize(candidates));
    std::vector<ShopController*> drawn;
    if (n <= 0) return drawn;
    drawn.reserve(static_cast<size_t>(n));
    // Draws again whenever a shop comes up twice. With A and B open and a count of 2, the draws A,
    // A, B give A, B.
    while (std::ssize(drawn) < n) {
        ShopController* pick =
            candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        if (std::find(drawn.begin(), drawn.end(), pick) == drawn.end()) drawn.push_back(pick);
    }
    return drawn;
}

void GameController::ServeCustomer(ShopType shopType) {
    ++shoppersServed;
    taskManager->TaskUpdate(TaskType::ServerCustomerToCount,
                            std::array{ToInt(shopType), GameMgr::Instance().serveCustomerCount()});
}

// Tasks.

const TaskData& GameController::taskdata() const {
    return taskManager->taskData();
}

void GameController::InitTaskData() {
    // No configuration for the stored task level is taken as the end of the chain; the task
    // manager is then left as it is.
    const TaskConfig* task = gameConfig->GetCurrentTaskConfig(GameMgr::Instance().taskLevel());
    if (task == nullptr) {
        engine::Log::Info("任务全部完成");
        return;
    }
    // Progress starts from the stored state of the game, so a shop upgraded before its task came
    // up already counts towards it.
    taskManager->InitTaskData(*task, GetTaskProgress(static_cast<TaskType>(task->type), task->targetShop));
}

BigDecimal GameController::GetTaskProgress(TaskType taskType, std::string_view targetShop) const {
    const GameMgr& gameMgr = GameMgr::Instance();
    switch (taskType) {
        case TaskType::UplevelShopToLevel:
            return gameMgr.GetShopStatus(targetShop).level;
        case TaskType::ServerCustomerToCount:
            return gameMgr.serveCustomerCount();
        case TaskType::UplevelWharfToLevel:
            // The wharf's progress is taken from `saleManCount`, not from `level` as for a shop.
            return GetShopStatus(ShopType::TouristWharf).saleManCount;
        case TaskType::GainTakeOutToCount:
            return gameMgr.takeoutCount();
        case TaskType::BuildNewShop:
            // A yes or no turned into a number: an open shop is progress 1, an unopened one 0.
            return gameMgr.GetShopStatus(targetShop).isOpen ? 1 : 0;
        case TaskType::AllProfitToCount:
            return gameMgr.coin();
        default:
            return 0;
    }
}

// The event carries no data; a listener that needs the task reads it through taskdata().
void GameController::UpdateTask(const TaskData& taskData) {
    (void)taskData;
    TaskUpdateEvent.Invoke();
}

void GameController::FinishTask(const TaskData& taskData) {
    (void)taskData;
    TaskFinishEvent.Invoke();
}

void GameController::OnClickTaskReward() {
    ClickTaskRewardEvent.Invoke();
}

// The reward is paid and shown before the chain moves on. TaskFinish comes before InitTaskData,
// which looks the task up by the game manager's task level, and the event comes last so that its
// listeners find the reloaded task. As FinishTask raises the same event, listeners must cope with
// hearing it both on completion and after the reward.
void GameController::GetTaskReward(int32_t rewardType, const BigDecimal& value) {
    int32_t effectType = 0;
    if (rewardType != 0) {
        // The configuration holds diamonds as a 32-bit count.
        AddDiamond(value.ToInt32().value_or(0));
        effectType = 1;
    } else {
        PlayAudio(static_cast<AudioType>(engine::Random::Range(0, 3)));
        AddCoin(value);
    }
    // Coin amounts are shortened with a unit, while diamonds are written out in full.
    PlayUIRewardEffect(effectType, effectType == 0 ? NumberUnit::NumUnitString(value, 2) : value.ToString());
    GameMgr::Instance().TaskFinish();
    InitTaskData();
    TaskFinishEvent.Invoke();
}

// Tutorial.

int32_t GameController::newPlayerLevel() const {
    return GameMgr::Instance().newPlayerTeachLevel();
}

engine::Routine GameController::EntryNewPlayerTeach() {
    // While this is set, the spawner's timer stands still and a mooring boat raises a moment
    // instead of landing shoppers.
    isNewPlayerTeaching = true;
    // The argument reads against the name: false takes the camera from the player, and true in
    // ExitNewPlayerTeach gives it back.
    cameraMove->CanNotControl(false);
    co_await engine::NextFrame{};
    EntryNewPlayerTeachEvent.Invoke();
}

// The camera and the flag are restored before the event, so its listeners already see a game
// without a tutorial.
void GameController::ExitNewPlayerTeach() {
    cameraMove->CanNotControl(true);
    isNewPlayerTeaching = false;
    ExitNewPlayerTeachEvent.Invoke();
}

void GameController::AddNewTeachNextLevel() {
    GameMgr::Instance().AddNewPlayerTeachLevel();
}

// Passes the camera's arrival on as a moment, so the tutorial can wait for it through MomentEvent
// like the others.
void GameController::ArriveToPoint() {
    MomentEvent.Invoke(Moment::CameraArrived);
}

}  // namespace harbour
