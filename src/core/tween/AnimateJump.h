#pragma once
// A short dip of its object whenever something touches it (a springy platform, a bumped sign).
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class AnimateJump : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(AnimateJump)
  public:
    eng::AnimationCurve bounce;  // dip depth over 0..0.5
    float timer = 0;
    bool hit = false;
    eng::Vec3 originalPos;

    void Update() override;
    void OnCollisionBegin(const eng::Collision2D&) override { Touched(); }
    void OnTriggerBegin(const eng::Collision2D&) override { Touched(); }
    void Touched();
};
