// The cliff climb: pieces of the left and right walls stacked upward in turn, the fallen ones
// cleared away, and a boulder with its warning every 7 to 14 seconds.
#include <algorithm>

#include "core/util/CameraFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "training/terrain/TerrainBuilder.h"
#include "trainings/endurance/EndurancePro.h"

namespace endurancepro_cliff {
using endurancepro::kArt;

eng::Object* Marker(eng::Engine& e, eng::Object* parent, const char* name, eng::Vec2 at) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition({at.x, at.y, 0});
    return o;
}

}  // namespace endurancepro_cliff

namespace endurancepro {
// Drawn as repeating stone.
void CliffRock(eng::Engine& e, eng::Object& piece, const CliffPiece::Box& box) {
    using endurancepro_cliff::Marker;
    eng::Object* o = Marker(e, &piece, "Cliff Rock", box.position);
    o->layer = endurancepro::kGroundLayer;
    o->tag = "Ground";
    // The collider and the tiled drawing share one size, so the visible stone ends where the solid
    // wall does.
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize(box.size);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(std::string(kArt) + "Rock");
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = box.size;
    r->sortingOrder = 10;
}

void CliffBouncePad(eng::Engine& e, eng::Object& piece, eng::Vec2 at, bool leftWall) {
    eng::Object* o = endurancepro_cliff::Marker(e, &piece, "Bounce Pad", at);
    o->tag = "BouncePad";
    o->layer = endurancepro::kTriggerLayer;
    auto* box = o->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({1.2f, 1.6f});
    box->SetTrigger(true);
    // The drawing sits on a child, so mirroring it leaves the trigger box untouched.
    eng::SpriteRenderer* r = Drawing(e, o, "Look", "BouncePad", 14);
    // The art faces right, off a left wall; a right wall's pad is its mirror.
    r->GetObject().SetLocalScale({leftWall ? 1.0f : -1.0f, 1, 1});
}
}  // namespace endurancepro

namespace endurancepro_cliff {

eng::Object* BuildPiece(eng::Engine& e, const CliffPiece& piece) {
    eng::Object* root = e.CreateObject("Cliff Piece " + piece.Name());
    // AddPiece and GetHighest find these two markers by name. StartPoint is where the piece joins
    // the climb, and CliffSwap is where the next one attaches.
    Marker(e, root, "StartPoint", {0, 0});
    Marker(e, root, "CliffSwap", piece.cliffSwap);
    endurancepro::CliffRock(e, *root, piece.wall);
    endurancepro::CliffBouncePad(e, *root, piece.bouncePad, piece.leftPiece);
    for (const CliffPiece::Decor& d : piece.decor) {
        eng::SpriteRenderer* r = endurancepro::Drawing(e, root, "Decor", d.sprite, 12);
        r->GetObject().SetLocalPosition({d.position.x, d.position.y, 0});
        // Decor is laid out for a left wall and mirrored in x on a right one.
        r->GetObject().SetLocalScale({piece.leftPiece ? d.scale : -d.scale, d.scale, 1});
    }
    return root;
}
}  // namespace endurancepro_cliff

// An empty text means the piece is usable; LoadCliffPieces logs anything else and leaves the piece
// out.
std::string CliffPiece::Problem() const {
    if (wall.size.x <= 0 || wall.size.y <= 0) return "its wall has no size";
    return {};
}

// Turns each usable piece into a template and returns the template names with their sides. The
// name stored in the list must equal the registered one, since AddPiece instantiates by it.
std::vector<CliffClimbSpawn::LevelPiece> LoadCliffPieces(std::string_view folder) {
    std::vector<CliffClimbSpawn::LevelPiece> pieces;
    for (const auto& piece : eng::GetAssets().LoadAll<CliffPiece>(folder)) {
        if (std::string why = piece->Problem(); !why.empty()) {
            eng::Log::Error(eng::LogText("Cliff piece \"", piece->Path(), "\" is left out: ", why));
            continue;
        }
        std::string name = "Endurance Pro Cliff " + piece->Name();
        // The handle is captured by copy because the builder runs later, when the loop's reference
        // is gone.
        eng::Templates::Get().Add(
            name, [piece](eng::Engine& e) { return endurancepro_cliff::BuildPiece(e, *piece); });
        pieces.push_back({name, piece->leftPiece});
    }
    if (pieces.empty()) eng::Log::Error(eng::LogText("Cliff: no usable pieces under \"", folder, "\""));
    return pieces;
}

// Gives the world position of the piece's CliffSwap marker, or of its root if it has none. Both
// the growth and the clearing of the climb measure a piece by this point.
eng::Vec3 CliffClimbSpawn::GetHighest(const eng::Object& piece) {
    eng::Object* swap = piece.FindChild("CliffSwap");
    return swap ? swap->Position() : piece.Position();
}

// Shuffles the list in place and takes the first piece of the wanted side (1 is left, -1 is
// right), which makes the choice random among the matches. The list must not be empty; Update
// checks that before calling.
CliffClimbSpawn::LevelPiece CliffClimbSpawn::GetRandomPiece() {
    eng::Log::Info(eng::LogText(whichSide));
    terrain::Shuffle(levelPieces);
    const bool wantLeft = whichSide == 1;
    for (const LevelPiece& p : levelPieces)
        if (p.leftPiece == wantLeft) {
            eng::Log::Info(p.prefab + (wantLeft ? " left" : " right"));
            return p;
        }
    eng::Log::Info("it messed up");
    // With no piece for the wanted side, any piece is used so that the climb goes on.
    return levelPieces.front();
}

eng::Object* CliffClimbSpawn::AddPiece(const LevelPiece& piece) {
    eng::Object* o = eng::Templates::Instantiate(piece.prefab);
    eng::Object* swap = cliffSwap.Get();
    if (!o || !swap) return o;
    eng::Object* start = o->FindChild("StartPoint");
    eng::Vec3 offset = start ? o->Position() - start->Position() : eng::Vec3{};
    eng::Log::Info(eng::LogText("pos ", offset.x, ", ", offset.y));
    currentPieces.push_back(eng::ObjectRef(o));
    eng::Vec3 s = swap->Position();
    // Puts the piece's StartPoint at the swap point, shifted 10 units towards its own side. With
    // the swap at (0, 10) and no offset, a left piece lands at (-10, 10) and a right one at (10,
    // 10).
    o->SetPosition({s.x + offset.x - 10 * static_cast<float>(whichSide), s.y + offset.y, 0});
    eng::Log::Info(eng::LogText("new piece Pos: ", s.x, ", ", s.y));
    return o;
}

// Everything is placed relative to the duck, so without one nothing falls. With the duck at (2,
// 50) and whichSide 1, the boulder starts at (1.5, 85) and its debris at (0, 80).
void CliffClimbSpawn::DropBoulder() {
    EnduranceProVavo* duck = EnduranceProVavo::instance.Get();
    eng::Camera* cam = CameraFinder::GetCamera();
    if (!duck) return;
    eng::Vec3 d = duck->GetObject().Position();
    const float side = static_cast<float>(whichSide);
    eng::Templates::Instantiate(warning, {cam ? cam->GetObject().Position().x : d.x, 0, -5});
    if (eng::Object* b = eng::Templates::Instantiate(boulder, d + eng::Vec3{-0.5f * side, 35, 0}))
        if (auto* rb = b->Get<eng::Rigidbody2D>()) rb->SetAngularVelocity(200);
    eng::Templates::Instantiate(boulderDebris, d + eng::Vec3{-2 * side, 30, 0});
}

// Works upward from the oldest piece and stops at the first one still near the view. `removed`
// counts the slots already emptied; they are kept in the vector so that it stays a valid index.
void CliffClimbSpawn::RemoveFallenPieces(float viewBottom) {
    // The newest piece always stays: the next one attaches to it.
    while (removed + 1 < static_cast<int>(currentPieces.size())) {
        eng::Object* o = currentPieces[static_cast<size_t>(removed)].Get();
        if (o && GetHighest(*o).y >= viewBottom - kRemoveBelow) break;
        if (o) GetEngine().Destroy(o);
        currentPieces[static_cast<size_t>(removed)] = {};
        ++removed;
    }
}

// Without a start piece the list stays empty, and Update then neither lays pieces nor drops
// boulders.
void CliffClimbSpawn::Start() {
    currentPieces.clear();
    removed = 0;
    if (eng::Object* s = startPiece.Get()) {
        currentPieces.push_back(eng::ObjectRef(s));
        // Moves the swap point back between the walls: a start marker at (13, 18) gives (0, 10),
        // from which AddPiece shifts to either side.
        if (eng::Object* swap = cliffSwap.Get()) swap->SetPosition(GetHighest(*s) - eng::Vec3{13, 8, 0});
    }
}

void CliffClimbSpawn::Update() {
    timer += eng::Time::deltaTime();
    eng::Camera* cam = CameraFinder::GetCamera();
    if (!cam || currentPieces.empty()) return;
    const float viewTop = cam->ViewportToWorldPoint({1, 1, 1}).y;
    eng::Object* last = currentPieces.back().Get();
    // The error is logged once, not every frame; clearing and boulders carry on without new
    // pieces.
    if (levelPieces.empty()) {
        if (!emptyLogged_) eng::Log::Error("Cliff: no pieces to lay; the climb stops growing");
        emptyLogged_ = true;
    } else if (last && GetHighest(*last).y < viewTop + 20) {
        // Lays at most one piece per frame, while the newest one's top is less than 20 units above
        // the view. The swap point then moves to the new piece's top, ready for the next.
        if (eng::Object* added = AddPiece(GetRandomPiece()))
            if (eng::Object* swap = cliffSwap.Get()) swap->SetPosition(GetHighest(*added));
        eng::Log::Info("adding");
        // The side changes after the piece is laid, because both the choice and the placing of a
        // piece read it.
        whichSide = -whichSide;
    }
    RemoveFallenPieces(cam->ViewportToWorldPoint({0, 0, 0}).y);
    // The first wait is the registered randomV; each later one is a whole number of seconds from 7
    // to 14.
    if (timer >= randomV) {
        timer = 0;
        randomV = static_cast<float>(eng::GlobalRandom().RangeInclusive(7, 14));
        DropBoulder();
    }
}

ENG_REGISTER(CliffClimbSpawn, void, [](eng::TypeBuilder<CliffClimbSpawn>& t) {
    t.Field("startPiece", &CliffClimbSpawn::startPiece)
        .Field("cliffSwap", &CliffClimbSpawn::cliffSwap)
        .Field("boulder", &CliffClimbSpawn::boulder)
        .Field("boulderDebris", &CliffClimbSpawn::boulderDebris)
        .Field("warning", &CliffClimbSpawn::warning)
        .Field("randomV", &CliffClimbSpawn::randomV);
})
ENG_ASSET_KIND(CliffPiece, eng::Asset, "CliffPiece")
