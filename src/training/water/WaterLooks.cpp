/*
 * Turns a WaterLook into a complete water object and provides the two short-lived effects its
 * surface throws up. BuildWater registers the shaders, puts the body renderer on the water object,
 * hangs the other layers under it as children and hands them to PhysicalWater through its links.
 * Colours and draw order are settled here, while PhysicalWater shapes the meshes and moves the
 * surface. The glimmer and the splash are registered as templates under the names BuildWater gives
 * the water, and both remove themselves when they are over.
 */
#include "training/water/WaterLooks.h"

#include <algorithm>
#include <cmath>

#include "core/behaviours/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "training/water/PhysicalWater.h"

namespace {
constexpr const char* kBodyShader = "Water/Body";
// This shader takes its time from `_MainTex_ST.z`, the texture's x offset, so the net of light
// moves only as the background's "_MainTex" scrolls. A line of light is brightest where the two
// noises sum to 1 and falls off fast: a sum of 1.2 leaves 0.8 to the 7th power, about 0.21.
constexpr const char* kBackShader = "Water/Background";
constexpr const char* kDistortShader = "Water/Distortion";

// The body shader's presence stands for all three, which are registered together, so later waters
// return at once. A shader added here must stay behind the same check.
void RegisterShaders() {
    if (eng::Shader::Exists(kBodyShader)) return;
    // The body is a see-through tint, paler near the rest line and deeper further down.
    eng::Shader::Register({kBodyShader, R"(
uniform float _SurfaceY;
uniform float _DepthScale;
uniform vec4 _TopColor;
uniform vec4 _DeepColor;
void main() {
    float d = clamp((_SurfaceY - vWorld.y) / max(_DepthScale, 0.001), 0.0, 1.0);
    vec4 c = mix(_TopColor, _DeepColor, d * d * (3.0 - 2.0 * d)) * vColor * _Color;
    fragColor = Premultiply(c);
}
)"});
    // Behind everything: the water's depth colour with a net of moving light near the top.
    eng::Shader::Register({kBackShader, R"(
uniform float _SurfaceY;
uniform float _DepthScale;
uniform vec4 _TopColor;
uniform vec4 _DeepColor;
uniform vec4 _MainTex_ST;
void main() {
    float d = clamp((_SurfaceY - vWorld.y) / max(_DepthScale, 0.001), 0.0, 1.0);
    vec3 c = mix(_TopColor.rgb, _DeepColor.rgb, d);
    float t = _MainTex_ST.z;
    vec2 p = vWorld * 0.45;
    float n = Noise(p + vec2(t * 0.35, t * 0.2)) + Noise(p * 1.6 + vec2(-t * 0.3, t * 0.25));
    float ridge = pow(1.0 - abs(n - 1.0), 7.0);
    c += vec3(0.55, 0.8, 0.9) * ridge * 0.22 * (1.0 - d);
    fragColor = vec4(c, 1.0) * vColor.a * _Color.a;
}
)"});
    // What lies behind the water wobbles a little.
    eng::Shader::Register({kDistortShader, R"(
uniform float _WaterTime;
uniform float _Strength;
void main() {
    vec2 p = vWorld * 0.8;
    vec2 wobble = vec2(Noise(p + vec2(_WaterTime, 0.0)), Noise(p + vec2(0.0, _WaterTime * 0.8) + 7.3)) - 0.5;
    vec3 behind = Grab(vScreenUV + wobble * _Strength).rgb;
    fragColor = vec4(behind, 1.0) * vColor.a * _Color.a;
}
)",
                           eng::BlendMode::Alpha, true});
}

eng::MeshRenderer* Layer(eng::Engine& e, eng::Object* water, const char* name, int order,
                         const char* shader = eng::Shader::kDefaultName) {
    eng::Object* o = e.CreateObject(name, water);
    auto* r = o->AddBehaviour<eng::MeshRenderer>();
    r->sortingOrder = order;
    r->SetMaterial(eng::Material::Create(shader, name));
    return r;
}

// Body and background share these uniforms but blend them differently. With a `depthScale` of 20,
// a spot 5 below the surface has d = 0.25: the background is 25% deep colour, the smoothed body
// only about 16%.
void Tint(eng::MeshRenderer& r, const WaterLook& look, eng::Color top, eng::Color deep) {
    eng::Material& m = r.GetMaterial();
    m.SetColor("_TopColor", top);
    m.SetColor("_DeepColor", deep);
    m.SetFloat("_DepthScale", look.depthScale);
}

// World space keeps particles already in the air where they are if their object moves. The order
// ranks them within the "Foreground" layer, beside the glimmer's 6 and the splash's 7, not against
// the mesh layers.
eng::ParticleSystem* Particles(eng::Engine& e, eng::Object* water, const char* name, int order) {
    eng::Object* o = e.CreateObject(name, water);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->sortingOrder = order;
    p->SetSortingLayer("Foreground");
    p->simulationSpace = eng::SimulationSpace::World;
    return p;
}
}  // namespace

PhysicalWater* BuildWater(eng::Engine& e, const WaterLook& look, eng::Vec3 bottomLeft, eng::Object* parent) {
    // Must come before the materials below, which look these shaders up by name.
    RegisterShaders();
    eng::Object* o = e.CreateObject(look.name, parent);
    o->SetPosition(bottomLeft);
    auto* body = o->AddBehaviour<eng::MeshRenderer>();
    body->sortingOrder = 1;
    body->SetMaterial(eng::Material::Create(kBodyShader, "Water Body"));
    Tint(*body, look, look.top, look.deep);

    auto* back = Layer(e, o, "Water Background", -100, kBackShader);
    Tint(*back, look, look.backTop, look.backDeep);
    auto* foam = Layer(e, o, "Water Foam", 3);
    foam->color = look.foam;
    auto* foamBack = Layer(e, o, "Water Foam Back", 2);
    foamBack->color = look.foamBack;

    auto* water = o->AddBehaviour<PhysicalWater>();
    water->width = look.width;
    water->height = look.height;
    water->vavoHeight = look.vavoHeight;
    water->segmentDensity = look.segmentDensity;
    water->maxWaveSize = look.maxWaveSize;
    water->elasticity = look.elasticity;
    water->drag = look.drag;
    water->backgroundMesh.Bind(&back->GetObject());
    water->foregroundMesh.Bind(&foam->GetObject());
    water->foregroundMesh2.Bind(&foamBack->GetObject());
    water->splashTemplate = water_templates::kSplash;
    water->waterGlimmerTemplate = water_templates::kGlimmer;

    // Order 0 draws this after the background at -100 and before the body at 1, so the picture it
    // grabs already holds the background but not the tint. When switched off, the link stays
    // unbound.
    if (look.distortion) {
        auto* distortion = Layer(e, o, "Water Distortion", 0, kDistortShader);
        // Scales the wobble in screen UV units: a wobble of 0.5 shifts the sampled spot by 0.003
        // of the screen.
        distortion->GetMaterial().SetFloat("_Strength", 0.006f);
        water->distortionMesh.Bind(&distortion->GetObject());
    }
    if (look.particles) {
        // Motes drifting in the body, and soft shafts of light standing in it.
        eng::ParticleSystem* motes = Particles(e, o, "Water Motes", 4);
        motes->startLifetime = {2.5f, 4};
        motes->startSpeed = {0.05f, 0.3f};
        motes->startSize = {0.05f, 0.14f};
        motes->startColor = eng::Color{0.85f, 0.95f, 1, 0.35f};
        // The alpha keys are value first, then time, so a mote fades in over the first 30% of its
        // life and out over the last 30%. One that lives 4 seconds is at full strength from 1.2 to
        // 2.8 seconds.
        motes->colorOverLifetime = eng::Gradient({{eng::Color::White(), 0}, {eng::Color::White(), 1}},
                                                 {{0, 0}, {1, 0.3f}, {1, 0.7f}, {0, 1}});
        motes->maxParticles = 400;
        water->particleSystem.Bind(&motes->GetObject());

        eng::ParticleSystem* light = Particles(e, o, "Water Light", -1);
        light->SetMaterial(eng::Material::Create("Particles/Additive", "Water Light"));
        light->startLifetime = {3, 5};
        light->startSpeed = 0;
        light->startSize = {0.5f, 1.4f};
        light->startRotation = {-8, 8};
        // The alpha is tiny because additive shafts sum where they overlap: five at their peak add
        // up to about 0.35.
        light->startColor = eng::Color{0.7f, 0.9f, 1, 0.07f};
        light->colorOverLifetime =
            eng::Gradient({{eng::Color::White(), 0}, {eng::Color::White(), 1}}, {{0, 0}, {1, 0.5f}, {0, 1}});
        light->maxParticles = 300;
        water->lightParticles.Bind(&light->GetObject());
    }
    // The layer is applied only together with the collider; without one, `colliderLayer` has no
    // effect.
    if (look.collider) {
        auto* c = o->AddBehaviour<eng::PolygonCollider2D>();
        o->layer = look.colliderLayer;
        (void)c;
    }
    return water;
}

// Keeps the x scale the object has when it starts as the peak size. Update writes it to both x and
// y, so an uneven scale set beforehand becomes even.
void WaterGlimmer::Start() {
    baseScale_ = GetObject().LocalScale().x;
}

void WaterGlimmer::Update() {
    age += eng::Time::unscaledDeltaTime();
    // The floor of 0.01 avoids dividing by zero. With a life of 0.6, the peak comes at 0.15
    // seconds (t = 0.25) and half size at 0.375 seconds (t = 0.625).
    float t = std::clamp(age / std::max(life, 0.01f), 0.0f, 1.0f);
    // Pops up quickly, then shrinks away.
    float s = baseScale_ * (t < 0.25f ? t / 0.25f : 1 - (t - 0.25f) / 0.75f);
    GetObject().SetLocalScale({s, s, 1});
    // By now t is clamped to 1 and the scale is 0, so the sparkle vanishes without a visible jump.
    // A life of 0 ends it on its first update.
    if (age >= life) GetEngine().Destroy(&GetObject());
}

namespace {
eng::Object* BuildGlimmer(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Water Glimmer");
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load("Ui/Spark");
    r->color = {1, 1, 1, 0.85f};
    r->SetSortingLayer("Foreground");
    r->sortingOrder = 6;
    auto* g = o->AddBehaviour<WaterGlimmer>();
    g->life = eng::GlobalRandom().Range(0.35f, 0.7f);
    return o;
}

eng::Object* BuildSplash(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Water Splash");
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->SetSortingLayer("Foreground");
    p->sortingOrder = 7;
    p->looping = false;
    p->duration = 0.3f;
    // No steady emission: all drops come from the burst below.
    p->rateOverTime = 0;
    p->bursts = {{0, 26, 1, 0}};
    p->shape = eng::ParticleShape::Circle;
    p->radius = 0.35f;
    p->arc = 140;
    // Turns the 140 degree arc to span 20 to 160 degrees, centred on 90, so the drops fan upwards.
    p->shapeRotation = 20;
    p->startLifetime = {0.45f, 0.9f};
    p->startSpeed = {4, 9};
    p->startSize = {0.12f, 0.32f};
    p->gravityModifier = 1.6f;
    p->simulationSpace = eng::SimulationSpace::World;
    p->startColor = eng::MinMaxColor(eng::Color{0.85f, 0.96f, 1, 1}, eng::Color{0.55f, 0.85f, 0.98f, 1});
    p->colorOverLifetime =
        eng::Gradient({{eng::Color::White(), 0}, {eng::Color::White(), 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
    p->endSizeMultiplier = 0.5f;
    // Covers the 0.3 second duration plus the longest drop life of 0.9, so no drop is cut off.
    // Raise it if either grows.
    o->AddBehaviour<DestroyAfterDelay>()->delay = 1.2f;
    return o;
}
}  // namespace

// The template names registered below must match `kGlimmer` and `kSplash` in the header, since the
// water asks for its effects by those strings.
ENG_REGISTER(WaterGlimmer, void,
             [](eng::TypeBuilder<WaterGlimmer>& t) { t.Field("life", &WaterGlimmer::life); })
ENG_TEMPLATE("Water Glimmer", BuildGlimmer)
ENG_TEMPLATE("Water Splash", BuildSplash)
