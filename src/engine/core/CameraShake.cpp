/*
 * Keeps a list of running shakes and turns it once a frame into a single random offset. Shake only
 * adds an entry; AfterUpdate takes the strongest faded magnitude on each axis, rolls the offset
 * and then ages the entries. The ShakeCamera functions forward to the service of the current
 * engine.
 */
#include "engine/core/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

// A zero state would stay zero through every xorshift step, so seed 0 becomes 1.
CameraShake::CameraShake(Engine& engine, uint32_t seed) : engine_(engine), state_(seed ? seed : 1) {}

CameraShake* CameraShake::Find(const Engine& engine) {
    return engine.GetSystem<CameraShake>();
}

CameraShake& CameraShake::Install(Engine& engine) {
    if (CameraShake* s = Find(engine)) return *s;
    return *engine.AddSystem<CameraShake>(engine);
}

void CameraShake::Shake(Vec3 magnitude, float seconds) {
    // The negated test also turns away NaN, and AfterUpdate can divide by the duration.
    if (!(seconds > 0)) return;
    Vec3 m{std::fabs(magnitude.x), std::fabs(magnitude.y), std::fabs(magnitude.z)};
    if (m.x == 0 && m.y == 0 && m.z == 0) return;
    shakes_.push_back({m, seconds, seconds});
}

void CameraShake::Shake(float strength, float seconds) {
    Shake({strength, strength, strength}, seconds);
}

void CameraShake::Stop() {
    shakes_.clear();
    offset_ = {};
}

float CameraShake::Random() {
    // xorshift32: the same seed gives the same shake on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state onto -1 to 1: 3221225472 / 2147483648 - 1 = 0.5.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void CameraShake::AfterUpdate() {
    Vec3 amp{};
    for (const Active& s : shakes_) {
        float fade = s.remaining / s.duration;
        amp.x = std::max(amp.x, s.magnitude.x * fade);
        amp.y = std::max(amp.y, s.magnitude.y * fade);
        amp.z = std::max(amp.z, s.magnitude.z * fade);
    }
    if (shakes_.empty()) {
        offset_ = {};
        return;
    }
    offset_ = {amp.x * Random(), amp.y * Random(), amp.z * Random()};
    // Ageing comes after the roll, so a new shake shows its full strength in its first frame.
    float dt = engine_.GetTime().unscaledDeltaTime;
    for (Active& s : shakes_) s.remaining -= dt;
    std::erase_if(shakes_, [](const Active& s) { return s.remaining <= 0; });
}

namespace {
CameraShake* CurrentShake() {
    Engine* e = Engine::CurrentOrNull();
    CameraShake* s = e ? CameraShake::Find(*e) : nullptr;
    if (!s) Log::Warning("Camera shake asked for, but no camera shake service is installed");
    return s;
}
}  // namespace

void ShakeCamera(Vec3 magnitude, float seconds) {
    if (CameraShake* s = CurrentShake()) s->Shake(magnitude, seconds);
}

void ShakeCamera(float strength, float seconds) {
    if (CameraShake* s = CurrentShake()) s->Shake(strength, seconds);
}

}  // namespace eng
