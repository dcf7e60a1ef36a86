#pragma once
// A guard duck walks its scripted patrol and must not see the player's duck: it sees 5 units into
// the half of the plane it faces and 2 units anywhere else, unless something solid stands between.
// A seen duck is whistled at, framed with the guard under the letterbox bars, and wiped back to a
// fixed point; then the patrol goes on. One catch runs at a time, whichever guard starts it.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"
#include "looks/VavoGraphics.h"

namespace eng {
class Engine;
class Object;
}  // namespace eng
class MultiAnimate;
class OverworldAnimation;

class Guard : public eng::Behaviour {
    ENG_BEHAVIOUR(Guard)
  public:
    static constexpr float kSightAhead = 5, kSightAround = 2;
    static inline const eng::Vec2 kSendBackTo{19, 37};

    struct DirectionDistance {
        VavoGraphics::Direction direction;
        float distance;
    };

    static inline bool caught = false;  // a catch is running (shared by every guard)
    // A character is a guard when its patrol exists: the looping sequence "Guard Patrol <npc id>".
    static constexpr const char* kPatrolPrefix = "OverworldSequences/Guard Patrol ";
    // Gives an overworld character its patrol, its guard and its exclamation mark when it has a
    // patrol; false otherwise. The character's object is still inactive.
    static bool Equip(eng::Engine& engine, eng::Object& character, int npcId);

    eng::Ref<VavoGraphics> vavoGraphics;
    eng::Ref<MultiAnimate> exclamation;

    bool IsFacingPlayer() const;
    VavoGraphics::Direction DirectionToPlayer() const;
    // The sight test without the line cast: whether the duck stands close enough to be seen.
    bool InSightRange() const;
    // Whether something solid other than the two ducks stands on the line between them.
    bool SightBlocked() const;
    bool Catching() const { return catching_; }
    eng::Routine Catch();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Release();
    bool catching_ = false;  // this guard runs the catch
};
