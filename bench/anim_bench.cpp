// The animation pass's cost per frame: duck rigs of seventeen parts, each playing a looping walk
// clip with events, and rigs caught in a cross-fade. The target: 100 rigs in well under 1 ms.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {
// Each name is used twice: as a curve path in RigController and as a child object's name in
// BM_AnimatedRigs. Sharing one list keeps the curves pointing at parts that exist.
const char* kParts[] = {"Body",  "Head",  "Beak", "EyeL",   "EyeR",      "WingL",   "WingR",  "LegL", "LegR",
                        "FootL", "FootR", "Hair", "HatTop", "HatBottom", "Costume", "Shadow", "Tail"};

// Builds the controller in memory from JSON. Every part gets a rotation and a position curve, so
// each clip carries 17 x 2 = 34 curves of three keys. The last key repeats the first, so the loop
// closes without a jump.
std::shared_ptr<AnimatorController> RigController() {
    nlohmann::json clip = {
        {"name", "Walk"},
        {"length", 0.5},
        {"loop", true},
        {"curves", nlohmann::json::array()},
        {"events", {{{"time", 0.0}, {"function", "Footstep"}}, {{"time", 0.25}, {"function", "Footstep"}}}}};
    for (const char* part : kParts) {
        clip["curves"].push_back(
            {{"path", part}, {"property", "rotation"}, {"keys", {{0, -10}, {0.25, 10}, {0.5, -10}}}});
        clip["curves"].push_back({{"path", part},
                                  {"property", "position"},
                                  {"keys", {{0, {0, 0}}, {0.25, {0, 0.05}}, {0.5, {0, 0}}}}});
    }
    // Copied only after the loop has filled in the curves, so a fade blends two clips of equal
    // weight.
    nlohmann::json stand = clip;
    stand["name"] = "Stand";
    nlohmann::json c = {
        {"parameters", {{{"name", "CurrentAnimation"}, {"type", "int"}}}},
        {"clips", {clip, stand}},
        {"states", {{{"name", "Walk"}, {"clip", "Walk"}}, {{"name", "Stand"}, {"clip", "Stand"}}}}};
    std::string error;
    return AnimatorController::FromJson(c, &error);
}

// Receives the clips' events. The name registered below has to match the "function" text in the
// clip JSON.
class Feet : public Behaviour {
    ENG_BEHAVIOUR(Feet)
  public:
    int steps = 0;
    void Footstep() { ++steps; }
};
ENG_REGISTER(Feet, void, [](TypeBuilder<Feet>& t) { t.Method("Footstep", &Feet::Footstep); })

void BM_AnimatedRigs(benchmark::State& state) {
    const int rigs = static_cast<int>(state.range(0));
    const bool fading = state.range(1) != 0;
    TestWorld world;
    AnimationSystem::Install(world.GetEngine());
    auto controller = RigController();
    std::vector<Animator*> animators;
    for (int r = 0; r < rigs; ++r) {
        Object* rig = world.Create("Duck");
        for (const char* part : kParts) world.Create(part, rig);
        rig->AddBehaviour<Feet>();
        auto* a = rig->AddBehaviour<Animator>();
        a->SetController(controller);
        animators.push_back(a);
    }
    // One step before timing starts keeps first-frame work out of the result.
    world.Step();
    int frame = 0;
    for (auto _ : state) {
        // A fade starts on frames 0, 30, 60 and so on, towards the state the rig is not in. At 60
        // frames a second, 0.4 s covers about 24 of every 30 frames, so the average also includes
        // some unblended ones.
        if (fading && frame++ % 30 == 0)
            for (Animator* a : animators) a->CrossFade(a->IsInState("Walk") ? "Stand" : "Walk", 0.4f);
        world.Step();
    }
}
// Arguments are the rig count and whether to fade. The time reported is for a whole world step
// with all rigs, not per rig.
BENCHMARK(BM_AnimatedRigs)->Args({10, 0})->Args({100, 0})->Args({100, 1})->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
