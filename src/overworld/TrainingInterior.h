#pragma once
// The training room's dressing: a set of scenery and a rug per skill, and the three trainer
// figures of which one shows at a time. `settingSwimFlyDialogue` is set while the first trainer
// asks the swim-or-fly question.
#include <vector>

#include "core/behaviours/ResourcesSprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "profile/Skills.h"

class TrainingInterior : public eng::Behaviour {
    ENG_BEHAVIOUR(TrainingInterior)
  public:
    struct Sets {
        Skills::Skill skill = Skills::Skill::speed;
        int id = 0;  // 8 marks the trophy room's set
        ResourcesSprite rug;
        std::vector<eng::ObjectRef> scenery;
    };

    static inline eng::Ref<TrainingInterior> instance;
    std::vector<eng::ObjectRef> TrainingNPC;  // three trainer figures; one shows at a time
    eng::ObjectRef rugObject;
    std::vector<Sets> sets;
    bool settingSwimFlyDialogue = false;

    // Shows trainer figure `index` and hides the others.
    void ShowTrainer(int index);

    void Awake() override;
};
