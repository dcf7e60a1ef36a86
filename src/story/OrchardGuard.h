#pragma once
// The Moonlit Orchard's guard: he walks his beat round the trees, and a duck he sees in front of
// him inside the orchard is whistled at and wiped back out to the orchard gate.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

class OrchardGuard : public eng::Behaviour {
    ENG_BEHAVIOUR(OrchardGuard)
  public:
    static constexpr int kNpcId = 77;
    std::vector<eng::Vec2> beat = {{14, 48}, {22, 48}, {22, 54}, {14, 54}};
    eng::Vec2 sendBackTo{19, 37};
    float speed = 1.2f;             // units a second
    float sight = 3, width = 0.8f;  // how far ahead he sees, and how far to either side
    // The orchard's ground: only a duck inside it is caught.
    eng::Vec2 orchardMin{12, 40}, orchardMax{25, 60};

    // Whether a duck at that point stands where he is looking.
    bool Sees(eng::Vec2 duck) const;
    eng::Vec2 Facing() const { return facing_; }
    bool Catching() const { return catching_; }

    void Update() override;

  private:
    eng::Routine SendBack();
    size_t next_ = 0;
    eng::Vec2 facing_{1, 0};
    bool catching_ = false;
};
