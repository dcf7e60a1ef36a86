/*
 * Draws a layered duck from its `appearance`, `mode` and `direction`. Changes of look or facing
 * end in `UpdateGraphics`, which dresses the parts, sets the pose and then applies the eye tint,
 * the mirroring and the eye's visibility. Hurt, happy and closed eyes are painted over that
 * result, and `Recover` ends them by clearing the flags and redrawing. `LateUpdate` counts down to
 * the next blink and passes the duck's state to the animator. Part pointers may be null, but they
 * must be set, for instance through `AdoptRig`, before a redraw can show anything.
 */
#include "looks/SpecialVavoGraphics.h"

#include "core/util/Invoker.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "looks/VavoDressing.h"
#include "profile/SaveData.h"

namespace {
constexpr vavo::dress::Rules kRules{
    .someHatsShowHair = false, .reportMissingListEntries = true, .backNeedsNormalSprite = true};
// This generation sat the hair and the top-down beak at other depths.
constexpr float kHairDepthNormal = -0.01f, kHairDepthOverworld = -0.19f, kOverworldFrontBeakDepth = -0.01f;

// Overwrites only the local z, so the x and y that the pose gave the part survive. A rig without
// the part is skipped.
void SetDepth(eng::Object* part, float z) {
    if (!part) return;
    eng::Vec3 p = part->LocalPosition();
    p.z = z;
    part->SetLocalPosition(p);
}
}  // namespace

// Values outside 0..3 become -1: west gives 3, while a stray 7 cast to `Direction` gives -1.
int SpecialVavoGraphics::DirectionToInt(Direction d) {
    const int v = static_cast<int>(d);
    return v >= 0 && v <= 3 ? v : -1;
}

// The cast holds only while both classes number their directions alike, so change the two enums
// together.
const char* SpecialVavoGraphics::DirectionName(Direction d) {
    return VavoGraphics::DirectionName(static_cast<VavoGraphics::Direction>(DirectionToInt(d)));
}

const VavoGraphicsHolder& SpecialVavoGraphics::Art() const {
    return graphics ? *graphics : VavoGraphicsHolder::Shared();
}

// Copies pointers, not objects: both rigs then refer to the same parts. Appearance, direction and
// mode are not taken over, and nothing is redrawn here.
void SpecialVavoGraphics::AdoptRig(const VavoGraphics& rig) {
    body = rig.body, head = rig.head, hair = rig.hair, hat = rig.hat, hatTop = rig.hatTop;
    hatBottom = rig.hatBottom, beak = rig.beak, eye = rig.eye, eyeTop = rig.eyeTop;
    eyeBottom = rig.eyeBottom, costume = rig.costume, costumeTop = rig.costumeTop;
    costumeBottom = rig.costumeBottom, frontLeg = rig.frontLeg, frontFoot = rig.frontFoot;
    backLeg = rig.backLeg, backFoot = rig.backFoot;
    graphics = rig.graphics;
    animator = rig.animator;
    if (animator) animator->SilenceWarnings(false);
}

// Takes the look alone; this duck keeps its own facing and mode.
void SpecialVavoGraphics::CopyFromOtherVavoGraphics(const VavoGraphics& vavoGraphics) {
    appearance = vavoGraphics.appearance;
    UpdateGraphics();
}

void SpecialVavoGraphics::ChangeDirection(Direction _direction) {
    direction = _direction;
    UpdateGraphics();
}

// The depths are written after the shared pose so that this class's values have the last word.
// Hair sits at -0.19 in the overworld and -0.01 otherwise; the beak is moved for the
// "overworldFront" pose alone.
void SpecialVavoGraphics::ApplyPose() {
    const std::string pose = vavo::dress::PoseName(*this);
    vavo::dress::ApplyPose(*this, Art(), pose, false);
    const bool ow = mode == Mode::overworld;
    SetDepth(hair, ow ? kHairDepthOverworld : kHairDepthNormal);
    if (pose == "overworldFront") SetDepth(beak, kOverworldFrontBeakDepth);
}

void SpecialVavoGraphics::UpdateGraphics() {
    const VavoGraphicsHolder& art = Art();
    const eng::Color bodyColour = art.BodyColourAt(appearance.bodyColourID).colour;
    vavo::dress::BodyAndBeak(*this, art, bodyColour);
    vavo::dress::HatAndHair(*this, art, kRules, bodyColour);
    vavo::dress::Eyes(*this, art, kRules);
    vavo::dress::Costume(*this, art, kRules);
    ApplyPose();
    // Only the hue comes from the player; saturation and value stay at 0.8. A hue of 0.5 gives red
    // 0.16 with green and blue at 0.8.
    vavo::dress::Tint(eyeTop, eng::HsvToRgb(appearance.eyeHue, 0.8f, 0.8f, false));
    eng::Vec3 scale = GetObject().LocalScale();
    // West is the mirrored picture. This replaces whatever x scale the object had, so a width set
    // elsewhere is lost at the next redraw; y and z are kept.
    scale.x = direction == Direction::west ? -1.0f : 1.0f;
    GetObject().SetLocalScale(scale);
    if (eye) eye->SetActive(!FacingBack());
}

// A shake of zero or less leaves the camera alone. `Recover` is named by a string, so renaming it
// means changing the string and its registration too.
void SpecialVavoGraphics::Hurt(float time, float cameraShake) {
    if (cameraShake > 0) eng::CameraShake::Install(GetObject().GetEngine()).Shake(cameraShake);
    const VavoGraphicsHolder& g = Art();
    vavo::dress::Face(*this, FacingFront() ? g.eyeTopFrontHurt : g.eyeTopSideHurt);
    hurt = true;
    Invoke("Recover", time);
}

void SpecialVavoGraphics::Happy(float time) {
    const VavoGraphicsHolder& g = Art();
    vavo::dress::Face(*this, FacingFront() ? g.eyeTopFrontHappy : g.eyeTopSideHappy);
    happy = true;
    Invoke("Recover", time);
}

void SpecialVavoGraphics::Blink(float time) {
    // A blink must not paint closed eyes over a hurt or happy face.
    if (hurt || happy) return;
    const VavoGraphicsHolder& g = Art();
    vavo::dress::Face(*this, FacingFront() ? g.eyeTopFrontClosed : g.eyeTopSideClosed);
    blinking = true;
    // The delayed call holds a reference that is checked when it fires, because the duck may be
    // destroyed before the blink ends.
    eng::Ref<SpecialVavoGraphics> self(this);
    Invoker::InvokeDelayed(
        [self] {
            if (SpecialVavoGraphics* rig = self.Get()) rig->Recover();
        },
        time);
}

void SpecialVavoGraphics::Recover() {
    happy = false;
    hurt = false;
    blinking = false;
    // Without a new delay the timer would stay below zero and the next `LateUpdate` would blink
    // again.
    blinkTime = eng::GlobalRandom().Range(2.0f, 4.0f);
    UpdateGraphics();
}

void SpecialVavoGraphics::Start() {
    // `isPlayer` wins over `randomiseOnLoad` and is true by default, so a random duck needs it
    // cleared before this runs.
    if (isPlayer) {
        appearance = SaveData::currentSaveProfile.appearance;
        stats = SaveData::currentSaveProfile.stats;
    } else if (randomiseOnLoad) {
        appearance.Randomise(true);
    }
    if (animator) animator->SetInteger("Direction", DirectionToInt(direction));
}

void SpecialVavoGraphics::LateUpdate() {
    if (autoUpdate) UpdateGraphics();
    blinkTime -= canBePaused ? eng::Time::deltaTime() : eng::Time::unscaledDeltaTime();
    // The timer starts at 0, so the first countdown already brings a blink. While the duck faces
    // away, the blink waits until it turns.
    if (blinkTime < 0 && !blinking && !FacingBack() && blink) Blink(0.1f);
    if (mode == Mode::normal && animator) {
        animator->SetInteger("CurrentAnimation", static_cast<int>(currentAnimation));
        animator->SetInteger("FlyingLevel", VavoStats::GetLevel(stats.flyingXP));
        animator->SetInteger("SwimmingLevel", VavoStats::GetLevel(stats.swimmingXP));
        animator->SetInteger("StrengthLevel", VavoStats::GetLevel(stats.strengthXP));
        animator->SetSpeed(animationSpeed);
    }
}

ENG_REGISTER(SpecialVavoGraphics, void, [](eng::TypeBuilder<SpecialVavoGraphics>& t) {
    t.Field("autoUpdate", &SpecialVavoGraphics::autoUpdate)
        .Field("blink", &SpecialVavoGraphics::blink)
        .Field("hurt", &SpecialVavoGraphics::hurt)
        .Field("blinking", &SpecialVavoGraphics::blinking)
        .Field("happy", &SpecialVavoGraphics::happy)
        .Field("animationSpeed", &SpecialVavoGraphics::animationSpeed)
        .Field("blinkTime", &SpecialVavoGraphics::blinkTime)
        .Field("canBePaused", &SpecialVavoGraphics::canBePaused)
        .Field("isPlayer", &SpecialVavoGraphics::isPlayer)
        .Field("randomiseOnLoad", &SpecialVavoGraphics::randomiseOnLoad)
        .Method("UpdateGraphics", &SpecialVavoGraphics::UpdateGraphics)
        .Method("Recover", &SpecialVavoGraphics::Recover)
        .Method("Happy", &SpecialVavoGraphics::Happy);
})

ENG_REGISTER(GetColour, void, [](eng::TypeBuilder<GetColour>& t) {
    t.Field("id", &GetColour::id).Method("AddButton", &GetColour::AddButton);
})
