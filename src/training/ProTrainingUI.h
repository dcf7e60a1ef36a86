#pragma once
// The pro trainings' selection pieces: a skill button that stays locked (padlock, grey, skipped by
// the gamepad) until the duck's story XP in the skill reaches the level-50 mark, and the card that
// shows one pro training with the skill's XP bar and starts it.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"
#include "training/TrainingInfo.h"

class MultiAnimate;
class XPMeter;

class ProTrainingSelect : public eng::Behaviour {
    ENG_BEHAVIOUR(ProTrainingSelect)
  public:
    eng::AssetPtr<TrainingInfo> training;
    std::shared_ptr<eng::Sprite> padlock;
    bool locked = false;

    // Decided once, on the button's first frame.
    void SetButtonActive();
    void Start() override { SetButtonActive(); }
};

class ProTrainingUI : public eng::Behaviour {
    ENG_BEHAVIOUR(ProTrainingUI)
  public:
    eng::Ref<MultiAnimate> top, mid, bottom;
    eng::Ref<eng::Image> icon, preview;
    eng::Ref<eng::Text> description, title, subtitle, maxLevel;
    eng::Ref<XPMeter> xpMeter;
    eng::AssetPtr<TrainingInfo> currentTraining;
    static inline bool hasBeenOpened = false;
    static constexpr const char* kTemplate = "Pro Training Card";

    void SetTraining(ProTrainingSelect* button);
    void BeginMiniGame();
    void ReturnDialogueAndVavoMovement();
    void DeActivate();
    void SlideOut(eng::Object* object);
    void Pause(eng::Object* object);

    void Start() override { hasBeenOpened = true; }
};
