/*
 * These tests fix the order in which the engine calls a behaviour's lifecycle methods. Recorder
 * behaviours append their id and the method name to one shared list, and each test compares that
 * list with the exact expected sequence after stepping the world. Awake and OnEnable run as a
 * behaviour is added to an active object, while Start waits for a frame. Because whole sequences
 * are compared, an extra, missing or moved call fails a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {
// Shared by the behaviours and the routine, so their entries interleave in true call order. SetUp
// empties it, since it outlives each test's world.
std::vector<std::string> g_calls;

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string id = "r") : id_(std::move(id)) {}
    void Awake() override { g_calls.push_back(id_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(id_ + ".Start"); }
    void Update() override { g_calls.push_back(id_ + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id_ + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id_ + ".OnDestroy"); }

private:
    std::string id_;
};

// A routine that logs each resumption, so its place in the frame shows.
Routine LogEachFrame(std::string id, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Logged before the wait, so the first entry appears inside StartRoutine and later ones
        // where the engine resumes routines.
        g_calls.push_back(id + ".routine");
        co_await NextFrame();
    }
}

class RoutineRecorder : public Recorder {
public:
    RoutineRecorder() : Recorder("q") {}
    void Start() override {
        // The base call logs Start ahead of the routine's first entry.
        Recorder::Start();
        StartRoutine(LogEachFrame("q", 100));
    }
};

class Spawner : public Behaviour {
public:
    void Update() override {
        // Spawns once only; otherwise a further child would be added every frame.
        if (!spawned) {
            spawned = true;
            GetObject().AddBehaviour<Recorder>("child");
            g_calls.push_back("spawned");
        }
    }
    bool spawned = false;
};

struct LifecycleTest : ::testing::Test {
    void SetUp() override { g_calls.clear(); }
    TestWorld world;
};
}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartDeferredToFirstFrame) {
    Object* o = world.Create("A");
    o->AddBehaviour<Recorder>("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Step();
    // Start, Update and LateUpdate all fall in the first frame, in that order.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, RoutinesRunAfterUpdateAndBeforeLateUpdate) {
    world.Create("Q")->AddBehaviour<RoutineRecorder>();
    world.Step(2);
    // In frame one Start runs the routine up to its first wait, so q.routine comes before
    // q.Update. In frame two the engine resumes it, and the entry moves between Update and
    // LateUpdate.
    std::vector<std::string> expected = {"q.Awake", "q.OnEnable",     "q.Start",  "q.routine",   // started inline
                                         "q.Update", "q.LateUpdate",  "q.Update", "q.routine", "q.LateUpdate"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
    world.Create("S")->AddBehaviour<Spawner>();
    world.Step();
    // The child's Awake and OnEnable run inside AddBehaviour, so they precede "spawned". The child
    // gets no Start, Update or LateUpdate in the frame that created it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child.Awake", "child.OnEnable", "spawned"}));
    g_calls.clear();
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesFollowCreationOrder) {
    Object* parent = world.Create("P");
    Object* child = world.Create("C", parent);
    // The child object gets its behaviour before the parent does, so the expected order shows that
    // updates follow the adding of behaviours and not the hierarchy.
    child->AddBehaviour<Recorder>("first");
    parent->AddBehaviour<Recorder>("second");
    world.Step();
    // Drops the Awake and Start entries so that only one plain frame is compared.
    g_calls.clear();
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Update", "second.Update", "first.LateUpdate",
                                                 "second.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    Object* o = world.Create("A");
    o->SetActive(false);
    o->AddBehaviour<Recorder>("a");
    world.Step(3);
    // Not even Awake has run: adding to an inactive object holds back the whole sequence.
    EXPECT_TRUE(g_calls.empty());
    o->SetActive(true);
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBeforeStartStartsWhenEnabledAgain) {
    Object* o = world.Create("A");
    auto* r = o->AddBehaviour<Recorder>("a");
    r->SetEnabled(false);
    world.Step(2);
    // Awake and OnEnable came with the adding. Start has not run, and it stays owed until the
    // behaviour is enabled again.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    g_calls.clear();
    r->SetEnabled(true);
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndStopsTheirRoutines) {
    Object* parent = world.Create("P");
    Object* child = world.Create("C", parent);
    auto* q = child->AddBehaviour<RoutineRecorder>();
    world.Step(2);
    ASSERT_EQ(world->RoutineCount(), 1u);
    g_calls.clear();
    // The checks that follow come before any step, so OnDisable and the stopping of routines must
    // happen inside SetActive.
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent, so reactivating
    // the parent is enough to bring it back.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"q.OnDisable"}));
    EXPECT_EQ(world->RoutineCount(), 0u);
    g_calls.clear();
    world.Step(2);
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    world.Step();
    // Start does not run twice and the stopped routine stays stopped.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"q.OnEnable", "q.Update", "q.LateUpdate"}));
    EXPECT_TRUE(q->Started());
}

TEST_F(LifecycleTest, DestroyAtEndOfFrameCallsDisableThenDestroyForWholeTree) {
    Object* parent = world.Create("P");
    Object* child = world.Create("C", parent);
    parent->AddBehaviour<Recorder>("p");
    child->AddBehaviour<Recorder>("c");
    world.Step();
    g_calls.clear();
    // Handles are needed here because both raw pointers dangle once the frame has ended.
    Handle<Object> hp(parent), hc(child);
    world->Destroy(parent);
    EXPECT_TRUE(hp);  // still there until the frame ends
    world.Step();
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    // The queued tree still gets its full last frame. OnDisable then reaches parent and child
    // before either gets OnDestroy, so no behaviour here is destroyed while the other is still
    // enabled.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                                                 "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(world->ObjectCount(), 0u);
}
