/*
 * Builds the balloon and the reward offers on top of the running interface town and gives tests a
 * short way to accept an offer. The interface comes first, because BuildOffers needs its
 * controller and `ui`, and the balloon must exist by then because it is handed over as well.
 */
#include "offers/OfferFixture.h"

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "offers/HotBallController.h"
#include "offers/RewardManager.h"

namespace harbour::test {

OfferFixture::OfferFixture() {
    // A state that was closed a moment ago: no offline income unless a test sets it.
    status.quitAppTime = now;
}

void OfferFixture::StartOffers() {
    StartInterface();
    runner->scene()->Build([this](engine::Scene& scene) {
        engine::GameObject* idle = scene.CreateGameObject("BalloonIdlePoint");
        idle->transform()->SetPosition(kIdlePoint);
        engine::GameObject* balloon = scene.CreateGameObject("HotBall");
        // At y = 130, so coming down to the resting point at 10 is a straight drop of
        // kStartHeight.
        balloon->transform()->SetPosition(kIdlePoint + engine::Vector3(0.0f, kStartHeight, 0.0f));
        balloon->AddComponent<engine::BoxCollider>()->size = engine::Vector3(10.0f);
        hotBall = balloon->AddComponent<HotBallController>();
        hotBall->IdlePoint = idle->transform();
        // Matches the inactive object below: out of sight and waiting to be called.
        hotBall->state = HotBallController::State::Despear;
        engine::GameObject* flame = scene.CreateGameObject("Flame", balloon->transform());
        auto* effect = flame->AddComponent<engine::ParticleSystem>();
        effect->loop = true;
        effect->playOnAwake = false;
        hotBall->flyEffects = {effect};
        balloon->SetActive(false);
        offers = BuildOffers(scene, *controller, ui, hotBall);
    });
    Step();
}

// The order matters: ClickAdBtn grants nothing unless the offer's dialog is open.
void OfferFixture::Accept(RewardType reward) {
    offers.rewardManager->Open(static_cast<int32_t>(reward));
    offers.rewardManager->ClickAdBtn(static_cast<int32_t>(reward));
}

}  // namespace harbour::test
