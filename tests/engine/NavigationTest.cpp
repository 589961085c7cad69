#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/NavSurface.h"
#include "engine/NavWorld.h"
#include "engine/PathAgent.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace harbour::engine {
namespace {

// Voxels put mesh edges up to about one cell (0.5) from the surfaces' edges.
constexpr float kMeshTolerance = 1.0f;

std::vector<Vector3> Rect(float minX, float minZ, float maxX, float maxZ) {
    return {{minX, 0, minZ}, {maxX, 0, minZ}, {maxX, 0, maxZ}, {minX, 0, maxZ}};
}

float FlatDistance(const Vector3& a, const Vector3& b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

float Length(const std::vector<Vector3>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += FlatDistance(path[i - 1], path[i]);
    return length;
}

// Any point of the path strictly inside the rectangle (shrunk by `margin`).
bool Crosses(const std::vector<Vector3>& path, float minX, float minZ, float maxX, float maxZ, float margin) {
    for (size_t i = 1; i < path.size(); ++i) {
        for (int step = 0; step <= 100; ++step) {
            const Vector3 p = glm::mix(path[i - 1], path[i], step / 100.0f);
            if (p.x > minX + margin && p.x < maxX - margin && p.z > minZ + margin && p.z < maxZ - margin)
                return true;
        }
    }
    return false;
}

class NavigationTest : public ::testing::Test {
protected:
    NavigationTest() { Time::Reset(); }
    ~NavigationTest() override { Time::Reset(); }

    NavSurface* Surface(int graph, std::vector<std::vector<Vector3>> polygons, bool carve = false) {
        auto* surface = scene.CreateGameObject("surface")->AddComponent<NavSurface>();
        surface->graph = graph;
        surface->carve = carve;
        surface->polygons = std::move(polygons);
        return surface;
    }
    NavWorld* World() {
        world = scene.CreateGameObject("navigation")->AddComponent<NavWorld>();
        return world;
    }
    PathAgent* Agent(const Vector3& at) {
        GameObject* object = scene.CreateGameObject("agent");
        object->transform()->SetPosition(at);
        return object->AddComponent<PathAgent>();
    }
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) scene.Step(dt);
    }

    Scene scene{"test"};
    NavWorld* world = nullptr;
};

TEST_F(NavigationTest, PathGoesAroundACarvedObstacle) {
    Surface(0, {Rect(-20, -20, 20, 20)});
    Surface(0, {Rect(-4, -12, 4, 20)}, true);
    World();
    ASSERT_TRUE(world->HasGraph(0));

    const std::vector<Vector3> path = world->FindPath({-15, 0, 0}, {15, 0, 0}, 1);
    ASSERT_GE(path.size(), 3u);
    EXPECT_LT(FlatDistance(path.front(), {-15, 0, 0}), 0.01f);
    EXPECT_LT(FlatDistance(path.back(), {15, 0, 0}), 0.01f);
    EXPECT_FALSE(Crosses(path, -4, -12, 4, 20, kMeshTolerance));
    // Down past the obstacle's end at z = -12 and back: longer than the straight 30.
    EXPECT_GT(Length(path), 2 * std::hypot(15.0f, 12.0f) - 2 * kMeshTolerance);

    Vector3 nearest;
    ASSERT_TRUE(world->FindNearestPoint({0, 0, 5}, 1, nearest));
    EXPECT_GE(std::abs(nearest.x), 4 - kMeshTolerance);
    // Beyond the farthest reach there is none, asked once or again.
    EXPECT_FALSE(world->FindNearestPoint({100000, 0, 0}, 1, nearest));
    EXPECT_FALSE(world->FindNearestPoint({100000, 0, 0}, 1, nearest));

    // A wider agent keeps its radius clear of every border: the next scan rebuilds for it.
    world->agentRadius = 2;
    world->Rescan();
    ASSERT_TRUE(world->FindNearestPoint({0, 0, 5}, 1, nearest));
    EXPECT_GE(std::abs(nearest.x), 6 - kMeshTolerance);
    EXPECT_FALSE(Crosses(world->FindPath({-15, 0, 0}, {15, 0, 0}, 1), -6, -14, 6, 20, kMeshTolerance));
}

TEST_F(NavigationTest, OffMeshDestinationsAreReachedAsNearAsPossible) {
    Surface(0, {Rect(-20, -20, 20, 20), Rect(60, -20, 100, 20)});  // two unconnected squares
    World();
    struct Case {
        Vector3 to;
        Vector3 expectedEnd;
    };
    const Case cases[] = {
        {{35, 0, 0}, {20, 0, 0}},        // off the mesh, nearer the start's square
        {{50, 0, 5}, {20, 0, 5}},        // nearer the other square, which the start cannot reach
        {{80, 0, 0}, {20, 0, 0}},        // on the other square
        {{-30, 0, -30}, {-20, 0, -20}},  // past a corner
        {{10, 3, 10}, {10, 0, 10}},      // above the mesh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to.x << ", " << c.to.z);
        const std::vector<Vector3> path = world->FindPath({0, 0, 0}, c.to, 1);
        ASSERT_FALSE(path.empty());
        EXPECT_LT(FlatDistance(path.back(), c.expectedEnd), kMeshTolerance);
    }
    // A start off the mesh begins at the nearest point on it.
    const std::vector<Vector3> path = world->FindPath({-30, 0, 0}, {0, 0, 0}, 1);
    ASSERT_FALSE(path.empty());
    EXPECT_LT(FlatDistance(path.front(), {-20, 0, 0}), kMeshTolerance);
}

TEST_F(NavigationTest, GraphMaskKeepsABoatOnItsLane) {
    // Graph 1: an L-shaped lane from (0, 0) east to (50, 0), then north to (50, 50).
    Surface(1, {Rect(-4, -4, 54, 4), Rect(46, -4, 54, 54)});
    // Graph 2: open water over the whole square.
    Surface(2, {Rect(-4, -4, 54, 54)});
    World();
    const Vector3 from{0, 0, 0};
    const Vector3 to{50, 0, 50};
    EXPECT_NEAR(Length(world->FindPath(from, to, 1u << 2)), std::hypot(50.0f, 50.0f), 0.1f);
    EXPECT_GT(Length(world->FindPath(from, to, 1u << 1)), 90.0f);  // round the inner corner
    // No mesh for graph 0: nothing to search.
    EXPECT_TRUE(world->FindPath(from, to, 1u << 0).empty());
    // Both graphs: the one nearest the start, where the start is on both, is the lowest.
    EXPECT_GT(Length(world->FindPath(from, to, (1u << 1) | (1u << 2))), 90.0f);

    PathAgent* boat = Agent(from);
    boat->graphMask = 1u << 1;
    boat->maxSpeed = 10;
    boat->destination = to;
    boat->SearchPath();
    for (int frame = 0; frame < 150 && !boat->reachedEndOfPath(); ++frame) {
        Frames(1);
        const Vector3 at = boat->transform()->position();
        ASSERT_FALSE(at.x < 46 - kMeshTolerance && at.z > 4 + kMeshTolerance) << at.x << ", " << at.z;
    }
    EXPECT_TRUE(boat->reachedEndOfPath());
    EXPECT_LT(FlatDistance(boat->transform()->position(), to), 0.01f);
}

// Every way of travel, the half turn included: the heading ends facing it, turning at its
// speed on the way, and a heading changed by someone else is turned back.
TEST_F(NavigationTest, AgentTurnsToFaceEveryWayAtItsRotationSpeed) {
    Surface(0, {Rect(-40, -40, 40, 40)});
    World();
    struct Case {
        Vector3 to;
        float yaw;
    };
    for (const Case& c : {Case{{20, 0, 0}, 90}, Case{{-20, 0, 0}, -90}, Case{{0, 0, 20}, 0},
                          Case{{0, 0, -20}, 180}, Case{{-20, 0, -20}, -135}, Case{{15, 0, 20}, 36.8699f}}) {
        PathAgent* agent = Agent({0, 0, 0});
        agent->rotationSpeed = 90;
        agent->maxSpeed = 2;
        agent->destination = c.to;
        agent->SearchPath();
        Transform& transform = *agent->transform();
        Frames(1);
        const float turned = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(transform.rotation().w))));
        EXPECT_NEAR(turned, std::min(9.0f, std::abs(c.yaw)), 0.01f) << c.yaw;  // 90 degrees a second
        Frames(25);
        const Quaternion facing = Transform::FromEuler({0, c.yaw, 0});
        EXPECT_GT(std::abs(glm::dot(transform.rotation(), facing)), 0.99999f) << c.yaw;
        transform.SetRotation(Transform::FromEuler({0, c.yaw + 45, 0}));
        Frames(6);
        EXPECT_GT(std::abs(glm::dot(transform.rotation(), facing)), 0.99999f) << c.yaw;
        agent->gameObject()->SetActive(false);
    }
}

// A frame's step round a corner faces the chord across it; the agent faces each leg after it.
TEST_F(NavigationTest, AgentFacesEachLegOfAPathRoundAWall) {
    Surface(0, {Rect(-20, -20, 20, 20)});
    Surface(0, {Rect(-1, -20, 1, 12)}, true);
    World();
    PathAgent* agent = Agent({-15, 0, 0});
    agent->maxSpeed = 4;
    agent->rotationSpeed = 3600;
    agent->destination = {15, 0, 0};
    agent->SearchPath();
    const std::vector<Vector3> path = agent->path();
    ASSERT_GT(path.size(), 2u);
    for (size_t leg = 1; leg < path.size(); ++leg) {
        const Vector3 from = path[leg - 1];
        const Vector3 to = path[leg];
        if (FlatDistance(from, to) < 3.0f) continue;
        // Well inside the leg: past the corner before it and not yet at the next.
        for (int frame = 0; frame < 400 && (FlatDistance(agent->transform()->position(), from) < 1.0f ||
                                            FlatDistance(agent->transform()->position(), to) >
                                                FlatDistance(from, to) - 1.0f);
             ++frame)
            Frames(1);
        const Vector3 way = glm::normalize(Vector3(to.x - from.x, 0, to.z - from.z));
        EXPECT_GT(glm::dot(agent->transform()->forward(), way), 0.9999f) << "leg " << leg;
    }
}

TEST_F(NavigationTest, AgentWalksAtItsSpeedFacesItsWayAndReportsTheEnd) {
    Surface(0, {Rect(-20, -20, 20, 20)});
    World();
    PathAgent* agent = Agent({-10, 1.5f, 0});
    agent->maxSpeed = 4;
    agent->rotationSpeed = 3600;
    int reached = 0;
    agent->onTargetReached.Add([&reached] { ++reached; });
    agent->destination = {10, 0, 0};
    agent->SearchPath();

    // Steps of 1/8 s keep the sums exact: 0.5 units a frame, a search every 4 frames.
    const float step = 0.125f;
    Frames(8, step);
    Transform& transform = *agent->transform();
    EXPECT_FLOAT_EQ(transform.position().x, -6);
    EXPECT_FLOAT_EQ(transform.position().y, 1.5f);  // keeps its own height
    EXPECT_FLOAT_EQ(glm::length(agent->velocity()), 4);
    EXPECT_NEAR(transform.eulerAngles().y, 90, 0.1f);  // facing +x
    EXPECT_FALSE(agent->reachedEndOfPath());

    // Scaled time: nothing moves while the time scale is 0.
    Time::SetTimeScale(0);
    Frames(8, step);
    EXPECT_FLOAT_EQ(transform.position().x, -6);
    Time::SetTimeScale(1);

    Frames(31, step);
    EXPECT_FALSE(agent->reachedEndOfPath());
    Frames(1, step);
    EXPECT_TRUE(agent->reachedEndOfPath());
    EXPECT_EQ(reached, 1);
    EXPECT_FLOAT_EQ(transform.position().x, 10);
    // Each later search that ends where it stands reports the end again.
    Frames(8, step);
    EXPECT_EQ(reached, 3);
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));

    // Without search nothing more is reported; without move it stays put.
    agent->canSearch = false;
    const int before = reached;
    Frames(20);
    EXPECT_EQ(reached, before);
    agent->destination = {10, 0, 10};
    agent->canMove = false;
    agent->SearchPath();
    Frames(10);
    EXPECT_FLOAT_EQ(transform.position().z, 0);
    agent->canMove = true;
    Frames(10);
    EXPECT_NEAR(transform.position().z, 4, 1e-3f);
    EXPECT_NEAR(transform.eulerAngles().y, 0, 0.1f);  // turned to +z
}

TEST_F(NavigationTest, MovedAgentSearchesAgainFromWhereItWasPut) {
    Surface(0, {Rect(-20, -20, 20, 20)});
    World();
    PathAgent* agent = Agent({-10, 0, 0});
    agent->repathRate = 100;
    agent->destination = {10, 0, 0};
    agent->SearchPath();
    Frames(2);
    agent->transform()->SetPosition({0, 0, -15});
    Frames(1);
    ASSERT_FALSE(agent->path().empty());
    EXPECT_LT(FlatDistance(agent->path().front(), {0, 0, -15}), 1.0f);
    Frames(100);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {10, 0, 0}), 0.01f);
}

TEST_F(NavigationTest, RescanRebuildsChangedGraphsAndAgentsReplan) {
    Surface(0, {Rect(-20, -20, 20, 20)});
    World();
    const std::uint64_t first = world->generation();
    world->Rescan();
    EXPECT_EQ(world->generation(), first);  // nothing changed

    PathAgent* agent = Agent({-15, 0, 0});
    agent->repathRate = 100;  // only the rescan makes it search again
    agent->destination = {15, 0, 0};
    agent->SearchPath();
    Frames(5);
    ASSERT_EQ(agent->path().size(), 2u);

    // A wall across the way, open only at the north end.
    NavSurface* wall = Surface(0, {Rect(-1, -20, 1, 12)}, true);
    Frames(1);
    EXPECT_EQ(agent->path().size(), 2u);  // not until the world is rescanned
    world->Rescan();
    EXPECT_GT(world->generation(), first);
    Frames(1);
    EXPECT_GT(agent->path().size(), 2u);
    EXPECT_FALSE(Crosses(agent->path(), -1, -20, 1, 12, 0.1f));
    Frames(200);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {15, 0, 0}), 0.01f);

    // A hidden surface leaves the graphs at the next scan.
    wall->gameObject()->SetActive(false);
    world->Rescan();
    EXPECT_EQ(world->FindPath({-15, 0, 0}, {15, 0, 0}, 1).size(), 2u);
}

// The same ends give the same corners, kept or searched; a rescan that changes a mesh drops
// what was kept, and one that changes nothing keeps it.
TEST_F(NavigationTest, KeptPathsLastUntilAMeshChanges) {
    Surface(0, {Rect(-20, -20, 20, 20)});
    World();
    const std::vector<Vector3> open = world->FindPath({-15, 0, 0}, {15, 0, 0}, 1);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(world->FindPath({-15, 0, 0}, {15, 0, 0}, 1), open);
    EXPECT_EQ(world->FindPath({-15, 0, 0}, {15, 0, 0}, 1u << 1), std::vector<Vector3>{});  // another mask

    Surface(0, {Rect(-1, -20, 1, 12)}, true);
    world->Rescan();
    const std::vector<Vector3> around = world->FindPath({-15, 0, 0}, {15, 0, 0}, 1);
    EXPECT_GT(around.size(), 2u);
    EXPECT_FALSE(Crosses(around, -1, -20, 1, 12, 0.1f));
    world->Rescan();
    EXPECT_EQ(world->FindPath({-15, 0, 0}, {15, 0, 0}, 1), around);

    // Many one-off searches between: one asked for now and then stays the same, and so does
    // one searched once before them all.
    const Vector3 once(-15, 0, -15);
    const std::vector<Vector3> first = world->FindPath(once, {15, 0, 0}, 1);
    for (int i = 0; i < 20000; ++i) {
        const std::vector<Vector3>& oneOff = world->FindPath(
            {-15.0f + static_cast<float>(i % 100) * 0.1f, 0, static_cast<float>(i / 100) * 0.1f}, {15, 0, 0},
            1);
        ASSERT_FALSE(oneOff.empty());
        if (i % 1000 == 0) {
            ASSERT_EQ(world->FindPath({-15, 0, 0}, {15, 0, 0}, 1), around) << i;
        }
    }
    EXPECT_EQ(world->FindPath(once, {15, 0, 0}, 1), first);
    EXPECT_EQ(world->FindPath({-15, 0, 0}, {15, 0, 0}, 1), around);
}

TEST_F(NavigationTest, BadSurfacesAreSkippedAndAFailedBuildKeepsTheLastMesh) {
    LogCapture log;
    Surface(0, {Rect(-20, -20, 20, 20)});
    NavSurface* bad = Surface(40, {Rect(0, 0, 1, 1)});
    Surface(3, {{{0, 0, 0}, {1, 0, 0}}});
    World();
    EXPECT_TRUE(world->HasGraph(0));
    EXPECT_FALSE(world->HasGraph(3));
    bad->gameObject()->SetActive(false);

    // Carving everything away would leave graph 0 without a mesh: it keeps the one it had.
    const std::uint64_t generation = world->generation();
    Surface(0, {Rect(-30, -30, 30, 30)}, true);
    world->Rescan();
    EXPECT_EQ(world->generation(), generation);
    EXPECT_EQ(world->FindPath({-10, 0, 0}, {10, 0, 0}, 1).size(), 2u);

    const std::vector<std::string> lines = log.lines();
    const auto logged = [&lines](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("names graph 40"));
    EXPECT_TRUE(logged("polygon of 2 points"));
    EXPECT_TRUE(logged("graph 0 could not be built"));
}

}  // namespace
}  // namespace harbour::engine
