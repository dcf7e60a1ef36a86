#pragma once
// The older generation of the layered duck. It can sit on a duck rig in place of `VavoGraphics`
// and dresses it from the same art set, but: it copies the player's look only on creation, every
// hat hides the hair, the pose is written on every redraw, faces end after scaled time (a blink
// after real time), and it never plays "StandFront". `GetColour` is a colour-button holder of the
// same era.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "looks/VavoGraphics.h"
#include "looks/VavoGraphicsHolder.h"
#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

class SpecialVavoGraphics : public eng::Behaviour {
    ENG_BEHAVIOUR(SpecialVavoGraphics)
  public:
    enum class Direction : int { north = 0, south = 1, east = 2, west = 3 };
    enum class Mode : int { normal = 0, overworld = 1 };
    enum class AnimationName : int {
        standingSide = 0,
        runningSide = 1,
        flyingSide = 2,
        swimmingSide = 3,
        climbingSide = 4,
        jumpingSide = 5,
        celebrationHop = 6,
        jumpRoll = 7,
    };

    Direction direction = Direction::south;
    Mode mode = Mode::normal;
    VavoAppearance appearance;
    eng::Object *body = nullptr, *head = nullptr, *hair = nullptr, *hat = nullptr, *hatTop = nullptr,
                *hatBottom = nullptr, *beak = nullptr, *eye = nullptr, *eyeTop = nullptr,
                *eyeBottom = nullptr, *costume = nullptr, *costumeTop = nullptr, *costumeBottom = nullptr,
                *frontLeg = nullptr, *frontFoot = nullptr, *backLeg = nullptr, *backFoot = nullptr;
    const VavoGraphicsHolder* graphics = nullptr;  // the shared set when left unset
    eng::Animator* animator = nullptr;
    bool autoUpdate = false;
    bool blink = true;
    bool hurt = false, blinking = false, happy = false;
    AnimationName currentAnimation = AnimationName::standingSide;
    float animationSpeed = 1;
    float blinkTime = 0;
    bool canBePaused = true;
    bool isPlayer = true;
    bool randomiseOnLoad = false;
    VavoStats stats;

    // Takes over the parts, art set and controller of a current-generation rig (which it replaces).
    void AdoptRig(const VavoGraphics& rig);

    void UpdateGraphics();
    void CopyFromOtherVavoGraphics(const VavoGraphics& vavoGraphics);
    void ChangeDirection(Direction _direction);
    void Hurt(float time, float cameraShake);
    void Happy(float time);
    void Blink(float time);
    void Recover();
    bool FacingFront() const { return direction == Direction::south; }
    bool FacingSide() const { return direction == Direction::east || direction == Direction::west; }
    bool FacingBack() const { return direction == Direction::north; }
    static int DirectionToInt(Direction d);
    static const char* DirectionName(Direction d);

    void Start() override;
    void LateUpdate() override;

  private:
    const VavoGraphicsHolder& Art() const;
    void ApplyPose();
};

class GetColour : public eng::Behaviour {
    ENG_BEHAVIOUR(GetColour)
  public:
    int id = 0;
    void AddButton() {}
};
