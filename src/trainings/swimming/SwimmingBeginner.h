#pragma once
// "Swimming Beginner": the duck swims freely under a spring water surface (rest line y = 0), always
// forward along its heading, steered left and right. Swimming up through the surface it leaps out,
// falls back and can be spun in the air. Clean entries, flips, high leaps and buoys add up in a
// trick combo whose points times the speed multiplier, halved, are paid as XP when the combo ends
// (a bad entry, a crash, the end of the run). A 100 s timer runs below the last stage; the run ends
// when it is out and the duck is in the water, or a second after a crash at more than twice the swim
// speed. NPC ducks swim and leap alongside for company.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class MultiAnimate;
class VavoGraphics;
namespace eng {
class Camera;
class Image;
class ParticleSystem;
class Rigidbody2D;
class Sprite;
class Text;
class TrailRenderer;
struct ScreenSetup;
}  // namespace eng

// What the stage changes.
struct SwimmingStage {
    float swimSpeed = 6;
    int multiplierCap = 4;
    float speedoFullScale = 40;
    bool timer = true;  // outside arcade mode; an arcade run always has the timer
};
const SwimmingStage& SwimmingStageFor(int stage);

enum class EntryRating { perfect, good, clean, bad, veryBad, terrible };
// The rating of an entry d degrees off the line of the duck's motion.
EntryRating RateEntry(float d);

class SwimmingBeginnerVavo4 : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(SwimmingBeginnerVavo4)
  public:
    struct Combo {
        int goodEntries = 0, perfectEntries = 0, backflips = 0, frontflips = 0, buoyBoost = 0, bigJumps = 0,
            hugeJumps = 0, insaneJumps = 0, spaceJumps = 0;

        int points() const;
        bool Empty() const { return points() == 0; }
        // The names of the tricks done, in table order, joined by " + ".
        std::string GetNameString() const;
        static void AddStringForTrick(std::string_view trickName, int trickCount,
                                      std::vector<std::string>& output);
        std::string GetPointsString(int speedMultiplier) const;
        // "Double " for 2 up to "Vigintuple " for 20; "" for 1 or anything else.
        static std::string_view MultiplierWord(int count);
    };

    struct Player {
        bool dead = false;
        eng::Ref<SwimmingBeginnerVavo4> parent;
        eng::Ref<eng::Text> speedText, trickName, trickPoints, timerText;
        eng::ObjectLink trickBox;
        eng::Ref<eng::Image> spinner;
        eng::ObjectLink speedoNeedle;
        eng::ObjectLink water;
        eng::Ref<MultiAnimate> pointsAnimation;
        eng::Color trickComplete{1, 0.84f, 0.29f, 1};
        std::vector<eng::Color> textColours;  // by speed multiplier 1..5; entry 0 unused
        Combo combo;
        float timer = 100;
        float displayTimer = 100;
        float flooredTime = 100;

        static bool left();
        static bool right();
        bool timerMode() const;
        void FrameStep();
        void SteeringStep();
        void RunTimer(float dt);
        void UpdateComboText();
        void EndCombo();
    };

    struct NPC {
        eng::Ref<SwimmingBeginnerVavo4> parent;
        bool left = false, right = false;

        void FrameStep();
        void SteeringStep();
        void LoopNPC();
    };

    float speed = 6;
    float turnSpeed = 30;
    float headRotation = 90, legRotation = 0, footRotation = 0;
    std::vector<eng::Gradient> trailColours;  // one per speed multiplier 1..5
    eng::Ref<eng::TrailRenderer> trailRenderer;
    eng::ObjectLink vavoHead, leg, foot;
    eng::ObjectLink pose;  // the drawn duck's holder, turned to the heading and kept upright
    bool isPlayer = false;
    Player player;
    NPC npc;
    bool inWaterLastFrame = true;
    float aerialRotation = 0;
    bool headingDown = false;
    eng::Ref<eng::ParticleSystem> stars, bubbles;
    std::string starsTemplate = "Swimming Beginner Stars";
    int thisJumpTrickCount = 0;
    eng::Ref<VavoGraphics> vavoGraphics;

    int levelCode = 0;
    float swimSpeed() const { return SwimmingStageFor(levelCode).swimSpeed; }
    float slowSpeedTurnBoost() const;
    float turnRate() const;
    int speedMultiplier() const;
    float rotation() const;  // the heading, 90 up to 450 degrees
    bool inWater() const;
    float velocityRotation() const;  // the direction of motion, (0, 360] degrees
    bool eligibleForSpeedBoost() const;
    eng::Rigidbody2D* Body() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

    void TrickFX();

  private:
    void EnterWater();
    void LeaveWater();
    void Airborne(float dt);
    void Looks();
    void Pose();
    void MakeWaves(float power, bool forceSplash);
    float baseHead_ = 0, baseLeg_ = 0, baseFoot_ = 0;
    bool upright_ = true;
};

// The scene's manager: coins just beyond the edge of the view the duck is heading to, clouds in the
// sky (fewer the higher it leaps), the buoys, the stage's dial and two parallax layers.
class SwimmingBeginner4 : public eng::Behaviour {
    ENG_BEHAVIOUR(SwimmingBeginner4)
  public:
    int coinsOnScreen = 2, cloudsOnScreen = 2;
    std::string coinTemplate = "Coin";
    std::string cloudTemplate = "Swimming Beginner Cloud";
    std::vector<eng::ObjectRef> coins, clouds;
    std::vector<eng::ObjectRef> buoys;
    eng::ObjectLink buoyContainer;
    eng::Ref<SwimmingBeginnerVavo4> vavo;
    eng::Ref<eng::Rigidbody2D> vavoRb;
    eng::Ref<eng::Image> speedo;
    std::shared_ptr<eng::Sprite> slowSpeedo;
    eng::ObjectLink midgroundClose, midgroundFar;
    int levelCode = 0;

    void Start() override;
    void Update() override;
    void UpdateObjects(std::vector<eng::ObjectRef>& list, int onScreen, const std::string& objectTemplate,
                       bool cloud);
    // A random point on the edge of the view the duck's velocity points at most.
    eng::Vec3 GetCoinPosition() const;
    // The value of a new coin at a stage (one draw of the chance of a 10).
    static int CoinValue(int stage, eng::Random& random);
    static int CoinTarget(float duckY);
    static int CloudTarget(float duckY);
};

// A kelp stem that sways and keeps itself within 25 units of the view.
class KelpRotate : public eng::Behaviour {
    ENG_BEHAVIOUR(KelpRotate)
  public:
    float bound = 3;
    float turn = 0;
    bool whichWay = true;

    void Start() override;
    void Update() override;
};

// The scene without the training frame: the duck, its company, the water and the scenery.
struct SwimmingBeginnerParts {
    SwimmingBeginnerVavo4* player = nullptr;
    std::vector<SwimmingBeginnerVavo4*> npcs;
    SwimmingBeginner4* manager = nullptr;
    eng::Object* water = nullptr;  // the object that follows the duck in steps of 50
};
// `hud` is the canvas the speed, trick and timer labels go on (none builds no labels).
SwimmingBeginnerParts BuildSwimmingBeginnerWorld(eng::Engine& engine, const eng::ScreenSetup& screen,
                                                 eng::Object* hud);
