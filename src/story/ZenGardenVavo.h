#pragma once
// The keeper of the zen garden: greets the duck at the entrance, and sends it back to a fresh
// garden when it reaches the exit with sand left unraked or boxes itself in on the sand.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Vec.h"

class Dialogue;
class ZenSand;

class ZenGardenVavo : public eng::Behaviour {
    ENG_BEHAVIOUR(ZenGardenVavo)
  public:
    static constexpr eng::Vec2 kReset{-20, 157.5f};

    eng::AssetPtr<Dialogue> introDialogue, stuckDialogue, incompleteDialogue;
    bool introShown = false;
    bool incompleteShown = false;  // a reset is under way
    eng::Vec2 entrance, exit;
    std::vector<eng::Ref<ZenSand>> zenSands;

    bool GardenComplete() const;
    bool BlockedInDirection(eng::Vec3 direction) const;
    // Whether the duck stands on one of the garden's tiles.
    bool DuckOnSand() const;
    eng::Routine ResetGarden();
    void SpeakSFX();

    void Update() override;

  private:
    void Say(const eng::AssetPtr<Dialogue>& d);
};
