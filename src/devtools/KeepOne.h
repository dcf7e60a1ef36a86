#pragma once
// One developer overlay or listener of a kind for the whole run: the first to claim the place is
// kept across scene loads, a later one removes its own object.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

template <typename Kind>
class KeepOne {
  public:
    bool Claim(eng::Behaviour& owner) {
        if (holders_ > 0) {
            owner.GetEngine().Destroy(owner.ObjectPtr());
            return false;
        }
        kept_ = true;
        ++holders_;
        owner.GetEngine().KeepOnLoad(owner.ObjectPtr());
        return true;
    }
    void Release() {
        if (kept_) --holders_;
        kept_ = false;
    }
    bool Kept() const { return kept_; }

  private:
    bool kept_ = false;
    static inline int holders_ = 0;  // live holders, not state: it falls back to 0 as they go
};
