// The newer endless-terrain builder: pieces drawn from their right joint to their left, each
// eligible piece handed out once before any repeats, and a floor on how many stay loaded.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PathTerrain.h"
#include "training/TrainingGame.h"
#include "training/terrain/TerrainBuilder.h"

namespace {
// The path runs from right to left, so its first point is the right joint. A piece without a path
// gives (0, 0), which makes its own origin the joint.
eng::Vec2 NewerRightJoint(const eng::Object& piece) {
    eng::TerrainPath* path = terrain::JointPath(piece);
    return path ? path->FirstPoint() : eng::Vec2{};
}
eng::Vec2 NewerLeftJoint(const eng::Object& piece) {
    eng::TerrainPath* path = terrain::JointPath(piece);
    if (!path) return {};
    return path->Closed() ? path->FirstPoint() : path->LastPoint();
}
}  // namespace

bool PathTerrainBuilder::PassesWindows(const LevelPiece& p, bool ignorePlayTime) const {
    return terrain::WindowsPass(p, level, totalTime, ignorePlayTime);
}

// GetRandomPiece reads levelPieces.front(), so Start and Update must pass this check first. It
// does not switch the builder off: a list filled later is picked up by the next Update, and
// emptyLogged_ keeps the error to one line until then.
bool PathTerrainBuilder::Usable() {
    if (!levelPieces.empty()) return true;
    if (!emptyLogged_)
        eng::Log::Error(
            eng::LogText("Terrain: \"", GetObject().name, "\" has no level pieces; no ground is laid"));
    emptyLogged_ = true;
    return false;
}

// The first pass skips entries found in usedPieces, which AddPiece fills; when none is left, that
// list is cleared and the second pass draws from all that fit. With A, B and C eligible, three
// picks give each once in random order and the fourth starts a new round. Entries compare by all
// their fields, so two identical ones count as one. A test entry ignores both the windows and the
// used list.
PathTerrainBuilder::LevelPiece PathTerrainBuilder::GetRandomPiece(bool starting) {
    for (int pass = 0; pass < 2; ++pass) {
        terrain::Shuffle(levelPieces);
        for (const LevelPiece& p : levelPieces)
            if (p.test) return p;
        for (const LevelPiece& p : levelPieces)
            if (PassesWindows(p, starting) &&
                std::find(usedPieces.begin(), usedPieces.end(), p) == usedPieces.end())
                return p;
        if (usedPieces.empty()) break;
        usedPieces.clear();
        eng::Log::Info("Resetting used pieces");
    }
    // Reached when no entry passes its windows: the first of the shuffled list is given anyway, so
    // the ground goes on.
    return levelPieces.front();
}

eng::Object* PathTerrainBuilder::LastPiece() const {
    return currentPieces.empty() ? nullptr : currentPieces.back().Get();
}

float PathTerrainBuilder::GetFurthestRight(const eng::Object& piece) {
    return piece.Position().x + NewerRightJoint(piece).x;
}

int PathTerrainBuilder::RealCount(const std::vector<eng::ObjectRef>& list) {
    int n = 0;
    for (const eng::ObjectRef& r : list)
        if (eng::Object* o = r.Get(); o && !o->IsDestroyed()) ++n;
    eng::Log::Info(std::to_string(n));
    return n;
}

eng::Object* PathTerrainBuilder::AddPiece(const LevelPiece& piece) {
    // Noted before the template is made, so an entry whose template fails still counts as used and
    // the ordinary rule passes over it until the next reset.
    usedPieces.push_back(piece);
    eng::Vec3 anchor = startPosition;
    if (eng::Object* last = LastPiece()) {
        eng::Vec2 right = NewerRightJoint(*last);
        anchor = last->Position() + eng::Vec3{right.x, right.y, 0};
    } else if (!currentPieces.empty()) {
        // The last piece has gone, so its joint is taken from the copy saved when it was laid.
        anchor = nextAnchor_;
    }
    eng::Object* o = eng::Templates::Instantiate(piece.pieceTemplate);
    if (!o) return nullptr;
    eng::Vec2 left = NewerLeftJoint(*o);
    float gap = currentPieces.empty() ? 0 : gapBetweenPieces;
    o->SetPosition({anchor.x - left.x + gap, anchor.y - left.y, anchor.z});
    currentPieces.push_back(eng::ObjectRef(o));
    eng::Vec2 right = NewerRightJoint(*o);
    nextAnchor_ = o->Position() + eng::Vec3{right.x, right.y, 0};
    return o;
}

void PathTerrainBuilder::Start() {
    level = TrainingGame::GetLevel();
    eng::Log::Info(std::to_string(level));
    if (!Usable()) return;
    // A start piece repeats for every starting place: the first whose stage and progress fit,
    // else the first at all.
    const LevelPiece* start = nullptr;
    for (const LevelPiece& p : levelPieces) {
        if (!p.startPiece) continue;
        if (!start) start = &p;
        if (PassesWindows(p, true)) {
            start = &p;
            break;
        }
    }
    LevelPiece chosen = start ? *start : LevelPiece{};
    for (int i = 0; i < numberOfStartingPieces; ++i) AddPiece(start ? chosen : GetRandomPiece(true));
}

void PathTerrainBuilder::Update() {
    if (!Usable()) return;
    float left = 0, right = 0;
    if (terrain::ViewEdges(left, right)) {
        eng::Object* last = LastPiece();
        // With the last joint at x 60, a piece is added once the view's right edge passes 59, one
        // a frame at this point.
        if (!last || right > GetFurthestRight(*last) - 1) AddPiece(GetRandomPiece());
        if (destroyCount < static_cast<int>(currentPieces.size())) {
            eng::Object* oldest = currentPieces[static_cast<size_t>(destroyCount)].Get();
            if (!oldest) {
                ++destroyCount;
            } else if (left > GetFurthestRight(*oldest) + 1 + static_cast<float>(distanceUntilDestroyed) &&
                       oldest != LastPiece()) {
                GetEngine().Destroy(oldest);
                ++destroyCount;
                int alive = RealCount(currentPieces);
                if (!oldest->IsDestroyed()) --alive;  // a destroy that lands at the frame's end
                // With 3 pieces counted, one of them just destroyed, and a minimum of 3, alive
                // becomes 2 and a replacement is laid at the right end.
                if (alive < minimumPiecesLoadedAtOnce) AddPiece(GetRandomPiece());
            }
        }
    }
    totalTime += eng::Time::deltaTime();
}

ENG_REGISTER(PathTerrainBuilder, void, [](eng::TypeBuilder<PathTerrainBuilder>& t) {
    t.Field("levelPieces", &PathTerrainBuilder::levelPieces)
        .Field("startPosition", &PathTerrainBuilder::startPosition)
        .Field("gapBetweenPieces", &PathTerrainBuilder::gapBetweenPieces)
        .Field("numberOfStartingPieces", &PathTerrainBuilder::numberOfStartingPieces)
        .Field("minimumPiecesLoadedAtOnce", &PathTerrainBuilder::minimumPiecesLoadedAtOnce)
        .Field("distanceUntilDestroyed", &PathTerrainBuilder::distanceUntilDestroyed);
})
