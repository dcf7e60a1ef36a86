#pragma once
// The duck's own effects: a puff of smoke, a water splash (both object templates that clean up after
// themselves) and the ripples that ring a swimming duck.
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

namespace vavo {
inline constexpr const char* kSmokePoofTemplate = "Vavo Smoke Poof";
inline constexpr const char* kWaterSplashTemplate = "Vavo Water Splash";

// Ripples under the rig, stopped until the swim clip starts them.
eng::ParticleSystem* AddRipples(eng::Engine& engine, eng::Object* parent);
}  // namespace vavo
