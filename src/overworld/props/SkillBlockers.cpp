/*
 * Turns learnt skills into open or closed paths. The hole, water and step blockers read the
 * profile's XP in Start and do not look again, so XP gained later has no effect on an object
 * already started. The cliff edge instead follows the duck in Update, raising and lowering its
 * blocker by the duck's x and the move at the front of its queue.
 */
#include "overworld/props/SkillBlockers.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/tilemap/TileMapBehaviours.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"

void Hole::Start() {
    const bool blocks = SaveData::currentSaveProfile.stats.flyingXP < 1;
    if (auto* tiles = GetObject().Get<eng::TilemapCollider>()) tiles->SetEnabled(blocks);
    for (eng::Collider2D* c : GetObject().GetAll<eng::Collider2D>()) c->SetEnabled(blocks);
}

void DeepWater::Start() {
    const bool blocks = SaveData::currentSaveProfile.stats.swimmingXP < 1;
    if (auto* tiles = GetObject().Get<eng::TilemapCollider>()) tiles->SetEnabled(blocks);
}

void Step::Start() {
    if (eng::Object* o = stepCollider.Get()) o->SetActive(SaveData::currentSaveProfile.stats.jumpingXP < 1);
}

void JumpableCliffEdge::Start() {
    const auto& children = GetObject().Children();
    collider = children.empty() ? nullptr : children.front();
}

void JumpableCliffEdge::Update() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const bool left = direction == Direction::left;
    auto show = [this](bool on) {
        if (collider) collider->SetActive(on);
    };
    const auto& queue = duck->animationInstructions;
    // The jumped flag lets one descent trigger a single jump; it is cleared when the duck is back
    // beyond the upper edge.
    if (!jumped && !queue.empty() && queue.front() == (left ? "runLeft" : "runRight")) {
        const eng::Vec3 at = OverworldVavo::SnappedPoint(duck->GetObject().Position());
        for (eng::Vec2 tile : jumpLocations) {
            if (std::abs(at.x - tile.x) >= 0.1f || std::abs(at.y - tile.y) >= 0.1f) continue;
            jumped = true;
            // The way back is shut as the jump begins, before the duck has landed.
            show(true);
            duck->PlayAnimation(left ? "jumpDownLeft" : "jumpDownRight");
            break;
        }
    }
    // The lower side raises the blocker and the upper side lowers it, mirrored by direction. For a
    // left ledge with edges 10 and 12, x = 9.5 shuts it, x = 13 opens it and re-arms the jump, and
    // x = 11 leaves it as it was.
    const float x = duck->GetObject().Position().x;
    if (x < static_cast<float>(leftEdge)) {
        if (left) {
            show(true);
        } else {
            jumped = false;
            show(false);
        }
    }
    if (x > static_cast<float>(rightEdge)) {
        if (left) {
            jumped = false;
            show(false);
        } else {
            show(true);
        }
    }
}

ENG_REGISTER(Hole, void, [](eng::TypeBuilder<Hole>&) {})
ENG_REGISTER(DeepWater, void, [](eng::TypeBuilder<DeepWater>&) {})
ENG_REGISTER(Step, void, [](eng::TypeBuilder<Step>&) {})
ENG_REGISTER(JumpableCliffEdge, void, [](eng::TypeBuilder<JumpableCliffEdge>& t) {
    t.Field("jumpLocations", &JumpableCliffEdge::jumpLocations)
        .Field("leftEdge", &JumpableCliffEdge::leftEdge)
        .Field("rightEdge", &JumpableCliffEdge::rightEdge);
})
