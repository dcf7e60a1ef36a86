#pragma once
// The title screen: the saved ducks as cards on one row (newest first), a card for a new duck while
// a regular slot is free, and play, new, load and delete. The scene's own look is built in
// TitleScreenScene.cpp; this behaviour only runs it.
#include <string>
#include <vector>

#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UI.h"
#include "profile/SaveData.h"

class TitleScreen : public eng::Behaviour {
    ENG_BEHAVIOUR(TitleScreen)
  public:
    static constexpr float kCardSpacing = 470;
    static constexpr const char* kNewVavoQuestion = "Hatch a brand new duck?";
    // The bin icon: red while the delete buttons show, near black otherwise.
    static constexpr eng::Color kBinOn{0.9f, 0.22f, 0.2f, 1}, kBinOff{0.15f, 0.15f, 0.15f, 1};

    UIAnimationGroup saveGames;
    UIAnimationGroup newVavoConfirmation;
    UIAnimationGroup deleteVavoConfirmation;
    UIAnimationGroup playButton;
    std::string saveProfileTemplate = "Save Profile";
    eng::ObjectRef systemMenu;
    std::vector<eng::ObjectRef> profiles;
    eng::ObjectRef saveMenu;
    eng::ObjectRef newVavo;
    eng::Handle<eng::Image> binButton;
    std::vector<SaveData::SaveProfile> saveProfiles;
    int profileCount = 0;
    bool showDeleteButtons = false;
    bool gamepadInitialised = false;
    eng::ObjectRef vozezBlink;
    float blinkSpeed = 2.2f;
    float blinkDuration = 0.06f;
    float blinkCounter = 0;
    int idToDelete = 0;
    std::vector<std::shared_ptr<eng::Material>> blurMaterials;
    // Shown in the new-duck confirmation; the full-house note replaces it when no slot is free.
    eng::Handle<eng::Text> newVavoQuestion;
    eng::ObjectRef newVavoYesButton;

    static float SaveMenuScale(int profileCount);
    // The x of the row's parent that centres `children` cards scaled by `scale`.
    static float SaveMenuOffset(int children, float scale);

    void Start() override;
    void Update() override;

    void StartGame();
    void LoadProfile(int id);
    // Where a loaded duck picks up: a duck kept straight after the designer has not seen its
    // intro yet (which leads on to the Nest); every other duck goes back to the overworld.
    static std::string_view ResumeScene(const SaveData::SaveProfile& profile);
    void Delete(int id);
    void NewVavo();
    void Yes();
    void No();
    void DeleteYes();
    void DeleteNo();
    void ToggleBin();
    void SystemButton();
    // Back from the saved ducks to PLAY, as the back key (Escape, B) does.
    void BackToPlay();

    // Which part of the title shows, for the back key.
    enum class Showing { play, saves, newConfirmation, deleteConfirmation, moving };
    Showing showing = Showing::play;

  private:
    static bool ProfileExists();
    static int GetNextEmptySaveId();
    void ApplyMobileSettings();
    void SetBlurMaterials();
    void BuildCards();
    void AnimateConfirmationIn();
    void AnimateDeleteConfirmationIn();
    void AnimateSaveGamesIn();
    void FocusFirstCard();
    // A fresh profile made live for a new game, owning nothing.
    static void MakeFreshProfile(int id);
};
