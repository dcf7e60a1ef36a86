#pragma once
// The layered duck: a rig object with seventeen parts, dressed from a look record. It picks each
// layer's sprite for the facing and the drawing mode, tints body, hair, eyes, hat and costume, poses
// the parts for the view, shows the hurt, happy and blinking faces, mirrors itself facing west and
// feeds the rig's animation controller. A player rig takes its look from the live profile on every
// redraw.
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "looks/VavoGraphicsHolder.h"
#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

class VavoGraphics : public eng::Behaviour {
    ENG_BEHAVIOUR(VavoGraphics)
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
    bool updateAppearenceOnLoad = false;
    std::string view;

    // The player's body colour as last drawn; colour-copying behaviours read it.
    static inline eng::Color playerBodyColour{1, 0, 0, 1};

    void SetAppearance(const VavoAppearance& look);
    void CopyFromOtherVavoGraphics(const VavoGraphics& other);
    void UpdateGraphics(bool onlyAppearence);
    void UG() { UpdateGraphics(false); }
    void ChangeDirection(Direction to);
    // Draws the look once in each facing, so every sprite it needs is ready before play: a scene
    // calls it while it builds, and the duck's first turn never waits for art.
    void DrawEveryFacing();
    void Hurt(float time, float cameraShake, bool vibrate);
    void Happy(float time);
    void Blink(float time);
    bool FacingFront() const { return direction == Direction::south; }
    bool FacingSide() const { return direction == Direction::east || direction == Direction::west; }
    bool FacingBack() const { return direction == Direction::north; }
    void Naked();
    static int DirectionToInt(Direction d);
    static const char* DirectionName(Direction d);

    void Start() override;
    void LateUpdate() override;

  private:
    const VavoGraphicsHolder& Art() const;
    eng::Routine Recover(float delay);
    void StartRecovery(float delay);
    void SetFace(const VavoSprite& top);
};
