#pragma once
// Where the overworld's NPCs stand: one asset per region in the folder "OverworldNPCs", written by
// tools/npcgen from the world plan. The overworld part "NPCs" makes one character per entry that
// suits the live route.
#include <string>
#include <vector>

#include "competitions/BattleState.h"
#include "competitions/RaceState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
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
    // A streamed list stands only the characters near the duck and takes them away again as the duck
    // walks on (so the whole world's crowd never stands at once).
    bool streamed = false;
    ENG_RECORD_EXTENDS(eng::Asset, npcs, streamed)

    // Mum and Dad of the final scene stand only in it (outside the Grand Tournament, once it is won);
    // the arena's bouncer only once the story calls him to the door.
    static constexpr int kFinalMum = 164, kFinalDad = 165, kArenaBouncer = 103;
    static bool InFinalScene(int id) { return id == kFinalMum || id == kFinalDad; }
    static bool StoryShown(int id) { return InFinalScene(id) || id == kArenaBouncer; }

    // Makes the character of one placement: its drawn duck, its NPC (or trainer) and keeper.
    static NPC* Create(eng::Engine& engine, const Placement& placement, eng::Object* parent);
    // The drawn duck of an overworld character, dressed in `look`, under `character`.
    static VavoGraphics* Figure(eng::Engine& engine, eng::Object& character, const VavoAppearance& look);
};

// Stands the streamed lists' characters near the duck (all of them at the first look, then a few
// a frame) and takes away those it has left far behind.
class NPCStream : public eng::Behaviour {
    ENG_BEHAVIOUR(NPCStream)
  public:
    struct Streamed {
        OverworldNPCs::Placement placement;
        eng::ObjectRef figure;
    };
    std::vector<Streamed> placements;

    void Update() override;
    // How many streamed characters stand now.
    size_t Standing() const;

  private:
    eng::Vec2 lookedFrom_;
    int wait_ = 0;
    bool first_ = true;
};
