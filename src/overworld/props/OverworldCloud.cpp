/*
 * Each cloud fades with the zone and the duck's height, drifts with the wind and, after leaving
 * the view, re-enters from the upwind side with a newly picked picture. Wind direction and random
 * generator are shared by all clouds, and ResetWind puts both back to a fixed start.
 */
#include "overworld/props/OverworldCloud.h"

#include <algorithm>
#include <cmath>

#include "core/util/ExtensionMethods.h"
#include "engine/core/Object.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Angle.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldVavo.h"

bool OverworldCloud::ShouldShow() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (duck && duck->GetObject().Position().y <= kHiddenBelowY) return false;
    // Before the zone watch knows a zone, the sky counts as open.
    MapZones* zones = MapZones::instance.Get();
    if (!zones || !zones->currentZone) return true;
    return !zones->currentZone->cave && zones->currentZone->cloudShadow;
}

void OverworldCloud::Start() {
    if (!spriteRenderer) spriteRenderer = GetObject().Get<eng::SpriteRenderer>();
}

void OverworldCloud::Update() {
    eng::SpriteRenderer* r = spriteRenderer.Get();
    if (!r) return;
    const float dt = eng::Time::deltaTime();
    // Alpha changes by 1 per second either way, so a cloud fades rather than pops when the zone
    // changes.
    r->color.a = std::clamp(r->color.a + (ShouldShow() ? dt : -dt), 0.0f, kMaxAlpha);
    // The wind turns a little every frame for every cloud, paused or not.
    constexpr float kPerDegree = eng::kTwoPi / 360;
    // Turns the shared wind by up to one degree either way. Rebuilding it from the angle keeps its
    // length at 1, so clouds drift one unit per second.
    const float radians =
        std::atan2(windDirection.y, windDirection.x) + random.Range(-1.0f, 1.0f) * kPerDegree;
    windDirection = {std::cos(radians), std::sin(radians)};
    const eng::Vec3 at = GetObject().Position();
    GetObject().SetPosition({at.x + windDirection.x * dt, at.y + windDirection.y * dt, at.z});
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return;
    if (!ExtensionMethods::IsOffScreen(*cam, *r)) {
        // A cloud must have been seen since its last jump before it may jump again; without this
        // it would jump on every frame it spent off screen.
        readyToJump = true;
    } else if (readyToJump) {
        readyToJump = false;
        Jump();
    }
}

// Relies on Update having checked the renderer and the main camera.
void OverworldCloud::Jump() {
    eng::SpriteRenderer* r = spriteRenderer.Get();
    if (!cloudSprites.empty())
        r->sprite =
            eng::Sprites::Load(cloudSprites[random.Below(static_cast<uint32_t>(cloudSprites.size()))]);
    // Measured after the picture changes, so the distance fits the new width.
    const float halfWidth = r->GetBounds().extents.x;
    const eng::Vec3 cam = eng::Camera::Main()->GetObject().Position();
    // With wind (-1, 0) and a half width of 3, the cloud is put 13 units right of the camera and
    // drifts left into view.
    const float away = 10 + halfWidth;
    GetObject().SetPosition({cam.x - windDirection.x * away, cam.y - windDirection.y * away, cam.z + 10});
}

ENG_REGISTER(OverworldCloud, void, [](eng::TypeBuilder<OverworldCloud>& t) {
    t.Field("cloudSprites", &OverworldCloud::cloudSprites);
})
namespace overworld_cloud {
void ResetWind() {
    OverworldCloud::windDirection = {-1, 0};
    OverworldCloud::random.Seed(0xC10D);
}
}  // namespace overworld_cloud
ENG_STATE_RESET(program, "OverworldCloud wind", overworld_cloud::ResetWind);
