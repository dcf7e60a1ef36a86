#pragma once
// The battle's opening: the panel that shows what the opponent brings before the fight starts, and
// the close-up cameras that ease out to the battle's framing once it does.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "profile/Items.h"

namespace eng {
class Camera;
class Image;
}  // namespace eng

class EnemyApproaching : public eng::Behaviour {
    ENG_BEHAVIOUR(EnemyApproaching)
  public:
    struct ElementIcon {
        Items::Element element = Items::Element::none;
        std::string icon;
    };
    static inline eng::Ref<EnemyApproaching> instance;

    eng::Object *attackElementsTransform = nullptr, *weaknessElementsTransform = nullptr,
                *resistenceElementsTransform = nullptr;
    eng::Object *attackNotification = nullptr, *resistanceNotification = nullptr;
    eng::Object* main = nullptr;
    std::string noneIcon = "Battle/Elements/None";
    std::vector<ElementIcon> elementIcons;
    eng::Image* weaponIcon = nullptr;
    eng::AssetPtr<Weapon> weapon;
    eng::AssetPtr<Costume> costume;
    eng::AssetPtr<Hat> hat;

    // The icon rows as built: element per icon and its local x, for each row.
    struct Placed {
        std::string sprite;
        float x = 0;
    };
    std::vector<Placed> attackRow, weaknessRow, resistanceRow;

    // Whether the notices should show for the live equipment against this opponent.
    bool PlayerWeaponResisted() const;
    bool PlayerWeakAgainstOpponent() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::string IconFor(Items::Element element) const;
    void PlaceIcon(eng::Object* row, std::vector<Placed>& placed, const std::string& sprite, float x);
    void BuildPairRow(eng::Object* row, std::vector<Placed>& placed, Items::Element hatElement,
                      Items::Element costumeElement);
};

class BattleVsCamera : public eng::Behaviour {
    ENG_BEHAVIOUR(BattleVsCamera)
  public:
    struct CameraState {
        eng::Vec2 position{};
        float size = 5;
    };
    float i = 0;
    float startSize = 5;
    eng::Vec3 startPosition{};
    eng::Camera* cam = nullptr;
    bool go = false;
    CameraState endState43, endState169, endState;
    eng::Object* vsui = nullptr;
    eng::AnimationCurve animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);

    static float InverseLerpUnclamped(float a, float b, float value) { return (value - a) / (b - a); }
    // The end framing for a screen of this width over height (extrapolated beyond 4:3 and 16:9).
    static CameraState EndStateFor(const CameraState& at43, const CameraState& at169, float aspect);
    void Go() { go = true; }

    void Start() override;
    void Update() override;
};
