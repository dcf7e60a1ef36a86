#pragma once
// The battle scene's controller, on the main camera's object. The starting scene writes the
// opponent's fields below, then loads "Battle"; the battle reads them once when it starts. Two ducks
// attack on their own timers, the player's first when both run out; the first knocked out loses.
#include <memory>
#include <string>
#include <vector>

#include "competitions/BattleAnimation.h"
#include "competitions/BattleDamage.h"
#include "competitions/BattleState.h"
#include "competitions/GuideLessons.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "profile/Items.h"
#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

namespace eng {
class Animator;
class Image;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace eng
class VavoGraphics;
class BattleVsCamera;

class Battle : public eng::Behaviour, public BattleState {
    ENG_BEHAVIOUR(Battle)
  public:
    enum class State : int {
        idle = 0,
        playerAttacking = 1,
        enemyAttacking = 2,
        specialShowing = 3,
        usingItem = 4
    };
    static constexpr int kArenaCount = 10;
    static constexpr int kTutorialNPC = 143;

    // Starts fighting at once, without the opening panel (a developer switch).
    static inline bool skipIntro = false;
    // Element index of the last wand missile (0 water, 1 fire, 2 electricity, 3 ice), -1 for none.
    static inline int currentMagicWandSpecialElement = -1;
    static inline eng::Ref<Battle> instance;

    // One side of the fight.
    struct Vavo {
        bool isPlayer = false;
        bool isFrozen = false;
        bool isDazed = false;
        eng::Animator* animator = nullptr;
        eng::Object* gameObject = nullptr;
        eng::Object* staticWeapon = nullptr;
        VavoGraphics* vavoGraphics = nullptr;
        float delay = 0;
        int hp = 0;
        int totalHp = 0;
        float special = 0;
        eng::Text *hpText = nullptr, *specialText = nullptr, *nameText = nullptr;
        eng::RectTransform *greenBar = nullptr, *redBar = nullptr, *blueBar = nullptr, *yellowBar = nullptr;
        eng::Image* blueBarImage = nullptr;
        VavoStats stats;
        VavoAppearance appearance;
        eng::ParticleSystem* specialParticles = nullptr;
        int rounds = 0;  // attacks started, for the HUD and tests

        // A weapon id of 0 or less fights bare-handed: special cooldown 10, damage 1, no element.
        const Weapon& GetWeapon() const;
        float SpecialFillPerSecond() const;
    };

    struct Arena {
        ArenaType type = ArenaType::grasslands;
        std::string bg;        // picture name under "Battle/Arenas/"
        std::string platform;  // ground sprite
        std::vector<eng::Object*> extras;
    };

    // The special attack's timing game.
    struct SpecialDisplay {
        eng::Object* gameObject = nullptr;
        eng::Image* blur = nullptr;
        eng::Image* bg = nullptr;
        eng::Object* targetCircle = nullptr;
        eng::Object* circle = nullptr;
        eng::Text* instructions = nullptr;
        eng::Color waitingColour{1, 1, 1, 1};
        eng::Color correctColour{0.4f, 1, 0.45f, 1};
        eng::Color incorrectColour{1, 0.35f, 0.3f, 1};
    };
    enum class SpecialOutcome : int { none = 0, success = 1, tooEarly = 2, tooLate = 3 };

    // ---- set in the scene ----
    bool testingMode = false;
    // The weapon sets by weapon id (index 0 unarmed); empty takes the "BattleAnimations" folder.
    std::vector<eng::AssetPtr<BattleAnimation>> animations;
    BattleHitPrefabs hitPrefabs = BattleHitPrefabs::Defaults();
    std::vector<BattleVsCamera*> vsCameras;
    std::vector<eng::Object*> vsAnimations;
    std::vector<eng::ParticleSystem*> vsParticleSystems;
    eng::Object* topUI = nullptr;
    eng::Object* consumablesUI = nullptr;
    std::vector<eng::Object*> nameAnimations;
    eng::Object* openingPanel = nullptr;
    SpecialDisplay specialDisplay;
    Vavo player, enemy;
    VavoGraphics* newEnemyGraphics = nullptr;
    eng::Object* ko = nullptr;
    eng::Object* pauseButton = nullptr;
    eng::Object* zoduv = nullptr;
    eng::Object* finalCutscene = nullptr;
    eng::Object* ui = nullptr;
    eng::Object* hypnoEffect = nullptr;
    eng::SpriteRenderer* healingSun = nullptr;
    eng::ParticleSystem* snow = nullptr;
    float distanceBetweenDucks = 6;
    eng::Color blue{0.25f, 0.6f, 1, 1};
    eng::Color purple{0.7f, 0.35f, 1, 1};
    std::vector<Arena> arenas;
    eng::SpriteRenderer* platform = nullptr;
    eng::SpriteRenderer* background = nullptr;
    std::string healIcon = "Battle/HealIcon", powerIcon = "Battle/PowerIcon";
    VavoAppearance motherAppearance, zoduvAppearance;
    VavoStats motherStats, zoduvStats;
    std::vector<std::string> motherDialogue, zoduvDialogue;

    // ---- run time ----
    bool tutorial = false;
    bool go = false;
    bool finished = false;
    State state = State::idle;
    const BattleAnimation::AnimationData* currentAnimation = nullptr;
    float timeLastClicked = -100;
    bool giveAppleWhenTimeRestarts = false;
    eng::Object* ice = nullptr;
    int hitNumber = 0;
    int shakePowerBoost = 0;
    Items::Element currentAttackElement = Items::Element::none;
    bool isCurrentAttackSpecial = false;
    bool usingConsumable = false;
    SpecialOutcome lastSpecialOutcome = SpecialOutcome::none;
    std::string nextScene;  // where the battle goes once it is decided
    eng::Random random;
    // The guide's four lessons of the tutorial battle, shown in the big box, which counts them.
    GuideLessons lessons;
    int TutorialStep() const { return lessons.Step(); }

    // ---- operations ----
    void Fight();
    void Pause();
    void ShowMotherDialogue();
    void Heal(int amount);
    void StrengthUp(int amount);
    void HypnoWatch();
    void WeatherButton();
    void HideAllDamageIndicators();
    std::shared_ptr<const eng::AnimationClip> GetIdleAnimation(bool player) const;
    std::shared_ptr<const eng::AnimationClip> GetDodgeAnimation(bool player) const;
    const BattleAnimation::AnimationData* GetAnimationData(bool player, bool special) const;
    void Attack(Vavo& duck, bool special);
    void Hit();
    void Shoot();
    void ShowStaticWeapon();
    void HideStaticWeapon();
    void Damage(Vavo& vavoToDamage, Vavo& attackingVavo, bool criticalHit, eng::Vec3 position);
    void Kill(Vavo& vavoToKill);
    eng::Routine Dodge(Vavo* duck);
    eng::Routine Daze(Vavo* vavoToDaze, float seconds);
    eng::Routine Freeze(Vavo* vavoToFreeze, float seconds);
    eng::Routine Flinch(Vavo* duck, float power, int hitValue, bool criticalHit);
    eng::Routine SpecialAttack();
    // The HP a duck starts with for a health level (halves to the even neighbour).
    static int StartingHP(int healthLevel);
    static float AttackDelay(int speedLevel);
    // Seconds since the scene loaded (the clock the critical-hit window is measured on).
    float SceneTime() const;
    Vavo& Other(const Vavo& v) { return &v == &player ? enemy : player; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    friend class BattleTestAccess;
    void SetUpArena();
    const BattleAnimation& SetOf(bool forPlayer) const;
    BattleDamage::Fighter FighterOf(const Vavo& v) const;
    BattleDamage::Attack CurrentAttack(bool byPlayer) const;
    void ApplyHit(Vavo& target, Vavo& attacker, const BattleDamage::HitOutcome& out, eng::Vec3 position);
    void UpdateHUD(Vavo& v);
    void UpdateSpecial(Vavo& v);
    void EndOfAttack(Vavo& attacker, bool playerSide);
    void Win();
    void Loss();
    void TutorialSteps();
    void CrossFadeIdle(Vavo& v);
    void Place(Vavo& v, float t);
    void FloatingText(const std::string& text, eng::Vec3 at, const std::string& icon, eng::Color colour);
    eng::Routine IntroSequence();
    eng::Routine AfterWin();
    eng::Routine ZoduvSequence();
    eng::Routine WatchForDialogueEnd(bool mother);
    eng::Routine HypnoRoutine();
    eng::Routine WeatherRoutine();
    eng::Routine FadeSprite(eng::SpriteRenderer* sprite, float from, float to, float seconds);

    double sceneStart_ = 0;
    const BattleAnimation::AnimationData* lastAttack_ = nullptr;  // the xCurve the ducks follow
    bool dialogueOpen_ = false;
};
