/*
 * Moves the view in fixed steps: SmoothFollow eases its own object towards a goal and keeps it
 * within limits, while SmoothZoom eases the view size of the main camera. Both carry a velocity
 * from step to step, which SmoothDamp needs to continue the motion smoothly. Start puts the
 * follower on its target at once, so that it does not begin with a glide.
 */
#include "core/behaviours/CameraFollow.h"

#include <algorithm>

#include "engine/math/Smooth.h"
#include "engine/render/Render.h"

eng::Vec3 SmoothFollow::Clamped(eng::Vec3 p) const {
    // std::clamp needs a low limit that is not above the high one; with the limits crossed, say
    // left 3 and right 1, x is held at 3.
    p.x = std::clamp(p.x, left, std::max(left, right));
    p.y = std::clamp(p.y, bottom, std::max(bottom, top));
    return p;
}

void SmoothFollow::Start() {
    if (eng::Object* t = target.Get()) GetObject().SetPosition(Clamped(t->Position() + offset));
    // Half the view's width comes to 10 units whatever the screen shape; at 16:9 the size is
    // 5.625.
    if (scaleOrthographicSize)
        if (auto* camera = GetObject().Get<eng::Camera>()) camera->orthographicSize = 10 / camera->Aspect();
}

void SmoothFollow::FixedUpdate() {
    if (stayStillOnDeath && targetDead && targetDead()) return;
    eng::Vec3 goal;
    // The override goes before the target and needs none; with neither, the object stays where it
    // is.
    if (overrideOn) {
        goal = eng::Vec3(overridePosition, 0);
    } else if (eng::Object* t = target.Get()) {
        goal = t->Position();
    } else {
        return;
    }
    eng::Vec3 p =
        eng::SmoothDamp(GetObject().Position(), goal + offset, velocity, smoothTime, eng::Time::deltaTime());
    p = Clamped(p);
    if (fixedZ) p.z = z;
    GetObject().SetPosition(p);
}

void SmoothZoom::FixedUpdate() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    camera->orthographicSize =
        eng::SmoothDamp(camera->orthographicSize, targetZoom, velocity, smoothTime, eng::Time::deltaTime());
}

ENG_REGISTER(SmoothFollow, void, [](eng::TypeBuilder<SmoothFollow>& t) {
    t.Field("target", &SmoothFollow::target)
        .Field("offset", &SmoothFollow::offset)
        .Field("bottom", &SmoothFollow::bottom)
        .Field("top", &SmoothFollow::top)
        .Field("left", &SmoothFollow::left)
        .Field("right", &SmoothFollow::right)
        .Field("smoothTime", &SmoothFollow::smoothTime)
        .Field("overrideOn", &SmoothFollow::overrideOn)
        .Field("overridePosition", &SmoothFollow::overridePosition)
        .Field("stayStillOnDeath", &SmoothFollow::stayStillOnDeath)
        .Field("scaleOrthographicSize", &SmoothFollow::scaleOrthographicSize)
        .Field("fixedZ", &SmoothFollow::fixedZ)
        .Field("z", &SmoothFollow::z)
        .Method("Start", &SmoothFollow::Start);
})
ENG_REGISTER(SmoothZoom, void, [](eng::TypeBuilder<SmoothZoom>& t) {
    t.Field("targetZoom", &SmoothZoom::targetZoom).Field("smoothTime", &SmoothZoom::smoothTime);
})
