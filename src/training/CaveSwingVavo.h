#pragma once
// "CaveSwing": an overworld side game. The duck runs right through a cave on its own; at each jump
// point it leaps to a rope and swings, and the action button lets go to fly on to the next ledge.
// Anything deadly restarts the cave; getting past x = 67 wins, sets `won` and goes back to the
// overworld, which moves the duck to the far side and completes the cave swing quest.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class VavoGraphics;
namespace eng {
class Rigidbody2D;
}

class CaveSwingVavo : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(CaveSwingVavo)
  public:
    enum class State : int { running = 0, jumping = 1, swinging = 2, falling = 3, landing = 4 };
    struct Level {
        eng::ObjectLink swingPoint;   // where the duck catches the rope
        eng::ObjectLink anchorPoint;  // the rope's fixed top
        eng::ObjectLink cameraPoint;  // where the camera looks while this swing is current
    };

    static constexpr float kWinX = 67;
    static constexpr float kRunSpeed = 3;
    static constexpr float kMaxRelease = 8;
    static constexpr float kFirstRelease = 3.5f;  // the swing's phase before which a press is refused

    // The cave was crossed; the overworld reads and clears it. Outlives scene changes.
    static inline bool won = false;

    State state = State::running;
    int currentLevel = 0;
    std::vector<Level> levels;
    eng::ObjectLink rope;  // stretched from its first point (set in the scene) to the anchor
    float cameraOffsetY = 0;
    eng::Vec3 camVelocity;
    eng::AnimationCurve jumpCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 0);
    eng::Ref<VavoGraphics> graphics;

    static float FixAngle(float angle) { return angle > 180 ? angle - 360 : angle; }
    // The release velocity from the swing's last frame: two thirds of its speed per second,
    // cut to 8; `d` is the frame's length in 60ths of a second.
    static eng::Vec2 ReleaseVelocity(eng::Vec2 current, eng::Vec2 previous, float d);

    void Start() override;
    void Update() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

    eng::Routine Jump();
    eng::Routine Swing();
    eng::Routine Land();
    eng::Routine RestartLvel();

  private:
    eng::Rigidbody2D* Body() const;
    bool restarting_ = false;
};
