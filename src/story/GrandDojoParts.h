#pragma once
// Stands the puzzles and the final steps of Grand Dojo Heights while the duck is near them (Duckport
// City, the heights, the plaza) and takes them away elsewhere.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

class GrandDojoSite : public eng::Behaviour {
    ENG_BEHAVIOUR(GrandDojoSite)
  public:
    // The zones in which the site stands.
    static bool Wanted(int zone);
    void Update() override;
    size_t Standing() const;  // how many of its parts stand now

  private:
    std::vector<eng::ObjectRef> parts_;
    int wait_ = 0;
};
