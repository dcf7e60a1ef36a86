#pragma once
// A ready-made spring water: the body, its background and distortion layers, two foam bands, the
// particles inside it and its collider, all sharing the water's origin. The swimming trainings build
// theirs with it; the splash and the glimmer are the templates "Water Splash" and "Water Glimmer".
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

class PhysicalWater;

struct WaterLook {
    std::string name = "Water";
    float width = 6, height = 3;
    float vavoHeight = 2;
    float segmentDensity = 2;
    float maxWaveSize = 2;
    float elasticity = 0.04f, drag = 0.97f;
    eng::Color top{0.36f, 0.76f, 0.93f, 0.42f};   // the body's tint just under the surface
    eng::Color deep{0.07f, 0.25f, 0.52f, 0.62f};  // and at `depthScale` below it
    eng::Color backTop{0.2f, 0.56f, 0.8f, 1};     // the water seen behind everything
    eng::Color backDeep{0.04f, 0.13f, 0.33f, 1};
    eng::Color foam{0.92f, 0.98f, 1, 0.95f};
    eng::Color foamBack{0.55f, 0.86f, 0.98f, 0.8f};
    float depthScale = 20;  // how far down the tint takes to reach `deep`
    bool particles = true;
    bool distortion = true;
    bool collider = true;
    int colliderLayer = 0;
};

// The water with its bottom-left corner at `bottomLeft`.
PhysicalWater* BuildWater(eng::Engine& engine, const WaterLook& look, eng::Vec3 bottomLeft,
                          eng::Object* parent = nullptr);

// The little sparkle the surface throws up every frame: it pops in, twinkles and goes by itself, on
// real time, so a paused game never piles them up.
class WaterGlimmer : public eng::Behaviour {
    ENG_BEHAVIOUR(WaterGlimmer)
  public:
    float life = 0.6f;
    float age = 0;

    void Start() override;
    void Update() override;

  private:
    float baseScale_ = 1;
};

namespace water_templates {
inline constexpr const char* kSplash = "Water Splash";
inline constexpr const char* kGlimmer = "Water Glimmer";
}  // namespace water_templates
