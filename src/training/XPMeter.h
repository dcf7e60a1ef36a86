#pragma once
// The skill bar: the skill's name, its level and a bar filling towards the next level. During a run
// it pops up each XP gain and eases the bar; on the results it counts the run's XP up; in menus it
// is a still display. Reads the story duck's stats, or the arena duck's in arcade mode.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"
#include "profile/Skills.h"
#include "profile/VavoStats.h"
#include "training/LevelUpNotice.h"

class XPMeter : public eng::Behaviour {
    ENG_BEHAVIOUR(XPMeter)
  public:
    static constexpr float kFullWidth = 216;
    static constexpr float kStillWidth = 215;
    static constexpr float kBarHeight = 70;
    static constexpr float kPopUpInterval = 0.4f;
    static constexpr float kPopUpOffsetX = 404,
                           kPopUpOffsetY = -75;  // where pop-ups appear, by the bar's end

    std::string xpUpDummy = "XPPopUp";  // template of the "+12xp" pop-up
    eng::Ref<eng::Text> skillName, level;
    eng::Ref<eng::Image> progressBar, icon, plusIcon;
    eng::Ref<LevelUpNotice> levelUpMessage;  // shown at each level of the results count-up

    Skills::Skill skill = Skills::Skill::speed;
    bool inventory = false;
    float xpOwed = 0;
    float delay = 0;
    float targetWidth = 0;
    float currentWidth = 0;
    bool forceUpdate = false;

    void Init(Skills::Skill skill, eng::Color colour, std::shared_ptr<eng::Sprite> iconSprite,
              bool inventory);
    void AddXP(float amount) { xpOwed += amount; }
    void ForceUpdate() { forceUpdate = true; }
    // Counts the bar up from one XP value to another, three quarters of a level per real second.
    eng::Routine AnimateXP(float startXP, float endXP);
    void UpdateInfo();
    void UpdateInfo(float xp);
    float BarWidth() const;

    // The stats the meter reads: the arena duck's in arcade mode, else the story duck's.
    static const VavoStats& Stats();

    void Update() override;

    // A meter of its own look under `parent` (a canvas object): bar, icon, name and level.
    static XPMeter* Build(eng::Object* parent, std::string name = "XP Meter");

  private:
    void Show(float progress, int lvl);
    void FitName();
    void SetBarWidth(float width);
};

// Sets up the XP meter on its own object as a still display on its first frame.
class InitXPMeter : public eng::Behaviour {
    ENG_BEHAVIOUR(InitXPMeter)
  public:
    Skills::Skill skill = Skills::Skill::speed;
    eng::Color colour = eng::Color::White();
    std::shared_ptr<eng::Sprite> icon;
    void Start() override;
};
