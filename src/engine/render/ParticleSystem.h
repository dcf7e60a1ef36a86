#pragma once
// Particle systems for dust, splashes, confetti, ripples and bursts: particles born over time, over
// distance moved and in timed bursts, from a point, a circle arc, a box or an edge, each with a start
// colour, size, speed and life, fading through a colour gradient. With collisions on, particles
// hit the physics world's colliders and the system's handlers hear which objects they hit.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Renderer.h"

namespace eng {

class Collider2D;

// One particle meeting a collider, in world space.
struct ParticleCollisionEvent {
    Vec2 intersection;
    Vec2 normal;
    Vec2 velocity;  // the particle's, just before the hit
    Collider2D* collider = nullptr;
};

// Behaviours on a colliding system's object hear, after each step, every object its particles hit;
// ParticleSystem::GetCollisionEvents then gives that object's events of the step.
class ParticleCollisionHandler {
  public:
    virtual ~ParticleCollisionHandler() = default;
    virtual void OnParticleCollision(Object& other) = 0;
};

struct ParticleCollision {
    bool enabled = false;
    LayerMask layers = kAllLayers;
    bool triggers = false;   // whether triggers stop particles too
    float bounce = 0;        // share of the speed kept, reflected off the surface
    float lifetimeLoss = 1;  // share of its life a particle loses at a hit (1: it dies)
};

struct MinMax {
    float min = 0, max = 0;
    constexpr MinMax() = default;
    constexpr MinMax(float v) : min(v), max(v) {}
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

// One colour, or a random blend between two for each particle.
struct MinMaxColor {
    Color min = Color::White(), max = Color::White();
    MinMaxColor() = default;
    MinMaxColor(const Color& c) : min(c), max(c) {}
    MinMaxColor(const Color& a, const Color& b) : min(a), max(b) {}
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle of the system
    int count = 10;
    int cycles = 1;
    float interval = 0.1f;
};

enum class ParticleShape : uint8_t { Point, Circle, Box, Edge };
enum class SimulationSpace : uint8_t { Local, World };

class ParticleSystem : public Renderer {
    ENG_BEHAVIOUR(ParticleSystem)
  public:
    ParticleSystem();

    // Main
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    MinMax startLifetime{5};
    MinMax startSpeed{5};
    MinMax startSize{1};
    // Particles as tall as startSizeY instead of square, when set.
    bool separateSizeY = false;
    MinMax startSizeY{1};
    MinMax startRotation{0};    // degrees
    MinMax angularVelocity{0};  // degrees per second
    MinMaxColor startColor;
    float gravityModifier = 0;  // times 9.81 units per second squared, downward
    float drag = 0;             // share of speed lost per second
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    uint32_t randomSeed = 0;  // 0: a seed of its own

    // Emission
    float rateOverTime = 10;
    float rateOverDistance = 0;  // per world unit the object moves
    std::vector<ParticleBurst> bursts;

    // Shape: particles leave along the shape's outward direction (up for boxes and edges).
    ParticleShape shape = ParticleShape::Circle;
    float radius = 1;
    float radiusThickness = 1;  // 1 fills the circle, 0 only its rim
    float arc = 360;            // degrees of the circle used, from the shape's x axis
    float shapeRotation = 0;    // degrees about z
    Vec2 shapePosition{0, 0};
    Vec2 boxSize{1, 1};

    // Over each particle's life
    Gradient colorOverLifetime;
    float endSizeMultiplier = 1;

    // Drawn with this sprite, or a soft round dot.
    std::shared_ptr<Sprite> sprite;

    ParticleCollision collision;
    // This step's hits of one object (the handlers are called with each object hit).
    int GetCollisionEvents(const Object& other, std::vector<ParticleCollisionEvent>& out) const;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Playing from Play until Stop, or until a one-shot run ends and its last particle dies.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    bool IsPaused() const { return paused_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    float Time() const { return time_; }

    struct Particle {
        Vec2 position, velocity;  // in the object's space, or the world's for world simulation
        float age, lifetime, size, rotation, spin;
        float sizeY;
        Color color;
    };
    const std::vector<Particle>& Particles() const { return particles_; }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) const override;
    void Update() override;
    // Advances the system by `dt` seconds (Update does this with the frame time).
    void Simulate(float dt);

  private:
    void OnRendererEnable() override;
    void Spawn();
    void RunEmission(float dt);
    float Pick(const MinMax& m);
    Affine Transform() const;
    void Collide(Particle& p, Vec2 before, const Affine& m, bool local);
    void ReportCollisions();

    std::vector<Particle> particles_;
    struct Hit {
        ObjectRef object;
        ParticleCollisionEvent event;
    };
    std::vector<Hit> hits_;
    std::vector<int> burstsFired_;
    std::mt19937 rng_;
    float time_ = 0;
    float emitCarry_ = 0, distanceCarry_ = 0;
    Vec3 lastPosition_{};
    bool playing_ = false, emitting_ = false, paused_ = false, awoken_ = false;
};

}  // namespace eng
