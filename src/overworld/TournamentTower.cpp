/*
 * Puts a tower at each planned doorway whose zone is built, then watches each frame for the duck
 * to step in. The part function copies id and rectangle from the plan into the behaviour; Update
 * compares them with the saved objective and the duck's position. Entering stores the venue in
 * TournamentState and starts the change to the Tournament scene.
 */
#include "overworld/TournamentTower.h"

#include "competitions/TournamentState.h"
#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "overworld/DoorPlan.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

// The comparison is strict: venue 0 is still closed at objective 4 and opens at 5. An id other
// than 0 or 1 counts as open.
bool TournamentTower::IsOpen(int venue, int currentObjectiveID) {
    if (venue == 0) return currentObjectiveID > 4;
    if (venue == 1) return currentObjectiveID > 17;
    return true;
}

const std::vector<TournamentTower::Placement>& TournamentTower::Plan() {
    // Each doorway is a step above the venue's return point, so coming back never re-enters.
    static const std::vector<Placement> plan{
        {0, 1, eng::Rect(-0.5f, 6.75f, 1, 0.5f)},
        {1, 23, eng::Rect(-1.5f, 128.25f, 1, 0.5f)},
        {2, 32, eng::Rect(-0.5f, 154.75f, 1, 0.5f)},
    };
    return plan;
}

void TournamentTower::Update() {
    const bool open = IsOpen(id, SaveData::currentSaveProfile.currentObjectiveID);
    if (entrance && entrance->ActiveSelf() != open) entrance->SetActive(open);
    // The duck can stay in the doorway while the scene changes, so a running transition must block
    // a second one.
    if (!open || Transition::isTransitioning) return;
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const eng::Vec3 at = duck->GetObject().Position();
    // The rectangle is in world coordinates: venue 0 covers x from -0.5 to 0.5 and y from 6.75 to
    // 7.25.
    if (!entranceRect.Contains({at.x, at.y})) return;
    TournamentState::tournamentId = id;
    Transition::ToScene("Tournament", Transition::Type::spotlight, 1, {at.x, at.y + 0.5f}, {0, 0});
}

namespace {
void PlaceTowers(eng::Engine& e) {
    for (const TournamentTower::Placement& p : TournamentTower::Plan()) {
        if (!doors::IsBuiltZone(p.zone)) continue;
        eng::Object* o = e.CreateObject("Tournament Tower " + std::to_string(p.id));
        // For venue 0 this gives -0.5 + 0.5 = 0 and 6.75 + 0.25 = 7.
        const eng::Vec2 centre{p.entranceRect.x + p.entranceRect.width / 2,
                               p.entranceRect.y + p.entranceRect.height / 2};
        o->SetPosition({centre.x, centre.y, 0});
        auto* tower = o->AddBehaviour<TournamentTower>();
        tower->id = p.id;
        tower->entranceRect = p.entranceRect;
        // The doorway's welcome mat: a door arrow over the step into the tower.
        eng::Object* mat = e.CreateObject("Entrance", o);
        // Relative to the tower, so the mat sits just below the doorway's centre.
        mat->SetLocalPosition({0, -0.15f, 0});
        mat->SetLocalScale({0.6f, 0.6f, 1});
        auto* arrow = mat->AddBehaviour<eng::SpriteRenderer>();
        arrow->sprite = eng::Sprites::Load("Rooms/Door Arrow");
        arrow->sortingOrder = overworld::RowOrder(centre.y) + 70;
        tower->entrance = mat;
    }
}
}  // namespace

ENG_OVERWORLD_PART("Tournament Towers", PlaceTowers);

ENG_REGISTER(TournamentTower, void,
             [](eng::TypeBuilder<TournamentTower>& t) { t.Field("id", &TournamentTower::id); })
