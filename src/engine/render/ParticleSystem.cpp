/*
 * Simulates and draws particles on the CPU. Each Update runs one Simulate step: living particles
 * move and collide, expired ones are removed, new ones are emitted, and collisions are reported
 * last. playing_ and emitting_ are separate, so a system that has finished emitting goes on until
 * its last particle is gone. Particles are stored in world or local space according to
 * simulationSpace, and spawning, collision, bounds and drawing each convert accordingly.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"

namespace eng {
namespace {
uint32_t g_seedCounter = 0x9e3779b9u;

// The fallback picture for systems without a sprite, built on first use and shared by them all.
std::shared_ptr<Texture> DotTexture() {
    static std::shared_ptr<Texture> dot = [] {
        const int n = 32;
        std::vector<Color32> px(n * n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // Full alpha reaches out to 0.6 of the radius and falls to none at the edge. The
                // smoothstep below eases the fall: at d = 0.8, a is 0.5 and the alpha about half.
                float a = std::clamp((1.0f - d) * 2.5f, 0.0f, 1.0f);
                px[y * n + x] = {255, 255, 255, static_cast<uint8_t>(a * a * (3 - 2 * a) * 255)};
            }
        return Texture::FromPixels(n, n, std::move(px), false, "Particle Dot");
    }();
    return dot;
}

// Positive angles turn counter-clockwise: {1, 0} by 90 degrees gives {0, 1}.
Vec2 Rotated(Vec2 v, float degrees) {
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

// The counter moves on with each system made, so systems created together do not play the same
// random sequence.
ParticleSystem::ParticleSystem() : rng_(g_seedCounter += 0x6d2b79f5u) {}

void ParticleSystem::OnRendererEnable() {
    // Seeding and automatic play happen on the first enabling only. Later ones leave the system as
    // it was.
    if (awoken_) return;
    awoken_ = true;
    if (randomSeed != 0) rng_.seed(randomSeed);
    if (playOnAwake) Play(false);
}

float ParticleSystem::Pick(const MinMax& m) {
    // A fixed value draws no random number, so opening up a range changes every later pick of a
    // seeded system.
    if (m.min == m.max) return m.min;
    return m.min + (m.max - m.min) * std::uniform_real_distribution<float>(0, 1)(rng_);
}

Affine ParticleSystem::Transform() const {
    return GetObject().LocalToWorld();
}

void ParticleSystem::Play(bool withChildren) {
    // The clock and bursts restart only if the system was stopped or had finished emitting. On a
    // paused system Play simply resumes.
    if (!playing_ || !emitting_) {
        time_ = 0;
        emitCarry_ = 0;
        distanceCarry_ = 0;
        burstsFired_.assign(bursts.size(), 0);
    }
    playing_ = emitting_ = true;
    paused_ = false;
    // Movement made while the system was not playing must not count towards rateOverDistance.
    lastPosition_ = GetObject().Position();
    if (withChildren)
        for (ParticleSystem* child : GetObject().GetAllInChildren<ParticleSystem>())
            if (child != this) child->Play(false);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    // Unless cleared, living particles stay and Simulate still moves and ages them; only emission
    // ends.
    playing_ = emitting_ = false;
    paused_ = false;
    if (clear) particles_.clear();
    if (withChildren)
        for (ParticleSystem* child : GetObject().GetAllInChildren<ParticleSystem>(true))
            if (child != this) child->Stop(false, clear);
}

void ParticleSystem::Pause(bool withChildren) {
    paused_ = true;
    if (withChildren)
        for (ParticleSystem* child : GetObject().GetAllInChildren<ParticleSystem>())
            if (child != this) child->Pause(false);
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    if (withChildren)
        for (ParticleSystem* child : GetObject().GetAllInChildren<ParticleSystem>(true))
            if (child != this) child->Clear(false);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // At the limit new particles are dropped, not saved for later.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    std::uniform_real_distribution<float> unit(0, 1);
    // Boxes and edges keep this upward direction, while points and circles replace it with the
    // random angle. shapeRotation then turns either.
    Vec2 pos{0, 0}, dir{0, 1};
    switch (shape) {
        case ParticleShape::Point:
        case ParticleShape::Circle: {
            float a = unit(rng_) * arc * kDegToRad;
            dir = {std::cos(a), std::sin(a)};
            if (shape == ParticleShape::Circle) {
                float inner = std::clamp(1.0f - radiusThickness, 0.0f, 1.0f);
                // The square root spreads particles evenly over the area instead of crowding the
                // centre. With radiusThickness 1 a random 0.25 lands at half the radius; with 0
                // every particle starts on the rim.
                float r = radius * std::sqrt(inner * inner + (1 - inner * inner) * unit(rng_));
                pos = dir * r;
            }
            break;
        }
        case ParticleShape::Box:
            pos = {(unit(rng_) - 0.5f) * boxSize.x, (unit(rng_) - 0.5f) * boxSize.y};
            break;
        case ParticleShape::Edge:
            pos = {(unit(rng_) * 2 - 1) * radius, 0};
            break;
    }
    pos = Rotated(pos, shapeRotation) + shapePosition;
    dir = Rotated(dir, shapeRotation);

    Particle p;
    // Draw divides age by lifetime, so it must stay above zero.
    p.lifetime = std::max(1e-3f, Pick(startLifetime));
    p.age = 0;
    p.size = Pick(startSize);
    p.sizeY = separateSizeY ? Pick(startSizeY) : p.size;
    p.rotation = Pick(startRotation);
    p.spin = Pick(angularVelocity);
    p.color = Color::LerpUnclamped(startColor.min, startColor.max, unit(rng_));
    float speed = Pick(startSpeed);
    // World particles stop following the object once born, so its position, rotation and scale are
    // applied here. Local ones are converted when drawn.
    if (simulationSpace == SimulationSpace::World) {
        Affine m = Transform();
        // The root of the determinant is one average scale for both axes: 2 by 8 gives 4.
        float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        p.position = m.Apply({pos.x, pos.y, 0}).xy();
        p.velocity = Rotated(dir, GetObject().Rotation()) * (speed * scale);
        p.size *= scale;
        p.sizeY *= scale;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::RunEmission(float dt) {
    time_ += dt;
    int toEmit = 0;
    emitCarry_ += rateOverTime * dt;
    // Whole particles are emitted and the fraction carried over. At a rate of 10 and steps of 0.25
    // seconds, 2.5 are due: the first step emits 2, the next 3.
    toEmit += static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<int>(emitCarry_);
    if (rateOverDistance > 0) {
        Vec3 here = GetObject().Position();
        distanceCarry_ += Vec2::Distance(here.xy(), lastPosition_.xy()) * rateOverDistance;
        lastPosition_ = here;
        toEmit += static_cast<int>(distanceCarry_);
        distanceCarry_ -= static_cast<int>(distanceCarry_);
    }
    // Bursts added since Play get a count of zero, which keeps the indexing below in range.
    burstsFired_.resize(bursts.size(), 0);
    // Each pass fires the bursts due in the current cycle; a looping system that crossed its end
    // carries on in the next cycle within the same step.
    for (int pass = 0; pass < 4; ++pass) {
        // With a duration of 1, a looping clock at 1.1 first fires what is left before 1, then
        // wraps to 0.1 and fires the new cycle's bursts due before that. Four passes bound the
        // work of a very long step, and any time left over stays in time_.
        float cycleEnd = std::min(time_, duration);
        for (size_t i = 0; i < bursts.size(); ++i) {
            const ParticleBurst& b = bursts[i];
            while (burstsFired_[i] < std::max(1, b.cycles)) {
                float at = b.time + burstsFired_[i] * b.interval;
                // A burst is due once the clock has passed its time. The exception lets a burst at
                // 0 fire in a system whose duration is 0.
                if (at >= cycleEnd && !(at == 0 && cycleEnd == 0 && time_ > 0)) break;
                toEmit += b.count;
                ++burstsFired_[i];
            }
        }
        if (time_ < duration) break;
        if (!looping) {
            // Only emission ends here. Simulate clears playing_ after the last particle has died.
            emitting_ = false;
            break;
        }
        time_ -= std::max(1e-3f, duration);
        burstsFired_.assign(bursts.size(), 0);
    }
    Emit(toEmit);
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0) return;
    Vec2 gravity{0, -9.81f * gravityModifier};
    // Clamped so that strong drag stops a particle instead of reversing it: drag 20 over 0.1
    // seconds would give a factor of -1.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    const bool colliding = collision.enabled && PhysicsWorld::Current();
    const Affine m = colliding ? Transform() : Affine{};
    const bool local = simulationSpace == SimulationSpace::Local;
    // Hits last until the next step that really runs, so a paused system keeps its last ones for
    // GetCollisionEvents.
    hits_.clear();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        Vec2 before = p.position;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        if (colliding) Collide(p, before, m, local);
    }
    // Removal follows the collisions, so a particle whose lifetimeLoss uses up its life goes in
    // this same step. Emission comes after it, so freed places can be refilled and newborns first
    // move in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing_ && emitting_) RunEmission(dt);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    // Handlers may emit or clear particles, so they run only after the loop over particles_ is
    // done.
    if (!hits_.empty()) ReportCollisions();
}

// A particle's path this step is cast against the colliders; the first one met stops or bounces it.
void ParticleSystem::Collide(Particle& p, Vec2 before, const Affine& m, bool local) {
    // The cast is made in world space, so local particles are converted here and converted back at
    // the end.
    Vec2 from = local ? m.Apply({before.x, before.y, 0}).xy() : before;
    Vec2 to = local ? m.Apply({p.position.x, p.position.y, 0}).xy() : p.position;
    if (from.x == to.x && from.y == to.y) return;
    QueryFilter filter(collision.layers);
    filter.triggers = collision.triggers;
    RaycastHit2D hit = PhysicsWorld::Current()->Linecast(from, to, filter);
    if (!hit) return;
    Vec2 worldVelocity = local ? m.ApplyDirection(p.velocity) : p.velocity;
    hits_.push_back({ObjectRef(hit.object), {hit.point, hit.normal, worldVelocity, hit.collider}});
    // The loss is a share of the full lifetime: 0.25 of a 4 second life ages the particle by 1
    // second.
    p.age += collision.lifetimeLoss * p.lifetime;
    // Mirrors the velocity about the surface: (3, -4) against a normal of (0, 1) becomes (3, 4). A
    // bounce of 0.5 then leaves (1.5, 2), and 0 stops the particle.
    Vec2 reflected = worldVelocity - hit.normal * (2 * Vec2::Dot(worldVelocity, hit.normal));
    reflected = reflected * collision.bounce;
    // Placed slightly off the surface, so that the next cast does not begin on the collider just
    // hit.
    Vec2 at = hit.point + hit.normal * 0.01f;
    if (local) {
        Affine inverse = m.Inverse();
        p.position = inverse.Apply({at.x, at.y, 0}).xy();
        p.velocity = inverse.ApplyDirection(reflected);
    } else {
        p.position = at;
        p.velocity = reflected;
    }
}

// Handlers hear of each object once per step, however many particles struck it; GetCollisionEvents
// gives the single hits.
void ParticleSystem::ReportCollisions() {
    std::vector<ObjectRef> others;
    for (const Hit& h : hits_) {
        Object* o = h.object.Get();
        if (!o) continue;
        bool seen = false;
        for (const ObjectRef& r : others) seen = seen || r.Get() == o;
        if (!seen) others.emplace_back(o);
    }
    std::vector<Handle<Behaviour>> listeners;
    // The listeners are copied as handles because a handler may add or destroy behaviours, which
    // would upset a loop over the live list.
    for (const auto& b : GetObject().Behaviours()) listeners.emplace_back(b.get());
    for (const ObjectRef& r : others)
        for (auto& h : listeners) {
            Object* other = r.Get();
            Behaviour* b = h.Get();
            // Checked before each call, since an earlier handler may have destroyed the object or
            // the listener.
            if (!other || !b || b->IsDestroyed()) continue;
            if (auto* handler = dynamic_cast<ParticleCollisionHandler*>(b))
                handler->OnParticleCollision(*other);
        }
}

int ParticleSystem::GetCollisionEvents(const Object& other, std::vector<ParticleCollisionEvent>& out) const {
    out.clear();
    for (const Hit& h : hits_)
        if (h.object.Get() == &other) out.push_back(h.event);
    return static_cast<int>(out.size());
}

void ParticleSystem::Update() {
    const TimeState& t = GetEngine().GetTime();
    Simulate(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

Bounds ParticleSystem::GetBounds() const {
    Affine m = Transform();
    Vec3 origin{m.tx, m.ty, m.tz};
    // Starting from the emitter's radius gives a system without particles a box around its origin.
    Bounds b{origin, {radius, radius, 0}};
    for (const Particle& p : particles_) {
        Vec2 w = simulationSpace == SimulationSpace::World ? p.position
                                                           : m.Apply({p.position.x, p.position.y, 0}).xy();
        float r = std::max(p.size, p.sizeY);
        b.Encapsulate({w.x - r, w.y - r, origin.z});
        b.Encapsulate({w.x + r, w.y + r, origin.z});
    }
    return b;
}

void ParticleSystem::Draw(DrawList& list) const {
    if (particles_.empty()) return;
    Affine m = Transform();
    bool local = simulationSpace == SimulationSpace::Local;
    // World particles took on the object's scale in Spawn, so scaling them here would count it
    // twice.
    float scale = local ? std::sqrt(std::fabs(m.a * m.d - m.b * m.c)) : 1.0f;
    std::shared_ptr<Texture> tex = sprite && sprite->texture ? sprite->texture : DotTexture();
    DrawItem& item = list.Begin(*this, DrawMaterial(), tex.get(), {m.tx, m.ty, m.tz});
    item.sprite = sprite.get();
    item.color = startColor.min;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite && sprite->texture) {
        float tw = float(tex->Width()), th = float(tex->Height());
        // The sprite's rect is in pixels. In a texture 64 wide, x = 32 and width = 16 give u from
        // 0.5 to 0.75.
        u0 = sprite->rect.x / tw, v0 = sprite->rect.y / th;
        u1 = (sprite->rect.x + sprite->rect.width) / tw, v1 = (sprite->rect.y + sprite->rect.height) / th;
    }
    Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (const Particle& p : particles_) {
        float life = p.age / p.lifetime;
        // Size runs linearly from 1 to endSizeMultiplier over the particle's life, and the final
        // 0.5 turns it into a half extent. With a multiplier of 0 and scale 1, a particle of size
        // 2 is 1 wide at half its life.
        float grow = scale * (1 + (endSizeMultiplier - 1) * life) * 0.5f;
        float half = p.size * grow, halfY = p.sizeY * grow;
        Color c = p.color * colorOverLifetime.Evaluate(life);
        Vec2 centre = local ? m.Apply({p.position.x, p.position.y, 0}).xy() : p.position;
        Vec2 ax = Rotated({half, 0}, p.rotation), ay = Rotated({0, halfY}, p.rotation);
        // The corners follow the order of uv, from the bottom left round to the top left, so the
        // picture turns with the particle.
        Vec2 corners[4] = {centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay};
        list.AddQuad(corners, uv, PackedColor(c));
    }
}

ENG_REGISTER(ParticleSystem, Renderer, [](TypeBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("rateOverDistance", &ParticleSystem::rateOverDistance)
        .Field("radius", &ParticleSystem::radius)
        .Field("arc", &ParticleSystem::arc)
        .Field("shapeRotation", &ParticleSystem::shapeRotation)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles);
})

}  // namespace eng
