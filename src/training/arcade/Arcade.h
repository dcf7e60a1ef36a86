#pragma once
// The arcade cabinet: pick a training (skill, beginner or pro) and one of its five levels, pay
// tickets and play it in arcade mode, which trains the arena duck. Every level carries gold, silver
// and bronze score thresholds; the best arcade score per training and level is saved. A training
// run reads the statics at the bottom (the level, its thresholds and the price of a retry).
#include <memory>
#include <string>
#include <vector>

#include "core/tween/UIAnimationGroup.h"
#include "core/ui/Palette.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Asset.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"
#include "engine/ui/UI.h"
#include "training/TrainingInfo.h"

class MultiAnimate;
namespace eng {
class SpriteRenderer;
}

struct ArcadeGame {
    struct Level {
        int goldScore = 0, silverScore = 0, bronzeScore = 0;
        eng::SpriteRef preview;
        ENG_RECORD(goldScore, silverScore, bronzeScore, preview)
        // The live profile's best arcade score of this training and level (0 for no skill).
        static int GetBestScore(const TrainingInfo* trainingInfo, int level);
    };

    std::string training;  // the "Training" asset's path
    std::vector<Level> levels = std::vector<Level>(5);
    ENG_RECORD(training, levels)

    // Resolved from `training` when the table loads.
    eng::AssetPtr<TrainingInfo> trainingInfo;

    // silver / 10 + the arena duck's XP in the skill / 50, to the nearest whole number (halves to even).
    int GetCost(int level) const;
    const Level* LevelAt(int level) const;
};

// The game table: one game per skill and type, five levels each. Folder "Arcade".
class ArcadeGames : public eng::Asset {
    ENG_ASSET(ArcadeGames)
  public:
    std::vector<ArcadeGame> games;
    ENG_RECORD_EXTENDS(eng::Asset, games)

    // Levels whose saved score reaches the threshold (a score equal to it counts, as the trophy shows).
    int BronzeCount() const;
    int SilverCount() const;
    int GoldCount() const;
};

class Arcade : public eng::Behaviour {
    ENG_BEHAVIOUR(Arcade)
  public:
    using Game = ArcadeGame;
    struct SkillLevel {
        Skills::Skill skill = Skills::Skill::speed;
        eng::Ref<MultiAnimate> animation;
        eng::Ref<eng::Text> levelLabel;
    };
    struct Selection {
        eng::ObjectRef leftArrow, rightArrow;
    };
    struct ScreenAnimation {
        eng::ObjectRef cover, mask, machine;
    };

    static constexpr const char* kGamesAsset = "Arcade/ArcadeGames";

    UIAnimationGroup titleAnimation;
    ScreenAnimation screenAnimation;
    eng::Ref<eng::Text> skillLabel, difficultyLabel, levelLabel, trophyScoresLabel, bestLabel, playLabel,
        notBuiltLabel;
    eng::SpriteRenderer* skillBg = nullptr;
    eng::SpriteRenderer* difficultyBg = nullptr;
    std::shared_ptr<const ArcadeGames> arcadeGames;
    std::vector<SkillLevel> skillLevels;
    Game game;
    eng::ObjectRef preview;
    eng::Color beginnerColour = palette::go, proColour = palette::berry;
    eng::ObjectRef introUI, menu;
    std::vector<Selection> selections;
    bool blockMessageClose = false;
    int gamepadSelection = 0;  // 0..2 a row, 3 back, 4 play
    eng::ObjectRef gamepadSelectionArrow;
    float gamepadArrowX = 4.5f;  // where the cursor stands beside back (-x) and play (+x)
    bool changingPreview = false;
    eng::ObjectRef notEnoughTickets;
    bool interaction = false;

    static inline Skills::Skill skill = Skills::Skill::speed;
    static inline TrainingInfo::Type difficulty = TrainingInfo::Type::beginner;
    static inline int level = 0;
    static inline int goldScore = 0, silverScore = 0, bronzeScore = 0;
    static inline Game currentGame;
    static inline eng::Ref<Arcade> instance;

    const std::vector<Game>& games() const;
    // The table as the scene holds it (loaded once and kept).
    static std::shared_ptr<const ArcadeGames> LoadGames();

    void NextSkill();
    void PrevSkill();
    void SetSkill(Skills::Skill newSkill);
    void ToggleDifficulty();
    void NextLevel();
    void PrevLevel();
    void UpdateInfo();
    std::string GetBestScoreString(int levelIndex) const;
    // Charges and starts the selected game; false when it does not start.
    bool Play();
    void Back();
    void Exit();
    void StartButton();
    // Whether the training's scene is built in this game.
    static bool TrainingBuilt(const TrainingInfo& training);
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    eng::Routine ChangePreview();
    eng::Routine ScreenOn();
    eng::Routine ScreenOff();
    eng::Routine PressFromGamepad(eng::ObjectRef button);
    void GamepadNavigation();
    void ShowRowArrows(int row, bool show);
    bool playing_ = false;
};

// A world-space button on the cabinet, hit-tested against the pointer while the screen is on.
class ArcadeButton : public eng::Behaviour {
    ENG_BEHAVIOUR(ArcadeButton)
  public:
    eng::Rect hitBox;  // world units for a cabinet at scale 1
    bool changeSpriteOnPress = false, changeTextOnPress = false;
    std::shared_ptr<eng::Sprite> pressedSprite, originalSprite;
    eng::Color pressedTextColour = eng::Color::White(), originalTextColour = eng::Color::White();
    float originalY = 0;
    eng::ObjectRef machine;
    std::function<void()> onClick;
    bool hovered = false;

    eng::Rect WorldHitBox() const;
    void Press();
    void Release();

    void Start() override;
    void Update() override;
};

// The cabinet's backdrop shimmer.
class ArcadeBG : public eng::Behaviour {
    ENG_BEHAVIOUR(ArcadeBG)
  public:
    float seed = 0.4f;
    void Update() override;
};
