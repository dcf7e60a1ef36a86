/*
 * Simulates a strip of water as a row of surface points on springs and draws it as a body with two
 * foam bands. Start builds the points, meshes and collider; each fixed step then rebuilds the
 * shapes and moves the springs, while the frame update adds glimmers and keeps the foam moving
 * during a pause. Hits from bodies and rain go through CreateWave, which shifts the points and
 * leaves the springs to carry the wave on. Point heights are offsets from the rest line, `height`
 * above the object's origin.
 */
#include "training/water/PhysicalWater.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"

namespace {
std::vector<eng::Ref<PhysicalWater>>& StartedWaters() {
    static std::vector<eng::Ref<PhysicalWater>> list;
    return list;
}
}  // namespace

// Works in two steps: references that no longer resolve leave the list for good, while waters that
// still resolve but are marked destroyed are only left out of the result.
std::vector<PhysicalWater*> PhysicalWater::All() {
    std::vector<PhysicalWater*> out;
    auto& list = StartedWaters();
    std::erase_if(list, [](const eng::Ref<PhysicalWater>& w) { return !w.Get(); });
    for (auto& w : list)
        if (!w->IsDestroyed()) out.push_back(w.Get());
    return out;
}

void PhysicalWater::Start() {
    instance = eng::Ref<PhysicalWater>(this);
    StartedWaters().emplace_back(this);
    body_ = GetObject().Get<eng::MeshRenderer>();
    collider_ = GetObject().Get<eng::PolygonCollider2D>();

    segments = static_cast<int>(std::floor(width * segmentDensity));
    if (segments < 1) {
        eng::Log::Error(eng::LogText("PhysicalWater \"", GetObject().name, "\": width ", width,
                                     " x segment density ", segmentDensity, " gives no segment; using one"));
        segments = 1;
    }
    // There is one point more than segments, so both ends have one: width 10 with a density of 2.5
    // gives 25 segments and 26 points, 0.4 apart.
    surfacePoints.assign(segments + 1, {});
    for (int i = 0; i <= segments; ++i)
        surfacePoints[i].position = {width / static_cast<float>(segments) * static_cast<float>(i), 0};

    if (body_) body_->SetSortingLayer("Foreground");
    for (const eng::ObjectLink* layer : {&foregroundMesh, &foregroundMesh2, &distortionMesh})
        if (auto* r = layer->Get<eng::MeshRenderer>()) r->SetSortingLayer("Foreground");
    if (auto* r = backgroundMesh.Get<eng::MeshRenderer>()) r->SetSortingLayer("Background");
    SizeParticles();

    // Built at once, in view or not, so the first frame draws it and the collider holds from the start.
    started_ = true;
    initialised = true;
    Rebuild(false);
    RefreshCollider();
    SpringStep(eng::Time::fixedDeltaTime());
}

void PhysicalWater::SizeParticles() {
    if (auto* p = particleSystem.Get<eng::ParticleSystem>()) {
        p->shape = eng::ParticleShape::Box;
        p->boxSize = {width, height * 0.5f};
        p->shapePosition = {0, 0};
        p->GetObject().SetLocalPosition({width * 0.5f, height / 3, 0});
        p->rateOverTime = width * height * 0.25f;
    }
    if (auto* p = lightParticles.Get<eng::ParticleSystem>()) {
        p->separateSizeY = true;
        p->startSizeY = {height * 0.5f, height};
        p->rateOverTime = width;
        p->shape = eng::ParticleShape::Box;
        p->boxSize = {width * 0.5f, 1};
        p->GetObject().SetLocalPosition({width * 0.5f, 0, 0});
    }
}

void PhysicalWater::OnDestroy() {
    // A water started later may have taken over the instance, and the older one must not clear it.
    if (instance.Get() == this) instance = {};
}

// Only the horizontal extent counts, from the object's x to x + width. Without a camera the water
// is taken as visible and keeps moving.
bool PhysicalWater::OffScreen() const {
    eng::Camera* cam = CameraFinder::GetCamera();
    if (!cam) return false;
    float x = GetObject().Position().x;
    return ExtensionMethods::TopRight(*cam).x < x || ExtensionMethods::BottomLeft(*cam).x > x + width;
}

void PhysicalWater::FixedUpdate() {
    PhysicsStep(eng::Time::fixedDeltaTime());
}

// Shapes are built before the springs move, so the result of one spring step shows in the next.
// Off screen this step leaves the clock alone too, so the foam does not jump ahead when the water
// returns. Start has already set `initialised`, so static water stops at that check.
void PhysicalWater::PhysicsStep(float dt) {
    if (!started_) return;
    if (!staticMode && OffScreen()) {
        // Said once each time it leaves the view, not every step it stays out.
        if (!reportedOffscreen_) eng::Log::Info(eng::LogText("offscreen ", GetObject().Slot().index));
        reportedOffscreen_ = true;
        return;
    }
    reportedOffscreen_ = false;
    if (staticMode && initialised) return;
    initialised = true;
    time += dt;
    Rebuild(false);
    if (updateCollider) RefreshCollider();
    SpringStep(dt);
}

// Each inner point is drawn towards the mean of its neighbours and the two ends towards the rest
// line, which spreads a wave along the row. The sweep works in place, so a point sees its left
// neighbour's new height and its right neighbour's old one. Pull and drag are not scaled by dt, so
// their tuning depends on the length of the fixed step.
void PhysicalWater::SpringStep(float dt) {
    // The collider's top is y + height - vavoHeight, and this bound keeps it at 0 or above: height
    // 3 and vavoHeight 0.5 give -2.5.
    const float floor = vavoHeight - height;
    const int last = static_cast<int>(surfacePoints.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        SurfacePoint& p = surfacePoints[i];
        float target = i == 0 || i == last ? 0 : GetNearbyY(i);
        // With elasticity 0.5, drag 0.9 and dt 0.02, a resting point at -1 between neighbours at 0
        // gets a speed of 0.45 and rises to -0.991.
        p.ySpeed += (target - p.position.y) * elasticity;
        p.ySpeed *= drag;
        p.position.y += dt * p.ySpeed;
        // The collider's top edge never sinks below the bottom of the body.
        if (p.position.y < floor) p.position.y = floor;
    }
}

float PhysicalWater::GetNearbyY(int index) const {
    return (surfacePoints[index - 1].position.y + surfacePoints[index + 1].position.y) * 0.5f;
}

void PhysicalWater::Update() {
    const eng::TimeState& t = GetEngine().GetTime();
    FrameStep(t.deltaTime, t.unscaledDeltaTime);
}

void PhysicalWater::FrameStep(float scaledDelta, float unscaledDelta) {
    if (staticMode || !started_ || surfacePoints.empty()) return;
    auto& random = eng::GlobalRandom();
    const SurfacePoint& at = surfacePoints[random.PickIndex(surfacePoints.size())];
    eng::Vec3 where = at.RealPosition(GetObject().Position(), height);
    where.z = 0;
    if (eng::Object* glimmer = eng::Templates::Instantiate(waterGlimmerTemplate, where)) {
        ExtensionMethods::SetScaleXY(*glimmer, random.Range(0.2f, 0.75f));
        ExtensionMethods::Move(*glimmer, random.InsideUnitCircle() * 0.1f);
        ExtensionMethods::MoveY(*glimmer, -(0.05f + 0.2f * random.Value()));
        glimmer->Translate({0, 0, 2});
    }
    // The foam keeps moving behind the pause menu while the springs stand still.
    if (eng::Time::Paused()) {
        time += unscaledDelta;
        Rebuild(true);
    }
    (void)scaledDelta;
}

void PhysicalWater::Rebuild(bool foamOnly) {
    GetMeshFromVertices(GetLightShape(0), true, FoamMesh(foregroundMesh));
    GetMeshFromVertices(GetLightShape(1), true, FoamMesh(foregroundMesh2));
    if (foamOnly) return;
    if (auto* r = backgroundMesh.Get<eng::MeshRenderer>())
        r->GetMaterial().SetTextureOffset("_MainTex", {time, 0});
    if (!waveMesh) {
        waveMesh = std::make_shared<eng::Mesh>();
        waveMesh->name = "Water Body";
    }
    shape_ = GetWaterShape();
    GetMeshFromVertices(shape_, false, *waveMesh);
    // Water shaders shade by depth below the rest line and move with the water's own clock.
    const float surfaceY = GetObject().Position().y + height;
    for (eng::MeshRenderer* r :
         {body_, backgroundMesh.Get<eng::MeshRenderer>(), distortionMesh.Get<eng::MeshRenderer>()})
        if (r) {
            r->mesh = waveMesh;
            eng::Material& m = r->GetMaterial();
            m.SetFloat("_SurfaceY", surfaceY);
            m.SetFloat("_WaterTime", time);
        }
}

eng::Mesh& PhysicalWater::FoamMesh(const eng::ObjectLink& holder) {
    static eng::Mesh scratch;  // a missing layer still gets its shape worked out, then dropped
    auto* r = holder.Get<eng::MeshRenderer>();
    if (!r) return scratch;
    if (!r->mesh) {
        r->mesh = std::make_shared<eng::Mesh>();
        r->mesh->name = "Water Foam";
    }
    return *r->mesh;
}

void PhysicalWater::RefreshCollider() {
    if (!collider_) return;
    // The shape is worked out afresh instead of taken from shape_, because CreateWave moves the
    // points after the last rebuild and refreshes the collider at once.
    std::vector<eng::Vec2> points = GetWaterShape();
    collider_->SetPoints(std::move(GetCollisionVertices(points)));
}

// The outline runs from the bottom left along the surface to the bottom right, n + 2 points for n
// surface points. GetCollisionVertices and the triangle fan in GetMeshFromVertices rely on this
// order.
std::vector<eng::Vec2> PhysicalWater::GetWaterShape() const {
    std::vector<eng::Vec2> out;
    out.reserve(surfacePoints.size() + 2);
    out.push_back({0, 0});
    for (const SurfacePoint& p : surfacePoints) out.push_back({p.position.x, p.position.y + height});
    out.push_back({surfacePoints.empty() ? 0 : surfacePoints.back().position.x, 0});
    return out;
}

// The surface line comes first from left to right, then the lower edge from right to left, so
// points i and count - 1 - i share an x, as the foam triangles need. The ripple of 0.1 either way
// makes band 0 between 0 and 0.2 thick and band 1 between 0.1 and 0.3.
std::vector<eng::Vec2> PhysicalWater::GetLightShape(int band) const {
    const float thickness = band == 0 ? 0.1f : 0.2f;
    std::vector<eng::Vec2> out;
    out.reserve(surfacePoints.size() * 2);
    for (const SurfacePoint& p : surfacePoints) out.push_back({p.position.x, p.position.y + height});
    // Band 0's ripple travels towards the left end, band 1's towards the right.
    for (int j = static_cast<int>(surfacePoints.size()) - 1; j >= 0; --j) {
        const SurfacePoint& p = surfacePoints[j];
        float phase =
            band == 0 ? 2 * time + static_cast<float>(j) : 1.5f * (static_cast<float>(j) - 2 * time);
        out.push_back({p.position.x, p.position.y + height - thickness + 0.1f * std::sin(phase)});
    }
    return out;
}

std::vector<eng::Vec2>& PhysicalWater::GetCollisionVertices(std::vector<eng::Vec2>& vertices) const {
    // The first and last points are the bottom corners and stay; only the surface is lowered, so a
    // body sinks vavoHeight into the drawn water before it touches.
    for (size_t i = 1; i + 1 < vertices.size(); ++i) vertices[i].y -= vavoHeight;
    return vertices;
}

void PhysicalWater::GetMeshFromVertices(const std::vector<eng::Vec2>& vertices, bool foam, eng::Mesh& mesh) {
    const int count = static_cast<int>(vertices.size());
    mesh.vertices.resize(vertices.size());
    for (int i = 0; i < count; ++i) mesh.vertices[i] = {vertices[i].x, vertices[i].y, 0};
    mesh.uv.clear();
    mesh.colors.clear();
    mesh.triangles.clear();
    auto tri = [&mesh](int a, int b, int c) {
        mesh.triangles.push_back(static_cast<uint32_t>(a));
        mesh.triangles.push_back(static_cast<uint32_t>(b));
        mesh.triangles.push_back(static_cast<uint32_t>(c));
    };
    if (!foam) {
        for (int k = 0; k + 2 < count; ++k) tri(0, k + 1, k + 2);
        return;
    }
    int a = count - 1;
    // Joins the upper edge to the lower one, from the outer points inwards. For 6 points the
    // rounds give (0, 1, 5) and (5, 1, 4), then (1, 2, 4) and (4, 2, 3); the last round repeats a
    // corner in each triangle and covers no area.
    for (int i = 0; i < count / 2; ++i, --a) {
        tri(i, i + 1, a);
        tri(a, i + 1, a - 1);
    }
}

void PhysicalWater::CreateWave(eng::Vec3 position, float power, bool forceSplash) {
    const eng::Vec3 start = GetObject().Position();
    for (SurfacePoint& p : surfacePoints) {
        eng::Vec3 at = p.RealPosition(start, height);
        float distance = eng::Vec2::Distance(position.xy(), at.xy());
        // The curve is read at 1 on the spot, at 0.5 one unit away, at 0 two units away and at
        // -0.05 from 2.1 units on. Where it is positive, a positive power pushes the point down
        // and a negative one lifts it. Speeds are not touched here.
        float strength = waveCurve.Evaluate(std::max(-0.05f, 1 - 0.5f * distance));
        p.position.y = std::clamp(p.position.y - strength * power, -maxWaveSize, maxWaveSize);
    }
    RefreshCollider();
    if (power > 0.5f || forceSplash) {
        eng::Templates::Instantiate(splashTemplate, position + eng::Vec3{0, -0.5f, 0});
        if (power > 0) SFX::Play("Water Splash 1", position, true, 1, std::min(power, 1.0f));
    }
}

eng::Vec3 PhysicalWater::NearestPoint(eng::Vec3 location) const {
    // Points 9999 or more away are never taken, and before Start there are none; both cases return
    // (0, 0, 0).
    float best = 9999;
    eng::Vec3 found{};
    const eng::Vec3 start = GetObject().Position();
    for (const SurfacePoint& p : surfacePoints) {
        eng::Vec3 at = p.RealPosition(start, height);
        float d = eng::Vec2::Distance(location.xy(), at.xy());
        if (d < best) {
            best = d;
            found = at;
        }
    }
    return found;
}

void PhysicalWater::FixBackgroundUVS() {
    auto* r = backgroundMesh.Get<eng::MeshRenderer>();
    if (!r || !r->mesh) return;
    eng::Mesh& m = *r->mesh;
    m.uv.resize(m.vertices.size());
    for (size_t i = 0; i < m.vertices.size(); ++i)
        m.uv[i] = {m.vertices[i].x / width, m.vertices[i].y / height};
}

void PhysicalWater::OnCollisionBegin(const eng::Collision2D& c) {
    float power = std::fabs(c.relativeVelocity.y) / 20;
    if (power < 0.2f) return;
    eng::Vec2 at = c.FirstPoint();
    // The collider's top lies vavoHeight below the drawn surface, so the contact is raised by as
    // much. A vertical speed of 4 gives power 0.2, the least that makes a wave; a splash needs a
    // speed above 10.
    CreateWave({at.x, at.y + vavoHeight, 0}, power, false);
    if (c.otherBody) c.otherBody->SetVelocity(c.relativeVelocity * 0.5f);
    if (c.otherObject) ExtensionMethods::MoveY(*c.otherObject, c.relativeVelocity.y / 50);
}

void Rain::OnParticleCollision(eng::Object& other) {
    if (eng::Time::Paused()) return;
    auto* water = other.Get<PhysicalWater>();
    auto* rain = GetObject().Get<eng::ParticleSystem>();
    if (!water || !rain) return;
    rain->GetCollisionEvents(other, events_);
    auto& random = eng::GlobalRandom();
    // A drop falling at 20 gives a power between -0.02 and 0.02, so rain ripples the surface up or
    // down and stays far below the splash limit.
    for (const eng::ParticleCollisionEvent& e : events_)
        water->CreateWave({e.intersection.x, e.intersection.y + 1, 0},
                          e.velocity.y / -1000 * random.Range(-1.0f, 1.0f), false);
}

void WaterfallDistortion::Update() {
    eng::Material* material = nullptr;
    if (auto* graphic = image.Get<eng::Graphic>())
        material = &graphic->GetMaterial();
    else if (auto* r = GetObject().Get<eng::Renderer>())
        material = &r->GetMaterial();
    // The offset comes from the total level time and not from a running sum, so frames in which
    // this does not run cause no lag.
    if (material) material->SetTextureOffset("_DistortionGuide", speed * eng::Time::timeSinceLevelLoad());
}

ENG_STATE_RESET(program, "Water", [] {
    PhysicalWater::instance = {};
    StartedWaters().clear();
});
ENG_REGISTER(PhysicalWater, void, [](eng::TypeBuilder<PhysicalWater>& t) {
    t.Field("splashTemplate", &PhysicalWater::splashTemplate);
    t.Field("waterGlimmerTemplate", &PhysicalWater::waterGlimmerTemplate);
    t.Field("backgroundMesh", &PhysicalWater::backgroundMesh);
    t.Field("foregroundMesh", &PhysicalWater::foregroundMesh);
    t.Field("foregroundMesh2", &PhysicalWater::foregroundMesh2);
    t.Field("particleSystem", &PhysicalWater::particleSystem);
    t.Field("lightParticles", &PhysicalWater::lightParticles);
    t.Field("distortionMesh", &PhysicalWater::distortionMesh);
    t.Field("updateCollider", &PhysicalWater::updateCollider);
    t.Field("elasticity", &PhysicalWater::elasticity);
    t.Field("drag", &PhysicalWater::drag);
    t.Field("width", &PhysicalWater::width);
    t.Field("height", &PhysicalWater::height);
    t.Field("vavoHeight", &PhysicalWater::vavoHeight);
    t.Field("maxWaveSize", &PhysicalWater::maxWaveSize);
    t.Field("segmentDensity", &PhysicalWater::segmentDensity);
    t.Field("staticMode", &PhysicalWater::staticMode);
    t.Field("waveCurve", &PhysicalWater::waveCurve);
})
ENG_REGISTER(Rain, void, nullptr)
ENG_REGISTER(WaterfallDistortion, void, [](eng::TypeBuilder<WaterfallDistortion>& t) {
    t.Field("speed", &WaterfallDistortion::speed);
    t.Field("image", &WaterfallDistortion::image);
})
ENG_REGISTER(WaterLevelSpawn, void, nullptr)
