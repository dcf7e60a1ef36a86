#pragma once
// A manhole: a teleport inside the overworld. Stepping onto it either shows its slow-drop object or
// moves the duck at once with the spotlight wipe. The duck reads where it leads and the box that
// keeps the path search from walking into it by accident.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"

namespace eng {
class BoxCollider2D;
}

class Manhole : public eng::Behaviour {
    ENG_BEHAVIOUR(Manhole)
  public:
    static constexpr int kCaveExitWeapon = 11;  // the Lantern Pick lights the way up the shaft
    eng::ObjectRef transition;                  // the slow drop shown when the duck steps on
    bool quickTeleport = false;
    eng::Vec2 teleportLocation;
    bool noFall = false;
    bool caveExit = false;
    eng::BoxCollider2D* boxCollider = nullptr;

    void Start() override;
    void Update() override;

  private:
    eng::Routine RegisterNextFrame();
};

// The slow drop of a manhole: shown by the manhole, it waits for the jump into the hole, then wipes
// the duck to `destination` and hides itself again.
class ManholeDrop : public eng::Behaviour {
    ENG_BEHAVIOUR(ManholeDrop)
  public:
    eng::Vec2 destination;
    float delay = 0.5f;
    void OnEnable() override;

  private:
    eng::Routine Drop();
};

// The two town manholes (the battle town's on the left route, the race town's on the right): shut
// until the duck first climbs past Waterfall Town's cliff, open for good after.
class ManholeTeleports : public eng::Behaviour {
    ENG_BEHAVIOUR(ManholeTeleports)
  public:
    static constexpr float kWaterfallTownY = 30;
    eng::ObjectRef battle, race;  // each town's side of the map
    eng::SpriteRef open, closed;
    eng::Ref<Manhole> battleTownManhole, raceTownManhole;
    void Update() override;
};
