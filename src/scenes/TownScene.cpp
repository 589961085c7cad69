#include "scenes/TownScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "art/pictures/GeneratedSprites.h"
#include "config/GameConfig.h"
#include "config/Shop.h"
#include "core/GameMgr.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/CameraRig.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Translation.h"
#include "engine/Tween.h"
#include "engine/Visual.h"
#include "offers/HotBallController.h"
#include "scenes/TownLayout.h"
#include "scenes/TownScenery.h"
#include "scenes/TownWarmUp.h"
#include "tasks/TaskManager.h"
#include "tutorial/TeachInterfaceBuilder.h"
#include "tutorial/TownSignals.h"
#include "ui/DialogRequests.h"
#include "ui/InterfaceBuilder.h"
#include "ui/SpriteLoader.h"
#include "ui/UIController.h"
#include "ui/Widgets.h"
#include "view/AudioManage.h"
#include "view/CameraController.h"
#include "view/CameraMove.h"
#include "view/LookForwardCanvas.h"
#include "view/ParticlePlayFinish.h"
#include "view/RewardEffectController.h"
#include "world/AStarPath.h"
#include "world/BoatController.h"
#include "world/BoatPool.h"
#include "world/BoatSpawner.h"
#include "world/BridgeController.h"
#include "world/GameController.h"
#include "world/SalesmanController.h"
#include "world/ShopController.h"
#include "world/ShopperController.h"
#include "world/ShopperPool.h"
#include "world/TakeOutBoat.h"
#include "world/TakeOutBoatSpawner.h"
#include "world/TakeOutWharf.h"
#include "world/TouristWharfController.h"
#include "world/TrainController.h"

namespace harbour {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Scene;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr float kDegrees = 57.29577951308232f;

// Colour variants of the shoppers' models.
constexpr int kShopperVariants = 8;
// The paths of the town change only with a rescan, after which agents search again by
// themselves: no search on a timer.
constexpr float kRepathSeconds = std::numeric_limits<float>::infinity();
constexpr float kShopperSize = 2.0f;
// How far behind its window a salesman stands.
constexpr float kSalesmanBehind = 1.8f;
constexpr float kBoatSize = 1.6f;
// Graph 0 holds the walkways.
constexpr uint32_t kWalkwayMask = 1u;

// The main camera looks down at the layout's pitch from this far. The follow point keeps 45
// degrees whatever the camera's pitch: its forward plus up is level, which is how panning moves it.
constexpr float kFollowPitch = 45.0f;
constexpr float kCameraDistance = 200.0f;
// The closest zoom and the farthest the wheel and pinch reach, as orthographic sizes; the first
// view may be farther out still on a narrow screen.
constexpr float kCameraMinSize = 10.0f;
constexpr float kCameraMaxSize = 60.0f;
constexpr float kViewMargin = 1.05f;
// The first view keeps its ground clear of the HUD: the top 18% of the screen (coins, diamonds,
// task) and the bottom 6% (the build button's row).
constexpr float kHudTop = 0.18f;
constexpr float kHudBottom = 0.06f;
constexpr float kCameraDamping = 0.3f;
// The pan moves the view by pointer movement x frame time x window width x 0.005 x this speed:
// at 60 frames a second in a window 1280 pixels wide the town keeps up with the pointer (at 1 it
// moved a tenth as far, and a drag across the screen hardly moved the town).
constexpr float kPanSpeed = 9.0f;

// Building models stand in a 6 x 6 footprint with their fronts toward -z; lots face their street
// along +z, so the models turn round and grow to fill most of the lot.
constexpr float kModelFootprint = 6.0f;
constexpr float kModelFill = 0.85f;
constexpr float kGrowSeconds = 0.6f;
constexpr float kBuildingHeight = 10.0f;
// Side of the icon over a building whose upgrade is affordable, in canvas units: about 46 pixels
// at the first view.
constexpr float kMarkerSize = 140.0f;
constexpr float kSignScale = 3.0f;

// The serving bar over a salesman, in canvas units (kWorldCanvasScale world units each): about
// 33 x 9 pixels at the first view. Neighbouring windows stand closer than a bar is wide, so every
// other bar floats higher.
constexpr Vector2 kBarSize{100.0f, 36.0f};
constexpr float kBarStagger = 2.2f;
// A floating amount: about 33 pixels high at the first view, in a gold that reads on grass, road
// and water.
constexpr Vector2 kLabelSize{600.0f, 130.0f};
constexpr int kLabelFontSize = 100;
constexpr engine::Color kAmountColor{1.0f, 0.86f, 0.22f, 1.0f};
constexpr int kWindfallFontSize = 64;
// The floating amount starts this far above the progress bar.
constexpr float kAmountLift = 4.0f;

// A berth's pier stops short of the mooring point by the boat's half width and a gap.
constexpr float kPierGap = 2.0f;
constexpr float kPierWidth = 3.0f;
constexpr float kBalloonScale = 3.0f;
// The balloon model's size at that scale, its burner, and its flight speed toward its resting point.
constexpr float kBalloonHeight = 6.2f * kBalloonScale;
constexpr float kBalloonWidth = 4.0f * kBalloonScale;
const Vector3 kBalloonBurner{0.0f, 1.3f * kBalloonScale, 0.0f};
constexpr float kBalloonSpeed = 8.0f;
// The edge marks of a moored take-out boat and of the resting balloon.
constexpr engine::Color kTakeOutMark{0.10f, 0.55f, 0.75f, 0.95f};
constexpr engine::Color kBalloonMark{0.85f, 0.30f, 0.55f, 0.95f};

// Buildings that shoppers go into while served; at the others they stand outside.
constexpr ShopType kEnterable[] = {
    ShopType::RestaurantShop,  ShopType::MiscShop,   ShopType::MailBankShop,  ShopType::MagicShop,
    ShopType::HypermarketShop, ShopType::Hospital,   ShopType::GardeningShop, ShopType::Lighthouse,
    ShopType::FashionShop,     ShopType::CoffeeShop, ShopType::CandyShop,     ShopType::BeautyShop,
    ShopType::BurgerShop,      ShopType::BakeryShop};

GameObject* Child(Scene& scene, std::string name, Transform* parent, const Vector3& position) {
    GameObject* object = scene.CreateGameObject(std::move(name), parent);
    object->transform()->SetPosition(position);
    return object;
}

ParticlePlayFinish* Burst(Scene& scene, const char* name, Transform* parent) {
    GameObject* object = scene.CreateGameObject(name, parent);
    object->AddComponent<engine::ParticleSystem>();
    return object->AddComponent<ParticlePlayFinish>();
}

// A looping effect, hidden until its owner shows it.
GameObject* Effect(Scene& scene, const char* name, Transform* parent) {
    GameObject* object = scene.CreateGameObject(name, parent);
    object->AddComponent<engine::ParticleSystem>()->loop = true;
    object->SetActive(false);
    return object;
}

RectTransform* Element(Scene& scene, std::string name, Transform* parent, Vector2 size) {
    auto* rect = static_cast<RectTransform*>(
        scene.CreateGameObject<RectTransform>(std::move(name), parent)->transform());
    rect->sizeDelta = size;
    return rect;
}

engine::Text* Label(Scene& scene, Transform* parent) {
    auto* text = Element(scene, "Count", parent, kLabelSize)->gameObject()->AddComponent<engine::Text>();
    text->fontSize = kLabelFontSize;
    text->color = kAmountColor;
    text->alignment = engine::TextAnchor::MiddleCenter;
    return text;
}

// A floating amount in the world: a coin or diamond burst and a label turned to the camera.
RewardEffectController* WorldReward(Scene& scene, std::string name, Transform* parent,
                                    const Vector3& position) {
    RectTransform* canvas = WorldCanvas(scene, std::move(name), parent, position, kLabelSize);
    auto* effect = canvas->gameObject()->AddComponent<RewardEffectController>();
    effect->coinEffect = Burst(scene, "Coins", canvas);
    effect->diamondEffect = Burst(scene, "Diamonds", canvas);
    effect->countmeshText = Label(scene, canvas);
    return effect;
}

// Heading in degrees about y of a direction on the ground.
float Yaw(const Vector3& direction) {
    return std::atan2(direction.x, direction.z) * kDegrees;
}

// The town's paths change only when it is scanned again, and agents then search anew by
// themselves: between scans they need not search often.
// Their models are drawn `size` times as large, to read well beside the town's streets.
engine::ObjectTemplate SearchingSeldom(engine::ObjectTemplate base, float size) {
    return [base = std::move(base), size](Scene& scene, Transform* parent) {
        GameObject* object = base(scene, parent);
        object->transform()->SetLocalScale(Vector3(size));
        if (auto* agent = object->GetComponent<AStarPath>()) agent->repathRate = kRepathSeconds;
        return object;
    };
}

// Shoppers walk on the walkways only.
engine::ObjectTemplate ShopperTemplate() {
    std::vector<engine::ObjectTemplate> models;
    for (int variant = 0; variant < kShopperVariants; ++variant)
        models.push_back(ShopperController::ModelTemplate(variant));
    return SearchingSeldom(
        [base = ShopperController::Template(std::move(models))](Scene& scene, Transform* parent) {
            GameObject* shopper = base(scene, parent);
            if (auto* agent = shopper->GetComponent<AStarPath>()) {
                agent->maxSpeed = TownScene::kShopperSpeed;
                agent->graphMask = kWalkwayMask;
            }
            return shopper;
        },
        kShopperSize);
}

class TownBuilder {
public:
    TownBuilder(Scene& scene, const TownLayout& layout)
        : scene_(scene), layout_(layout), config_(GameMgr::Instance().gameConfig()) {}

    void Build() {
        BuildScenery(layout_, scene_);
        BuildNavigation(layout_, scene_);
        Controller();
        MainCamera();
        Pools();
        // The shops start before the spawners, so that a boat released at once finds them open.
        for (const ShopLot& lot : layout_.shops) Lot(lot);
        TouristWharf();
        TakeOut();
        Train();
        Balloon();
        Effects();
        const Interface ui = BuildInterface(scene_, *controller_);
        BuildOffers(scene_, *controller_, ui, hotBall_);
        Windfall(ui);
        EdgeMarks(ui);
        // The tutorial's pieces lie over the whole interface, the offers' included.
        BuildTeachInterface(scene_, *controller_, ui);
        scene_.CreateGameObject("TownWarmUp")->AddComponent<TownWarmUp>()->gameController = controller_;
    }

private:
    // Marks at the screen's edge for a moored take-out boat and the resting balloon out of view.
    void EdgeMarks(const Interface& ui) {
        BuildEdgeMarker(scene_, ui, *controller_->cameraMove, "TakeOutMark", kTakeOutMark, "",
                        []() -> Transform* {
                            for (TakeOutBoat* boat : TakeOutBoat::active())
                                if (boat->canPickUp()) return boat->transform();
                            return nullptr;
                        });
        const HotBallController* balloon = hotBall_;
        BuildEdgeMarker(scene_, ui, *controller_->cameraMove, "BalloonMark", kBalloonMark, engine::N_("VIP"),
                        [balloon]() -> Transform* {
                            const bool resting = balloon->gameObject()->activeSelf() &&
                                                 balloon->state == HotBallController::State::Idle;
                            return resting ? balloon->transform() : nullptr;
                        });
    }

    void Controller() {
        GameObject* object = scene_.CreateGameObject("GameController");
        object->SetTag(GameController::kTag);
        controller_ = object->AddComponent<GameController>();
        // What the dialogs and the tutorial make of the town's facts.
        object->AddComponent<DialogRequests>();
        object->AddComponent<TownSignals>();
        controller_->taskManager = scene_.CreateGameObject("TaskManager")->AddComponent<TaskManager>();
        GameObject* sound = scene_.CreateGameObject("Sound");
        auto* source = sound->AddComponent<engine::AudioSource>();
        controller_->audioManage = sound->AddComponent<AudioManage>();
        controller_->audioManage->audioSource = source;
    }

    // The orthographic size at which the layout's first view fits the part of the screen that
    // the HUD leaves clear: its depth seen at the camera's pitch and its width at the screen's
    // aspect.
    float FirstViewSize() const {
        const Vector2 view = layout_.camera.view;
        const float aspect = static_cast<float>(engine::Screen::width()) /
                             static_cast<float>(std::max(engine::Screen::height(), 1));
        const float high =
            view.y * std::sin(layout_.camera.pitch / kDegrees) * 0.5f / (1.0f - kHudTop - kHudBottom);
        const float wide = view.x * 0.5f / aspect;
        return std::max({high, wide, kCameraMinSize}) * kViewMargin;
    }

    // Where the camera looks first: a little beyond the view's middle, so that the middle sits
    // in the middle of the clear part of the screen.
    Vector3 FirstLook(float size) const {
        const float below = (kHudTop - kHudBottom) * size;
        return layout_.camera.start + Vector3(0.0f, 0.0f, below / std::sin(layout_.camera.pitch / kDegrees));
    }

    void MainCamera() {
        const CameraLayout& bounds = layout_.camera;
        const float size = FirstViewSize();
        const Vector3 look = FirstLook(size);
        GameObject* point = Child(scene_, "FollowPoint", nullptr, look);
        point->transform()->SetEulerAngles({kFollowPitch, 0.0f, 0.0f});

        GameObject* object = scene_.CreateGameObject("MainCamera");
        object->SetTag(engine::Camera::kMainCameraTag);
        object->transform()->SetEulerAngles({layout_.camera.pitch, 0.0f, 0.0f});
        const Vector3 offset = -object->transform()->forward() * kCameraDistance;
        object->transform()->SetPosition(look + offset);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = size;
        camera->farClipPlane = kCameraDistance * 4.0f;
        auto* rig = object->AddComponent<engine::CameraRig>();
        rig->camera = camera;
        rig->follow = point->transform();
        rig->followOffset = offset;
        rig->orthographicSize = size;
        rig->damping = Vector3(kCameraDamping);
        auto* move = object->AddComponent<CameraMove>();
        move->maincamera = rig;
        move->fo = point->transform();
        move->constrains[0] = bounds.min.x;
        move->constrains[1] = bounds.max.x;
        move->constrains[2] = bounds.min.y;
        move->constrains[3] = bounds.max.y;
        // The player pans from the start; the tutorial takes the camera while it runs.
        move->isCanControl = true;
        move->moveSpeed = kPanSpeed;
        move->min = kCameraMinSize;
        move->max = std::max(kCameraMaxSize, size);
        // The farthest zoom shows the whole town: the follow point's bounds and the first view's
        // ground around them.
        move->wholeGround = (bounds.max - bounds.min) + bounds.view;
        object->AddComponent<CameraController>();
        controller_->cameraMove = move;
    }

    void Pools() {
        auto* shoppers = scene_.CreateGameObject("ShopperPool")->AddComponent<ShopperPool>();
        shoppers->shopperTemplate = ShopperTemplate();
        controller_->shopperPool = shoppers;
        auto* boats = scene_.CreateGameObject("BoatPool")->AddComponent<BoatPool>();
        boats->boatTemplate = SearchingSeldom(BoatController::Template(), kBoatSize);
        controller_->boatPool = boats;
    }

    // A berth: its mooring point, its landing area (a collider that only gives bounds) and, when
    // shoppers land there, its pier.
    BridgeController* Berth(std::string name, Transform* parent, const Vector3& mooring,
                            const Vector3& heading, const LayoutBox& landing, bool pier) {
        GameObject* object = Child(scene_, std::move(name), parent, landing.center);
        auto* berth = object->AddComponent<BridgeController>();
        berth->gameController = controller_;
        GameObject* park = Child(scene_, "ParkPoint", object->transform(), mooring);
        park->transform()->SetEulerAngles(heading);
        berth->_parkPoint = park->transform();
        GameObject* area = Child(scene_, "Landing", object->transform(), landing.center);
        auto* bounds = area->AddComponent<engine::BoxCollider>();
        bounds->size = {landing.size.x, 0.1f, landing.size.y};
        bounds->enabled = false;
        berth->_disembarkPoint = area->transform();
        if (pier) {
            const Vector3 toLand = landing.center - mooring;
            const Vector3 end = mooring + glm::normalize(toLand) * kPierGap;
            AddSpan(scene_, "Pier", object->transform(), "pier", landing.center, end, kPierWidth);
            AddVisual(scene_, "Bollards", object->transform(), "berth", end, Yaw(toLand),
                      {kPierWidth, 1.0f, kPierWidth});
        }
        return berth;
    }

    void TouristWharf() {
        const TouristWharfLayout& layout = layout_.touristWharf;
        GameObject* object = Child(scene_, "TouristWharf", nullptr, layout.position);
        auto* wharf = object->AddComponent<TouristWharfController>();
        wharf->gameController = controller_;
        wharf->shopType = ShopType::TouristWharf;
        wharf->shoppersPerBoat = layout.shoppersPerBoat;

        // The berths are the only children of their container: a berth's lane follows its index.
        Transform* berths = scene_.CreateGameObject("Berths", object->transform())->transform();
        for (size_t i = 0; i < layout.berths.size(); ++i) {
            const BerthLayout& berth = layout.berths[i];
            wharf->berths.push_back(Berth("Berth" + std::to_string(i), berths, berth.mooringPoint,
                                          berth.heading, berth.landingArea, true));
            // A tap on a berth (its pier, its landing or a boat moored there) opens the wharf's
            // dialog; one box per berth, so that the open water between the piers and beyond
            // their heads catches nothing.
            Vector3 low = glm::min(berth.mooringPoint, berth.landingArea.min());
            Vector3 high = glm::max(berth.mooringPoint, berth.landingArea.max());
            auto* collider = object->AddComponent<engine::BoxCollider>();
            collider->center = (low + high) * 0.5f - layout.position;
            collider->size = high - low + Vector3(0.0f, 2.0f, 0.0f);
        }

        for (size_t i = 0; i < layout.spawners.size(); ++i) {
            const SpawnerLayout& spawner = layout.spawners[i];
            GameObject* spawnerObject =
                Child(scene_, "BoatSpawner" + std::to_string(i), object->transform(), spawner.position);
            spawnerObject->SetActive(false);
            auto* behaviour = spawnerObject->AddComponent<BoatSpawner>();
            behaviour->targetWharf = TargetWharf::TouristWharf;
            behaviour->backPoint =
                Child(scene_, "ReturnPoint", spawnerObject->transform(), spawner.returnPoint)->transform();
            wharf->boatSpawners.push_back(behaviour);
        }
        controller_->touristWharf = wharf;
    }

    void TakeOut() {
        const TakeOutWharfLayout& layout = layout_.takeOutWharf;
        GameObject* object = Child(scene_, "TakeOutWharf", nullptr, layout.position);
        auto* wharf = object->AddComponent<TakeOutWharf>();
        Transform* berths = scene_.CreateGameObject("Berths", object->transform())->transform();
        for (size_t i = 0; i < layout.berths.size(); ++i) {
            // Nobody lands from a take-out boat: the landing area is the pier's foot.
            LayoutBox foot{layout.position, {kPierWidth, kPierWidth}};
            const Vector3 heading{0.0f, Yaw(layout.berths[i] - layout.position), 0.0f};
            wharf->bridges.push_back(
                Berth("TakeOutBerth" + std::to_string(i), berths, layout.berths[i], heading, foot, false));
        }
        GameObject* spawnerObject =
            Child(scene_, "TakeOutBoatSpawner", object->transform(), layout.spawner.position);
        spawnerObject->SetActive(false);
        auto* spawner = spawnerObject->AddComponent<TakeOutBoatSpawner>();
        spawner->boatTemplate = SearchingSeldom(TakeOutBoat::Template(layout.graph), kBoatSize);
        spawner->backPoint =
            Child(scene_, "ReturnPoint", spawnerObject->transform(), layout.spawner.returnPoint)->transform();
        wharf->takeOutBoatSpawner = spawner;
        controller_->takeOutWharf = wharf;
    }

    // The train rolls along the local x of its railway, which runs from the track's first point.
    void Train() {
        const TrainLayout& layout = layout_.train;
        GameObject* railway = Child(scene_, "Railway", nullptr, layout.track.front());
        railway->transform()->SetEulerAngles({0.0f, Yaw(layout.Direction()) - 90.0f, 0.0f});

        GameObject* stationObject = Child(scene_, "Station", nullptr, layout.station.position);
        auto* station = stationObject->AddComponent<BridgeController>();
        station->gameController = controller_;
        station->_parkPoint =
            Child(scene_, "StopPoint", stationObject->transform(), layout.PointAt(layout.stopPoint))
                ->transform();
        GameObject* area =
            Child(scene_, "Landing", stationObject->transform(), layout.station.landingArea.center);
        auto* bounds = area->AddComponent<engine::BoxCollider>();
        bounds->size = {layout.station.landingArea.size.x, 0.1f, layout.station.landingArea.size.y};
        bounds->enabled = false;
        station->_disembarkPoint = area->transform();

        GameObject* object = scene_.CreateGameObject("Train", railway->transform());
        object->transform()->SetLocalPosition({layout.disapearPoint, 0.0f, 0.0f});
        auto* train = object->AddComponent<TrainController>();
        train->gameController = controller_;
        train->targetBridge = station;
        train->initPoint = layout.initPoint;
        train->stopPoint = layout.stopPoint;
        train->disapearPoint = layout.disapearPoint;
        // The model's front is its +z; the train runs along +x.
        GameObject* model = scene_.CreateGameObject("Model", object->transform());
        model->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        model->AddComponent<engine::Visual>()->mesh = "train";
        controller_->trainController = train;
    }

    SalesmanController* Salesman(size_t index, Transform* shop, const SalesmanSlot& slot) {
        GameObject* object = Child(scene_, "Salesman" + std::to_string(index), shop, slot.window);
        auto* salesman = object->AddComponent<SalesmanController>();
        salesman->window = Child(scene_, "Window", object->transform(), slot.window)->transform();
        Transform* queue = scene_.CreateGameObject("Queue", object->transform())->transform();
        for (size_t spot = 0; spot < slot.queue.size(); ++spot)
            Child(scene_, "Spot" + std::to_string(spot), queue, slot.queue[spot]);
        salesman->queuePoints = queue;

        // The bar's own object is shown only during a sale.
        const float stagger = index % 2 == 1 ? kBarStagger : 0.0f;
        RectTransform* bar = WorldCanvas(scene_, "ProgressBar", object->transform(),
                                         slot.progressBar + Vector3(0.0f, stagger, 0.0f), kBarSize);
        bar->gameObject()->AddComponent<LookForwardCanvas>();
        bar->gameObject()->AddComponent<engine::Image>()->color = {0.15f, 0.15f, 0.2f, 0.8f};
        auto* fill = Element(scene_, "Fill", bar, kBarSize - Vector2(4.0f))
                         ->gameObject()
                         ->AddComponent<engine::Image>();
        fill->type = engine::Image::Type::Filled;
        fill->color = {0.35f, 0.85f, 0.35f, 1.0f};
        fill->SetFillAmount(0.0f);
        bar->gameObject()->SetActive(false);
        salesman->progressBar = fill;
        salesman->rewardEffect = WorldReward(scene_, "Amount", object->transform(),
                                             slot.progressBar + Vector3(0.0f, kAmountLift + stagger, 0.0f));

        // The salesman stands behind the window, facing it, once hired.
        Vector3 inward = shop->position() - slot.window;
        inward.y = 0.0f;
        inward = glm::length(inward) > 1e-3f ? glm::normalize(inward) : Vector3(0.0f, 0.0f, 1.0f);
        GameObject* figure =
            AddVisual(scene_, "Figure", object->transform(), "salesman",
                      slot.window + inward * kSalesmanBehind, Yaw(-inward), Vector3(kShopperSize));
        figure->SetActive(false);
        salesman->model = figure;
        return salesman;
    }

    void Lot(const ShopLot& lot) {
        const Shop* record = config_.GetShopConfig(lot.shop);
        GameObject* object = Child(scene_, std::string(ShopTypeName(lot.shop)), nullptr, lot.position);
        object->transform()->SetEulerAngles({0.0f, lot.rotation, 0.0f});
        Transform* at = object->transform();
        auto* shop = object->AddComponent<ShopController>();
        shop->shopType = lot.shop;
        shop->isEnter =
            std::find(std::begin(kEnterable), std::end(kEnterable), lot.shop) != std::end(kEnterable);

        GameObject* ground = scene_.CreateGameObject("Lot", at);
        auto* visual = ground->AddComponent<engine::Visual>();
        visual->mesh = "lot";
        visual->scale = {lot.size.x, 1.0f, lot.size.y};
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->center = {0.0f, kBuildingHeight * 0.5f, 0.0f};
        collider->size = {lot.size.x, kBuildingHeight, lot.size.y};

        shop->_enterPoint = Child(scene_, "EnterPoint", at, lot.enterPoint)->transform();

        const float scale = std::min(lot.size.x, lot.size.y) / kModelFootprint * kModelFill;
        GameObject* models = scene_.CreateGameObject("Models", at);
        models->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        models->transform()->SetLocalScale(Vector3(scale));
        const size_t stages = record != nullptr ? std::max<size_t>(record->bonus_level.size(), 1) : 1;
        // The shop shows the model of its stage once it is built; an unbuilt lot shows none.
        for (size_t stage = 0; stage < stages; ++stage)
            scene_
                .Instantiate(ShopController::StageModelTemplate(lot.shop, static_cast<int>(stage)),
                             models->transform())
                ->SetActive(false);
        shop->levelModel = models->transform();
        // A new building grows from a tenth of its size when its "Show" state plays.
        auto* animator = models->AddComponent<engine::Animator>();
        animator->onStatePlayed.Add([models, scale](const std::string& state) {
            if (state == "Show")
                models->scene()
                    .tweens()
                    .ScaleTo(*models->transform(), Vector3(scale), kGrowSeconds)
                    .SetEase(engine::Ease::OutCubic);
        });
        shop->animator = animator;

        GameObject* sign = scene_.Instantiate(ShopController::SignTemplate(), at);
        sign->transform()->SetLocalScale(Vector3(kSignScale));
        shop->sign = sign->transform();
        shop->speedEffect = Effect(scene_, "QuickService", at);
        // A bobbing icon over the building while its next level is affordable, turned to the
        // camera so that it reads as an arrow from above.
        RectTransform* markerCanvas =
            WorldCanvas(scene_, "UpgradeMarker", at,
                        lot.position + Vector3(0.0f, kBuildingHeight * 0.9f, 0.0f), Vector2(kMarkerSize));
        markerCanvas->gameObject()->AddComponent<LookForwardCanvas>();
        markerCanvas->gameObject()->AddComponent<engine::Image>()->sprite =
            SpriteLoader::Load(art::kUpgradeIconPath);
        GameObject* marker = markerCanvas->gameObject();
        scene_.tweens()
            .LocalMoveY(*marker->transform(), marker->transform()->localPosition().y + 1.2f, 0.5f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
        marker->SetActive(false);
        shop->upgradeMarker = marker;
        // Gold confetti when the shop is built and at each new stage.
        GameObject* celebration =
            Child(scene_, "CelebrationGold", at, lot.position + Vector3(0.0f, kBuildingHeight * 0.5f, 0.0f));
        auto* burst = celebration->AddComponent<engine::ParticleSystem>();
        burst->burstCount = 40;
        burst->startSpeed = 14.0f;
        burst->startSize = 1.2f;
        burst->duration = 0.3f;
        burst->startLifetime = 0.9f;
        burst->loop = false;
        celebration->SetActive(false);
        shop->celebration = celebration;

        // As many salesman slots as the building can ever hire, and no more than the lot holds.
        size_t slots =
            record != nullptr ? static_cast<size_t>(record->maxEmployeeCount()) : lot.salesmen.size();
        if (slots > lot.salesmen.size()) {
            engine::Log::Warning("the lot of {} has {} salesman slots for {} salesmen",
                                 ShopTypeName(lot.shop), lot.salesmen.size(), slots);
            slots = lot.salesmen.size();
        }
        for (size_t i = 0; i < slots; ++i) shop->salesmen.push_back(Salesman(i, at, lot.salesmen[i]));
    }

    // The balloon waits, hidden, high above its resting point until its offer brings it down;
    // a tap on it while it rests opens its gift.
    void Balloon() {
        const BalloonLayout& layout = layout_.balloon;
        GameObject* idle = Child(scene_, "BalloonIdlePoint", nullptr, layout.restingPoint);
        GameObject* object = Child(scene_, "HotBall", nullptr, layout.startPoint);
        hotBall_ = object->AddComponent<HotBallController>();
        hotBall_->IdlePoint = idle->transform();
        hotBall_->moveSpeed = kBalloonSpeed;
        hotBall_->state = HotBallController::State::Despear;
        AddVisual(scene_, "Model", object->transform(), "balloon", layout.startPoint, 0.0f,
                  Vector3(kBalloonScale));
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->center = {0.0f, kBalloonHeight * 0.5f, 0.0f};
        collider->size = {kBalloonWidth, kBalloonHeight, kBalloonWidth};
        hotBall_->flyEffects = {
            FlightEffect("BalloonFlame", object->transform(), kBalloonBurner, {1.0f, 0.55f, 0.15f, 1.0f},
                         1.5f),
            FlightEffect("BalloonSparkles", object->transform(), {0.0f, kBalloonHeight * 0.7f, 0.0f},
                         {1.0f, 0.95f, 0.6f, 1.0f}, 5.0f)};
        object->SetActive(false);
    }

    // A looping particle effect of the balloon, played while it rests.
    engine::ParticleSystem* FlightEffect(const char* name, Transform* parent, const Vector3& at,
                                         const engine::Color& color, float speed) {
        GameObject* object = scene_.CreateGameObject(name, parent);
        object->transform()->SetLocalPosition(at);
        auto* effect = object->AddComponent<engine::ParticleSystem>();
        effect->loop = true;
        effect->playOnAwake = false;
        effect->burstCount = 14;
        effect->startSpeed = speed;
        effect->startSize = 0.9f;
        effect->startColor = color;
        return effect;
    }

    // The amount floating in the world over what paid it.
    void Effects() {
        controller_->worldRewardEffect =
            WorldReward(scene_, "WorldRewardEffect", nullptr, layout_.camera.start);
        controller_->worldRewardEffect->gameObject()->AddComponent<LookForwardCanvas>();
    }

    // A windfall's amount on the screen: over the HUD and under the dialogs, at the interface's
    // size.
    void Windfall(const Interface& ui) {
        RectTransform* rect = Element(scene_, "UIRewardEffect", ui.hud->transform(), kLabelSize);
        auto* effect = rect->gameObject()->AddComponent<RewardEffectController>();
        effect->coinEffect = Burst(scene_, "Coins", rect);
        effect->diamondEffect = Burst(scene_, "Diamonds", rect);
        effect->countText = Label(scene_, rect);
        // Dark amber: a windfall reads on the grass and the road.
        effect->countText->color = engine::Color(0.62f, 0.38f, 0.0f, 1.0f);
        effect->countText->fontSize = kWindfallFontSize;
        controller_->UIRewardEffect = effect;
    }

    Scene& scene_;
    const TownLayout& layout_;
    const GameConfig& config_;
    GameController* controller_ = nullptr;
    HotBallController* hotBall_ = nullptr;
};

}  // namespace

void TownScene::Build(engine::Scene& scene) {
    BuildFrom(scene, TownLayout::Load());
}

void TownScene::BuildFrom(engine::Scene& scene, const TownLayout& layout) {
    TownBuilder(scene, layout).Build();
}

}  // namespace harbour
