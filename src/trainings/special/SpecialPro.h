#pragma once
// "Special Pro", find the duck: a crowd of randomly drawn ducks fills the screen and a WANTED poster
// shows one of them (or asks for a pair of twins, or for the one duck that cannot blink). The player
// moves a magnifying glass over the crowd and taps the wanted duck before the countdown runs out.
// A find adds time, XP and, when fast, coins; a wrong tap costs 5 seconds. The stage decides which
// kinds of search come up, the time played how hard each search's crowd is.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"

class MultiAnimate;
class Animate;
class VavoGraphics;
namespace eng {
class Camera;
class Image;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class Text;
struct ScreenSetup;
}  // namespace eng

class SpecialVavoSpawn : public eng::Behaviour {
    ENG_BEHAVIOUR(SpecialVavoSpawn)
  public:
    enum class State : int {
        singleVavo = 0,
        runningVavo = 1,
        twinVavo = 2,
        flyingVavo = 3,
        spaceVavo = 4,
        unique = 5
    };
    enum class Tier : int { none = 0, medium, hard, insane, impossible };

    struct Position {
        std::vector<eng::Vec3> vavoPos;
    };
    struct Background {
        std::string name;
        eng::Color sky{0.6f, 0.8f, 0.95f, 1};
        eng::Color hills{0.4f, 0.7f, 0.4f, 1};
        bool rain = false;
    };

    static inline SpecialVavoSpawn* instance = nullptr;

    // Scenery.
    std::vector<Background> backgrounds;
    eng::Ref<eng::SpriteRenderer> background;
    eng::ObjectLink rain, stars;  // stars: the night sky of a space search
    eng::ObjectLink floor1, floor2, floor3, floor4, extender1, extender2;
    std::vector<Position> positions;
    eng::ObjectLink pauseCover;
    eng::Ref<Animate> blackFade;
    // Crowd.
    std::string findMeVavo = "Find Me Vavo";
    std::string starsTemplate = "Find Me Stars";
    std::string bubbleW = "Find Me Bubble Wrong", bubbleR = "Find Me Bubble Right";
    // Poster.
    eng::Ref<VavoGraphics> UIVavoGraphics;
    eng::ObjectLink UIVavoSprite, UITwinSprite, UIEyeSprite, vavoTask, twinTask, eyeTask;
    eng::Ref<eng::Text> UItext;
    // Feedback.
    eng::Ref<MultiAnimate> flash;
    eng::ObjectLink photo;
    eng::Ref<eng::Text> photoText;
    eng::ObjectLink playerCamera;
    eng::Ref<eng::ParticleSystem> confettiL, confettiR;
    eng::Ref<eng::Text> speedText, speedTextShadow;
    std::vector<std::string> stringArray{"QUICK!", "SHARP EYES!", "SPOTTED!", "SUPER SLEUTH!", "NICE!"};
    eng::Ref<eng::Text> timerText;
    eng::Ref<eng::Image> spinner;
    // Tuning.
    eng::AnimationCurve timeBonus = eng::AnimationCurve::Linear(0, 10, 1, 6);
    eng::AnimationCurve photoAnimation = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    std::vector<float> xpMultipliers{3, 3.5f, 4, 4.5f, 5};
    eng::ObjectLink cursor;
    bool sameClothes = false;

    // Per run.
    int levelCode = 0;
    int levelInt = 0;
    State state = State::singleVavo;
    float timer = 30, displayTimer = 30, flooredTime = 30, timer2 = 0, waitTimer = 0, coinTimer = 30;
    float difficultyTimer = 0;
    int colourDifficultyScale = 19;
    bool wait = false, loadDucks = false, loadUI = false, start = true, doOnce = true, doOnce2 = true;
    bool gameOver = false, updateDucks = false;
    int currentPoints = 0, amountNeededToPass = 1;
    int whichVavo = 0, whichVavoTwin = 0, vavoCount = 0;
    std::vector<eng::ObjectRef> ducks;
    eng::Ref<VavoGraphics> randomVavoGraphics, correctVavoGraphics;
    eng::ObjectRef currentObject, oldObject;
    float randomNumber = 0;
    bool eyesBool = false, hairBool = false, bodyBool = false;
    int eyes = 0, hair = 0, body = 0, clothes = 0;
    bool clothed = false, hatted = false, costumeMatters = false, blinking = false;
    bool largeBool = false, hugeBool = false, hugeBool2 = false;
    Position largePos;
    float levelTime = 0;  // scaled seconds since the scene loaded
    Tier lastTier = Tier::none;
    int finds = 0, wrongTaps = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The search clock: the wait between searches, the countdown during one.
    void Transition();
    void NewScene();
    void DifficultySelecter();
    void MediumLevels();
    void HardLevels();
    void InsaneLevels();
    void ImpossibleLevels();
    const Position& GetScene();
    const Position& LargeSpawn(int ducksPerRow, int rowCount, float camSize);
    void GiveClothes(VavoGraphics& vavoGraphics);
    void SetBackground(const std::string& name);
    void SetUIVavo();
    int GiveCoinForSpeed(float seconds);
    void ResetScaleOfOldObject();
    static void SetScaleProportionately(eng::Object& transform, float scale);

    // The kinds a stage allows, in table order.
    static std::vector<State> KindsForStage(int stage);
    // The tier a search gets after `played` seconds; `pick` (0..1) chooses within a mixed band.
    static Tier TierFor(float played, float pick);
    // Body colours in use after `played` seconds: 40, one fewer every 5 s, 10 from 150 s.
    static int ColourScaleAt(float played);
    // The coins a find after `seconds` pays at a stage: lerp(stage + 1, 1, t / 2) under 2 s.
    static int CoinsForSpeed(int stage, float seconds);
    // Whether a crowd duck's name is the wanted one (compared whole).
    static bool IsWantedName(const std::string& name, int which);

  private:
    void RightTap(eng::Object& hovered);
    void WrongTap(eng::Object& hovered);
    void Hover();
    void Countdown();
    void ShowFloors(int c);
    void PlaceDuck(int i, const eng::Vec3& at);
    eng::Routine AnimatePhoto();
    bool firstFrame_ = true;
};

// The intro card that covers the screen between searches: a fill wipes in, the glass and title pop
// in, hold, pop out and the fill wipes away.
class FindMeVavoUI : public eng::Behaviour {
    ENG_BEHAVIOUR(FindMeVavoUI)
  public:
    enum class State : int { hidden = 0, transitionIn, vavoIn, showing, vavoOut, transitionOut };
    static inline bool start = false;

    State state = State::hidden;
    eng::Ref<eng::Image> backGround;
    eng::ObjectLink vavo, text;
    eng::AnimationCurve vavoAppear = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    eng::AnimationCurve transitionSpeed = eng::AnimationCurve::Linear(0, 0, 0.5f, 0.5f);
    float timer = 0;

    void Start() override;
    void Update() override;

  private:
    void RandomFill();
    void ScaleBoth(float s);
};

// One duck of the crowd: walks, flies or drifts as its search set it, wrapping round the view.
class FindMeVavo : public eng::Behaviour {
    ENG_BEHAVIOUR(FindMeVavo)
  public:
    eng::Camera* myCam = nullptr;
    eng::ObjectLink wing, body;
    eng::AnimationCurve runVelocityCurve = eng::AnimationCurve::EaseInOut(0, 0.6f, 1, 1.2f);
    eng::Ref<VavoGraphics> vavoGraphics;
    eng::Rigidbody2D* rb = nullptr;
    eng::Vec2 vel;

    void Start() override;
    void Update() override;
};

// The glass the player searches with: the pointer moves it, or the stick, pad or arrow keys.
class MagnifyingGlass : public eng::Behaviour {
    ENG_BEHAVIOUR(MagnifyingGlass)
  public:
    std::string mode = "mouse";
    eng::Ref<SpecialVavoSpawn> gameController;
    eng::ObjectLink screen, frame;

    void Start() override;
    void Update() override;
    // Leaving the scene gives the player the pointer back.
    void OnDestroy() override;
};

// The crowd's scene without the training frame around it.
struct SpecialProParts {
    SpecialVavoSpawn* spawn = nullptr;
    MagnifyingGlass* glass = nullptr;
    FindMeVavoUI* card = nullptr;
};
SpecialProParts BuildSpecialProWorld(eng::Engine& engine, const eng::ScreenSetup& screen, eng::Object* hud);
