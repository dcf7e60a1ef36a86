#pragma once
// Where the overworld's NPCs stand: one asset per region in the folder "OverworldNPCs", written by
// tools/npcgen from the world plan. The overworld part "NPCs" makes one character per entry that
// suits the live route.
#include <string>
#include <vector>

#include "competitions/BattleState.h"
#include "competitions/RaceState.h"
#include "engine/data/Asset.h"
#include "engine/data/Record.h"
#include "engine/math/Vec.h"
#include "profile/VavoAppearance.h"
#include "story/NPC.h"

namespace eng {
class Engine;
class Object;
}  // namespace eng

class OverworldNPCs : public eng::Asset {
    ENG_ASSET(OverworldNPCs)
  public:
    enum class Route : int { both = 0, left = 1, right = 2 };
    // Which behaviour the character carries; trainers, keepers and quest givers get their own.
    enum class Role : int { npc = 0, trainer = 1, shopKeeper = 2, questGiver = 3 };

    struct Placement {
        int id = 0;
        std::string name;
        bool overrideName = false;
        Route route = Route::both;
        int zone = -1;
        eng::Vec3 position{};
        VavoAppearance look;
        Role role = Role::npc;
        RaceState::AreaType raceArea = RaceState::AreaType::grasslands;
        BattleState::ArenaType battleArena = BattleState::ArenaType::grasslands;
        bool autoSpeak = false;
        bool moveAfterBeaten = false;
        eng::Vec3 amountToMove{};
        std::vector<NPC::Prize> prizes;
        ENG_RECORD(id, name, overrideName, route, zone, position, look, role, raceArea, battleArena,
                   autoSpeak, moveAfterBeaten, amountToMove, prizes)

        bool OnRoute(bool wentLeft) const {
            return route == Route::both || (route == Route::left) == wentLeft;
        }
    };

    std::vector<Placement> npcs;
    ENG_RECORD_EXTENDS(eng::Asset, npcs)

    // Makes the character of one placement: its drawn duck, its NPC (or trainer) and keeper.
    static NPC* Create(eng::Engine& engine, const Placement& placement, eng::Object* parent);
};
