/*
 * Lays ground ahead of the camera and removes it behind, as one chain of pieces. Start reads the
 * stage and lays the opening pieces; Update then compares the view's edges with the right joints
 * of the newest and the oldest piece, adding at one end and destroying at the other.
 * GetRandomPiece chooses the entry and AddPiece joins it to the chain through PlacePieceAt.
 * destroyCount walks along currentPieces as the index of the next piece to destroy. The helpers in
 * the terrain namespace also serve PathTerrainBuilder.
 */
#include "training/terrain/TerrainBuilder.h"

#include <algorithm>

#include "core/util/CameraFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PathTerrain.h"
#include "training/TrainingGame.h"

namespace terrain {

// The root comes first because a piece may carry more paths below it: BuildPiece puts the floor on
// the root and ceilings on child objects, and a ceiling must not be taken for the joint path.
eng::TerrainPath* JointPath(const eng::Object& piece) {
    if (auto* own = piece.Get<eng::TerrainPath>()) return own;
    return piece.GetInChildren<eng::TerrainPath>(true);
}

// Without a camera both values stay as they were and the builders neither add nor destroy that
// frame, though their play time still counts.
bool ViewEdges(float& left, float& right) {
    eng::Camera* cam = CameraFinder::GetCamera();
    if (!cam) return false;
    left = cam->ViewportToWorldPoint({0, 0, 0}).x;
    right = cam->ViewportToWorldPoint({1, 0, 0}).x;
    return true;
}

float WindowProgress() {
    return TrainingGame::GetProgress01();
}

}  // namespace terrain

namespace {
// Creates the piece and joins its left joint to the anchor, `gap` further right.
eng::Object* PlacePieceAt(const std::string& pieceTemplate, eng::Vec3 anchor, float gap, bool leftIsFirst) {
    eng::Object* o = eng::Templates::Instantiate(pieceTemplate);
    if (!o) return nullptr;
    eng::Vec2 left{};
    if (eng::TerrainPath* path = terrain::JointPath(*o)) {
        if (leftIsFirst)
            left = path->FirstPoint();
        else
            left = path->Closed() ? path->FirstPoint() : path->LastPoint();
    } else {
        eng::Log::Warning(eng::LogText("Terrain: the piece \"", pieceTemplate, "\" has no terrain path"));
    }
    // With the anchor at x 30, a left joint at local x 2 and a gap of 1, the piece goes to x 29
    // and its joint lands at 31.
    o->SetPosition({anchor.x - left.x + gap, anchor.y - left.y, anchor.z});
    return o;
}
}  // namespace

// ---- TerrainBuilder ----

bool TerrainBuilder::PassesWindows(const LevelPiece& piece, bool ignorePlayTime) const {
    return terrain::WindowsPass(piece, level, totalTime, ignorePlayTime);
}

bool TerrainBuilder::Usable() {
    if (!levelPieces.empty()) return true;
    if (!emptyLogged_)
        eng::Log::Error(
            eng::LogText("Terrain: \"", GetObject().name, "\" has no level pieces; no ground is laid"));
    emptyLogged_ = true;
    // Update returns at once from now on, so filling the list later has no effect unless
    // stopUpdate is cleared too.
    stopUpdate = true;
    return false;
}

// Tries test entries, then due scheduled ones, then ordinary ones that fit, and at last the first
// of the shuffled list whatever its windows. The list must not be empty. A copy is returned
// because the next pick reorders levelPieces.
TerrainBuilder::LevelPiece TerrainBuilder::GetRandomPiece(bool starting) {
    terrain::Shuffle(levelPieces);
    for (const LevelPiece& p : levelPieces)
        if (p.test) return p;
    for (const LevelPiece& p : levelPieces) {
        if (!p.scheduledPiece || !PassesWindows(p, starting)) continue;
        // One counter serves all scheduled entries, and the limit is drawn afresh at each check: a
        // count of 3 against a draw of 4 fails, and the next eligible entry, perhaps in this same
        // loop, raises the count to 4 and draws again.
        ++schedule;
        if (schedule >= eng::GlobalRandom().Range(p.minSchedule, p.maxSchedule)) {
            schedule = 0;
            return p;
        }
    }
    for (const LevelPiece& p : levelPieces)
        if (!p.scheduledPiece && PassesWindows(p, starting)) return p;
    return levelPieces.front();
}

eng::Object* TerrainBuilder::LastPiece() const {
    return currentPieces.empty() ? nullptr : currentPieces.back().Get();
}

float TerrainBuilder::GetFurthestRight(const eng::Object& piece) {
    eng::TerrainPath* path = terrain::JointPath(piece);
    return piece.Position().x + (path ? path->LastPoint().x : 0);
}

eng::Object* TerrainBuilder::AddPiece(const LevelPiece& piece) {
    eng::Vec3 anchor = startPosition;
    if (eng::Object* last = LastPiece()) {
        eng::TerrainPath* path = terrain::JointPath(*last);
        eng::Vec2 right = path ? path->LastPoint() : eng::Vec2{};
        anchor = last->Position() + eng::Vec3{right.x, right.y, 0};
    } else if (!currentPieces.empty()) {
        anchor = nextAnchor_;  // the last piece went by other means: carry on where it ended
    }
    eng::Object* o =
        PlacePieceAt(piece.pieceTemplate, anchor, currentPieces.empty() ? 0 : gapBetweenPieces, true);
    if (!o) return nullptr;
    currentPieces.push_back(eng::ObjectRef(o));
    eng::TerrainPath* path = terrain::JointPath(*o);
    eng::Vec2 right = path ? path->LastPoint() : eng::Vec2{};
    nextAnchor_ = o->Position() + eng::Vec3{right.x, right.y, 0};
    return o;
}

void TerrainBuilder::Start() {
    level = TrainingGame::GetLevel();
    eng::Log::Info(eng::LogText("Level ", level));
    // With endurancePro set, stage 3 and above get no ground from this builder: nothing is laid
    // and Update stays off.
    if (endurancePro && level >= 3) {
        stopUpdate = true;
        return;
    }
    if (!Usable()) return;
    for (int i = 0; i < numberOfStartingPieces; ++i) {
        if (i == 0) {
            // The first start piece whose stage and progress fit, else the first at all.
            const LevelPiece* first = nullptr;
            for (const LevelPiece& p : levelPieces) {
                if (!p.startPiece) continue;
                if (!first) first = &p;
                if (PassesWindows(p, true)) {
                    first = &p;
                    break;
                }
            }
            if (first) {
                LevelPiece chosen = *first;
                AddPiece(chosen);
                continue;
            }
        }
        // Play time is still 0 here, so an entry with the default playTimeRequired of 1 would fail
        // its window; passing true leaves that test out.
        AddPiece(GetRandomPiece(true));
    }
}

void TerrainBuilder::Update() {
    if (stopUpdate) return;
    if (!Usable()) return;
    float left = 0, right = 0;
    if (terrain::ViewEdges(left, right)) {
        eng::Object* last = LastPiece();
        if (!last || right > GetFurthestRight(*last) - 1 + static_cast<float>(distanceUntilCreated))
            AddPiece(GetRandomPiece());
        if (destroyCount < static_cast<int>(currentPieces.size())) {
            eng::Object* oldest = currentPieces[static_cast<size_t>(destroyCount)].Get();
            if (!oldest) {
                ++destroyCount;  // gone by other means (a reload of the piece's owner)
            } else if (left > GetFurthestRight(*oldest) + static_cast<float>(distanceUntilDestroyed) &&
                       oldest != LastPiece()) {
                // The newest piece is spared by the test above, since the next one is joined to
                // it.
                GetEngine().Destroy(oldest);
                ++destroyCount;
            }
        }
    }
    totalTime += eng::Time::deltaTime();
}

// ---- ForceGenerateTerrains ----

void ForceGenerateTerrains::Start() {
    for (eng::TerrainPath* path : GetObject().GetAllInChildren<eng::TerrainPath>()) path->Build();
}

ENG_REGISTER(TerrainBuilder, void, [](eng::TypeBuilder<TerrainBuilder>& t) {
    t.Field("levelPieces", &TerrainBuilder::levelPieces)
        .Field("startPosition", &TerrainBuilder::startPosition)
        .Field("endurancePro", &TerrainBuilder::endurancePro)
        .Field("gapBetweenPieces", &TerrainBuilder::gapBetweenPieces)
        .Field("numberOfStartingPieces", &TerrainBuilder::numberOfStartingPieces)
        .Field("distanceUntilDestroyed", &TerrainBuilder::distanceUntilDestroyed)
        .Field("distanceUntilCreated", &TerrainBuilder::distanceUntilCreated)
        .Field("stopUpdate", &TerrainBuilder::stopUpdate);
})
ENG_REGISTER(ForceGenerateTerrains, void, nullptr)
