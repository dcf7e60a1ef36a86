#pragma once
// The player's duck on the overworld grid. It walks only by named moves from a queue, which the
// path search fills from a clicked point or a pressed direction; it writes where it stands into the
// live profile, and other screens stop, release, turn and place it through the members below.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Curve.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "looks/VavoGraphics.h"
#include "overworld/OverworldGrid.h"
#include "overworld/OverworldVavoState.h"

namespace eng {
class Animator;
class ParticleSystem;
class SpriteRenderer;
class TileMap;
}  // namespace eng
class Manhole;
class MultiAnimate;
class OverworldVavoAnimation;

class OverworldVavo : public eng::Behaviour, public OverworldVavoState {
    ENG_BEHAVIOUR(OverworldVavo)
  public:
    struct VavoAnimationIdle {
        std::string name;
        std::string animationName;
        VavoGraphics::Direction direction = VavoGraphics::Direction::south;
    };
    struct PathPoint {
        eng::Vec2 position;
        int distanceSoFar = 0;
        int estimatedDistanceRemaining = 0;
        std::shared_ptr<PathPoint> parent;
        PathPoint(eng::Vec2 position, int distanceSoFar, std::shared_ptr<PathPoint> parent,
                  int estimatedDistanceRemaining)
            : position(position),
              distanceSoFar(distanceSoFar),
              estimatedDistanceRemaining(estimatedDistanceRemaining),
              parent(std::move(parent)) {}
        int GetEstimatedTotalDistance() const { return distanceSoFar + estimatedDistanceRemaining; }
    };
    using PointList = std::vector<std::shared_ptr<PathPoint>>;
    struct Shadow {
        eng::Object* shortShadow = nullptr;
        eng::Object* longShadow = nullptr;
        bool _showLongShadow = false;
        eng::Vec3 lightSourcePosition;
        eng::SpriteRenderer* shortShadowSR = nullptr;
        bool showLongShadow() const { return _showLongShadow; }
        void showLongShadow(bool show);
        eng::Object* shadowObject() const { return _showLongShadow ? longShadow : shortShadow; }
    };

    static inline eng::Ref<OverworldVavo> instance;  // the loaded overworld's duck, else empty

    float animationSpeed = 1;
    float runSpeedMultiplier = 1;
    float swimSpeedMultiplier = 1;
    std::vector<VavoAnimationIdle> idleAnimations;
    PointList openList, closedList, deadEndList;
    std::vector<std::string> animationInstructions;  // element 0 is the move being played
    overworld::TerrainLayers tiles;
    std::shared_ptr<const eng::TileMap> map;  // keeps the layers above alive
    VavoGraphics* vavoGraphics = nullptr;
    eng::Animator* animator = nullptr;
    eng::ParticleSystem* waterRipples = nullptr;
    eng::TemplateRef flagTemplate;
    eng::Object* waterLine = nullptr;
    Shadow shadow;
    bool isPlayer = true;
    bool flying = false;
    eng::ObjectRef flag;  // the target flag shown, if any
    std::vector<Manhole*> manholes;
    std::vector<eng::Rect> nonClickableAreas;  // viewport units
    std::vector<eng::Vec3> respawnPositions;
    eng::Vec2 currentPosition;
    eng::Vec2 mouseClickPosition;
    bool dontHop = false;
    std::vector<eng::Vec2> manholeLocations;
    bool stopped = false;                 // a stopped duck takes no walking input
    eng::Behaviour* nearbyNPC = nullptr;  // the NPC standing next to the duck, set by the NPC
    float stuckTimer = 5;
    std::string inputRecord;
    eng::RoutineRef animationRoutine;
    eng::ParticleSystem* dirtParticles = nullptr;
    bool rescuing = false;
    eng::Vec2 targetPosition;
    eng::Vec2 currentWorldPositionTarget;
    bool found = false;
    std::vector<eng::Vec2> finalPath;  // from the path's end back to where the duck stands
    bool alreadyHit = false;
    eng::AnimationCurve hitVibrateCurve = eng::AnimationCurve::Linear(0, 1, 1, 0);
    std::string overrideNextInstruction;
    bool skipNextInstruction = false;
    MultiAnimate* multiAnimate = nullptr;

    // ---- grid and tiles ----
    static eng::Vec3 SnappedPoint(eng::Vec3 point) { return SnapToGrid::Snap(point); }
    eng::Vec2 snappedPosition() const;
    bool TileExistsAtPosition(eng::Vec3 start, eng::Vec3 offset, const eng::TileLayer* layer) const;
    bool TileOccupiedByHole(eng::Vec3 start) const;
    bool TileOccupiedByCliff(eng::Vec3 start) const;
    bool OnBridge(eng::Vec3 location) const;
    bool TileIsUpperStep(eng::Vec3 location) const;
    bool TileIsLowerStep(eng::Vec3 location) const;
    bool TileOccupiedByWater(eng::Vec3 start, eng::Vec3 offset) const;
    bool InOpenWater(eng::Vec3 s) const;
    bool TileIsManhole(eng::Vec3 location) const;
    // Whether the path map has a tile under the duck's grid cell.
    bool OnPath() const;

    // ---- stop, release, place, turn ----
    // Stops (or frees) the duck and cuts its queued moves down to the one running.
    static void Stop(bool stopInteraction);
    void StopNonStatic() { Stop(true); }
    void StopInteractionNonStatic() { stopped = true; }
    void ResumeNonStatic() { stopped = false; }
    // Puts the duck and the main camera at the point, clearing queued moves.
    void TeleportToPosition(eng::Vec2 position, bool playLandingAnimation);
    void TeleportToNearestRespawnPoint();
    void Turn(VavoGraphics::Direction direction);
    eng::Vec2 ChangeDirectionTowardsTarget(eng::Vec2 point);
    eng::Vec3 GeneralDirection() const;
    static bool isAnimating();

    // ---- path search ----
    std::vector<std::string> GetInstructionsToPoint(eng::Vec3 point);
    std::shared_ptr<PathPoint> GetBestPointSoFar(bool includingDeadEnds);
    void AddSurroundingPoints(const std::shared_ptr<PathPoint>& point);
    bool AddPointInDirection(const std::shared_ptr<PathPoint>& currentPoint, eng::Vec2 direction);
    bool ClosedPointExistsInLocation(eng::Vec2 location) const;
    std::shared_ptr<PathPoint> GetClosestPoint() const;
    static std::vector<eng::Vec2> GetFinalPath(const std::shared_ptr<PathPoint>& endPoint);

    // ---- moves ----
    static const std::vector<const OverworldVavoAnimation*>& animations();
    bool isFlying() const;
    std::vector<std::string> GetInstructionsFromPath(const std::vector<eng::Vec2>& path);
    std::string GetInstruction(int i, const std::vector<eng::Vec2>& path,
                               std::vector<std::string>& instructions);
    static std::string DirectionalInstruction(eng::Vec2 direction, const std::string& up,
                                              const std::string& right, const std::string& down,
                                              const std::string& left);
    void PlayAnimation(const std::string& name);

    // ---- controls ----
    void MoveInDirection(eng::Vec3 direction);
    bool MouseIsInNonClickableArea() const;
    void CheckManholes();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    eng::Routine Animate();
    eng::Routine ChangeDirection(VavoGraphics::Direction direction);
    eng::Routine CanHop();
    eng::Routine CliffRescue();
    eng::Routine MoveNextFrame();
    eng::Routine UpdateAnimationInstructionsWhenReady();
    void TypedCommands();
    void ReleaseUnexplainedStop();
    void PlayerInput();
    void ShadowAndDust();
    void Bump();
    void RemoveFlag();
    void ShowIdle(const std::string& idleName);
    void PlayState(const std::string& state);
    eng::RoutineRef replanRoutine_;
};
