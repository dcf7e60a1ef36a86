#pragma once
// Overworld characters acting out short scripts: walk legs on the grid, waits, lines in the small
// bubble, turns and hops, calls into the scene, repeats and camera moves. One action plays at a time
// and hands over to the next when it is done. A script may hold the player's duck still and show the
// letterbox bars while it plays.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Asset.h"
#include "engine/data/Events.h"
#include "engine/data/Record.h"
#include "engine/math/Vec.h"
#include "looks/VavoGraphics.h"

namespace eng {
class Animator;
class ParticleSystem;
class TileLayer;
}  // namespace eng
class NPC;
class MultiAnimate;

// A script, as a data asset (folder "OverworldSequences") or built in code.
class OverworldAnimationSequence : public eng::Asset {
    ENG_ASSET(OverworldAnimationSequence)
  public:
    enum class ActionType : int {
        run = 0,
        wait = 1,
        say = 2,
        turn = 3,
        hop = 4,
        callFunction = 5,
        repeat = 6,
        moveCamera = 7,
        resetCamera = 8
    };
    // One step; each kind reads only its own fields.
    struct Action {
        ActionType actionType = ActionType::wait;
        eng::Vec2 targetPosition;        // run: where to, in world units
        eng::Vec2 targetCameraPosition;  // moveCamera: the camera's fixed point
        VavoGraphics::Direction direction = VavoGraphics::Direction::south;  // turn
        float waitTime = 0;                                                  // wait, seconds
        std::string text;                                                    // say
        float speakTime = 0;                                                 // say, seconds up
        eng::EventList functionToCall;                                       // callFunction
        int timesRepeated = 0;                                               // repeat (0: for ever)
        ENG_RECORD(actionType, targetPosition, targetCameraPosition, direction, waitTime, text, speakTime,
                   functionToCall, timesRepeated)
    };
    std::vector<Action> sequence;
    ENG_RECORD_EXTENDS(eng::Asset, sequence)

    // Authoring helper: a copy of the last action, or a fresh one.
    void AddFooList();
};

class OverworldAnimation : public eng::Behaviour {
    ENG_BEHAVIOUR(OverworldAnimation)
  public:
    using Action = OverworldAnimationSequence::Action;
    using ActionType = OverworldAnimationSequence::ActionType;
    static constexpr float kRunSpeed = 2;

    bool waitToBeginAnimation = false;     // else the script starts at creation
    bool freezePlayerMovement = false;     // holds the player's duck and shows the bars
    VavoGraphics* vavoGraphics = nullptr;  // found among the children when unset
    eng::Animator* animator = nullptr;     // "CurrentAnimation" and "Direction"
    NPC* npc = nullptr;                    // taken from the same object when unset
    bool loop = false;
    eng::AssetPtr<OverworldAnimationSequence> animationSequence;
    eng::EventList postAnimationAction;  // once, when a non-looping script has run through
    eng::Object* shadow = nullptr;       // hidden while swimming
    eng::Object* waterLine = nullptr;    // shown while swimming
    eng::ParticleSystem* waterRipples = nullptr;
    eng::TemplateRef waterSplashFX;
    int currentTimesRepeated = 0;  // shared by every repeat of the script, never reset
    int currentAction = -1;        // -1: not started

    void Awake() override;
    void Start() override;

    // Starts the script unless it already started.
    void Play();
    void PlayNextAction();
    // Cancels the running action and rewinds one, so the next PlayNextAction plays it again.
    void Stop();
    eng::Routine Turn(VavoGraphics::Direction direction, bool playNextAction);
    void ResetCamera(bool playNextAction);
    void MoveCamera(const Action& action);
    void TurnVavo(VavoGraphics::Direction direction);
    static int DirectionToInt(VavoGraphics::Direction direction);

    // The overworld grid: x whole, y on half steps, halves to even.
    static eng::Vec2 SnappedPoint(eng::Vec2 point);
    static bool TileExistsAtPosition(eng::Vec2 start, eng::Vec2 offset, const eng::TileLayer* layer);
    bool InOpenWater(eng::Vec2 point) const;
    // The water the character swims in; the overworld duck's when unset.
    const eng::TileLayer* waterTilemap() const;
    const eng::TileLayer* water = nullptr;

    bool ended() const;
    bool swimming() const { return inWater_; }

  private:
    void Repeat(const Action& action);
    eng::Routine Wait(Action action);
    eng::Routine Run(Action action);
    eng::Routine Say(Action action);
    void SetAnimation(int value);
    void UpdateWater(eng::Vec2 point);
    void ReleasePlayer();
    eng::RoutineRef running_;
    bool inWater_ = false;
};
