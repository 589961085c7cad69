// The town of the interface benchmarks: the shipped configuration, its 23 shops built at level
// 150, a balance of 2,000 digits and the interface built on top, with the reward offers.
#pragma once

#include <string>

#include "HeadlessTown.h"
#include "config/ConfigReader.h"
#include "engine/AudioSource.h"
#include "engine/Resources.h"
#include "ui/InterfaceBuilder.h"
#include "view/AudioManage.h"
#include "world/BridgeController.h"

namespace harbour::bench {

// Sets up a complete town with its interface, in two stages. The member town_ loads the scene
// through Build, which sets controller_, and runs a first frame; the constructor then adds the
// interface and the offers to that same scene and runs one more. What the accessors return is
// usable only while this object lives.
class InterfaceTown {
public:
    static constexpr int32_t kLevel = 150;
    static constexpr int kCoinDigits = 2000;

    InterfaceTown()
        : town_(ConfigReader::ReadFile(engine::Resources::AssetsRoot() / "Config/GameConfig.json"), Status(),
                [this](engine::Scene& scene) { Build(scene); }) {
        town_.runner().scene()->Build([this](engine::Scene& scene) {
            ui_ = BuildInterface(scene, *controller_);
            offers_ = BuildOffers(scene, *controller_, ui_, nullptr);
        });
        town_.runner().Step();
    }

    GameController& controller() const { return *controller_; }
    const Interface& ui() const { return ui_; }
    const OfferInterface& offers() const { return offers_; }
    engine::Runner& runner() const { return town_.runner(); }

private:
    // StatusOf starts at building value 1, so the tourist wharf is set separately. Two salesmen
    // and three berths are in use, fewer than the four slots and eight berths that Build provides.
    static GameStatus Status() {
        GameStatus status = StatusOf(kShopTypeCount - 1, ShopStatus{kLevel, true, 2, 3});
        status.TouristWharf = ShopStatus{5, true, 3, 0};
        status.Coin = BigDecimal::Parse(std::string(kCoinDigits, '7'));
        return status;
    }
    void Build(engine::Scene& scene) {
        controller_ = AddController(scene);
        engine::GameObject* sound = scene.CreateGameObject("Sound");
        controller_->audioManage = sound->AddComponent<AudioManage>();
        controller_->audioManage->audioSource = sound->AddComponent<engine::AudioSource>();
        TouristWharfController* wharf = controller_->touristWharf;
        for (int i = 0; i < 8; ++i)
            wharf->berths.push_back(
                scene.CreateGameObject("Berth", wharf->transform())->AddComponent<BridgeController>());
        AddEveryShop(scene, 4);
    }

    GameController* controller_ = nullptr;
    Interface ui_;
    OfferInterface offers_;
    // Must stay the last member: its constructor calls Build, which writes controller_, and a
    // controller_ declared after it would then be reset to null by its own initialiser. Being
    // last, it is also destroyed first, while the members above still exist.
    HeadlessTown town_;
};

}  // namespace harbour::bench
