#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/GameConfig.h"
#include "config/Shop.h"
#include "config/ShopType.h"
#include "core/ShopStatus.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "numbers/BigDecimal.h"
#include "tasks/TaskData.h"
#include "tasks/TaskType.h"
#include "view/AudioType.h"
#include "world/TargetWharf.h"
#include "world/Town.h"

namespace harbour {

namespace engine {
class RectTransform;
}
class AudioManage;
class BoatController;
class BoatPool;
class BridgeController;
class CameraMove;
class RewardEffectController;
class ShopController;
class ShopperController;
class ShopperPool;
class TakeOutWharf;
class TaskManager;
class TouristWharfController;
class TrainController;
// The interface's dialogs (ui/Dialog.h): the controller carries their requests and names none.
enum class Dialog : int32_t;

// Moments of the moving world that the tutorial waits for: the first boat moored while the
// tutorial runs, the first shopper entering and leaving a shop, a take-out boat collected, the
// camera arrived where it was sent.
enum class Moment : int32_t {
    FirstBoatParked,
    FirstShopperEntered,
    FirstShopperLeft,
    TakeOutCollected,
    CameraArrived
};

// The centre of the town scene: it holds the shops and the references to the rest of the
// scene and the events through which the scene learns of changes. Its operations on coins,
// diamonds and buildings hand over to `town`, which raises each change as a fact: the
// controller plays its sound and feeds the task chain, DialogRequests (beside it) asks for its
// dialogs and TownSignals raises its tutorial signals.
class GameController : public engine::Behaviour {
public:
    // The tag of the controller's object, by which shops and berths find it.
    static constexpr const char* kTag = "GameController";
    // The controller on the object tagged kTag in `scene`, or nullptr when there is none.
    static GameController* Find(const engine::Scene& scene);
    // Presses of the secondary mouse button that reset the game in debug mode.
    static constexpr int32_t kDebugResetPresses = 7;
    // Wall-clock seconds between saves outside the tutorial.
    static constexpr double kAutoSaveSeconds = 60.0;
    // Set from the command line (--debug): enables the debug reset.
    static inline bool debugMode = false;

    engine::Event<std::string_view> newPlayerTeachUpdate;
    engine::Event<BoatController*> FirstBoatAppearEvent;
    engine::Event<ShopperController*> FirstShopperAppearEvent;
    engine::Event<> EntryNewPlayerTeachEvent;
    engine::Event<> ExitNewPlayerTeachEvent;
    engine::Event<> UpdateCoinEvent;
    engine::Event<> UpdateDiamondEvent;
    engine::Event<ShopType> BuildShopEvent;
    engine::Event<ShopType> ShopUplevelEvent;
    engine::Event<ShopType> ShopEmployeeEvent;
    engine::Event<ShopType> ShopAddSalaryEvent;
    engine::Event<> TaskUpdateEvent;
    engine::Event<> TaskFinishEvent;
    engine::Event<> ClickTaskRewardEvent;
    engine::Event<Dialog, int32_t> OpenDialogEvent;
    engine::Event<Dialog> CloseDialogEvent;
    engine::Event<> QuickServiceEvent;
    engine::Event<> StopQuickServiceEvent;
    engine::Event<> CloseAllDialogEvent;
    // A short message for the player (the message popup shows it).
    engine::Event<std::string_view> MessageEvent;
    // Coins were earned at a point of the town (the HUD flies a coin from there to its counter).
    engine::Event<const engine::Vector3&> CoinFlyEvent;
    // The player tapped a building: a shop, built or not, or the tourist wharf.
    engine::Event<ShopType> BuildingTapped;
    engine::Event<Moment> MomentEvent;
    // A dialog was shown (true), or hidden after it was shown (false).
    engine::Event<Dialog, bool> DialogShownEvent;

    // The game manager's configuration, taken at set-up.
    const GameConfig* gameConfig = nullptr;
    // Every shop of the scene, cheapest base_cost first.
    std::vector<ShopController*> shops;
    // The wallet and the spends: the operations below that change coins, diamonds or a
    // building hand over to it.
    Town town{*this};
    // Shoppers that boats and the train have landed, shoppers that joined a queue, boats that
    // moored at a berth, take-out boats collected.
    int64_t shoppersLanded = 0;
    int64_t shoppersServed = 0;
    int64_t boatsWelcomed = 0;
    int64_t takeOutCollected = 0;
    struct SalesmanTime {
        double hired = 0.0;
        double busy = 0.0;
    };
    // The salesman seconds of every built shop added up.
    SalesmanTime GetSalesmanTime() const;
    // The sales that every shop has settled since the town opened.
    int64_t GetSalesSettled() const;
    // The town's controller of `shopType`, or none.
    ShopController* FindShop(ShopType shopType) const;
    TouristWharfController* touristWharf = nullptr;
    TakeOutWharf* takeOutWharf = nullptr;
    TrainController* trainController = nullptr;
    CameraMove* cameraMove = nullptr;
    ShopperPool* shopperPool = nullptr;
    BoatPool* boatPool = nullptr;
    TaskManager* taskManager = nullptr;
    RewardEffectController* UIRewardEffect = nullptr;
    RewardEffectController* worldRewardEffect = nullptr;
    AudioManage* audioManage = nullptr;
    // Secondary-button presses counted for the debug reset.
    int32_t _times = 0;
    bool isNewPlayerTeaching = false;
    // The build button of the MiscShop row of the build list, for the tutorial to point at.
    engine::RectTransform* newBuildBtn = nullptr;

    // Set-up, in this order: the configuration, the tourist wharf from its stored status, the
    // take-out wharf, the current task, the handlers of the task manager and the camera.
    void Awake() override;
    // The debug reset and the periodic save.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Called by each shop when it starts: it takes its stored status and joins `shops` after
    // every shop whose base_cost is not above its own.
    void AddShop(ShopController* shop);
    // Dropped while the player drags the camera.
    void OpenDialog(Dialog dialog, int32_t arg1);
    void CloseDialog(Dialog dialog);
    // Dropped, like a dialog, while the player drags the camera.
    void ShowMessage(std::string_view text);
    void CoinsEarnedAt(const engine::Vector3& position) { CoinFlyEvent.Invoke(position); }
    void StopGame();
    void RelifeGame();

    // Coins and diamonds: each hands over to the same operation of `town`.
    BigDecimal coin() const;
    int32_t diamond() const;
    bool CoinIsEnough(const BigDecimal& num) const;
    void AddCoin(const BigDecimal& num);
    void AddSaleCoin(const BigDecimal& num);
    bool SubtractCoin(const BigDecimal& num);
    void AddDiamond(int32_t num);
    void SubtractDiamond(int32_t num, bool& isEnougth);

    // Buildings.
    // As `town`'s.
    bool ShopIsCanBuild(const Shop& shopConfig, bool& coinEnough) const;
    // Refused (nothing happens) unless the scene holds that shop unbuilt, its requirement is met
    // and its cost is covered; the town pays and the shop builds itself on its fact.
    void BuildShop(ShopType shopType);
    // One step of a spend at `money`: the town refuses it (nothing happens) at the maximum, on
    // a shop not built, during the tutorial past level 10, and when the coins do not cover
    // `money`. Dialogs and players order through `town`, which prices the step itself.
    void UpLevelShop(ShopType shopType, const BigDecimal& money);
    void Employee(ShopType shopType, const BigDecimal& money);
    void AddSalary(ShopType shopType, const BigDecimal& money);
    void UpWharfLevel(const BigDecimal& money);
    void UpWharfAdvertisingLevel(const BigDecimal& money);
    ShopStatus GetShopStatus(ShopType shopType) const;
    void SetShopStatus(ShopType shopType, const ShopStatus& status);
    // Coins per minute of every built shop at normal speed.
    const BigDecimal& GetAllShopProfitMinunte() const;

    // Boosts.
    void QuickService(float continueTime);
    void StopQuickService();
    // A claim of double income under the day's limit (the DoubleOnline offer's VideoStage);
    // false when the day's claims are made.
    bool DoubleOnline(double continueTime);
    bool isDoubleOnline() const;
    void MoreShopper(int32_t count);

    // Payouts, effects and sounds.
    void GetTakeOutBoatMoney(const BigDecimal& coin, int32_t type);
    // Type 0 is coins, any other value diamonds.
    void PlayGetRewardEffect(int32_t type, const engine::Vector3& pos, const std::string& count);
    void PlayUIRewardEffect(int32_t type, const std::string& count);
    void GetHotVipReward(int32_t type, const std::string& count);
    void PlayAudio(AudioType audioType);
    void ClickUI();
    void CloseUI();

    // World queries.
    // The first Empty berth of the wharf, or null.
    BridgeController* GetEmptyBridge(TargetWharf targetWharf) const;
    // Up to `count` distinct shops taking shoppers now, in the order drawn.
    std::vector<ShopController*> GetRandomTargetShop(int32_t count) const;
    void ServeCustomer(ShopType shopType);

    // Tasks.
    const TaskData& taskdata() const;
    void InitTaskData();
    BigDecimal GetTaskProgress(TaskType taskType, std::string_view targetShop) const;
    void UpdateTask(const TaskData& taskData);
    void FinishTask(const TaskData& taskData);
    void OnClickTaskReward();
    void GetTaskReward(int32_t rewardType, const BigDecimal& value);

    // Tutorial.
    int32_t newPlayerLevel() const;
    // A routine: marks the tutorial running and takes the camera from the player, then raises
    // EntryNewPlayerTeachEvent one frame later.
    engine::Routine EntryNewPlayerTeach();
    void ExitNewPlayerTeach();
    void AddNewTeachNextLevel();
    void ArriveToPoint();

private:
    void InitListen();
    void RemoveListen();
    void SaveOnQuit();

    engine::Subscription taskUpdateHandle_;
    engine::Subscription taskCompleteHandle_;
    engine::Subscription arriveHandle_;
    // Wall-clock time of the last periodic save.
    double lastAutoSave_ = 0.0;
    // GetAllShopProfitMinunte()'s last sum and, per shop, the count of its rate it took in.
    struct ProfitSum {
        std::vector<std::pair<const ShopController*, uint64_t>> counted;
        BigDecimal sum;
    };
    mutable ProfitSum profitSum_;
};

}  // namespace harbour
