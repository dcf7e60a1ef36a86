/*
 * Turns clip events into sounds, particles and calls on other behaviours. Events for other owners
 * go through the type registry by type and method name, so this code needs no header of the
 * battle, racer or training classes. Battle events look on the main camera's object, the others
 * climb the duck's parents. An event whose receiver is not found ends quietly, which lets one clip
 * serve several scenes.
 */
#include "looks/VavoAnimation.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "looks/VavoGraphics.h"
#include "profile/Skills.h"

namespace {
constexpr float kFootstepFadeDistance = 9;

// The named method of the first behaviour of the named type on `o`; false when there is none.
bool CallOn(eng::Object& o, std::string_view type, std::string_view method, const eng::CallArg& arg = {}) {
    // Climbing the `base` chain lets a derived behaviour answer to its base's name. A matching
    // type counts as found even if it lacks the method, so the result is true and the search
    // stops. Returning right after the call also means the loop never continues over a list that
    // the called method may have changed.
    for (const auto& b : o.Behaviours()) {
        for (const eng::TypeInfo* t = b->RegisteredType(); t; t = t->base) {
            if (t->name != type) continue;
            if (const eng::MethodInfo* m = t->FindMethod(method)) m->call(*b, arg);
            return true;
        }
    }
    return false;
}
}  // namespace

VavoAnimation::FootstepSound VavoAnimation::ChooseFootstep(std::string_view scene, bool onPath,
                                                           float distance, int variant) {
    // Volume falls in a straight line to silence at 9 units. At 4.5 units `t` is 0.5, so an
    // overworld step off the path plays concrete at 0.15 and a step in another scene plays dirt at
    // 0.4. The clamp keeps larger distances from giving a negative volume.
    const float t = std::clamp(distance / kFootstepFadeDistance, 0.0f, 1.0f);
    const bool concrete = scene == "Overworld" && !onPath;
    const float factor = concrete ? 0.3f : 0.8f;
    return {(concrete ? "Vavo Foot Concrete " : "Vavo Foot Dirt ") + std::to_string(variant),
            (1 - t) * factor};
}

std::string VavoAnimation::SceneName() const {
    return GetObject().GetEngine().ActiveSceneName();
}

void VavoAnimation::Footstep() {
    const eng::Vec3 pos = GetObject().Position();
    // With no main camera the distance stays 0 and the step plays at its loudest. Depth is left
    // out below, so the camera's z does not quieten the steps.
    float distance = 0;
    if (eng::Camera* cam = eng::Camera::Main()) {
        const eng::Vec3 c = cam->GetObject().Position();
        distance = std::hypot(pos.x - c.x, pos.y - c.y);
    }
    const std::string scene = SceneName();
    // The hook is tested before it is called, because calling an empty `std::function` throws.
    // Without it the duck counts as off the path.
    const bool onPath = scene == "Overworld" && overworldOnPath && overworldOnPath();
    const FootstepSound s = ChooseFootstep(scene, onPath, distance, eng::GlobalRandom().RangeInclusive(1, 4));
    SFX::Play(s.clip, pos, true, 1, s.volume);
}

void VavoAnimation::Splash() {
    const eng::Vec3 pos = GetObject().Position();
    SFX::Play("Water Splash 1");
    // The splash object is optional: without a template the sound and the ripples still play.
    if (!waterSplash.Name().empty()) waterSplash.Instantiate(pos + eng::Vec3{0, -0.4f, 0});
    TurnOnRipples();
}

void VavoAnimation::Poof() {
    if (!smokePoof.Name().empty()) smokePoof.Instantiate(GetObject().Position() + eng::Vec3{0.5f, -0.5f, 0});
}

void VavoAnimation::TurnOnRipples() {
    if (waterRipples) waterRipples->Play();
}

void VavoAnimation::TurnOffRipples() {
    if (waterRipples) waterRipples->Stop();
}

void VavoAnimation::PlaySFX(std::string clipName) {
    SFX::Play(clipName, GetObject().Position(), true, 1, 0.2f);
}

void VavoAnimation::Hurt(float time) {
    // The face is drawn by `VavoGraphics`; a duck without one ignores the event.
    if (VavoGraphics* g = GetObject().GetInParent<VavoGraphics>()) g->Hurt(time, 0, false);
}

void VavoAnimation::CameraShake(float amount) {
    // One number drives both arguments: 0.2 gives 0.2 on each axis and 0.1 as the second.
    eng::CameraShake::Install(GetObject().GetEngine())
        .Shake(eng::Vec3{amount, amount, amount}, amount * 0.5f);
}

// The receiver must be a behaviour registered as "Battle" on the main camera's own object; its
// children are not searched.
void VavoAnimation::BattleCall(const char* method) {
    if (SceneName() != "Battle") return;
    if (eng::Camera* cam = eng::Camera::Main()) CallOn(cam->GetObject(), "Battle", method);
}

void VavoAnimation::ShowSkillNotLearntBubble(int skill) {
    if (SceneName() != "Overworld" || !showSkillNotLearntBubble) return;
    // The flying bubble stays for 1.25 seconds, the other skills' for 0.75.
    const bool flying = skill == static_cast<int>(Skills::Skill::flying);
    showSkillNotLearntBubble(skill, flying ? 1.25f : 0.75f);
}

bool VavoAnimation::CallAbove(std::string_view type, std::string_view method) {
    // The search starts at the parent, so a receiver on the duck's own object is not considered.
    // The nearest match going upwards wins.
    for (eng::Object* o = GetObject().Parent(); o; o = o->Parent())
        if (CallOn(*o, type, method)) return true;
    return false;
}

void VavoAnimation::Step() {
    CallAbove("RaceVavo", "Step");
}

void VavoAnimation::JumpReady() {
    // Both kinds of owner are tried, and the result of the first call does not stop the second.
    CallAbove("RaceVavo", "JumpReady");
    CallAbove("EnduranceProVavo", "JumpReady");
}

void VavoAnimation::EndOfHop() {
    CallAbove("FlyingProVavo", "EndOfHop");
}

// These strings are the names events are matched by, so a method can be renamed in C++ as long as
// its string stays.
ENG_REGISTER(VavoAnimation, void, [](eng::TypeBuilder<VavoAnimation>& t) {
    t.Field("smokePoof", &VavoAnimation::smokePoof)
        .Field("waterSplash", &VavoAnimation::waterSplash)
        .Method("Footstep", &VavoAnimation::Footstep)
        .Method("Splash", &VavoAnimation::Splash)
        .Method("Poof", &VavoAnimation::Poof)
        .Method("TurnOnRipples", &VavoAnimation::TurnOnRipples)
        .Method("TurnOffRipples", &VavoAnimation::TurnOffRipples)
        .Method("PlaySFX", &VavoAnimation::PlaySFX)
        .Method("Hurt", &VavoAnimation::Hurt)
        .Method("CameraShake", &VavoAnimation::CameraShake)
        .Method("Hit", &VavoAnimation::Hit)
        .Method("Shoot", &VavoAnimation::Shoot)
        .Method("HideStaticWeapon", &VavoAnimation::HideStaticWeapon)
        .Method("ShowStaticWeapon", &VavoAnimation::ShowStaticWeapon)
        .Method("ShowSkillNotLearntBubble", &VavoAnimation::ShowSkillNotLearntBubble)
        .Method("Step", &VavoAnimation::Step)
        .Method("JumpReady", &VavoAnimation::JumpReady)
        .Method("EndOfHop", &VavoAnimation::EndOfHop)
        .Method("StartAnimation", &VavoAnimation::StartAnimation)
        .Method("StopAnimation", &VavoAnimation::StopAnimation);
})
