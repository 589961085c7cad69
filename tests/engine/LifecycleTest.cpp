/*
 * Drives a Scene frame by frame and checks which hooks its behaviours receive, in what order and
 * when. Recorder components append each hook to one shared list; a test acts on the scene, calls
 * Step, then uses Take to compare and empty that list, so each check covers what happened since
 * the last one. The rest covers object lifetime: when destroyed objects disappear from lookups,
 * when they are freed, and how tags and templates behave.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace harbour::engine {
namespace {

// Shared by all Recorder objects, so the order of hooks across different objects can be checked,
// not just within one.
std::vector<std::string> calls;

// Records every hook as "<object>.<hook>".
class Recorder : public Behaviour {
public:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }

private:
    // Reads the object's name at the time of the call, so the owner must still be reachable in
    // OnDisable and OnDestroy.
    void Record(const char* hook) { calls.push_back(gameObject()->name() + "." + hook); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Restarts the frame count, which ObjectsCreatedDuringUpdateStartNextFrame relies on to
        // recognise its first frame.
        Time::Reset();
        calls.clear();
    }
    // The calls recorded since the last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    // Destroyed with the fixture, after the test body. Hooks recorded by that teardown stay in the
    // shared list until the next SetUp clears it.
    Scene scene{"test"};
};

using Calls = std::vector<std::string>;

// Awake and OnEnable run as each component is added. Within a step, each phase covers both objects
// before the next begins: Start for a and b, then Update for a and b, then LateUpdate.
TEST_F(LifecycleTest, FirstFramesRunHooksInOrder) {
    scene.CreateGameObject("a")->AddComponent<Recorder>();
    scene.CreateGameObject("b")->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    scene.Step(0.1f);
    EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    scene.Step(0.1f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, BuildHoldsBackAwakeUntilWiringIsDone) {
    struct Wired : Behaviour {
        int seen = -1;
        int* source = nullptr;
        // Reads through source, which is null until the wiring sets it. If Awake ran inside
        // AddComponent, as it does outside Build, this would dereference null.
        void Awake() override { seen = *source; }
    };
    int value = 7;
    Wired* wired = nullptr;
    scene.Build([&](Scene& s) {
        wired = s.CreateGameObject("w")->AddComponent<Wired>();
        wired->source = &value;
    });
    EXPECT_EQ(wired->seen, 7);
}

TEST_F(LifecycleTest, HidingAndShowingAParentReachesChildren) {
    GameObject* parent = scene.CreateGameObject("p");
    GameObject* child = scene.CreateGameObject("c", parent->transform());
    child->AddComponent<Recorder>();
    scene.Step(0.1f);
    Take();

    parent->SetActive(false);
    // Hiding the parent changes the child's effective state but not its own flag, which is why
    // showing the parent can bring it back.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
    scene.Step(0.1f);
    EXPECT_TRUE(Take().empty());

    // Showing it again brings OnEnable but no second Awake or Start; those belong to the first
    // time.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.OnEnable"}));
    scene.Step(0.1f);
    EXPECT_EQ(Take(), (Calls{"c.Update", "c.LateUpdate"}));

    // A child hidden by itself stays hidden when its parent is shown again.
    child->SetActive(false);
    // The single OnDisable expected below comes from hiding the child itself; hiding and showing
    // the parent adds no hook.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
}

TEST_F(LifecycleTest, BehaviourOnInactiveObjectWakesWhenFirstShown) {
    GameObject* object = scene.CreateGameObject("x");
    // Deactivated before the component is added, so even Awake is put off until the object is
    // shown.
    object->SetActive(false);
    object->AddComponent<Recorder>();
    scene.Step(0.1f);
    EXPECT_TRUE(Take().empty());

    object->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"x.Awake", "x.OnEnable"}));
    scene.Step(0.1f);
    EXPECT_EQ(Take(), (Calls{"x.Start", "x.Update", "x.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBeforeStartGetsStartWhenEnabledAgain) {
    auto* recorder = scene.CreateGameObject("d")->AddComponent<Recorder>();
    // Awake and OnEnable have already run inside AddComponent, so disabling adds OnDisable at
    // once. Start is still owed and waits for the first step after re-enabling.
    recorder->SetEnabled(false);
    scene.Step(0.1f);
    EXPECT_EQ(Take(), (Calls{"d.Awake", "d.OnEnable", "d.OnDisable"}));

    recorder->SetEnabled(true);
    scene.Step(0.1f);
    EXPECT_EQ(Take(), (Calls{"d.OnEnable", "d.Start", "d.Update", "d.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : Behaviour {
        void Update() override {
            // Limited to the first frame, so the second step shows the new object's hooks without
            // another one being spawned.
            if (Time::frameCount() == 1) scene().CreateGameObject("new")->AddComponent<Recorder>();
        }
    };
    scene.CreateGameObject("s")->AddComponent<Spawner>();
    scene.Step(0.1f);
    // Awake and OnEnable at once; no Update or LateUpdate before its Start.
    EXPECT_EQ(Take(), (Calls{"new.Awake", "new.OnEnable"}));
    scene.Step(0.1f);
    EXPECT_EQ(Take(), (Calls{"new.Start", "new.Update", "new.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringAFrameTakesEffectAtItsEnd) {
    struct Killer : Behaviour {
        GameObject* victim = nullptr;
        void Update() override {
            scene().Destroy(victim);
            EXPECT_TRUE(victim->destroyed());
        }
    };
    // The right side of an assignment is evaluated first, so v is created before k. The child vc
    // is added after k, so its Update comes after the call to Destroy and shows that destruction
    // waits for the end of the frame.
    scene.CreateGameObject("k")->AddComponent<Killer>()->victim = scene.CreateGameObject("v");
    GameObject* child = scene.CreateGameObject("vc", scene.Find("v")->transform());
    child->AddComponent<Recorder>();
    Take();
    scene.Step(0.1f);
    // The victim's child still ran this frame, then left with it.
    EXPECT_EQ(Take(), (Calls{"vc.Start", "vc.Update", "vc.LateUpdate", "vc.OnDisable", "vc.OnDestroy"}));
    EXPECT_EQ(scene.Find("v"), nullptr);
    // Only k remains, since the child went with its parent.
    EXPECT_EQ(scene.objects().size(), 1u);
}

TEST_F(LifecycleTest, OnDestroyMayReachObjectsDestroyedWithIt) {
    // Two objects destroyed together each look at the other in OnDestroy (under ASan a freed
    // peer would show).
    struct Peer : Behaviour {
        Peer* other = nullptr;
        std::string seen;
        void OnDestroy() override { seen = other->gameObject()->name(); }
    };
    auto* a = scene.CreateGameObject("a")->AddComponent<Peer>();
    auto* b = scene.CreateGameObject("b")->AddComponent<Peer>();
    a->other = b;
    b->other = a;
    scene.Destroy(a->gameObject());
    scene.Destroy(b->gameObject());
    // Both objects are destroyed in the same step. Freeing a right after its own OnDestroy would
    // leave b's hook reading freed memory, so the hooks of both must run before either is freed.
    scene.Step(0.1f);
    EXPECT_TRUE(scene.objects().empty());
}

TEST_F(LifecycleTest, ThrowingHookIsContainedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        int updates = 0;
        void Update() override {
            ++updates;
            throw std::runtime_error("boom");
        }
    };
    LogCapture log;
    // Created before the recorder, so the exception strikes ahead of the other object's Update and
    // would cut it off if it escaped.
    auto* thrower = scene.CreateGameObject("t")->AddComponent<Thrower>();
    scene.CreateGameObject("after")->AddComponent<Recorder>();
    scene.Step(0.1f);
    scene.Step(0.1f);
    // Two steps, two updates: a behaviour that throws isn't disabled and runs again in the next
    // frame, with one log line each time.
    EXPECT_EQ(thrower->updates, 2);
    EXPECT_EQ(log.lines(), (std::vector<std::string>(2, "error exception in Update of \"t\": boom")));
    EXPECT_EQ(Take(), (Calls{"after.Awake", "after.OnEnable", "after.Start", "after.Update",
                             "after.LateUpdate", "after.Update", "after.LateUpdate"}));
}

TEST_F(LifecycleTest, PauseReachesEveryAwakenedBehaviour) {
    scene.CreateGameObject("on")->AddComponent<Recorder>();
    GameObject* hidden = scene.CreateGameObject("hidden");
    hidden->AddComponent<Recorder>();
    // Hidden after its component woke, so it still hears of the pause. The object called never was
    // hidden first, has not had Awake and is left out.
    hidden->SetActive(false);
    GameObject* never = scene.CreateGameObject("never");
    never->SetActive(false);
    never->AddComponent<Recorder>();
    Take();

    scene.SendApplicationPause(true);
    scene.SendApplicationPause(false);
    EXPECT_EQ(Take(), (Calls{"on.Pause", "hidden.Pause", "on.Resume", "hidden.Resume"}));
}

TEST_F(LifecycleTest, SceneTeardownRunsDisableAndDestroy) {
    {
        // The inner block ends the scene's life before the check, so its destructor's hooks are in
        // the list by then.
        Scene local("local");
        local.CreateGameObject("a")->AddComponent<Recorder>();
        local.Step(0.1f);
        Take();
    }
    EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, LookupsSkipInactiveAndDestroyedObjects) {
    GameObject* a = scene.CreateGameObject("a");
    a->SetTag("GameController");
    GameObject* b = scene.CreateGameObject("b");
    b->SetTag("GameController");
    b->AddComponent<Recorder>();
    EXPECT_EQ(scene.FindWithTag("GameController"), a);
    EXPECT_EQ(scene.FindGameObjectsWithTag("GameController").size(), 2u);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 1u);

    a->SetActive(false);
    // No step follows, so b hasn't reached the end of a frame, yet lookups by name, tag and type
    // must skip it already.
    scene.Destroy(b);
    EXPECT_EQ(scene.FindWithTag("GameController"), nullptr);
    EXPECT_EQ(scene.Find("b"), nullptr);
    EXPECT_TRUE(scene.FindObjectsOfType<Recorder>().empty());
}

TEST_F(LifecycleTest, TagLookupsFollowCreationOrderWhateverOrderTagsAreGiven) {
    GameObject* first = scene.CreateGameObject("first");
    GameObject* second = scene.CreateGameObject("second");
    // Tagged in reverse order of creation; the lookup must still return first, which was created
    // earlier.
    second->SetTag("MainCamera");
    first->SetTag("MainCamera");
    EXPECT_EQ(scene.FindWithTag("MainCamera"), first);
    EXPECT_EQ(scene.FindGameObjectsWithTag("MainCamera"), (std::vector<GameObject*>{first, second}));

    scene.Destroy(first);
    scene.Step(0.1f);  // freed at the end of the frame: the lookups must not reach it
    EXPECT_EQ(scene.FindWithTag("MainCamera"), second);
    GameObject* third = scene.CreateGameObject("third");
    third->SetTag("MainCamera");
    // Changing a tag must also take the object out of its old group. Second was created before
    // third, so a stale entry would be returned for MainCamera.
    second->SetTag("Other");
    EXPECT_EQ(scene.FindWithTag("MainCamera"), third);
    EXPECT_EQ(scene.FindWithTag("Other"), second);
    // An empty tag is every untagged object's.
    EXPECT_EQ(scene.FindWithTag(""), nullptr);
    // At this point second and third both carry tags and first is gone, so plain is the only
    // object without one.
    GameObject* plain = scene.CreateGameObject("plain");
    EXPECT_EQ(scene.FindWithTag(""), plain);
}

TEST_F(LifecycleTest, InstantiateBuildsFromATemplate) {
    ObjectTemplate boat = [](Scene& s, Transform* parent) {
        GameObject* root = s.CreateGameObject("boat", parent);
        s.CreateGameObject("wake", root->transform())->AddComponent<Recorder>();
        return root;
    };
    GameObject* first = scene.Instantiate(boat, Vector3(1, 2, 3), Transform::FromEuler({0, 90, 0}));
    // Without a position or rotation, the template still builds a separate copy, hence the two
    // sets of wake hooks below.
    scene.Instantiate(boat);
    EXPECT_EQ(first->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(first->transform()->GetChild(0)->gameObject()->name(), "wake");
    EXPECT_NE(first->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(Take(), (Calls{"wake.Awake", "wake.OnEnable", "wake.Awake", "wake.OnEnable"}));
}

}  // namespace
}  // namespace harbour::engine
