#pragma once
// "Special Beginner" (tractor stunts): a tractor with the duck at the wheel drives itself to the right
// over a hilly course and the player only tilts it. Distance pays XP; higher stages add crates to
// smash, wheelies and endos, flips and a faster tractor. The run ends when the cab touches anything
// that is not a coin and the wreck has come to rest.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/PhysicsTypes.h"

class VavoGraphics;
namespace eng {
class Joint2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class AudioSource;
struct ScreenSetup;
}  // namespace eng

namespace special_beginner {
inline constexpr const char* kArt = "Trainings/Tractor/";
inline constexpr const char* kPiecesFolder = "TerrainPieces/SpecialBeginner";
inline constexpr const char* kPiecePrefix = "Tractor Course ";
inline constexpr int kGroundLayer = 20;  // the course: what the wheel probes look for
inline constexpr int kDebrisLayer = 21;  // planks and hay: they touch only the ground and each other
inline constexpr const char* kCrateTemplate = "Tractor Crate";
inline constexpr const char* kPlankTemplate = "Tractor Plank";
inline constexpr const char* kWheelieTemplate = "Tractor Wheelie Label";
inline constexpr const char* kEndoTemplate = "Tractor Endo Label";
inline constexpr const char* kFlipTemplate = "Tractor Flip Message";
inline constexpr const char* kExplosionTemplate = "Tractor Explosion Smoke";
inline constexpr const char* kHayEffectTemplate = "Tractor Hay Burst";
inline constexpr const char* kEngineLoop = "Tractor Engine";
void SetUpLayers();
}  // namespace special_beginner

// What the stage changes.
struct TractorStage {
    float xpEvery;  // units of x between distance awards
    bool crates, stunts, flips, fastBody;
    float wheelFactor;
    float rearCap, frontCap;  // of the shared speed multiplier
};
// Stages 0..4; anything outside is clamped.
const TractorStage& TractorStageFor(int stage);
// Degrees wrapped into -180..180.
float TractorWrapAngle(float degrees);
// What a wheelie (or endo) of `seconds` pays: nothing under 1 s, at most 20 (the endo pays twice).
float TractorStuntXP(float seconds, bool endo);

class TractorTilt : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(TractorTilt)
  public:
    // Run-scoped statics: every run's first frame sets them back (a run left from the pause menu
    // never reaches the end-of-run reset).
    static inline bool tractorDead = false;
    static inline bool gameOver = false;
    static inline bool stopTractorTilt = true;
    static inline bool okayToFlipBackWheel = false, okayToFlipFrontWheel = false;
    static inline bool firstFlip = true;
    static inline bool readyToSetFlipAngle = false;
    static inline float flipped = 0;
    static void ResetStatics();

    eng::Ref<VavoGraphics> wince;
    eng::ObjectLink moveSmoke, deadSmoke, frontWheel, backWheel;
    std::string explosionSmoke = special_beginner::kExplosionTemplate;
    std::string crate = special_beginner::kCrateTemplate;
    std::string flipMessageTemplate = special_beginner::kFlipTemplate;
    std::string wheelieTemplate = special_beginner::kWheelieTemplate;
    std::string endoTemplate = special_beginner::kEndoTemplate;
    std::string fastBody;  // body sprite of stages 3 and 4
    std::vector<float> xpMultipliers{1, 1, 1, 1, 1};
    eng::LayerMask groundLayer = 0;
    // The end comes also this long after the crash, or once the wreck falls below the kill height,
    // so a wreck that keeps sliding or drops off the course cannot hold the run open.
    float deadTimeout = 5;
    float killHeight = -60;

    int levelCode = 3;
    eng::Vec3 lastCrateCheckPos{}, levelUpDistance{};
    float oldAngle = 0, angle = 0, difference = 0;
    bool ended = false;
    eng::ObjectRef scoreFrontFlip, scoreWheelie, scoreEndo;
    float startWheelieTime = 0, startEndoTime = 0;
    float deadTime = 0;  // scaled seconds since the crash
    bool started = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

    bool frontWheelOnGround() const;
    bool backWheelOnGround() const;
    void TractorEndGame();
    void TractorResetVariables();
    // The cab met something: the crash, unless it was a coin or the run already crashed.
    void Crash(const eng::Object& other);

    // One physics step of the stunt clocks, given what the wheel probes found.
    void WheelieStep(bool inWheelie);
    void EndoStep(bool inEndo);
    void Flip();

  private:
    void Steer();
    void TractorExperience();
    void CrateSpawn();
    void ShowFlip(const char* text);
    eng::Routine WaitForNewMessage();
    void Stunt(bool active, float& startTime, eng::ObjectRef& label, const std::string& templ, bool endo);
    eng::Rigidbody2D* rb_ = nullptr;
    eng::AudioSource* engine_ = nullptr;
};

class BackWheelPower : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(BackWheelPower)
  public:
    static inline float distanceMultiplier = 1;

    float wheelSpeed = 240;  // degrees per second
    eng::Ref<eng::ParticleSystem> dirtParticles, exhaustFlames;
    eng::Color dirtColour{0.55f, 0.4f, 0.26f, 1};
    int levelCode = 0;
    float levelThreeSpeed = 1;
    float spinBlur = 0;
    int collisions = 0;
    bool playing = false;

    void Start() override;
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnCollisionEnd(const eng::Collision2D& collision) override;
    void TractorWheelSpinBlur();

  private:
    eng::Rigidbody2D* rb_ = nullptr;
};

class FrontWheelPower : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(FrontWheelPower)
  public:
    float frontWheelSpeed = 400;
    int levelCode = 0;
    float frontLevelThreeSpeed = 1;
    float frontSpinBlur = 0;

    void Start() override;
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnCollisionEnd(const eng::Collision2D& collision) override;
    void FrontWheelSpinBlur();

  private:
    eng::Rigidbody2D* rb_ = nullptr;
    int contacts_ = 0;
};

class TractorCamera : public eng::Behaviour {
    ENG_BEHAVIOUR(TractorCamera)
  public:
    eng::ObjectLink tractor;
    std::deque<float> last10Speeds;
    eng::Vec3 velocity{};

    void FixedUpdate() override;
    float AverageOfLast10Speeds() const;
};

class CrateDestroy : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(CrateDestroy)
  public:
    eng::ObjectLink crates;
    std::string planks = special_beginner::kPlankTemplate;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

  private:
    bool smashed_ = false;
};

class TryToRemainFlat : public eng::Behaviour {
    ENG_BEHAVIOUR(TryToRemainFlat)
  public:
    eng::ObjectLink parent;
    float minRotation = -20, maxRotation = 20;
    float currentRotation = 0;
    bool died = false;
    float deadRotation = 0;
    void LateUpdate() override;
};

class HideIfProgressAboveValue : public eng::Behaviour {
    ENG_BEHAVIOUR(HideIfProgressAboveValue)
  public:
    float value = 1;
    void Start() override;
};

class HideIfProgressBelowValue : public eng::Behaviour {
    ENG_BEHAVIOUR(HideIfProgressBelowValue)
  public:
    float value = 0;
    void Start() override;
};

// A bale held in place until the duck knocks it loose; a crate that hits it bursts both.
class HayBale : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(HayBale)
  public:
    bool pushed = false;
    std::string hayEffect = special_beginner::kHayEffectTemplate;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

  private:
    bool gone_ = false;
};

// The course without the training frame around it.
struct SpecialBeginnerParts {
    TractorTilt* tractor = nullptr;
    BackWheelPower* backWheel = nullptr;
    FrontWheelPower* frontWheel = nullptr;
    TractorCamera* camera = nullptr;
    class TerrainBuilder* course = nullptr;
};
SpecialBeginnerParts BuildSpecialBeginnerWorld(eng::Engine& engine, const eng::ScreenSetup& screen);
