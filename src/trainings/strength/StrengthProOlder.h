#pragma once
// The two earlier ways of playing the kitchen, kept as look-at scenes: the first spawner with its
// sword duck (whose cuts and misses change nothing), and the charged-jump duck that plays with the
// current spawner.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/math/Curve.h"
#include "engine/physics/Contacts.h"

class VavoGraphics;
namespace eng {
class TrailRenderer;
struct ScreenSetup;
}  // namespace eng

class SpawnIngredient : public eng::Behaviour {
    ENG_BEHAVIOUR(SpawnIngredient)
  public:
    struct Recipe {
        std::string name;
        std::vector<std::string> ingredientSprite;
        ENG_RECORD(name, ingredientSprite)
    };
    static inline bool canCutThisFruit = false, ingredientCut = false, SpikeSpawn = false;

    std::vector<Recipe> recipes;
    eng::ObjectLink ingredientText, spriteHolder, orbEffect, confetti, vavo, waiter, npcAnimation;
    std::string ingredient, coin;
    eng::AnimationCurve orbx = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    eng::AnimationCurve orby = eng::AnimationCurve({{0, 0, 0, -4}, {0.5f, -1, 0, 0}, {1, 0, 4, 0}});
    eng::AnimationCurve NPCVavoCurve = eng::AnimationCurve({{0, 0, 0, 0}, {0.6f, 1, 0, 0}, {1, 0, 0, 0}});

    std::vector<std::string> cookBook;
    int currentRecipe = 0, upperBound = 0, levelCode = 0;
    std::string currentIngredient, nextIngedientInRecipe;
    eng::ObjectLink objectToDetect;
    float timerToSpawn = 2, orbTimer = -1, waiterTimer = -1, waiterPosX = 0;
    bool recipeComplete = false, moveNPCVavo = false;
    eng::Vec3 cutPos{};

    void Start() override;
    void Update() override;
    // The range later recipes are drawn from: the first 5, 10, or all of them by stage.
    static int RecipeRange(int stage, int recipeCount);

  private:
    void ShowNext();
    void Spawn();
    void Flight();
};

class StrengthProVavo : public eng::Behaviour {
    ENG_BEHAVIOUR(StrengthProVavo)
  public:
    enum class State : int { standing = 0, jumping = 1 };
    static inline float multiplier = 1;
    static inline bool deathByMissedIngredent = false;

    eng::ObjectLink sword;
    eng::Ref<eng::TrailRenderer> swordTrail;
    eng::Ref<VavoGraphics> vavoAnimation;
    eng::AnimationCurve vavoJump = eng::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
    eng::AnimationCurve vavoCut = eng::AnimationCurve::EaseInOut(0, 0, 0.5f, 1);
    eng::AnimationCurve swordCurve = eng::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});

    State state = State::standing;
    bool cut = false, cutOnce = false, dead = false;
    float cutTimer = 0, jumpTimer = 0;
    eng::Vec3 startPos{};

    void Start() override;
    void Update() override;
    void Death();
};

class StrengthProV2Vavo : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(StrengthProV2Vavo)
  public:
    enum class State : int { standing = 0, jumping = 1, airbourne = 2, preparingJump = 3 };
    static inline float jumpSpeedMultiplier = 1;

    std::string cutEffect, stars, smokePuff, explosion;
    eng::ObjectLink splatEffect, sword, wing;
    eng::Ref<eng::TrailRenderer> swordTrail;
    eng::Ref<VavoGraphics> animator;
    eng::AnimationCurve jumpCurve = eng::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});

    State state = State::standing;
    bool dead = false, cutting = false, jumped = false;
    float jumpTimer = 0, timeHeld = 0, jumpPower = 1;
    eng::Vec3 startPos{};

    void Start() override;
    void Update() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
    void EndCut() { cutting = false; }
    // The height a charge of `held` seconds throws the duck to: full after half a second.
    static float JumpPower(float held);

  private:
    void Die();
    bool deathPlayed_ = false;
    float resetAt_ = -1;
};

// The look-at kitchens: the first spawner and sword duck, and the charged-jump duck.
void BuildStrengthProV1World(eng::Engine& engine, const eng::ScreenSetup& screen, eng::Object* hud);
void BuildStrengthProV2World(eng::Engine& engine, const eng::ScreenSetup& screen, eng::Object* hud);
