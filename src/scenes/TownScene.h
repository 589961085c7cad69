#pragma once

namespace harbour {

namespace engine {
class Scene;
}
struct TownLayout;

// The harbour town "CompleteTown", opened by start-up once the state is loaded. Its objects
// come from the town's layout (TownLayout::Load) and the game manager's configuration: the
// scenery, the navigation graphs, the game controller and the services it talks to, the main
// camera, the pools, the tourist wharf with its berths and spawners, the take-out wharf, the
// train and its station, every shop lot, the balloon's places and the interface. Buildings are
// named after their ShopType and the wharf "TouristWharf", so scripted taps can find them.
class TownScene {
public:
    // Shoppers' walking speed, in world units per second.
    static constexpr float kShopperSpeed = 6.0f;

    static void Build(engine::Scene& scene);
    // The same from a given layout.
    static void BuildFrom(engine::Scene& scene, const TownLayout& layout);
};

}  // namespace harbour
