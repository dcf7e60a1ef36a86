/*
 * Carries the duck by replacing its queued moves with one named after the belt's direction. Update
 * passes through a chain of gates, namely zone, view, distance and quest limits, before it touches
 * the duck. Tiles share the static previousDirection, which lets a keep-direction tile continue
 * whichever way the last belt sent the duck. BuildBelt assembles a complete belt in code for other
 * map parts.
 */
#include "overworld/props/Treadmill.h"

#include <cmath>

#include "core/behaviours/FrameByFrameAnimation.h"
#include "core/util/BehaviourHelpers.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldVavo.h"
#include "profile/Player.h"
#include "profile/SaveData.h"

namespace {
constexpr int kQuestTreadmillQuest = 15;
constexpr int kQuestTreadmillObjective = 3;
constexpr int kHighestCarriedEndurance = 9;
}  // namespace

void Treadmill::Start() {
    frameByFrameAnimation = GetObject().Get<FrameByFrameAnimation>();
    if (!treadmillButton)
        if (eng::Object* button = GetObject().FindChild("Button"))
            treadmillButton = button->Get<eng::SpriteRenderer>();
    if (questTreadmill && SaveData::QuestComplete(kQuestTreadmillQuest)) TurnOffTreadmill();
}

void Treadmill::SetBeltRunning(bool running) {
    // Update calls this every frame, so the state is compared first and the animation is switched
    // only on a real change.
    if (frameByFrameAnimation && frameByFrameAnimation->Enabled() != running)
        frameByFrameAnimation->SetEnabled(running);
}

void Treadmill::TurnOffTreadmill() {
    SetBeltRunning(false);
    // Disabling the behaviour ends its updates, so the quest objective is not set again by this
    // treadmill.
    SetEnabled(false);
    if (eng::SpriteRenderer* button = treadmillButton.Get(); button && !treadmillButtonOff.Name().empty())
        button->sprite = eng::Sprites::Load(treadmillButtonOff.Name());
}

std::string Treadmill::DirectionToAnimationInstruction(eng::Vec3 dir) const {
    std::string prefix = animationPrefix;
    OverworldVavo* duck = OverworldVavo::instance.Get();
    // Looks one step ahead: when the tile the duck is being carried to is a bridge, it climbs out
    // rather than swimming on.
    if (water && duck && duck->OnBridge(GetObject().Position() + dir)) prefix = "jumpOutWater";
    // Sideways wins over up and down, so a diagonal is carried as Left or Right. With the prefix
    // "run", (1, 0) gives "runRight". Parts of 0.1 or less count as zero, and a zero direction
    // gives an empty name.
    if (dir.x > 0.1f || dir.x < -0.1f) return prefix + (dir.x > 0.1f ? "Right" : "Left");
    if (dir.y > 0.1f || dir.y < -0.1f) return prefix + (dir.y > 0.1f ? "Up" : "Down");
    return "";
}

void Treadmill::Update() {
    // Water tiles leave their animation alone, in the zone or out of it.
    if (MapZones::CurrentZoneId() != mapZone) {
        if (!water) SetBeltRunning(false);
        return;
    }
    if (!water) SetBeltRunning(true);

    // The timer runs at double speed against a limit of 0.5, so the view is checked about every
    // quarter of a second.
    o += 2 * eng::Time::deltaTime();
    if (o > 0.5f) {
        o = 0;
        eng::Camera* camera = eng::Camera::Main();
        onScreen =
            camera && behaviour_detail::InsideView(*camera, behaviour_detail::XY(GetObject().Position()), 1);
    }
    if (!onScreen) return;

    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const eng::Vec3 at = GetObject().Position(), duckAt = duck->GetObject().Position();
    // Getting past the belt's right side completes the task. This is tested before the distance
    // check, which would already have returned at 0.25 units away.
    if (questTreadmill && duckAt.x > at.x + 0.25f) {
        SaveData::SetObjective(kQuestTreadmillObjective);
        TurnOffTreadmill();
        return;
    }
    const float dx = duckAt.x - at.x, dy = duckAt.y - at.y;
    if (std::sqrt(dx * dx + dy * dy) >= 0.1f) return;
    // From endurance level 10 the quest belt no longer carries the duck, which can then walk
    // across it.
    if (questTreadmill && Player::GetLevel(Skills::Skill::endurance) > kHighestCarriedEndurance) return;
    if (keepDirection) direction = previousDirection;
    const std::string move = DirectionToAnimationInstruction(direction);
    // A keep-direction tile reached before any belt has carried the duck has no way to go: it
    // leaves the duck's own moves alone rather than handing it a move that does not exist.
    if (move.empty()) return;
    // Assigning a one-entry list drops whatever the duck had queued, so its own moves cannot fight
    // the belt.
    duck->animationInstructions = {move};
    // Recorded only after a real move, so a tile with no direction cannot wipe the one being
    // passed along.
    previousDirection = direction;
}

namespace overworld {
eng::Object* BuildBelt(eng::Engine& engine, eng::Vec2 at, eng::Vec2 direction, int zone,
                       eng::Object* parent) {
    eng::Object* o = engine.CreateObject("Belt", parent);
    // Held inactive until every field is set, so its behaviours start with the final direction,
    // zone and frames.
    o->SetActive(false);
    o->SetPosition(eng::Vec3(at, 0));
    auto* look = o->AddBehaviour<ZoneProp>();
    look->sprite = "Overworld/Belt1";
    look->sortingOrder = -20000;  // on the ground, under every duck
    look->flipX = direction.x < 0;
    // The art points right: left is a mirror image, while up and down are quarter turns of 90 and
    // -90 degrees.
    if (direction.x == 0 && direction.y != 0) o->SetRotation(direction.y > 0 ? 90.0f : -90.0f);
    auto* anim = o->AddBehaviour<FrameByFrameAnimation>();
    anim->frames = {eng::SpriteRef("Overworld/Belt1"), eng::SpriteRef("Overworld/Belt2"),
                    eng::SpriteRef("Overworld/Belt3")};
    anim->endAction = FrameByFrameAnimation::EndAction::loop;
    anim->fps = 10;
    auto* t = o->AddBehaviour<Treadmill>();
    t->direction = eng::Vec3(direction, 0);
    t->mapZone = zone;
    o->SetActive(true);
    return o;
}
}  // namespace overworld

// The direction is static and outlives any one belt, so without this a new session could begin
// with the last one's heading.
ENG_STATE_RESET(session, "Treadmill", [] { Treadmill::previousDirection = eng::Vec3(); });

ENG_REGISTER(Treadmill, void, [](eng::TypeBuilder<Treadmill>& t) {
    t.Field("keepDirection", &Treadmill::keepDirection)
        .Field("direction", &Treadmill::direction)
        .Field("questTreadmill", &Treadmill::questTreadmill)
        .Field("treadmillButtonOff", &Treadmill::treadmillButtonOff)
        .Field("animationPrefix", &Treadmill::animationPrefix)
        .Field("mapZone", &Treadmill::mapZone)
        .Field("water", &Treadmill::water);
})
