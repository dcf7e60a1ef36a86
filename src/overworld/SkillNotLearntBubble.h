#pragma once
// The speech bubble over the overworld duck's head that shows a skill it has not learnt when one
// of its moves needs it. One bubble at a time: a request while one is up is dropped, not queued.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "profile/Skills.h"

namespace eng {
class Image;
}
class MultiAnimate;

class SkillNotLearntBubble : public eng::Behaviour {
    ENG_BEHAVIOUR(SkillNotLearntBubble)
  public:
    static inline bool showing = false;
    static inline eng::Ref<SkillNotLearntBubble> instance;
    static constexpr float kAboveHead = 0.4f;

    eng::Ref<eng::Image> skillIcon;
    eng::Ref<MultiAnimate> animations;  // "Show" and "Hide"

    static void Show(Skills::Skill skill, float time);
    // For scene events and trying the bubble out; nothing in the game calls it.
    static void Test(Skills::Skill skill, float time) { Show(skill, time); }

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    eng::Routine Bubble(float time);
};
