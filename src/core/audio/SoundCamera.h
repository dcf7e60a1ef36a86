#pragma once
// Where positional sounds are heard from: the main camera, the active object tagged "MainCamera".
// Until cameras draw, its view is taken as 5 units above and below its centre on a 16:9 screen.
#include "engine/math/Vec.h"

struct SoundCamera {
    static constexpr float kOrthographicSize = 5;
    static constexpr float kAspect = 16.0f / 9.0f;

    eng::Vec3 position;
    float halfWidth = kOrthographicSize * kAspect;  // world units from the centre to a side edge

    // The main camera of the running engine; the origin (logged once) when the scene has none.
    static SoundCamera Main();
    // 0 at the left edge of the view, 1 at the right; not clamped off screen.
    float ViewportX(eng::Vec3 world) const { return 0.5f + (world.x - position.x) / (2 * halfWidth); }
};
