#pragma once
// The frame around every training minigame. A minigame sees only the statics at the top: it reads
// the stage once, pays XP and coins while the player plays, and ends the run. The framework object
// behind them (one per training scene, on the training's canvas) freezes the start behind the
// instructions, keeps the XP books, shows the results and the upgrade screen, and saves.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tween/Animate.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/render/Texture.h"
#include "engine/ui/UI.h"
#include "profile/Skills.h"
#include "training/TrainingInfo.h"
#include "training/TrainingState.h"

class InputSystem;
class XPMeter;
class XPRateModifier;
class LevelUpNotice;
struct VavoStats;

class TrainingGame : public eng::Behaviour, public TrainingState {
    ENG_BEHAVIOUR(TrainingGame)
  public:
    // ---- what the minigames call ----
    // The training stage 0..4 from the duck's level (the arcade's chosen level in arcade mode).
    static int GetLevel();
    // The duck's place in the training's 50-level range; 1 in arcade mode; may pass 1 (not clamped).
    static float GetProgress();
    // The same, clamped to 0..1, for callers that use it as a position in the range.
    static float GetProgress01();
    // XP for the run, through the XP rate table; amounts of 0 or less are ignored.
    static void AddXP(float amount);
    static void CollectCoin(int value);
    static void CollectCoin(int value, eng::Vec3 position);
    // Ends the run now, or after `seconds` of scaled time (which stands still while paused).
    // A run ends once; later calls do nothing.
    static void EndGame();
    static void EndGameInSeconds(float seconds);
    // Scaled seconds since the player started the run.
    static float GetTimePlayed();
    // The run has ended (also false with no training loaded).
    static bool IsDead();

    // ---- what the rest of the game reads (arcadeMode, JustQuitTraining: see TrainingState) ----
    // The current scene's framework object (a test double in minigame tests); absent between scenes.
    static inline eng::Ref<TrainingGame> instance;
    // The template every pause handler creates its pause menu from.
    static constexpr const char* pauseMenuTemplate = "PauseMenu";
    // The XP rate table "XPModifiers/Mobile", loaded on first use and kept.
    static const XPRateModifier& mobileModifiers();
    // Replaces the loaded table (balancing and tests); null goes back to the asset.
    static void UseRateTable(std::shared_ptr<const XPRateModifier> table);

    // Writes the XP gained into the results label and saves the profile.
    static void SaveXP();
    // The pause menu's quit: saves the XP and goes back where the run came from ("Arcade" for an
    // arcade run, else "Overworld" with the duck at its training building's door).
    static void QuitTraining();
    // The story's way into a training: an arcade run never carries over into it.
    static void EnterFromStory(std::string_view trainingScene);

    // Hooks to screens built elsewhere; each is optional.
    static inline std::function<bool()> closeOpenNotice;  // closes an open notice; true if one was open
    static inline std::function<void(TrainingInfo::MobileControls)> showMobileControls;
    static inline std::function<void(Skills::Skill, int level)> onLevelUp;

    // ---- buttons ----
    // The pause button: closes an open notice, else opens the "PauseMenu" while the run goes on.
    void Pause();
    void Retry();
    void Menu();
    void UpgradeNext();
    void HideUpgradeMessage() { upgradeMessageShowing = false; }

    // ---- set on the object before it wakes (the training canvas wires these) ----
    struct SkillGraphic {
        Skills::Skill skill = Skills::Skill::speed;
        eng::Color colour = eng::Color::White();
        std::shared_ptr<eng::Sprite> icon;
    };
    struct UpgradeMessage {
        eng::Ref<eng::Object> gameObject;
        eng::Ref<eng::RectTransform> messageBG;
        eng::Ref<eng::RawImage> screenshot;
        eng::Ref<eng::Text> levelReached, trainingName, upgradeName, upgradeDescription, hasBeenUpgraded;
        eng::Ref<eng::Image> skillIcon, upgradeIcon;
        eng::Ref<eng::Object> nextPanel;  // shown by UpgradeNext: the second page of the screen
    };

    // The scene name the rules read (skill, beginner or pro); the loaded scene's own when empty.
    std::string rulesSceneName;
    std::shared_ptr<const TrainingInfo> trainingInfo;
    eng::Ref<XPMeter> xpMeter, trainingOverXPMeter;
    int maxLevel = 50;
    eng::Ref<eng::Image> blur;
    eng::Ref<eng::Image> icon, trainingOverIcon;
    eng::Ref<eng::Text> skillTitle, trainingType, instructions1, instructions2, clickToStart, coins,
        totalCoins, xpGained, levelsGainedText, retry, menu;
    eng::Ref<Animate> coinAnimate;
    std::string coinCollectFX = "CoinCollectFX";
    std::string gameOverAvatar = "GameOverVavo";
    static constexpr const char* kUpgradeVavoTemplate = "GameUpgradeVavo";
    static constexpr const char* kSharedTrack = "Mini Game";
    eng::Ref<eng::Object> trainingOver, instructions, trainingOverCoins, trainingOverArcade;
    eng::Ref<eng::Button> retryButton, menuButton;
    eng::Ref<eng::RawImage> trainingOverPortrait;  // shows the results duck's camera
    eng::Ref<eng::RawImage> upgradePortrait;       // shows the upgrade screen's happy duck
    std::vector<SkillGraphic> skills;
    std::vector<eng::Ref<eng::Graphic>> imagesToColour;
    UpgradeMessage upgradeMessage;
    eng::Ref<eng::Button> upgradeNext1, upgradeNext2;
    // The keyboard and pad choice between the results' two buttons.
    eng::Ref<InputSystem> inputSystem;
    TrainingInfo::UpgradeMessage trainingCompleteMessage;
    eng::Ref<LevelUpNotice> levelUpMessage;

    // ---- the run ----
    Skills::Skill skill = Skills::Skill::speed;
    TrainingInfo::Type type = TrainingInfo::Type::beginner;
    bool dead = false;
    bool started = false;
    float timePlayed = 0;
    float startTime = 0;
    float startXP = 0;
    int startLevel = 0;
    float rewindTime = -10;
    bool upgradeMessageShowing = false;
    bool readyToUpgradeNext = false;
    float blurSize = 3;

    // The name the rules read for the running training (the loaded scene's name without one).
    static std::string RulesScene();
    // The stage of a level in a training whose range ends at maxLevel, or -1 below the range.
    static int StageOf(int level, int maxLevel);
    // The milestone screen due after a run from one level to another: 1..4 for a stage message,
    // 5 for the completed training, 0 for none.
    static int MilestoneOf(int fromLevel, int toLevel, int maxLevel);
    // The stats this run trains: the arena duck's in arcade mode, else the story duck's.
    static VavoStats& Stats();
    std::string GetBestScoreString() const;
    int RetryCost() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  protected:
    // The statics above land here; the test double replaces them with recording versions.
    virtual int Stage();
    virtual float Progress();
    virtual void GainXP(float amount);
    virtual void TakeCoin(int value, eng::Vec3 position);
    virtual void EndRun();
    virtual void EndRunInSeconds(float seconds);
    virtual void WriteXPGained();

  private:
    // Space, Enter or the pad's A on the results while neither button is chosen.
    bool RetryShortcut() const;
    void SetUp();
    void WaitToStart();
    void StartRun();
    void ShowResults();
    void ShowArcadeResults();
    bool ShowMilestone(int levelNow);
    int TooLowLevel(int level);
    eng::Color SkillColour() const;
    void ShowUpgradeMessage(const TrainingInfo::UpgradeMessage& message, int levelOverride);
    eng::Routine UpgradeMessageAnimation(int width);
    std::shared_ptr<eng::RenderTexture> TakeScreenshot(int width);
    void ReleaseScreenshots();

    bool retryPressed_ = false;
    bool tooLowLogged_ = false;
    bool maxLevelLogged_ = false;
    std::vector<std::shared_ptr<eng::RenderTexture>> screenshots_;
};
