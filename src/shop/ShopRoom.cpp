// The overworld part that makes the shop room a shop: after the rooms are built and their figures
// stand, it gives the shared shop room its dresser, the scenery of every kind of shop (hidden until
// a door of that kind is entered), the town walls, and the customers' spots and lines.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/Rooms.h"
#include "shop/ShopInside.h"
#include "shop/ShopRoomDressing.h"

ENG_ASSET_KIND(ShopRoomDressing, eng::Asset, "ShopRoomDressing")

namespace {
eng::Object* Scenery(eng::Engine& e, eng::Object* room, const ShopRoomDressing::Prop& prop,
                     eng::Vec2 middle) {
    eng::Object* o = e.CreateObject(prop.art.substr(prop.art.rfind('/') + 1), room);
    const eng::Vec2 at = middle + prop.at;
    o->SetPosition({at.x, at.y, 0});
    o->SetLocalScale({prop.scale, prop.scale, 1});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(prop.art);
    r->flipX = prop.flip;
    r->sortingOrder = overworld::RowOrder(at.y) + 60;
    o->SetActive(false);
    return o;
}

void DressShopRoom(eng::Engine& e) {
    const rooms::RoomPlan& plan = rooms::Plans()[0];
    eng::Object* room = e.Find(plan.name);
    if (!room) {
        eng::Log::Error(std::string("Shop room: expected the room \"") + plan.name + "\"; found none");
        return;
    }
    auto dressing = eng::GetAssets().Load<ShopRoomDressing>(ShopRoomDressing::kAsset);
    auto* inside = room->AddBehaviour<ShopInside>();
    if (eng::Object* wall = room->FindChild("Backdrop"))
        inside->background = wall->Get<eng::SpriteRenderer>();
    if (!dressing) {
        eng::Log::Error(std::string("Shop room: expected the asset \"") + ShopRoomDressing::kAsset +
                        "\"; the room keeps its plain wall and has no customers");
        return;
    }
    for (const auto& wall : dressing->walls) {
        ShopInside::ShopData data;
        data.location = wall.location;
        data.background.path = wall.background;
        inside->shopData.push_back(std::move(data));
    }
    for (const auto& set : dressing->sets) {
        ShopInside::Sets made;
        made.type = set.type;
        for (const auto& prop : set.scenery)
            made.scenery.push_back(eng::ObjectRef(Scenery(e, room, prop, plan.middle)));
        inside->sets.push_back(std::move(made));
    }
    for (eng::Vec2 spot : dressing->customerSpots)
        inside->npcPos.push_back({plan.middle.x + spot.x, plan.middle.y + spot.y, 0});
    inside->dialogues = dressing->customerLines;
}
}  // namespace

// Parts run in name order: this one follows "Rooms" and "Rooms Figures".
ENG_OVERWORLD_PART("Rooms Shop", DressShopRoom);
