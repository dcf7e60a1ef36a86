#pragma once
// A rectangular body of water whose surface is a row of points joined by springs. Things that fall
// in dent it; the dents travel off as waves and splash when strong. Every physics step it redraws
// its body, its two foam bands and the layers that share the body's shape, and keeps a solid collider
// `vavoHeight` below the surface, so ducks and objects rest in the water at that depth. A water out
// of the camera's view stands still until it comes back.
//
// Local frame: the object's position is the bottom-left corner of the body; the surface at rest lies
// `height` above it and x runs from 0 to `width`.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"
#include "engine/render/ParticleSystem.h"

namespace eng {
class Mesh;
class MeshRenderer;
class PolygonCollider2D;
}  // namespace eng

class PhysicalWater : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(PhysicalWater)
  public:
    struct SurfacePoint {
        eng::Vec2 position;  // x along the water; y the offset from the rest level (negative below)
        float ySpeed = 0;
        eng::Vec3 RealPosition(eng::Vec3 start, float height) const {
            return {start.x + position.x, start.y + position.y + height, start.z};
        }
    };

    std::string splashTemplate = "Water Splash";
    std::string waterGlimmerTemplate = "Water Glimmer";
    eng::ObjectLink backgroundMesh;                   // shares the body; its "_MainTex" scrolls
    eng::ObjectLink foregroundMesh, foregroundMesh2;  // the two foam bands
    eng::ObjectLink particleSystem, lightParticles;   // sized to the body at start
    eng::ObjectLink distortionMesh;                   // shares the body
    bool updateCollider = true;
    std::vector<SurfacePoint> surfacePoints;
    float elasticity = 0.04f;  // spring stiffness per physics step
    float drag = 0.97f;        // speed kept per physics step
    float width = 6;
    float height = 3;
    float vavoHeight = 2;  // depth of the collider's top edge below the surface
    float maxWaveSize = 2;
    int segments = 0;
    float time = 0;
    float segmentDensity = 2;  // surface segments per unit of width
    bool staticMode = false;   // build once, then stand still (set before the first frame)
    bool initialised = false;
    std::shared_ptr<eng::Mesh> waveMesh;
    eng::AnimationCurve waveCurve = eng::AnimationCurve::EaseInOut(-0.05f, 0, 1, 1);

    // The water that started last; absent once it is gone.
    static inline eng::Ref<PhysicalWater> instance;
    // Every water of the scene that has started and still exists, in the order they started.
    static std::vector<PhysicalWater*> All();

    // Dents the surface around a world point (a positive power pushes it down, a negative one lifts
    // it), refreshes the collider, and splashes when power > 0.5 or when forced.
    void CreateWave(eng::Vec3 position, float power, bool forceSplash);
    // The world position of the surface point nearest the location, (0, 0) when none is within 9999.
    eng::Vec3 NearestPoint(eng::Vec3 location) const;
    void FixBackgroundUVS();

    // Local-frame shapes of the current surface.
    std::vector<eng::Vec2> GetWaterShape() const;
    std::vector<eng::Vec2> GetLightShape(int band) const;
    // Lowers every vertex but the first and the last by `vavoHeight`; changes the list it is given.
    std::vector<eng::Vec2>& GetCollisionVertices(std::vector<eng::Vec2>& vertices) const;
    // Fills `mesh` from a shape: a fan round the first vertex for the body, a strip for foam.
    static void GetMeshFromVertices(const std::vector<eng::Vec2>& vertices, bool foam, eng::Mesh& mesh);
    float GetNearbyY(int index) const;
    // Whether the main camera's view misses the water's stretch of x.
    bool OffScreen() const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

    // One physics step of `dt` seconds (FixedUpdate runs it with the fixed step).
    void PhysicsStep(float dt);
    // Glimmer, and the foam's motion while paused; Update runs it with the frame time.
    void FrameStep(float scaledDelta, float unscaledDelta);

  private:
    void Rebuild(bool foamOnly);
    void RefreshCollider();
    void SpringStep(float dt);
    void SizeParticles();
    eng::Mesh& FoamMesh(const eng::ObjectLink& holder);

    eng::MeshRenderer* body_ = nullptr;
    eng::PolygonCollider2D* collider_ = nullptr;
    bool reportedOffscreen_ = false;
    bool started_ = false;
    std::vector<eng::Vec2> shape_;  // reused between steps
};

// Rain drops that ripple the waters they land on.
class Rain : public eng::Behaviour, public eng::ParticleCollisionHandler {
    ENG_BEHAVIOUR(Rain)
  public:
    void OnParticleCollision(eng::Object& other) override;

  private:
    std::vector<eng::ParticleCollisionEvent> events_;
};

// Scrolls a waterfall's "_DistortionGuide" texture by `speed` per second since the scene loaded.
class WaterfallDistortion : public eng::Behaviour {
    ENG_BEHAVIOUR(WaterfallDistortion)
  public:
    eng::Vec2 speed{0, -1};
    eng::ObjectLink image;  // the interface image whose material scrolls; else this object's renderer

    void Update() override;
};

// A marker on a scene object; it does nothing.
class WaterLevelSpawn : public eng::Behaviour {
    ENG_BEHAVIOUR(WaterLevelSpawn)
};
