#pragma once
// How the shop room is dressed, as data ("Shops/Shop Room"): the back wall of each town's shops,
// the scenery of each kind of shop, where customers may stand and what they say. Positions are
// offsets from the room's middle.
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Record.h"
#include "engine/math/Vec.h"
#include "overworld/DoorState.h"

class ShopRoomDressing : public eng::Asset {
    ENG_ASSET(ShopRoomDressing)
  public:
    static constexpr const char* kAsset = "Shops/Shop Room";

    struct Prop {
        std::string art;
        eng::Vec2 at;
        float scale = 1;
        bool flip = false;
        ENG_RECORD(art, at, scale, flip)
    };
    struct Set {
        DoorState::Type type = DoorState::Type::weapon;
        std::vector<Prop> scenery;
        ENG_RECORD(type, scenery)
    };
    struct Wall {
        DoorState::Location location = DoorState::Location::forestShop;
        std::string background;
        ENG_RECORD(location, background)
    };

    std::vector<Wall> walls;
    std::vector<Set> sets;
    std::vector<eng::Vec2> customerSpots;
    std::vector<std::string> customerLines;
    ENG_RECORD_EXTENDS(eng::Asset, walls, sets, customerSpots, customerLines)
};
