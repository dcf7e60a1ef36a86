#include "looks/VavoEffects.h"

#include "engine/core/Scene.h"

namespace vavo {
namespace {
eng::Gradient FadeOut(eng::Color colour) {
    return eng::Gradient({{colour, 0}, {colour, 1}}, {{1, 0}, {0.8f, 0.5f}, {0, 1}});
}

eng::Object* Burst(eng::Engine& engine, const char* name, int count, eng::Color colour, float gravity,
                   float arc, float rotation) {
    eng::Object* o = engine.CreateObject(name);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->looping = false;
    p->duration = 0.6f;
    p->rateOverTime = 0;
    p->bursts = {{0, count, 1, 0.1f}};
    p->startLifetime = {0.35f, 0.6f};
    p->startSpeed = {1.5f, 3.5f};
    p->startSize = {0.25f, 0.5f};
    p->gravityModifier = gravity;
    p->drag = 2;
    p->radius = 0.3f;
    p->arc = arc;
    p->shapeRotation = rotation;
    p->simulationSpace = eng::SimulationSpace::World;
    p->startColor = colour;
    p->colorOverLifetime = FadeOut(eng::Color::White());
    p->endSizeMultiplier = 1.6f;
    p->sortingOrder = 60;
    engine.Destroy(o, 1.0f);
    return o;
}

eng::Object* SmokePoof(eng::Engine& engine) {
    return Burst(engine, "Smoke Poof", 14, {0.93f, 0.93f, 0.95f, 0.9f}, -0.05f, 360, 0);
}

eng::Object* WaterSplash(eng::Engine& engine) {
    return Burst(engine, "Water Splash", 18, {0.55f, 0.82f, 1.0f, 0.9f}, 0.8f, 120, 30);
}
}  // namespace

eng::ParticleSystem* AddRipples(eng::Engine& engine, eng::Object* parent) {
    eng::Object* o = engine.CreateObject("Water Ripples", parent);
    o->SetLocalPosition({0, -0.9f, 0});
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = true;
    p->rateOverTime = 3;
    p->startLifetime = {1.0f, 1.4f};
    p->startSpeed = 0;
    p->startSize = {0.6f, 0.9f};
    p->endSizeMultiplier = 3;
    p->radius = 0.4f;
    p->startColor = eng::Color{0.85f, 0.95f, 1.0f, 0.6f};
    p->colorOverLifetime = FadeOut(eng::Color::White());
    p->simulationSpace = eng::SimulationSpace::World;
    p->sortingOrder = -1;
    p->Stop();
    return p;
}

ENG_TEMPLATE(kSmokePoofTemplate, SmokePoof)
ENG_TEMPLATE(kWaterSplashTemplate, WaterSplash)
}  // namespace vavo
