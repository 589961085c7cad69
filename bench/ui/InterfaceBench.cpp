// Opening a dialog, which fills every text it shows, and the HUD's redraw on a sale, in a town
// of the shipped configuration whose 23 shops are built at level 150 and whose coins have
// 2,000 digits.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/ConfigReader.h"
#include "config/ShopType.h"
#include "controller/GameController.h"
#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "tasks/TaskDialog.h"
#include "tasks/TaskManager.h"
#include "ui/AudioManage.h"
#include "ui/BuildListDialog.h"
#include "ui/CameraMove.h"
#include "ui/InterfaceBuilder.h"
#include "ui/ParkingInfoDialog.h"
#include "ui/ShopInfoDialog.h"
#include "ui/UIController.h"
#include "world/BoatSpawner.h"
#include "world/BridgeController.h"
#include "world/ShopController.h"
#include "world/TakeOutWharf.h"
#include "world/TouristWharfController.h"

namespace harbour {
namespace {

constexpr int32_t kLevel = 150;
constexpr int kCoinDigits = 2000;

class Town {
public:
    Town()
        : folder_(std::filesystem::temp_directory_path() /
                  ("harbour-ui-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        GameMgr::ResetForTests();
        GameStatus status;
        for (int32_t i = 1; i < kShopTypeCount; ++i)
            *status.Shop(static_cast<ShopType>(i)) = ShopStatus{kLevel, true, 2, 3};
        status.TouristWharf = ShopStatus{5, true, 3, 0};
        status.Coin = BigDecimal::Parse(std::string(kCoinDigits, '7'));
        GameMgr& gameMgr = GameMgr::Instance();
        gameMgr.SetArchiveMgr(std::make_unique<ArchiveMgr>(folder_.string()));
        gameMgr.SetGameConfig(
            ConfigReader::ReadFile(engine::Resources::AssetsRoot() / "Config/GameConfig.json"));
        gameMgr.SetGameStatus(status);

        runner_ = std::make_unique<engine::Runner>();
        runner_->RegisterScene(GameMgr::kTownScene, [this](engine::Scene& scene) { Build(scene); });
        runner_->LoadScene(GameMgr::kTownScene);
        runner_->Step();
        runner_->scene()->Build([this](engine::Scene& scene) { ui_ = BuildInterface(scene, *controller_); });
        runner_->Step();
    }
    ~Town() {
        runner_.reset();
        GameMgr::ResetForTests();
        std::filesystem::remove_all(folder_);
    }

    GameController& controller() const { return *controller_; }
    const Interface& ui() const { return ui_; }

private:
    void Build(engine::Scene& scene) {
        engine::GameObject* object = scene.CreateGameObject("GameController");
        object->SetTag(GameController::kTag);
        controller_ = object->AddComponent<GameController>();
        controller_->taskManager = scene.CreateGameObject("TaskManager")->AddComponent<TaskManager>();
        controller_->cameraMove = scene.CreateGameObject("Camera")->AddComponent<CameraMove>();
        engine::GameObject* sound = scene.CreateGameObject("Sound");
        controller_->audioManage = sound->AddComponent<AudioManage>();
        controller_->audioManage->audioSource = sound->AddComponent<engine::AudioSource>();
        engine::GameObject* wharf = scene.CreateGameObject("Wharf");
        controller_->touristWharf = wharf->AddComponent<TouristWharfController>();
        controller_->touristWharf->gameController = controller_;
        for (int i = 0; i < 8; ++i)
            controller_->touristWharf->berths.push_back(
                scene.CreateGameObject("Berth", wharf->transform())->AddComponent<BridgeController>());
        controller_->takeOutWharf = scene.CreateGameObject("TakeOut")->AddComponent<TakeOutWharf>();
        controller_->takeOutWharf->takeOutBoatSpawner =
            scene.CreateGameObject("Spawner")->AddComponent<BoatSpawner>();
        for (int32_t i = 1; i < kShopTypeCount; ++i) {
            auto* shop = scene.CreateGameObject(std::string(kShopTypeNames[static_cast<size_t>(i)]))
                             ->AddComponent<ShopController>();
            shop->shopType = static_cast<ShopType>(i);
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runner> runner_;
    GameController* controller_ = nullptr;
    Interface ui_;
};

// Shows the dialog through the router and hides it again.
template <class Open, class Close>
void OpenAndClose(benchmark::State& state, Open open, Close close) {
    for (auto _ : state) {
        open();
        close();
    }
}

void BM_OpenShopInfoDialog(benchmark::State& state) {
    Town town;
    GameController& controller = town.controller();
    ShopInfoDialog& dialog = *town.ui().shopInfoDialog;
    OpenAndClose(
        state,
        [&] { controller.OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::BakeryShop)); },
        [&] { dialog.Close(); });
}
BENCHMARK(BM_OpenShopInfoDialog)->Unit(benchmark::kMicrosecond);

void BM_OpenParkingInfoDialog(benchmark::State& state) {
    Town town;
    GameController& controller = town.controller();
    OpenAndClose(
        state, [&] { controller.OpenDialog(Dialog::ParkingInfoDialog, 0); },
        [&] { controller.CloseDialog(Dialog::ParkingInfoDialog); });
}
BENCHMARK(BM_OpenParkingInfoDialog)->Unit(benchmark::kMicrosecond);

// Every showing after the first refills the 23 rows.
void BM_OpenBuildListDialog(benchmark::State& state) {
    Town town;
    GameController& controller = town.controller();
    controller.OpenDialog(Dialog::BuildListDialog, 0);
    if (!town.ui().buildListDialog->isAlreadyInit) state.SkipWithError("the build list made no rows");
    OpenAndClose(
        state, [&] { controller.OpenDialog(Dialog::BuildListDialog, 0); },
        [&] { controller.CloseDialog(Dialog::BuildListDialog); });
}
BENCHMARK(BM_OpenBuildListDialog)->Unit(benchmark::kMicrosecond);

void BM_OpenTaskDialog(benchmark::State& state) {
    Town town;
    GameController& controller = town.controller();
    OpenAndClose(
        state, [&] { controller.OpenDialog(Dialog::TaskDialog, 0); },
        [&] { controller.CloseDialog(Dialog::TaskDialog); });
}
BENCHMARK(BM_OpenTaskDialog)->Unit(benchmark::kMicrosecond);

// The HUD's handler of the coin event: the balance and the income per minute.
void BM_HudRedrawOnSale(benchmark::State& state) {
    Town town;
    UIController& hud = *town.ui().hud;
    for (auto _ : state) hud.UpdateCoin();
    state.counters["coinDigits"] = static_cast<double>(town.controller().coin().ToString().size());
}
BENCHMARK(BM_HudRedrawOnSale)->Unit(benchmark::kMicrosecond);

// A whole sale's payment: the balance changes and every coin-event handler runs, the HUD's
// among them.
void BM_SaleWithHudShown(benchmark::State& state) {
    Town town;
    GameController& controller = town.controller();
    const BigDecimal price = controller.shops.front()->sellPrice;
    for (auto _ : state) controller.AddCoin(price);
}
BENCHMARK(BM_SaleWithHudShown)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harbour
