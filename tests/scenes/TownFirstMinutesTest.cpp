#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/GameStatus.h"
#include "core/TestSupport.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "scenes/BootScene.h"
#include "scenes/GameScenes.h"
#include "scenes/TownLayout.h"
#include "support/ScreenBox.h"
#include "tutorial/NewPlayerTeachController.h"
#include "view/CameraMove.h"
#include "world/BoatController.h"
#include "world/GameController.h"
#include "world/ShopperController.h"

namespace harbour {
namespace {

using test::ScreenSize;

// The shipped town booted with a fresh state on a screen of a given size, with or without the
// tutorial.
class TownFirstMinutesTest : public ::testing::Test {
protected:
    ~TownFirstMinutesTest() override {
        runner.reset();
        GameMgr::Unload();
        engine::DataFolder::ClearOverride();
        engine::Clock::Reset();
        engine::Screen::Reset();
        engine::Time::SetTimeScale(1.0f);
    }

    void Boot(bool pastTutorial, int width = 1280, int height = 720, const GameStatus* save = nullptr) {
        engine::Screen::SetSize(width, height);
        engine::Clock::SetSource([] { return 1'700'000'000.0; });
        engine::DataFolder::SetOverride(folder.path());
        if (save != nullptr) ArchiveMgr::WriteFile(folder.path().string() + ArchiveMgr::kSaveFile, *save);
        engine::Random::Seed(3);
        GameMgr::Unload();
        runner = std::make_unique<engine::Runner>(0.1f);
        if (pastTutorial) {
            RegisterGameScenesPastTutorial(*runner);
        } else {
            RegisterGameScenes(*runner);
        }
        runner->LoadScene(BootScene::kName);
        while (runner->scene()->name() != GameMgr::kTownScene && engine::Time::time() < 5.0f) runner->Step();
        town = runner->scene();
        controller = GameController::Find(*town);
        runner->Step();
    }

    void RunFor(float seconds) {
        for (float spent = 0.0f; spent < seconds; spent += 0.1f) runner->Step();
    }

    // On the screen, and by default clear of the HUD's rows at the top and the bottom.
    bool OnScreen(const engine::Vector3& world, float top = 0.18f, float bottom = 0.06f) const {
        const engine::Vector3 at = engine::Camera::main(*town)->WorldToScreenPoint(world);
        const auto height = static_cast<float>(engine::Screen::height());
        return at.x >= 0.0f && at.x <= static_cast<float>(engine::Screen::width()) &&
               at.y >= height * bottom && at.y <= height * (1.0f - top);
    }

    std::vector<const BoatController*> Boats(BoatController::BoatState state) const {
        std::vector<const BoatController*> found;
        town->ForEach<BoatController>([&](const BoatController& boat) {
            if (!boat.isTrain && boat._boatState == state) found.push_back(&boat);
        });
        return found;
    }

    const TownLayout layout = TownLayout::Load();
    test::TempFolder folder;
    std::unique_ptr<engine::Runner> runner;
    engine::Scene* town = nullptr;
    GameController* controller = nullptr;
};

// The places the first tasks and chapters send the player to, and where the first boat waits.
std::vector<engine::Vector3> FirstPlaces(const TownLayout& layout) {
    std::vector<engine::Vector3> places = {NewPlayerTeachController::kFirstBoatPoint,
                                           layout.touristWharf.berths.front().mooringPoint,
                                           layout.touristWharf.berths.front().landingArea.center};
    for (const engine::Vector3& berth : layout.takeOutWharf.berths) places.push_back(berth);
    for (const ShopLot& lot : layout.shops) {
        if (lot.shop == ShopType::RestaurantShop || lot.shop == ShopType::MiscShop)
            places.push_back(lot.position);
    }
    return places;
}

class FirstViewTest : public TownFirstMinutesTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(FirstViewTest, TheFirstViewShowsTheRestaurantWharfTakeOutPierAndSecondLot) {
    Boot(true, GetParam().width, GetParam().height);
    const CameraMove& move = *controller->cameraMove;
    // The portrait HUD reaches further down: the task panel and the x2 control sit under the coins.
    const float hudTop = GetParam().height > GetParam().width ? 0.32f : 0.18f;
    for (const engine::Vector3& place : FirstPlaces(layout)) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.z);
        EXPECT_TRUE(OnScreen(place, hudTop));
        // The player can pan the middle of the view over each of them.
        EXPECT_GE(place.x, move.constrains[0]);
        EXPECT_LE(place.x, move.constrains[1]);
        EXPECT_GE(place.z, move.constrains[2]);
        EXPECT_LE(place.z, move.constrains[3]);
    }
    // The wheel can zoom back out to the first view.
    EXPECT_GE(move.max, engine::Camera::main(*town)->orthographicSize);
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstViewTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280},
                                           ScreenSize{1080, 2340}),
                         test::ScreenName);

TEST_F(TownFirstMinutesTest, OutsideTheTutorialABoatIsMooredAndShoppersWalkWithinSeconds) {
    Boot(true);
    RunFor(2.0f);
    EXPECT_EQ(Boats(BoatController::BoatState::Parking).size(), 1u);
    int ashore = 0;
    town->ForEach<ShopperController>([&](const ShopperController&) { ++ashore; });
    EXPECT_GE(ashore, 2);
    // A second boat set off too; with one berth open it turns back.
    EXPECT_EQ(Boats(BoatController::BoatState::Back).size(), 1u);
}

TEST_F(TownFirstMinutesTest, AFreshGameGreetsWithTheHarbourMasterAndTheFirstBoatInSight) {
    Boot(false);
    const auto* teach = town->FindObjectOfType<NewPlayerTeachController>();
    ASSERT_NE(teach, nullptr);
    const ProccessConfig* step = teach->presentedStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->type, "talk");
    EXPECT_NE(town->Find("teachDialog"), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_NE(teach->followBoat, nullptr);
    EXPECT_EQ(teach->followBoat->transform()->position(), NewPlayerTeachController::kFirstBoatPoint);
    EXPECT_TRUE(OnScreen(teach->followBoat->transform()->position(), 0.0f, 0.0f));
}

TEST_F(TownFirstMinutesTest, OnAPortraitScreenTheHarbourMastersTalkBoxFitsWithTheFaceClearOfTheWords) {
    Boot(false, 720, 1280);
    const auto box = [&](std::string_view name) {
        const engine::GameObject* object = town->Find(name);
        EXPECT_NE(object, nullptr) << name;
        engine::Vector3 corners[4];
        static_cast<const engine::RectTransform*>(object->transform())->GetWorldCorners(corners);
        return std::pair<engine::Vector3, engine::Vector3>{corners[0], corners[2]};
    };
    for (const char* part : {"teachDialog", "face", "NameChip", "talkContent"}) {
        const auto [low, high] = box(part);
        EXPECT_GE(low.x, 0.0f) << part;
        EXPECT_GE(low.y, 0.0f) << part;
        EXPECT_LE(high.x, 720.0f) << part;
        EXPECT_LE(high.y, 1280.0f) << part;
    }
    const auto [faceLow, faceHigh] = box("face");
    const auto [wordsLow, wordsHigh] = box("talkContent");
    EXPECT_TRUE(faceHigh.x <= wordsLow.x || faceLow.y >= wordsHigh.y);
    // The words keep most of the width they have in landscape (730 units there).
    EXPECT_GE(wordsHigh.x - wordsLow.x, 600.0f);
}

TEST_F(TownFirstMinutesTest, BoatsThatMooredWhileTheTutorialHeldTheGameLandTheirShoppersWhenItLetsGo) {
    // A save from before the tutorial that has met the goals up to the take-out boat: it goes on
    // from that chapter, which holds the game while the spawners' first boats come in.
    GameStatus save;
    save.Coin = 100;
    save.RestaurantShop = {12, true, 1, 1};
    save.TouristWharf = {3, true, 2, 0};
    Boot(false, 1280, 720, &save);
    auto* teach = town->FindObjectOfType<NewPlayerTeachController>();
    ASSERT_EQ(GameMgr::Instance().newPlayerTeachLevel(), 3);
    const auto tapTalks = [&] {
        if (teach->presentedStep() != nullptr && teach->presentedStep()->disappearEvent == "Click")
            teach->ClickAnyWhere();
        runner->Step();
    };
    // The boats moor and land nobody while the finger waits at the take-out pier.
    for (int frame = 0; frame < 600 && Boats(BoatController::BoatState::Parking).empty(); ++frame) tapTalks();
    ASSERT_FALSE(Boats(BoatController::BoatState::Parking).empty());
    EXPECT_TRUE(controller->isNewPlayerTeaching);
    controller->GetTakeOutBoatMoney(BigDecimal(10), 0);
    for (int frame = 0; frame < 100 && controller->isNewPlayerTeaching; ++frame) tapTalks();
    ASSERT_FALSE(controller->isNewPlayerTeaching);
    RunFor(3.0f);
    for (const BoatController* boat : Boats(BoatController::BoatState::Parking)) EXPECT_TRUE(boat->isCanBack);
    int ashore = 0;
    town->ForEach<ShopperController>([&](const ShopperController&) { ++ashore; });
    EXPECT_GE(ashore, 3);
}

}  // namespace
}  // namespace harbour
