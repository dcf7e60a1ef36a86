#pragma once
// Camera shake: a random offset that the renderer adds to the main camera's placement when it draws,
// so a shake never fights the behaviours that place the camera. Each shake fades out over its time;
// shakes run on real time, so pausing never leaves the view frozen off-centre. Of several shakes at
// once, the strongest on each axis wins.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vec.h"

namespace eng {

class CameraShake final : public System {
  public:
    static constexpr float kDefaultSeconds = 0.3f;

    explicit CameraShake(Engine& engine, uint32_t seed = 1);
    static CameraShake* Find(const Engine& engine);
    // Adds the service to an engine (once) and returns it.
    static CameraShake& Install(Engine& engine);

    // Up to `magnitude` on each axis, for `seconds`.
    void Shake(Vec3 magnitude, float seconds);
    // Up to `strength` on every axis.
    void Shake(float strength, float seconds = kDefaultSeconds);
    void Stop();
    bool Shaking() const { return !shakes_.empty(); }
    // This frame's offset, for the renderer (updated after Update, before LateUpdate and drawing).
    Vec3 Offset() const { return offset_; }
    void Seed(uint32_t seed) { state_ = seed ? seed : 1; }

    void AfterUpdate() override;
    void OnSceneUnloading() override { Stop(); }

  private:
    struct Active {
        Vec3 magnitude;
        float duration, remaining;
    };
    float Random();  // -1 .. 1

    Engine& engine_;
    std::vector<Active> shakes_;
    Vec3 offset_{};
    uint32_t state_;
};

// Shake the current engine's camera (logs a warning when no camera shake is installed).
void ShakeCamera(Vec3 magnitude, float seconds);
void ShakeCamera(float strength, float seconds = CameraShake::kDefaultSeconds);

}  // namespace eng
