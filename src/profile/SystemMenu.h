#pragma once
// The options panel: music, sound effects and low power (kept in the live profile), fullscreen
// and the screen resolution (the window's own), the contact page, the title screen, quitting, and
// on the title screen the import of a duck by save code. The game is paused while it is open.
#include <string>
#include <vector>

#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Services.h"
#include "engine/render/Material.h"
#include "engine/ui/UI.h"

class SystemMenu : public eng::Behaviour {
    ENG_BEHAVIOUR(SystemMenu)
  public:
    static constexpr const char* kTemplate = "SystemMenu";
    static constexpr const char* kLowPowerBlur = "Additive Custom";

    eng::Ref<eng::Text> fullscreen, lowPowerMode, resolution, resolutionSelect, soundEffects, music;
    UIAnimationGroup animationGroup;
    eng::ObjectRef graphicsContainer, resolutionContainer, inventory, quests, mobile, titleScreen, importSave,
        saveCodeCanvas;
    std::vector<eng::ObjectRef> menuSwitches;
    eng::Ref<eng::Button> resolutionButton;  // off when the platform lists no resolution
    float timer = 0;
    bool open = false;
    std::vector<std::shared_ptr<eng::Material>> blurMaterials;
    int resolutionID = 0;

    void Music();
    void Sound();
    void LowPowerMode();
    void Fullscreen();
    void Resolution();
    void NextResolution();
    void PrevResolution();
    void Apply();
    void Cancel();
    void TitleScreen();
    void Quit();
    void ReportBug();
    void ImportSave();
    void Close(bool resetTimeScale);
    void Quests();
    void Inventory();

    bool isTitleScreen() const;

    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    std::vector<eng::Resolution> Listed() const;
    void SwitchTo(eng::ObjectRef& panel);
    bool closing_ = false;
};
