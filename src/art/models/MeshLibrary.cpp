#include "art/models/MeshLibrary.h"

#include <array>
#include <charconv>
#include <optional>

#include "art/models/BuildingModels.h"
#include "art/models/MeshBuilder.h"
#include "art/models/Palette.h"
#include "engine/Log.h"

namespace harbour::art {

namespace {

using engine::Vector3;
using namespace palette;
using B = MeshBuilder;

// Floor tiles list their top layer first: it hides the layer below, whose covered pixels the
// depth test then skips.
void Ground(B& b) {
    b.Box({0, -0.02f, 0}, {1, 0.02f, 1}, kGrass);
    b.Box({0, -0.3f, 0}, {1, 0.28f, 1}, kSand);
}

// A right-angled half of a unit tile from `bottom` to `top`: the corner at (-0.5, -0.5) is the
// right angle, the legs run along +x and +z. Turned and scaled, such halves follow a slanting edge.
void Wedge(B& b, float bottom, float top, const Vector3& color) {
    const Vector3 inside{-1.0f / 6.0f, (bottom + top) * 0.5f, -1.0f / 6.0f};
    const Vector3 a0{-0.5f, bottom, -0.5f}, b0{0.5f, bottom, -0.5f}, c0{-0.5f, bottom, 0.5f};
    const Vector3 a1{-0.5f, top, -0.5f}, b1{0.5f, top, -0.5f}, c1{-0.5f, top, 0.5f};
    b.Triangle(a1, b1, c1, inside, color);
    b.Quad(a0, b0, b1, a1, inside, color);
    b.Quad(b0, c0, c1, b1, inside, color);
    b.Quad(c0, a0, a1, c1, inside, color);
}

void GroundWedge(B& b) {
    Wedge(b, -0.02f, 0.0f, kGrass);
    Wedge(b, -0.3f, -0.02f, kSand);
}

// The shore: a strip of sand one unit long (x) that falls from y = 0 at its inner edge (z = 0)
// to -kBeachDrop at its outer one, kBeachWidth out along +z. Drawn at its true slope so that the
// scene stretches it only along its length, which leaves its light alone.
void Beach(B& b) {
    const float w = MeshLibrary::kBeachWidth;
    const float drop = MeshLibrary::kBeachDrop;
    b.Quad({-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, -drop, w}, {-0.5f, -drop, w}, {0, -10.0f, 0}, kSand);
}

// The beach round a corner of the coast: a cone with the strips' slope, its tip at y = 0.
void BeachCorner(B& b) {
    b.Cone({0, -MeshLibrary::kBeachDrop, 0}, MeshLibrary::kBeachWidth, MeshLibrary::kBeachDrop, 16, kSand);
}

// A stone quay wall one unit square, its top level with the streets, reaching down into the sea.
void QuayWall(B& b) {
    b.Box({0, -1.0f, 0}, {1, 1.04f, 1}, kStone);
}

// Plain asphalt a little above the streets' kerbs: paves over the kerbs where two streets cross.
constexpr float kJunctionTop = 0.05f;

void Junction(B& b) {
    b.Box({0, 0, 0}, {1, kJunctionTop, 1}, kAsphalt);
}

void JunctionWedge(B& b) {
    Wedge(b, 0.0f, kJunctionTop, kAsphalt);
}

void Street(B& b) {
    b.Box({0, 0, 0}, {1, 0.03f, 1}, kAsphalt);
    b.Box({-0.47f, 0, 0}, {0.06f, 0.045f, 1}, kStone);
    b.Box({0.47f, 0, 0}, {0.06f, 0.045f, 1}, kStone);
}

void Lot(B& b) {
    b.Box({0, 0, 0}, {0.9f, 0.05f, 0.9f}, kSand);
    b.Box({0, 0, 0}, {1, 0.04f, 1}, kStone);
}

void Water(B& b) {
    b.Grid({0, 0, 0}, 1, 1, 12, 12, kWater, 1.0f);
}

void Pier(B& b) {
    b.Box({0, MeshLibrary::kPierDeckTop - 0.15f, 0}, {1, 0.15f, 1}, kWood);
    for (float x : {-0.42f, 0.42f})
        for (float z : {-0.42f, 0.42f}) b.Cylinder({x, -1.0f, z}, 0.06f, 1.4f, 5, kBrown);
}

void Berth(B& b) {
    b.Box({0, 0.35f, 0}, {1, 0.12f, 1}, kWood);
    b.Cylinder({-0.35f, 0.47f, -0.4f}, 0.07f, 0.2f, 6, kDark);
    b.Cylinder({0.35f, 0.47f, -0.4f}, 0.07f, 0.2f, 6, kDark);
    b.LyingCylinder({0, 0.35f, -0.52f}, 0.08f, 0.6f, 0, 6, kDark);  // fender
    b.Cylinder({-0.4f, -1.0f, 0.4f}, 0.05f, 1.35f, 5, kBrown);
    b.Cylinder({0.4f, -1.0f, 0.4f}, 0.05f, 1.35f, 5, kBrown);
}

void Track(B& b) {
    for (float z : {-0.33f, 0.0f, 0.33f}) b.Box({0, 0, z}, {1.0f, 0.06f, 0.14f}, kBrown);
    b.Box({-0.35f, 0.06f, 0}, {0.07f, 0.08f, 1}, kGrey);
    b.Box({0.35f, 0.06f, 0}, {0.07f, 0.08f, 1}, kGrey);
}

void Station(B& b) {
    b.Box({0, 0, 0}, {8.0f, 0.6f, 3.0f}, kStone);
    b.Box({0, 0.6f, -1.45f}, {8.0f, 0.02f, 0.1f}, kYellow);
    for (float x : {-3.0f, -1.0f, 1.0f, 3.0f}) b.Cylinder({x, 0.6f, 0.9f}, 0.08f, 2.2f, 5, kWhite);
    b.Box({0, 2.8f, 0.6f}, {7.4f, 0.15f, 2.0f}, kRed);
    b.Box({0, 0.6f, 1.2f}, {3.0f, 1.8f, 0.6f}, kCream);   // waiting room
    b.Cylinder({0, 2.95f, 0.6f}, 0.3f, 0.1f, 8, kWhite);  // clock
    b.Box({-2.0f, 0.6f, 0.4f}, {1.0f, 0.3f, 0.3f}, kWood);
    b.Box({2.0f, 0.6f, 0.4f}, {1.0f, 0.3f, 0.3f}, kWood);
}

// A stone slab one unit square, the station platform's own height: widens the platform.
void Platform(B& b) {
    b.Box({0, 0, 0}, {1.0f, 0.6f, 1.0f}, kStone);
}

void Tree(B& b) {
    b.Cylinder({0, 0, 0}, 0.15f, 0.7f, 5, kBrown);
    b.Cone({0, 0.5f, 0}, 0.8f, 1.1f, 6, kDarkGreen);
    b.Cone({0, 1.1f, 0}, 0.6f, 1.0f, 6, kGreen);
}

void Hull(B& b, float width, float length, const Vector3& color) {
    const float hw = width * 0.5f;
    const float hl = length * 0.5f;
    b.Box({0, 0, -0.3f}, {width, 0.8f, length - 0.6f}, color);
    const Vector3 inside{0, 0.4f, hl - 0.8f};
    const Vector3 l0{-hw, 0, hl - 0.6f}, r0{hw, 0, hl - 0.6f}, l1{-hw, 0.8f, hl - 0.6f},
        r1{hw, 0.8f, hl - 0.6f};
    const Vector3 tip0{0, 0.1f, hl + 0.4f}, tip1{0, 0.9f, hl + 0.4f};
    b.Quad(l0, tip0, tip1, l1, inside, color);
    b.Quad(r0, tip0, tip1, r1, inside, color);
    b.Triangle(l1, r1, tip1, inside, kWood);
    b.Box({0, 0.8f, -0.3f}, {width - 0.2f, 0.02f, length - 0.8f}, kWood);  // deck
}

void Boat(B& b) {
    Hull(b, 2.0f, 5.0f, kWhite);
    b.Box({0, 0, -0.3f}, {2.04f, 0.2f, 4.44f}, kBlue);  // waterline stripe
    b.Box({0, 0.82f, -0.6f}, {1.4f, 0.9f, 2.0f}, kWhite);
    b.Box({0, 1.1f, 0.42f}, {1.3f, 0.45f, 0.06f}, kGlass);
    b.Box({0, 1.72f, -0.6f}, {1.6f, 0.1f, 2.2f}, kBlue);
    b.Cylinder({0, 1.82f, -1.2f}, 0.18f, 0.6f, 6, kRed);
}

void TakeoutBoat(B& b) {
    Hull(b, 1.6f, 3.6f, kOrange);
    b.Box({0, 0.82f, -1.0f}, {1.0f, 0.8f, 0.9f}, kWhite);
    b.Box({0, 1.62f, -1.0f}, {1.2f, 0.08f, 1.1f}, kRed);
}

// The delivery box a take-out boat carries until it is collected, in the boat's space.
void TakeoutBox(B& b) {
    b.Box({0, 0.82f, 0.3f}, {1.0f, 0.7f, 0.9f}, kWood);
    b.Box({0, 1.52f, 0.3f}, {1.04f, 0.06f, 0.94f}, kRed);
}

void Train(B& b) {
    // Locomotive at the front (+z), two carriages behind it.
    b.Box({0, 0.3f, 3.0f}, {1.6f, 0.4f, 3.6f}, kDark);
    b.LyingCylinder({0, 1.3f, 3.6f}, 0.65f, 2.2f, 2, 10, kRed);
    b.Box({0, 0.7f, 1.7f}, {1.6f, 1.8f, 1.2f}, kRed);
    b.Box({0, 2.5f, 1.7f}, {1.8f, 0.12f, 1.4f}, kDark);
    b.Cylinder({0, 1.9f, 4.3f}, 0.2f, 0.7f, 6, kDark);
    for (float z : {-1.6f, -5.2f}) {
        b.Box({0, 0.3f, z}, {1.6f, 1.9f, 3.2f}, z < -3.0f ? kBlue : kYellow);
        b.Box({0, 1.3f, z}, {1.64f, 0.5f, 2.8f}, kGlass);
        b.Box({0, 2.2f, z}, {1.7f, 0.12f, 3.3f}, kWhite);
    }
    for (float z : {3.9f, 2.2f, -0.6f, -2.6f, -4.2f, -6.2f}) {
        b.LyingCylinder({-0.82f, 0.3f, z}, 0.3f, 0.1f, 0, 8, kDark);
        b.LyingCylinder({0.82f, 0.3f, z}, 0.3f, 0.1f, 0, 8, kDark);
    }
}

void Balloon(B& b) {
    b.Ball({0, 4.2f, 0}, 2.0f, 6, 10, kRed);
    b.Frustum({0, 3.6f, 0}, 2.02f, 2.02f, 0.5f, 10, kYellow);  // band
    b.Frustum({0, 1.9f, 0}, 0.4f, 1.1f, 0.7f, 8, kRed);
    b.Box({0, 0, 0}, {0.9f, 0.7f, 0.9f}, kWood);
    for (float x : {-0.4f, 0.4f})
        for (float z : {-0.4f, 0.4f}) b.Box({x, 0.7f, z}, {0.04f, 1.3f, 0.04f}, kDark);
}

// A person's legs and body, as shoppers and salesmen share them; `coarse` puts the legs in one
// block, closing the gap between them.
void Figure(B& b, const Vector3& trousers, const Vector3& shirt, bool coarse = false) {
    constexpr float kLeg = 0.18f;
    if (coarse) {
        b.Box({0, 0, 0}, {2 * kLeg + MeshLibrary::kShopperLegGap, 0.7f, 0.22f}, trousers);
    } else {
        const float x = (kLeg + MeshLibrary::kShopperLegGap) * 0.5f;
        b.Box({-x, 0, 0}, {kLeg, 0.7f, 0.22f}, trousers);
        b.Box({x, 0, 0}, {kLeg, 0.7f, 0.22f}, trousers);
    }
    b.Box({0, 0.7f, 0}, {0.62f, 0.6f, 0.3f}, shirt);  // body and arms
}

void Shopper(B& b, int variant, bool coarse) {
    static constexpr std::array<Vector3, MeshLibrary::kShopperVariants> kShirts{
        kRed, kBlue, kYellow, kGreen, kPink, kPurple, kOrange, kTeal};
    static const std::array<Vector3, 4> kTrousers{kDark, kBlue * 0.6f, kBrown, kGrey};
    static const std::array<Vector3, 4> kHair{kBrown, kDark, kYellow, kOrange * 0.7f};
    const std::size_t v = static_cast<std::size_t>(variant % MeshLibrary::kShopperVariants);
    Figure(b, kTrousers[(v * 3 + 1) % kTrousers.size()], kShirts[v], coarse);
    b.Box({0, 1.3f, 0}, {0.32f, 0.3f, 0.32f}, kSkin);
    b.Box({0, 1.6f, 0.02f}, {0.34f, 0.1f, 0.34f}, kHair[v % kHair.size()]);
    if (v % 2 == 1) b.Box({0, 0.95f, -0.19f}, {0.34f, 0.34f, 0.1f}, kWood);  // a shopping bag
}

// A salesman behind the counter: white shirt, a striped apron and a cap, facing +z.
void Salesman(B& b) {
    Figure(b, kDark, kWhite);
    b.Box({0, 0.45f, 0.13f}, {0.46f, 0.8f, 0.06f}, kRed);  // the apron
    b.Box({0, 0.75f, 0.165f}, {0.46f, 0.08f, 0.02f}, kWhite);
    b.Box({0, 1.3f, 0}, {0.32f, 0.3f, 0.32f}, kSkin);
    b.Box({0, 1.6f, 0}, {0.36f, 0.12f, 0.36f}, kRed);  // the cap and its peak
    b.Box({0, 1.6f, 0.22f}, {0.3f, 0.04f, 0.14f}, kRed);
}

// A gold arrow pointing down at something to tap.
void TapMarker(B& b) {
    b.Frustum({0, 0, 0}, 0.0f, 0.7f, 0.9f, 8, kYellow);
    b.Cylinder({0, 0.9f, 0}, 0.28f, 0.8f, 8, kYellow);
}

void Marker(B& b, bool canBuild) {
    const Vector3 tone = canBuild ? kGreen : kGrey;
    b.Cylinder({0, 0, 0}, 1.2f, 0.06f, 12, tone);
    b.Cylinder({0, 0, 0}, 0.08f, 1.6f, 5, kWhite);
    b.Box({0, 1.6f, 0}, {1.2f, 1.0f, 0.12f}, kWhite);
    if (canBuild) {
        b.Box({0, 1.9f, -0.08f}, {0.7f, 0.2f, 0.06f}, kGreen);  // a plus sign
        b.Box({0, 1.75f, -0.08f}, {0.2f, 0.5f, 0.06f}, kGreen);
    } else {
        b.Box({0, 1.75f, -0.08f}, {0.5f, 0.4f, 0.06f}, kRed * 0.8f);  // a padlock
        b.Box({-0.17f, 2.15f, -0.08f}, {0.08f, 0.25f, 0.06f}, kDark);
        b.Box({0.17f, 2.15f, -0.08f}, {0.08f, 0.25f, 0.06f}, kDark);
        b.Box({0, 2.36f, -0.08f}, {0.42f, 0.08f, 0.06f}, kDark);
    }
}

void NeutralBox(B& b) {
    b.Box({0, 0, 0}, {1, 1, 1}, kStone);
}

std::optional<int> ParseIndex(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Builds the model named `name`; false when no model has that name.
bool BuildNamed(std::string_view name, B& b) {
    struct Simple {
        std::string_view name;
        void (*build)(B&);
    };
    static constexpr std::array<Simple, 23> kSimple{{{"ground", Ground},
                                                     {"ground/wedge", GroundWedge},
                                                     {"beach", Beach},
                                                     {"beach/corner", BeachCorner},
                                                     {"quay", QuayWall},
                                                     {"junction", Junction},
                                                     {"junction/wedge", JunctionWedge},
                                                     {"street", Street},
                                                     {"lot", Lot},
                                                     {"water", Water},
                                                     {"pier", Pier},
                                                     {"berth", Berth},
                                                     {"track", Track},
                                                     {"station", Station},
                                                     {"platform", Platform},
                                                     {"tree", Tree},
                                                     {"boat", Boat},
                                                     {"takeout_boat", TakeoutBoat},
                                                     {"takeout_box", TakeoutBox},
                                                     {"train", Train},
                                                     {"balloon", Balloon},
                                                     {"salesman", Salesman},
                                                     {"marker/tap", TapMarker}}};
    for (const Simple& simple : kSimple) {
        if (simple.name == name) {
            simple.build(b);
            return true;
        }
    }
    if (name == "shopper") {
        Shopper(b, 0, false);
        return true;
    }
    if (name.starts_with("shopper/")) {
        std::string_view rest = name.substr(8);
        const bool coarse = rest.ends_with(MeshLibrary::kCoarse);
        if (coarse) rest.remove_suffix(MeshLibrary::kCoarse.size());
        const auto variant = ParseIndex(rest);
        if (!variant) return false;
        Shopper(b, *variant, coarse);
        return true;
    }
    if (name == "marker" || name == "marker/canBuild" || name == "marker/cannotBuild") {
        Marker(b, name != "marker/cannotBuild");
        return true;
    }
    constexpr std::string_view kBuilding = "building/";
    if (name.starts_with(kBuilding)) {
        const std::string_view rest = name.substr(kBuilding.size());
        const std::size_t slash = rest.rfind('/');
        if (slash == std::string_view::npos) return false;
        const auto stage = ParseIndex(rest.substr(slash + 1));
        return stage && BuildingModels::Build(rest.substr(0, slash), *stage, b);
    }
    return false;
}

}  // namespace

const Mesh& MeshLibrary::Get(std::string_view name) {
    if (auto found = byName_.find(std::string(name)); found != byName_.end()) return *found->second;
    Mesh mesh;
    B builder(mesh);
    const Mesh* result = nullptr;
    if (BuildNamed(name, builder)) {
        builder.RemoveBuriedFaces();
        result = &storage_.emplace_back(std::move(mesh));
    } else {
        engine::Log::Warning("renderer: no model named \"{}\"; drawing a plain box", name);
        if (fallback_ == nullptr) {
            Mesh box;
            B boxBuilder(box);
            NeutralBox(boxBuilder);
            fallback_ = &storage_.emplace_back(std::move(box));
        }
        result = fallback_;
    }
    byName_.emplace(std::string(name), result);
    return *result;
}

}  // namespace harbour::art
