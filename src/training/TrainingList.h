#pragma once
// The training menu a trainer opens: one training's page (skill, preview, type, maximum level and
// the skill's XP bar) with a start button. The pro trainer's menu first shows a button per skill;
// the page's arrows then step through the pro trainings whose skill has reached level 50.
#include <memory>
#include <string>
#include <vector>

#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"
#include "training/TrainingInfo.h"

class HoverEffects;
class XPMeter;

class TrainingList : public eng::Behaviour {
    ENG_BEHAVIOUR(TrainingList)
  public:
    struct SkillGraphic {
        Skills::Skill skill = Skills::Skill::speed;
        eng::Color colour = eng::Color::White();
        std::shared_ptr<eng::Sprite> icon, beginnerPreview, proPreview;
    };

    UIAnimationGroup animationGroup;
    UIAnimationGroup proMenuAnimation;
    std::vector<SkillGraphic> skills;
    eng::Ref<eng::Text> titleType, trainingLevel, maxLevel;
    eng::ObjectRef prev, next;
    eng::Ref<eng::Image> prevIcon, nextIcon;
    eng::ObjectRef proMenu, proMenuTitle, main, mainTitle;
    eng::Ref<eng::Image> trainingIcon, preview;
    eng::Ref<XPMeter> xpMeter;

    eng::AssetPtr<TrainingInfo> currentTraining;
    eng::Color trainingColour = eng::Color::White();
    bool pro = false;
    int trainingID = 0;

    // The template a trainer opens the list from.
    static constexpr const char* kTemplate = "Training List";
    static constexpr const char* kNoMoreLevels =
        "YOU CAN'T LEVEL UP ANY MORE FROM THIS TRAINING, BUT YOU CAN STILL DO IT FOR FUN";

    // Every training of the folder "Training", loaded on first use and kept.
    static const std::vector<eng::AssetPtr<TrainingInfo>>& trainingList();
    static void ForgetTrainingList();
    static eng::AssetPtr<TrainingInfo> Find(Skills::Skill skill, TrainingInfo::Type type);
    // "Speed Beginner", "Swimming Pro".
    static std::string SceneName(const TrainingInfo& training);
    // The nearest skill at level 50 or more stepping forwards or backwards (the current one if none).
    static Skills::Skill NextSkill(Skills::Skill from, bool forwards);

    void Init(const eng::AssetPtr<TrainingInfo>& training);
    void StartButton();
    void BackButton();
    void CloseButton();
    void NextButton();
    void PrevButton();
    void ProTrainingButton(int id);

    void Start() override;
    void OnDestroy() override;

  private:
    // The pro menu's neighbouring skill, sliding the page out and the next one in.
    void StepSkill(bool forwards);
    const SkillGraphic* GraphicOf(Skills::Skill skill) const;
    void ProMenu();
    void ShowPage(const eng::AssetPtr<TrainingInfo>& training);
    void ColourArrow(eng::Object* button, eng::Image* icon, Skills::Skill skill);
    void Close();
    bool closing_ = false;
};
