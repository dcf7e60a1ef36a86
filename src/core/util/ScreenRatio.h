#pragma once
// The screen's shape, and values picked by it: scenes are laid out for a 4:3 and a 16:9 screen,
// and fitting code interpolates between the two with t = (aspect - 4/3) / (16/9 - 4/3).
// Placed on an object, it sets the local position and uniform scale once, before the first frame.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

class Aspect : public eng::Behaviour {
    ENG_BEHAVIOUR(Aspect)
  public:
    static constexpr float k43 = 1.3333334f;
    static constexpr float k169 = 1.7777778f;
    static constexpr float kRange = 0.44444442f;  // k169 - k43

    bool clamped = true;
    float aspect1 = 0;
    float aspect2 = 0;
    eng::Vec3 position1{};
    eng::Vec3 position2{};
    float scale1 = 1;
    float scale2 = 1;

    // Screen width over height in pixels.
    static float value();
    // valueAt43 on a 4:3 screen, valueAt169 on 16:9; beyond them held, or carried on unclamped.
    static float Lerp(float valueAt43, float valueAt169, bool clamped);
    static float Lerp(float aspect1, float aspect2, float value1, float value2, bool clamped);
    static eng::Vec3 Lerp(eng::Vec3 valueAt43, eng::Vec3 valueAt169, bool clamped);
    static eng::Vec3 Lerp(float aspect1, float aspect2, eng::Vec3 value1, eng::Vec3 value2, bool clamped);

    void Start() override;

  private:
    static float GetValue(float aspect1, float aspect2);
};
