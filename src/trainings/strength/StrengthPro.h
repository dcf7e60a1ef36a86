#pragma once
// "Strength Pro": a cooking game. A recipe is a short ordered list of ingredients; they drift in from
// the right and the duck jumps and flips with its knife to slice the one the recipe needs next. A
// finished recipe flies to the waiter as a dish. Spike balls roll or fly in after a warning and end
// the run when they touch the duck; at the last stage a needed ingredient that gets away ends it too.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class VavoGraphics;
class MultiAnimate;
namespace eng {
class Image;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
struct ScreenSetup;
}  // namespace eng

// What the stage changes in the kitchen.
struct StrengthProStage {
    enum class Balls { none, floor, mixed };
    int mostIngredients = 3;     // recipes drawn hold at most this many
    bool mustNotEscape = false;  // the stage-4 spawn rule and the escape death
    int singleForce = 3;         // a single spawn is the needed one once the count exceeds this
    int pairForce = 4;           // the same for each of a pair
    Balls balls = Balls::none;
};
// Stages 0..4; anything outside is clamped.
const StrengthProStage& StrengthProStageFor(int stage);

// The name an ingredient goes by: its sprite's file name ("Trainings/StrengthPro/Tomato" -> "Tomato").
std::string IngredientName(const std::string& sprite);

class IngredientSpawnerV2 : public eng::Behaviour {
    ENG_BEHAVIOUR(IngredientSpawnerV2)
  public:
    struct Recipe {
        std::string name;
        std::vector<std::string> ingredientSprite;  // in cutting order, at most 5
        std::string finishedRecipe;
        ENG_RECORD(name, ingredientSprite, finishedRecipe)
    };
    struct IngredientIcon {
        eng::ObjectLink icon, questionMark, tick;
        ENG_RECORD(icon, questionMark, tick)
    };

    // Shared with the duck; they outlive a retry, so the first frame of a run sets them again.
    static inline std::string objectToCut;  // the sprite of the ingredient to cut next
    static inline bool ingredientCut = false;
    static inline std::vector<eng::ObjectRef> currentFruit;
    static inline bool spikeSpawn = false;
    // Used by the older charged-jump duck: the needed ingredient changes only once it stands again.
    static inline bool standing = true;
    static inline bool canDie = false;

    std::vector<Recipe> recipes;
    std::vector<IngredientIcon> ingredientIcons;
    std::string ingredientTemplate, coinTemplate, dishTemplate;
    eng::ObjectLink recipeUISprite, ingredientUISprite, vavo, waiter, waiterDG, spinner, trainerSpeech,
        trainerIngredientIcon;
    std::vector<float> xpMultipliers{1, 1.25f, 1.5f, 1.75f, 2};

    std::vector<std::string> cookBook;
    int currentRecipe = 0, currentIngredientID = 0, cutCount = 0, cutTotal = 1, levelcode = 0;
    int wrongFruitCount = 0;
    float timerToSpawn = 1, increaseSpeeds = 1;
    eng::ObjectLink recipeToCatch;
    eng::Vec3 waiterPos{};
    eng::Rigidbody2D* waiterRB = nullptr;
    bool doOnce = true, doonce = false, setSpinner = false, doOnce3 = false;
    float a = 0, b = 0, c = 0;

    void Start() override;
    void Update() override;

    void NewRecipe();
    // One spawn by the stage's rule.
    void Spawn();
    void NormalSpawn();
    void Stage4Spawn();
    // Names the ingredient after its sprite; at the last stage the needed kind is marked deadly.
    void CanYouCut(eng::Object& ingredient, const std::string& sprite);
    // The cookBook index of the next ingredient spawned: random, or the needed one once more than
    // `threshold` have come since the last forced one.
    int NextCount(int threshold);
    void SetObjectToCut(const std::string& sprite);
    void SpewTrash();
    // Clears what the older charged-jump duck shares with this spawner.
    void ResetVariables();
    // Every run-scoped static back to a fresh run's.
    static void ResetStatics();

  private:
    eng::Object* MakeIngredient(const std::string& sprite, eng::Vec3 at);
    void HandleCut();
    void WaiterMovement();
    void Spinner();
    void IconRow();
    void Bubble();
    float swapProgress_ = -1;  // the bubble's shrink and grow, 0..2; below 0 none
    std::string swapSprite_;
    float recipeChangeAt_ = -1;
    bool neededArmed_ = true;  // with the charged-jump duck: one change of the needed one per jump
};

class StrengthProVavoV3 : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(StrengthProVavoV3)
  public:
    static inline float gameSpeed = 1;
    static inline bool dead = false;

    float jumpSpeed = 11, jumpHeight = 1.6f, gravityStrength = 38;
    eng::ObjectLink knife, wing;
    eng::Ref<eng::TrailRenderer> knifeTrail;
    eng::Ref<VavoGraphics> vavoGraphics;
    std::string cutEffectTemplate, smokePuffTemplate, starsTemplate, explosionTemplate;

    float speedY = 0;
    bool canJump = true, flipping = false, justSlashedSomething = false;

    void Start() override;
    void Update() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
    void Kill();
    void StartFlip();

  private:
    void Slash(eng::Object& other);
    float flipProgress_ = 0, flipStart_ = 0;
};

// A right cut: the spawner told, a small shake, the puff, juice in the ingredient's colours, the
// deadly ones disarmed, the ingredient gone. The caller adds its own sound and vibration.
void CutRightIngredient(eng::Object& ingredient, const std::string& puffTemplate,
                        const std::string& cutTemplate);
// The cook's fall: ragdoll spin, hurt face, the knife flying loose, the body let go to gravity, the
// stars, and a pending cut forgotten. The caller ends the run.
void PlayCookDeath(eng::Object& duck, eng::Object* knife, eng::Object* wing, VavoGraphics* look,
                   const std::string& starsTemplate);

class StrengthProSpikeBall : public eng::Behaviour {
    ENG_BEHAVIOUR(StrengthProSpikeBall)
  public:
    std::string spikeBallTemplate, warningTemplate;
    eng::ObjectLink ingredientSpawner;
    eng::Vec2 vel{-6, 0};
    float levelCode = 0;
    bool doOnce = true;

    void Start() override;
    void Update() override;
    // The next ball's velocity: between the run's starting value and `gameSpeed` times it, so balls
    // grow faster with the game but never run away. After an air ball the vertical part stays 0.
    eng::Vec2 NextVelocity(bool air);

  private:
    void Warn(eng::Vec3 at);
    void FloorBall();
    void AirBall();
    eng::Vec2 startVel_{};
    bool started_ = false;
    float lateSpawnIn_ = -1;
    bool lateAir_ = false;
    eng::Vec3 lateAt_{};
};

class SpikeShake : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(SpikeShake)
  public:
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
};

class moveIngredient : public eng::Behaviour {
    ENG_BEHAVIOUR(moveIngredient)
  public:
    void Start() override;
    void Update() override;
};

class RecipeCollision : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(RecipeCollision)
  public:
    eng::ObjectLink confetti;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
};

class DeathCollider : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(DeathCollider)
  public:
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
};

class LookAtIngredient : public eng::Behaviour {
    ENG_BEHAVIOUR(LookAtIngredient)
  public:
    static inline eng::ObjectRef recipeTarget;
    eng::ObjectLink body;
    void LateUpdate() override;
};

// The kitchen without the training frame around it.
struct StrengthProParts {
    StrengthProVavoV3* player = nullptr;
    IngredientSpawnerV2* spawner = nullptr;
    StrengthProSpikeBall* spikes = nullptr;
    eng::Object* duck = nullptr;
};
// `hud` is the canvas the recipe display goes on (the training frame's in the game).
StrengthProParts BuildStrengthProWorld(eng::Engine& engine, const eng::ScreenSetup& screen, eng::Object* hud);
// The floor balls' start on the right and the air balls' use of the spawner.
StrengthProSpikeBall* BuildStrengthProSpikeBalls(eng::Engine& engine, IngredientSpawnerV2& spawner);
// The kitchen, the waiter, the spawner and its display, with no player duck (the older players add theirs).
struct StrengthProKitchen {
    IngredientSpawnerV2* spawner = nullptr;
    eng::Object* waiter = nullptr;
    eng::Object* waiterDrawing = nullptr;
};
StrengthProKitchen BuildStrengthProKitchen(eng::Engine& engine, const eng::ScreenSetup& screen,
                                           eng::Object* hud);
// The recipes of the kitchen, two to five ingredients each.
std::vector<IngredientSpawnerV2::Recipe> StrengthProRecipes();
