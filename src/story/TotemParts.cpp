// The totem poles and signposts standing in the regions built so far. Each pole says its own words
// from "TotemPoles/<area>"; each sign reads from "Signposts/<name>".
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/DoorPlan.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/TotemPoles.h"
#include "story/Dialogue.h"
#include "story/TotemPole.h"

namespace totem_parts {
namespace {
struct SignPlacement {
    int zone;
    eng::Vec2 position;
    const char* name;
    bool drawnByMap;  // the map's props already draw this sign and block its cell
};

// A row may name a zone that is not built yet; the builder skips it. The name serves both the
// object and the dialogue path, so "Duckport" reads "Signposts/Duckport".
const SignPlacement kSigns[] = {
    {2, {0, 20}, "Twin Bridges", false}, {1, {1, -5.5f}, "Egg Island", true},
    {2, {-2, 22.5f}, "The Falls", true}, {21, {-2, 34}, "Waterfall Town", false},
    {19, {2, 97}, "Mount Plume", false}, {23, {0, 121}, "Duckport", false},
};

// The result is never null: a missing asset is logged and replaced by a new T whose one message is
// "...". The replacement is made as T, not as a plain Dialogue, so a pole still holds a
// TotemDialogue.
template <typename T>
eng::AssetPtr<Dialogue> LoadSpeech(const std::string& path) {
    eng::AssetPtr<Dialogue> d = eng::GetAssets().Load<T>(path);
    if (!d) {
        eng::Log::Error("Overworld: expected the dialogue \"" + path +
                        "\"; found none, the words are missing");
        auto empty = std::make_shared<T>();
        empty->messages = {"..."};
        d = empty;
    }
    return d;
}

// Drawn with its foot at the bottom of its cell, like the map's props; it blocks its cell.
eng::Object* Standing(eng::Engine& e, eng::Object* parent, const std::string& name, const std::string& art,
                      eng::Vec2 at) {
    // The object is lowered by this much and its collider raised by the same, so the picture drops
    // while the blocking box stays centred on the cell. For a sign at y 20 the object sits at
    // 19.78 and the box spans 19.8 to 20.2.
    constexpr float kFoot = 0.22f;
    eng::Object* o = e.CreateObject(name, parent);
    o->SetPosition({at.x, at.y - kFoot, 0});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(art);
    // Sorted by the row of the cell, not by the lowered position.
    r->sortingOrder = overworld::RowOrder(at.y) + 60;
    auto* box = o->AddBehaviour<eng::BoxCollider2D>();
    box->SetOffset({0, kFoot});
    box->SetSize({0.9f, 0.4f});
    return o;
}

void BuildTotemsAndSigns(eng::Engine& e) {
    eng::Object* root = e.CreateObject("Totem Poles");
    auto* list = root->AddBehaviour<TotemPoles>();
    for (const TotemPoles::TotemInfo& info : TotemPoles::Plan()) {
        if (!doors::IsBuiltZone(info.zone)) continue;
        // Added after the zone test, so the list holds the same poles as the figures built under
        // this root.
        list->totemInfos.push_back(info);
        eng::Object* o =
            Standing(e, root, "Totem " + info.areaName, "Overworld/TotemPole", info.position.xy());
        auto* pole = o->AddBehaviour<TotemPole>();
        pole->areaName = info.areaName;
        pole->totemDialogue = LoadSpeech<TotemDialogue>("TotemPoles/" + info.areaName);
    }
    eng::Object* signs = e.CreateObject("Signposts");
    for (const SignPlacement& s : kSigns) {
        if (!doors::IsBuiltZone(s.zone)) continue;
        const std::string name = std::string("Signpost ") + s.name;
        // A sign the map already draws gets a bare object to carry its Signpost; Standing would
        // put a second picture and a second collider on the cell.
        eng::Object* o = s.drawnByMap ? e.CreateObject(name, signs)
                                      : Standing(e, signs, name, "Overworld/Sign", s.position);
        if (s.drawnByMap) o->SetPosition(eng::Vec3(s.position, 0));
        o->AddBehaviour<Signpost>()->signpostDialogue =
            LoadSpeech<Dialogue>(std::string("Signposts/") + s.name);
    }
}
}  // namespace
}  // namespace totem_parts

ENG_OVERWORLD_PART("Totem Poles", totem_parts::BuildTotemsAndSigns);
