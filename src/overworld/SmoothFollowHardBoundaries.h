#pragma once
// The overworld's main camera: follows the duck within hard boundaries, or holds one of its fixed
// positions (the rooms below the map, challenge areas, scripted scenes). Beside it the boundary
// adjuster moves the boundaries by where the camera is, and wilderness areas switch the challenge
// positions on while the duck stands inside them.
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Record.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace eng {
class Camera;
}

class SmoothFollowHardBoundaries : public eng::Behaviour {
    ENG_BEHAVIOUR(SmoothFollowHardBoundaries)
  public:
    struct FixedPosition {
        bool enabled = false;
        bool smoothTransition = false;
        eng::Vec3 position;  // z is forced to -20 when used
        float orthographicSize = 5;
        bool differentSizeFor43 = false;
        float orthographicSize43 = 5;
        bool softLight = false;
        eng::Vec3 lightSourcePosition;
        ENG_RECORD(enabled, smoothTransition, position, orthographicSize, differentSizeFor43,
                   orthographicSize43, softLight, lightSourcePosition)

        // The size for a screen of this width over height: the plain size at 16:9 and wider, the
        // 4:3 size at 4:3 and narrower, in between proportionally.
        float SizeFor(float aspect) const;
        // Copies the main camera's position and size into the record (an editing aid).
        void SetToCurrent();
    };

    static inline eng::Ref<SmoothFollowHardBoundaries> instance;
    // Rooms below the map: below this the duck is inside one; below the exit line it walks out.
    static constexpr float kRoomsBelowY = -5;
    static constexpr float kRoomExitY = -20.4f;

    eng::Ref<eng::Object> target;
    eng::Vec3 offset;
    float bottom = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::max();
    float left = std::numeric_limits<float>::lowest();
    float right = std::numeric_limits<float>::max();
    float smoothTime = 0.2f;
    eng::Vec3 velocity;
    FixedPosition shop, castle, training, rockPush, treadmills, chasm, zen, cinematic, cityDojo,
        outsideGrandTournament;
    float targetSize = 4;
    bool useBoundaries = true;
    // The tutorial's band: view edges kept inside, and the camera height at 4:3 and 16:9.
    eng::Vec2 tutorialXRange{-20, 19.5f};
    eng::Vec2 tutorialHeight{-17.5f, -16.8f};

    // Run when the duck walks out of a room (the shop room sends its customers away here).
    static inline std::vector<std::function<void()>> onExitBuilding;

    // Any fixed position is held.
    bool fixedPosition() const;
    // The duck left a room: its customers go and the room positions switch off.
    void ExitBuilding();

    void MoveToFixedPosition(FixedPosition& fixedPosition);
    void TrainingRoomCam(eng::Vec3 middleOfRoom, float orthographicSize);
    void ApplyHardBoundaries();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    eng::Camera* Cam() const;
    void Follow();
    void LeaveRoomBelowExit();
    void SmoothTo(eng::Vec3 goal);
};

// Moves the camera's hard boundaries by where the camera stands: for each side the first area
// holding the camera gives its value, and none gives 0.
class CameraBoundaryAdjuster : public eng::Behaviour {
    ENG_BEHAVIOUR(CameraBoundaryAdjuster)
  public:
    struct BoundaryArea {
        float xMin = std::numeric_limits<float>::lowest();
        float xMax = std::numeric_limits<float>::max();
        float yMin = std::numeric_limits<float>::lowest();
        float yMax = std::numeric_limits<float>::max();
        float boundaryValue = 0;
        ENG_RECORD(xMin, xMax, yMin, yMax, boundaryValue)
    };
    std::vector<BoundaryArea> bottom, top, left, right;

    // The first area of one side's list whose open rectangle holds the camera, or none.
    const BoundaryArea* CurrentBoundaryArea(const std::vector<BoundaryArea>& side) const;
    // For an event of the scene.
    void TimeScale();
    void LateUpdate() override;
};

// A challenge area of the wilderness: while the duck stands in it the camera holds the area's
// fixed position.
class WildernessCameraArea : public eng::Behaviour {
    ENG_BEHAVIOUR(WildernessCameraArea)
  public:
    enum class Type : int { rockPush = 0, treadmill = 1, chasm = 2, zen = 3 };
    eng::Rect areaOfEffect;
    Type type = Type::rockPush;

    // Centres the area on the object, 1 by 1 (an editing aid).
    void ResetArea();
    void Update() override;
};
