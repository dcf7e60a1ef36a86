#pragma once
// The arcade menu's level tiles: hovering a tile, with the mouse or the gamepad cursor, shows that
// level's picture in the menu's beginner or pro preview. ArcadeUI is the part of the menu the tiles
// read: its singleton, the chosen skill, the pictures per skill and the two previews.
#include <memory>
#include <vector>

#include "core/input/GamepadSelectable.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "engine/ui/UI.h"
#include "profile/Skills.h"
#include "profile/TrainingImageInfo.h"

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
    eng::Ref<eng::Image> beginnerImage, proImage;
    eng::AssetPtr<TrainingImageInfo> currentInfo;  // the chosen skill
    bool StopSelecting = false;                    // blocks the tiles' hover
    static inline eng::Ref<ArcadeUI> instance;

    void SetPictureSprites(std::shared_ptr<eng::Sprite> sprite, bool beginner);

    void Awake() override;
    void OnDestroy() override;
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
