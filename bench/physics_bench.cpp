// The same scene stepped through raw Box2D and through the engine's physics: N boxes and balls
// dropped into a walled pit, 250 steps of 0.02 s from the drop. BM_PhysicsRatio runs both in each
// iteration and reports the wrapper's time over Box2D's (the target is at most 1.15), and checks
// that both ended in the same state.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "engine/physics/Physics.h"
#include "engine/testing/TestWorld.h"

namespace {

constexpr int kSteps = 250;
constexpr float kDt = 0.02f;

struct Spot {
    float x, y;
    bool ball;
};

Spot SpotOf(int i, int count) {
    int columns = count <= 200 ? 20 : 40;
    return {-columns * 0.6f + (i % columns) * 1.2f + (i / columns % 2) * 0.3f, 2.0f + (i / columns) * 1.2f,
            i % 3 == 0};
}

float WallX(int count) {
    return (count <= 200 ? 20 : 40) * 0.6f + 1.0f;
}

// Built exactly as the wrapper builds it (the same bodies, shapes and order), so both runs
// simulate the very same thing and end in the same state.
b2PolygonShape Rect(float w, float h) {
    b2Vec2 v[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    b2PolygonShape s;
    s.Set(v, 4);
    return s;
}

void AddStatic(b2World& world, b2Vec2 at, const b2PolygonShape& shape) {
    b2BodyDef def;
    def.position = at;
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.friction = 0.4f;
    fd.density = 1;
    world.CreateBody(&def)->CreateFixture(&fd);
}

std::unique_ptr<b2World> RawScene(int count) {
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    world->CreateBody(std::make_unique<b2BodyDef>().get());  // the wrapper's ground for joints
    AddStatic(*world, {0, -0.5f}, Rect(2 * WallX(count) + 2, 1));
    for (float side : {-1.0f, 1.0f}) AddStatic(*world, {side * WallX(count), 40}, Rect(1, 80));
    b2PolygonShape square = Rect(1, 1);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    for (int i = 0; i < count; ++i) {
        Spot s = SpotOf(i, count);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(s.x, s.y);
        def.angularDamping = 0.05f;
        b2Body* body = world->CreateBody(&def);
        b2FixtureDef fd;
        fd.shape = s.ball ? static_cast<b2Shape*>(&circle) : &square;
        fd.density = 1;
        fd.friction = 0.4f;
        body->CreateFixture(&fd);
    }
    return world;
}

std::unique_ptr<eng::TestWorld> WrappedScene(int count) {
    auto world = std::make_unique<eng::TestWorld>();
    eng::InstallPhysics(world->GetEngine());
    eng::Object* ground = world->Create("Ground");
    ground->SetPosition({0, -0.5f, 0});
    ground->AddBehaviour<eng::BoxCollider2D>()->SetSize({2 * WallX(count) + 2, 1});
    for (float side : {-1.0f, 1.0f}) {
        eng::Object* wall = world->Create("Wall");
        wall->SetPosition({side * WallX(count), 40, 0});
        wall->AddBehaviour<eng::BoxCollider2D>()->SetSize({1, 80});
    }
    for (int i = 0; i < count; ++i) {
        Spot s = SpotOf(i, count);
        eng::Object* o = world->Create(s.ball ? "Ball" : "Box");
        o->SetPosition({s.x, s.y, 0});
        auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
        rb->SetUseAutoMass(true);
        // The default shapes are the unit box and the ball of radius 0.5.
        if (s.ball)
            o->AddBehaviour<eng::CircleCollider2D>();
        else
            o->AddBehaviour<eng::BoxCollider2D>();
    }
    return world;
}

void StepRaw(b2World& world) {
    for (int i = 0; i < kSteps; ++i) world.Step(kDt, 8, 3);
}

// Through the physics system alone, or through whole engine frames (which add the frame loop's
// own walk over every behaviour).
void StepWrapped(eng::TestWorld& world, bool frames = false) {
    if (frames) {
        world.Step(kSteps, kDt);
        return;
    }
    eng::PhysicsWorld* physics = eng::PhysicsWorld::Find(world.GetEngine());
    for (int i = 0; i < kSteps; ++i) physics->FixedStep(kDt);
}

void BM_RawBox2D(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = RawScene(n);
        state.ResumeTiming();
        StepRaw(*world);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

void BM_Wrapper(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = WrappedScene(n);
        state.ResumeTiming();
        StepWrapped(*world);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

// Both in every iteration, one after the other, so machine noise hits them alike.
void BM_PhysicsRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    int n = static_cast<int>(state.range(0));
    bool frames = state.range(1) != 0;
    double raw = 0, wrapped = 0;
    for (auto _ : state) {
        auto rawWorld = RawScene(n);
        auto t0 = Clock::now();
        StepRaw(*rawWorld);
        auto t1 = Clock::now();
        rawWorld.reset();
        auto engineWorld = WrappedScene(n);
        auto t2 = Clock::now();
        StepWrapped(*engineWorld, frames);
        auto t3 = Clock::now();
        engineWorld.reset();
        raw += std::chrono::duration<double>(t1 - t0).count();
        wrapped += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(std::chrono::duration<double>((t1 - t0) + (t3 - t2)).count());
    }
    state.counters["raw_ms"] = raw * 1000 / state.iterations();
    state.counters["wrapper_ms"] = wrapped * 1000 / state.iterations();
    state.counters["ratio"] = wrapped / raw;
    // 1 when both ended in the same state (the comparison is like for like).
    auto rawWorld = RawScene(n);
    StepRaw(*rawWorld);
    auto engineWorld = WrappedScene(n);
    StepWrapped(*engineWorld, frames);
    b2Body* last = rawWorld->GetBodyList();  // Box2D lists the newest body first
    eng::Object* lastObject = engineWorld->GetEngine().SceneRoots().back();
    state.counters["same_state"] = last->GetPosition().x == lastObject->Position().x &&
                                   last->GetPosition().y == lastObject->Position().y;
}

}  // namespace

BENCHMARK(BM_RawBox2D)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wrapper)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
// Second argument: 0 steps the physics system directly, 1 steps whole engine frames.
BENCHMARK(BM_PhysicsRatio)
    ->ArgsProduct({{200, 1000}, {0, 1}})
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
