/*
 * Animates sample objects a little in each frame's Update. Orbit, Spin and ShaderClock add up
 * frame deltas, so they carry on from their last state, while Sweep and HueSpin compute from the
 * total time, so two with equal settings stay in step.
 */
#pragma once
// Small movers for the render sample: circling, spinning, sweeping, hue cycling and the shader clock.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Render.h"

namespace eng::sample {

class Orbit : public Behaviour {
  public:
    Vec2 centre;
    float radius = 1, degreesPerSecond = 90, angle = 0;
    void Update() override {
        angle += degreesPerSecond * GetEngine().GetTime().deltaTime;
        // The 0.6 on y flattens the circle into an ellipse; at 90 degrees per second a lap takes 4
        // seconds.
        float a = angle * kDegToRad;
        GetObject().SetPosition({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius * 0.6f, 0});
    }
};

class Spin : public Behaviour {
  public:
    float degreesPerSecond = -240;
    void Update() override {
        GetObject().SetLocalRotation(GetObject().LocalRotation() +
                                     degreesPerSecond * GetEngine().GetTime().deltaTime);
    }
};

// Slides back and forth along x between two local positions.
class Sweep : public Behaviour {
  public:
    float from = -1, to = 1, period = 2;
    void Update() override {
        float t = static_cast<float>(GetEngine().GetTime().time) / period;
        // Eases at both ends: with period 2, x is at from at 0 s, halfway at 0.5 s and at to at 1
        // s.
        float k = 0.5f - 0.5f * std::cos(t * 2 * 3.14159265f);
        Vec3 p = GetObject().LocalPosition();
        GetObject().SetLocalPosition({from + (to - from) * k, p.y, p.z});
    }
};

class HueSpin : public Behaviour {
  public:
    float speed = 0.6f;
    void Update() override {
        if (auto* r = GetObject().Get<SpriteRenderer>())
            r->GetMaterial().SetVector("_HSVAAdjust",
                                       {static_cast<float>(GetEngine().GetTime().time) * speed, 0, 0, 0});
    }
};

class ShaderClock : public Behaviour {
  public:
    float seconds = 0;
    void Update() override {
        // Unscaled time keeps the shader clock independent of time scaling.
        seconds += GetEngine().GetTime().unscaledDeltaTime;
        Shader::SetGlobalFloat("_UTime", seconds);
    }
};

}  // namespace eng::sample
