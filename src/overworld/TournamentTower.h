#pragma once
// A tournament venue's tower on the overworld. While the venue is open its entrance shows; when
// the duck steps into the entrance the venue is chosen and the hub opens under a spotlight.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"

class TournamentTower : public eng::Behaviour {
    ENG_BEHAVIOUR(TournamentTower)
  public:
    // Where a venue's tower stands: the region it belongs to and the doorway the duck walks into.
    struct Placement {
        int id;
        int zone;
        eng::Rect entranceRect;
    };

    eng::Object* entrance = nullptr;  // shown while the venue is open
    eng::Rect entranceRect;
    int id = 0;

    // The venue's own rule: Egg Island after objective 4, the City after 17, the grand one always.
    static bool IsOpen(int venue, int currentObjectiveID);
    static const std::vector<Placement>& Plan();

    void Update() override;
};
