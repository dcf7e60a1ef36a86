/*
 * Turns a layout's grid of letters into a puzzle standing in the scene. PlacePuzzle picks the
 * builder by the layout's puzzle name; the builder makes a root object, raises the hedge walls and
 * stands the keeper, all under that root. The puzzle's own behaviour goes on the keeper's object
 * and is handed the dialogue and the rocks or sand tiles it works with.
 */
#include "story/PuzzlePlacement.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/props/PuzzleRock.h"
#include "overworld/props/ZenSand.h"
#include "story/Dialogue.h"
#include "story/OverworldNPCs.h"
#include "story/RockPushVavo.h"
#include "story/ZenGardenVavo.h"

namespace {

constexpr eng::Vec2 kCell{0.9f, 0.4f};  // a solid cell, a little short of the grid so paths pass beside

// Builds the dialogue in memory instead of loading an asset. Empty `pages` still give a dialogue,
// one without messages, never null.
eng::AssetPtr<Dialogue> Lines(int keeper, const std::vector<std::string>& pages) {
    auto d = std::make_shared<Dialogue>();
    d->id = keeper;
    d->messages = pages;
    return d;
}

// `order` also picks the sorting: walls pass 2 and rocks 3 and get DepthByRow, while sand passes 0
// and goes to the Background layer.
eng::Object* Sprite(eng::Engine& e, const char* name, eng::Vec2 at, const std::string& sprite,
                    eng::Object* parent, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetPosition(eng::Vec3(at, 0));
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = order;
    // Walls and rocks stand in rows like the duck; the flat sand stays under everything.
    if (order > 0)
        o->AddBehaviour<DepthByRow>();
    else
        r->SetSortingLayer("Background");
    return o;
}

void Solid(eng::Object* o, bool on = true) {
    auto* box = o->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize(kCell);
    box->SetEnabled(on);
}

// The role keeps its default, npc, so Create adds a plain NPC; the caller adds the puzzle
// behaviour afterwards.
NPC* Keeper(eng::Engine& e, const PuzzleLayout& l, eng::Vec2 at, eng::Object* parent) {
    OverworldNPCs::Placement p;
    p.id = l.keeper;
    p.name = l.keeperName;
    p.overrideName = !l.keeperName.empty();  // the layout's keeper, not a name made from the looks
    p.zone = l.zone;
    p.position = eng::Vec3(at, 0);
    p.look = l.keeperLook;
    return OverworldNPCs::Create(e, p, parent);  // a character blocks its own point
}

// The frame opens beside the start, the way back in and the exit, so the duck walks in and out of
// the puzzle; the map around it keeps closed whichever of those openings leads nowhere.
bool FrameGate(const PuzzleLayout& l, int col, int row) {
    // The width comes from the first row, so rows are expected to be equally long. In a 7 by 5
    // grid, a wall at (0, 2) with S at (1, 2) is left open; a letter that is only diagonal to a
    // wall does not open it. Neighbours of a frame cell can lie outside the grid, such as (-1, 2),
    // so this relies on At accepting them.
    const int rows = static_cast<int>(l.rows.size());
    const int cols = rows ? static_cast<int>(l.rows[0].size()) : 0;
    if (col != 0 && row != 0 && col != cols - 1 && row != rows - 1) return false;
    for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const char c = l.At(col + dc, row + dr);
        if (c == 'S' || c == 'E' || c == 'P') return true;
    }
    return false;
}

void Walls(eng::Engine& e, const PuzzleLayout& l, eng::Object* root, const char* look) {
    for (int row = 0; row < static_cast<int>(l.rows.size()); ++row)
        for (int col = 0; col < static_cast<int>(l.rows[static_cast<size_t>(row)].size()); ++col)
            if (l.At(col, row) == '#' && !FrameGate(l, col, row))
                Solid(Sprite(e, "Wall", l.Point(col, row), look, root, 2));
}

eng::Object* RockField(eng::Engine& e, const PuzzleLayout& l) {
    eng::Object* root = e.CreateObject("Rock Field");
    Walls(e, l, root, "Overworld/Hedge");
    std::vector<eng::Object*> rocks;
    for (eng::Vec2 at : l.All('R')) {
        eng::Object* rock = Sprite(e, "Rock", at, "Overworld/Rock", root, 3);
        Solid(rock);
        rock->AddBehaviour<PuzzleRock>();
        rocks.push_back(rock);
    }
    NPC* npc = Keeper(e, l, l.First('K').value_or(l.origin), root);
    // Without an NPC a bare object carries the behaviour, so the puzzle still has its keeper
    // logic.
    eng::Object* keeperObject = npc ? &npc->GetObject() : e.CreateObject("Rock Keeper", root);
    auto* keeper = keeperObject->AddBehaviour<RockPushVavo>();
    keeper->dialogue = Lines(l.keeper, l.stuck);
    keeper->deathSpots = l.All('X');
    // Each rock is stored with the position it was placed at, read before anything can push it.
    for (eng::Object* r : rocks) keeper->rocks.push_back({r, r->Position()});
    return root;
}

eng::Object* ZenGarden(eng::Engine& e, const PuzzleLayout& l) {
    eng::Object* root = e.CreateObject("Zen Garden");
    Walls(e, l, root, "Overworld/Hedge");
    // Each picture comes with two directions as unit steps: LU has left {-1, 0} and up {0, 1}. The
    // six entries cover each pair of different directions once.
    const std::vector<ZenSand::SandImage> images{
        {eng::Sprites::Load("Overworld/ZenSandLR"), {-1, 0}, {1, 0}},
        {eng::Sprites::Load("Overworld/ZenSandUD"), {0, -1}, {0, 1}},
        {eng::Sprites::Load("Overworld/ZenSandLU"), {-1, 0}, {0, 1}},
        {eng::Sprites::Load("Overworld/ZenSandRU"), {1, 0}, {0, 1}},
        {eng::Sprites::Load("Overworld/ZenSandLD"), {-1, 0}, {0, -1}},
        {eng::Sprites::Load("Overworld/ZenSandRD"), {1, 0}, {0, -1}},
    };
    NPC* npc = Keeper(e, l, l.First('K').value_or(l.origin), root);
    eng::Object* keeperObject = npc ? &npc->GetObject() : e.CreateObject("Zen Keeper", root);
    auto* keeper = keeperObject->AddBehaviour<ZenGardenVavo>();
    keeper->introDialogue = Lines(l.keeper, l.intro);
    keeper->stuckDialogue = Lines(l.keeper, l.stuck);
    keeper->incompleteDialogue = Lines(l.keeper, l.incomplete);
    keeper->entrance = l.First('I').value_or(l.origin);
    keeper->exit = l.First('E').value_or(l.origin);
    for (eng::Vec2 at : l.All('~')) {
        eng::Object* tile = Sprite(e, "Sand", at, "Overworld/ZenSand", root, 0);
        // The box starts disabled, so the tile does not block yet; it is made now because ZenSand
        // is given it below.
        Solid(tile, false);
        auto* sand = tile->AddBehaviour<ZenSand>();
        sand->sandImages = images;
        sand->collider = tile->Get<eng::BoxCollider2D>();
        keeper->zenSands.push_back(sand);
    }
    return root;
}

}  // namespace

eng::Object* puzzles::PlacePuzzle(eng::Engine& e, const PuzzleLayout& l) {
    // The name is matched before anything is created, so an unknown puzzle adds nothing to the
    // scene.
    if (l.puzzle == "rockPush") return RockField(e, l);
    if (l.puzzle == "zenGarden") return ZenGarden(e, l);
    eng::Log::Error("Puzzle layout " + l.Path() + ": unknown puzzle \"" + l.puzzle +
                    "\"; expected rockPush or zenGarden");
    return nullptr;
}
