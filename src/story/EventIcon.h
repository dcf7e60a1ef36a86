#pragma once
// The stand-alone icon of the event quests: the NPC marker's look on an object of its own. A quest
// dialogue gives it the preview bubble until that quest is finished; other kinds the challenge
// sign tinted from its gradient; a training its skill's sign.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace eng {
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng
class Dialogue;
class TrainingInfo;

class NPCIcon : public eng::Behaviour {
    ENG_BEHAVIOUR(NPCIcon)
  public:
    eng::Ref<eng::SpriteRenderer> icon;
    eng::Ref<eng::ParticleSystem> particles;
    std::string battleIcon = "Npc/Battle", raceIcon = "Npc/Race", questIcon = "Npc/Quest",
                bossIcon = "Npc/Boss";
    eng::Gradient colours;
    eng::Color questColour = eng::Color::White();
    int questID = -1;
    eng::ObjectRef competitor, speech, click;

    void Init(const Dialogue* dialogue, float color, int questID);
    void TrainingInit(const TrainingInfo* currentTraining);
    void Update() override;
};
