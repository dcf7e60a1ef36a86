#pragma once
// The arcade menu's level tiles: hovering a tile, with the mouse or the gamepad cursor, shows that
// level's picture in the menu's beginner or pro preview. ArcadeUI is the part of the menu the tiles
// read: its singleton, the chosen skill, the pictures per skill and the two previews. The menu
// itself is the older arcade launcher: skill buttons, sliding panels and a start that loads the
// chosen training straight away, as an ordinary training.
#include <memory>
#include <string>
#include <vector>

#include "core/input/GamepadSelectable.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "engine/ui/UI.h"
#include "profile/Skills.h"
#include "profile/TrainingImageInfo.h"
#include "training/TrainingInfo.h"

namespace eng {
class Camera;
}

class ArcadeUI : public eng::Behaviour {
    ENG_BEHAVIOUR(ArcadeUI)
  public:
    struct MiniGames {
        Skills::Skill type = Skills::Skill::speed;
        // Beginner pictures of levels 1 to 5, then the pro pictures of levels 1 to 5.
        std::vector<eng::SpriteRef> images;
        ENG_RECORD(type, images)
    };

    std::vector<MiniGames> miniGames;
    eng::Ref<eng::Text> beginnerText, proText;
    eng::Ref<eng::Image> beginnerImage, proImage;
    eng::Camera* camera = nullptr;
    float startPos = 0, endPos = 0;
    float timer = 0;
    eng::AssetPtr<TrainingImageInfo> currentInfo;  // the chosen skill
    eng::AssetPtr<TrainingInfo> currentTrainingBeginner, currentTrainingPro;
    static inline int levelCode = 0;
    bool StopSelecting = false;  // blocks the tiles' hover
    eng::ObjectRef popUp;
    std::string sceneName;
    static inline eng::Ref<ArcadeUI> instance;

    void SetPictureSprites(std::shared_ptr<eng::Sprite> sprite, bool beginner);
    // Takes the skill and its two trainings from the button's ArcadeSetTrainingButton.
    void SelectTrainingType(eng::Object* button);
    void SetIntitalSprites();
    // Levels 0 to 4 choose the beginner training, 5 and up the pro one.
    void SetTrainingGame(int level);
    // Starts the chosen training 5 s later, as an ordinary training; false when it may not start.
    bool LoadLevel();
    void ExitButton();
    void TrainingClickLeft(eng::Object* panel);
    void TrainingClickMiddle(eng::Object* panel);
    void TrainingClickRight(eng::Object* panel);
    void TrainingClickLevelSelect(eng::Object* panel);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Move(eng::Object* panel, float target, bool hide, bool logPositions);
    eng::Routine Slide(eng::ObjectRef panel, float target, bool hide);
    eng::Routine LoadAfter(std::string scene);
    bool loading_ = false;
};

// The data on one skill button of the older arcade menu.
class ArcadeSetTrainingButton : public eng::Behaviour {
    ENG_BEHAVIOUR(ArcadeSetTrainingButton)
  public:
    eng::AssetPtr<TrainingImageInfo> imageInfo;
    eng::AssetPtr<TrainingInfo> trainingInfoBeginner, trainingInfoPro;
};

class ArcadePictureChange : public eng::Behaviour, public eng::PointerHandler, public GamepadHoverTarget {
    ENG_BEHAVIOUR(ArcadePictureChange)
  public:
    bool beginner = true;
    int myint = 0;  // the level, 1 to 5, read from the tile's label
    eng::Ref<ArcadeUI> arcadeUI;

    // The event is not read: the gamepad cursor passes none.
    void OnPointerEnter(const eng::PointerEvent* event);
    void OnGamepadHover() override { OnPointerEnter(nullptr); }
    // The chosen skill's picture for this tile, or none.
    std::shared_ptr<eng::Sprite> SetSprite() const;
    bool BeginnerOrPro() const { return beginner; }

    void Start() override;
    bool OnPointerEvent(const eng::PointerEvent& event) override;
};
