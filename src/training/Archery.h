#pragma once
// "Archery": an overworld side game. The duck bends a bow by dragging (or with the stick) and
// shoots arrows at breakable targets; six fixed stages must all be cleared inside one 40-second
// countdown. Clearing the last sets `Archery::won` and goes back to the overworld, where the
// archery quest's giver reads it.
#include <string>
#include <vector>

#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"
#include "training/ArcheryState.h"
#include "training/CountdownDisplay.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class Archery : public eng::Behaviour, public ArcheryState {
    ENG_BEHAVIOUR(Archery)
  public:
    static constexpr int kStages = 6;
    static constexpr float kShootSpeed = 15;
    static constexpr eng::Vec3 kWingRest{0.382f, 0.0437f, -0.0241f};
    static constexpr eng::Vec3 kWingDrawn{0.088f, 0.0437f, -0.0241f};

    eng::ObjectLink frontWing;
    eng::ObjectLink pivot;
    eng::ObjectLink arrowShootPoint;
    std::string arrowTemplate = "Archery Arrow";
    eng::ObjectLink pulledString, taughtString;
    eng::ObjectLink vavo;
    eng::ObjectLink menu;
    UIAnimationGroup menuAnimation;
    eng::ObjectLink outOfTime;
    UIAnimationGroup outOfTimeAnimation;
    std::vector<eng::ObjectLink> levels;
    CountdownDisplay countdown{40};

    int currentLevel = 0;
    bool started = false;
    bool loading = false;
    bool dragging = false;
    eng::Vec2 dragStartPoint;
    bool readyToShoot = true;
    float rotation = 0;
    // Keyboard aiming: the up and down keys turn the aim (degrees above the horizontal) and Space
    // shoots, as a full pull in that direction.
    float keyAim = 20;
    static constexpr float kKeyAimSpeed = 90;

    void BeginButton();
    void Begin();
    void RetryButton();
    void QuitButton();
    void PullBack(eng::Vec2 drag);
    eng::Routine Shoot(eng::Vec2 drag);
    eng::Routine LoadNextLevel();
    void RunTimer();

    void Start() override;
    void Update() override;

  private:
    void ShowStage(int stage);
    bool AnyTargetLeft() const;
};

class ArcheryTarget : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(ArcheryTarget)
  public:
    std::string stars = "Archery Stars";

    void Hit();
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override { OnCollisionBegin(trigger); }
};

class Arrow : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(Arrow)
  public:
    bool hit = false;

    void FixedUpdate() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    // Leaves the arrow's feathered child behind for a second (the arrow itself may go at once).
    void DropChild();
};
