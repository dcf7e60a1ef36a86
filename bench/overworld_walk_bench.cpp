// Scripted walks with the whole overworld running while the zones stream their contents (and the
// characters near the duck) in and out. The first: the duck goes from Egg Island up to the bridges,
// west along the bank into Brawlbury, back east and on to Dashford. Each iteration is one frame; the route is
// walked twice and the counters give the mean and worst frame of the second lap (the first also
// pays for rasterising each sprite once, reported apart) and how many objects stood at the peak.
// Target: the worst frame under 2 ms on the build machine. The others walk the middle band and
// Duckport's street out to the clouds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/input/Input2.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldVavo.h"
#include "profile/Items.h"
#include "profile/Player.h"
#include "profile/SaveData.h"

namespace {
// Grid points along the walk; the duck heads for each in turn, one direction key at a time.
const std::vector<eng::Vec2> kRoute = {{0, 0},   {-3, 0},  {-3, 15}, {-14, 15}, {-14, 22}, {-40, 22},
                                       {-40, 0}, {-58, 0}, {-40, 0}, {-40, 22}, {14, 22},  {14, 15},
                                       {14, 22}, {40, 22}, {40, 0},  {58, 0},   {40, 0},   {40, 22},
                                       {14, 22}, {14, 15}, {-3, 15}, {-3, 0}};

size_t CountObjects(const eng::Object& o);

// Every object of the scene, children included.
size_t SceneObjects(eng::TestWorld& world) {
    size_t n = 0;
    for (const eng::Object* root : world.GetEngine().SceneRoots()) n += CountObjects(*root);
    return n;
}

// Holds the one direction key that heads from `at` for `goal` (none once there).
void Steer(eng::Input& input, eng::Key& held, eng::Vec2 at, eng::Vec2 goal) {
    const eng::Key want = at.x < goal.x   ? eng::Key::D
                          : at.x > goal.x ? eng::Key::A
                          : at.y < goal.y ? eng::Key::W
                          : at.y > goal.y ? eng::Key::S
                                          : eng::Key::None;
    if (want == held) return;
    if (held != eng::Key::None) input.Push(eng::InputEvent::KeyUp(held));
    if (want != eng::Key::None) input.Push(eng::InputEvent::KeyDown(want));
    held = want;
}

// One frame of the whole scene, in milliseconds.
double TimedStep(eng::TestWorld& world) {
    const auto start = std::chrono::steady_clock::now();
    world.Step(1);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

size_t CountObjects(const eng::Object& o) {
    size_t n = 1;
    for (const eng::Object* c : o.Children()) n += CountObjects(*c);
    return n;
}

void BM_WalkTheFirstRegions(benchmark::State& state) {
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    SaveData::currentSaveProfile.completedTutorial = true;
    SaveData::currentSaveProfile.currentObjectiveID = 1;
    SaveData::currentSaveProfile.overworldPosition = {0, -3, 0};
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    eng::TestWorld world;
    eng::Input* input = eng::Input::AddTo(world.GetEngine());
    eng::AddRenderSystem(world.GetEngine());
    eng::AnimationSystem::Install(world.GetEngine());
    Input2::Reset();
    world.LoadScene("Overworld");
    world.Step(2);
    OverworldVavo* duck = OverworldVavo::instance.Get();
    size_t leg = 0, legs = 0;
    eng::Key held = eng::Key::None;
    double worst = 0, total = 0, firstLapWorst = 0;
    size_t frames = 0, peakObjects = 0;
    for (auto _ : state) {
        const eng::Vec2 at = duck->GetObject().Position().xy();
        const eng::Vec2 goal = kRoute[leg];
        if (at == goal) {
            leg = (leg + 1) % kRoute.size();
            ++legs;
        }
        Steer(*input, held, at, goal);
        const double ms = TimedStep(world);
        // The first lap also pays for drawing every sprite the first time it is loaded.
        if (legs < kRoute.size()) {
            firstLapWorst = std::max(firstLapWorst, ms);
        } else {
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
        if (frames % 60 == 0) peakObjects = std::max(peakObjects, SceneObjects(world));
    }
    state.counters["mean_ms"] = frames ? total / static_cast<double>(frames) : 0;
    state.counters["worst_ms"] = worst;
    state.counters["first_lap_worst_ms"] = firstLapWorst;
    state.counters["peak_objects"] = static_cast<double>(peakObjects);
    state.counters["legs_walked"] = static_cast<double>(legs);
    state.counters["frames_measured"] = static_cast<double>(frames);
}

// The middle band: from the heavy gate through Whisperwood and up the Old Forest Road to Waterfall
// Town, the legs of the end-to-end walk (its talks left out), walked there and back. The duck is
// strong enough for the gate; each iteration is one frame, counted as above.
struct Step {
    char key;
    eng::Vec2 at;
    int npc = 0;
};
#include "../tests/overworld/HighBandRoutes.inc"
#include "../tests/overworld/MiddleBandRoutes.inc"

// Walks the corners in turn, there and round again, from a duck past the tutorial standing at the first
// corner; each iteration is one frame and the first lap is left out of the counters.
// `dress` gives the duck what its walk needs (skills, items) on top of that.
void WalkCorners(benchmark::State& state, const std::vector<eng::Vec2>& corners, int objective,
                 const std::function<void(SaveData::SaveProfile&)>& dress = {}) {
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    auto& p = SaveData::currentSaveProfile;
    p.completedTutorial = p.openedMenu = p.wentLeft = true;
    p.currentObjectiveID = objective;
    p.overworldPosition = eng::Vec3(corners.front(), 0);
    if (dress) dress(p);
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    eng::TestWorld world;
    eng::Input* input = eng::Input::AddTo(world.GetEngine());
    eng::AddRenderSystem(world.GetEngine());
    eng::AnimationSystem::Install(world.GetEngine());
    Input2::Reset();
    world.LoadScene("Overworld");
    world.Step(2);
    OverworldVavo* duck = OverworldVavo::instance.Get();
    size_t leg = 0, legs = 0;
    eng::Key held = eng::Key::None;
    double worst = 0, total = 0;
    size_t frames = 0, peakObjects = 0;
    for (auto _ : state) {
        const eng::Vec2 at = duck->GetObject().Position().xy();
        if (at == corners[leg]) {
            leg = (leg + 1) % corners.size();
            ++legs;
        }
        Steer(*input, held, at, corners[leg]);
        const double ms = TimedStep(world);
        if (legs >= corners.size()) {
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
        if (frames % 60 == 0) peakObjects = std::max(peakObjects, SceneObjects(world));
    }
    state.counters["mean_ms"] = frames ? total / static_cast<double>(frames) : 0;
    state.counters["worst_ms"] = worst;
    state.counters["peak_objects"] = static_cast<double>(peakObjects);
    state.counters["legs_walked"] = static_cast<double>(legs);
    state.counters["frames_measured"] = static_cast<double>(frames);
}

void BM_WalkTheMiddleBand(benchmark::State& state) {
    // The walk's corners, out and back again; past the gate and the town, no notices hold the walk.
    std::vector<eng::Vec2> corners{{-60, 8}};
    for (const Step& s : kLeftRoute)
        if (s.key != 'T') corners.push_back(s.at);
    for (size_t i = corners.size(); i-- > 2;) corners.push_back(corners[i - 1]);
    WalkCorners(state, corners, 5);
}

// Duckport's street end to end and over the sky walk onto the Cloud Isles, there and back: the city's
// buildings, the docks' boats and the clouds stream in and out; the story done, no notices hold it.
void BM_WalkDuckport(benchmark::State& state) {
    WalkCorners(state, {{-1, 125}, {-74, 125}, {74, 125}, {74, 128}, {116, 128}, {74, 128}, {74, 125}}, 22);
}

// The high band: from the rope bridge over High Meadow, swimming across Mirror Lake, through the
// foothills into Mount Plume, down into the Crystal Cave and along both galleries to the deep
// chamber (the legs of the swim-first end-to-end walk, the shaft left out), there and back. The duck
// swims and already holds the Lantern Pick, and is past the cave's rung: no notices hold the walk.
void BM_WalkTheHighBand(benchmark::State& state) {
    std::vector<eng::Vec2> corners{{0, 59}};
    for (const auto* route : {&kToTheBarn, &kSwimToMountPlume, &kThroughTheCave})
        for (const Step& s : *route)
            if (s.key != 'T') corners.push_back(s.at);
    corners.pop_back();  // the shaft itself
    for (size_t i = corners.size(); i-- > 2;) corners.push_back(corners[i - 1]);
    WalkCorners(state, corners, 12, [](SaveData::SaveProfile& p) {
        p.reachedWaterfallTown = p.trainingsChosen = true;
        p.tournamentData.eggIsland = {true, true, true};
        p.stats.swimmingXP = Player::GetXP(5.0f);
        Items::AddToInventory<Weapon>(11);
    });
}
}  // namespace

BENCHMARK(BM_WalkTheFirstRegions)->Iterations(24000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkTheMiddleBand)->Iterations(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkTheHighBand)->Iterations(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkDuckport)->Iterations(36000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
