// Best-first search over grid points: one step costs 1, the estimate is the Manhattan distance,
// solid colliders block a step and at most 200 points are expanded before the duck settles for the
// explored point nearest the target. Plain lists with linear scans are enough at that bound.
#include <cmath>

#include "core/input/Input2.h"
#include "core/tween/MultiAnimate.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"

namespace {
constexpr int kMaxExpansions = 200;
constexpr int kNoBest = 9999;
}  // namespace

std::vector<std::string> OverworldVavo::GetInstructionsToPoint(eng::Vec3 point) {
    targetPosition = SnapToGrid::Snap(point.xy());
    const eng::Vec2 start =
        animationInstructions.empty() ? GetObject().Position().xy() : currentWorldPositionTarget;
    const eng::Vec2 snappedStart = SnapToGrid::Snap(start);
    if (snappedStart == targetPosition) return {};

    RemoveFlag();
    if (!flagTemplate.Name().empty())
        flag = eng::ObjectRef(flagTemplate.Instantiate(eng::Vec3(targetPosition, 0)));

    closedList.clear();
    openList.clear();
    deadEndList.clear();
    found = false;
    openList.push_back(std::make_shared<PathPoint>(snappedStart, 0, nullptr,
                                                   overworld::ManhattenDistance(snappedStart, point.xy())));
    for (int expansions = 0; !found;) {
        AddSurroundingPoints(GetBestPointSoFar(false));
        if (found) break;
        if (++expansions >= kMaxExpansions) {
            eng::Log::Info("Could not find path - using closest point instead");
            std::shared_ptr<PathPoint> closest = GetClosestPoint();
            finalPath = GetFinalPath(closest);
            if (flag && closest) flag->SetPosition(eng::Vec3(closest->position, 0));
            break;
        }
    }
    if (finalPath.size() <= 2) RemoveFlag();

    if (finalPath.size() == 1 && !isFlying()) {
        const eng::Vec2 dir = ChangeDirectionTowardsTarget(mouseClickPosition);
        const eng::Vec3 next(finalPath[0] + dir, 0);
        const std::string suffix = dir.y > 0.1f     ? "Up"
                                   : dir.x > 0.1f   ? "Right"
                                   : dir.y >= -0.1f ? "Left"
                                                    : "Down";
        const VavoStats& stats = SaveData::currentSaveProfile.stats;
        // A step peer still bumps; only a water or hole peer stands in for the bump.
        bool peered = false;
        if (stats.swimmingXP < 1 && InOpenWater(next))
            animationInstructions = {"peerWater" + suffix}, peered = true;
        if (stats.flyingXP < 1 && TileOccupiedByHole(next))
            animationInstructions = {"peerHole" + suffix}, peered = true;
        if (stats.jumpingXP < 1 && (TileIsUpperStep(next) || TileIsLowerStep(next)))
            animationInstructions = {"peerStep" + suffix};
        if (!peered && !alreadyHit) {
            if (vavoGraphics) vavoGraphics->Hurt(0.3f, 0, true);
            if (multiAnimate) multiAnimate->Play(std::string("Hop"), true);
            Input2::Vibrate(0.2f, 0.3f);
            alreadyHit = true;
            eng::Log::Info("STOP B");
        }
    }
    std::vector<std::string> instructions = GetInstructionsFromPath(finalPath);
    if (!animationInstructions.empty())
        instructions.insert(instructions.begin(), animationInstructions.front());
    return instructions;
}

std::shared_ptr<OverworldVavo::PathPoint> OverworldVavo::GetBestPointSoFar(bool includingDeadEnds) {
    if (openList.empty()) {
        const eng::Vec2 seed = SnapToGrid::Snap(currentPosition);
        openList.push_back(std::make_shared<PathPoint>(seed, 0, nullptr,
                                                       overworld::ManhattenDistance(seed, targetPosition)));
    }
    std::shared_ptr<PathPoint> best;
    int bestTotal = kNoBest;
    auto scan = [&](const PointList& list) {
        for (const auto& p : list)
            if (p->GetEstimatedTotalDistance() < bestTotal)
                bestTotal = p->GetEstimatedTotalDistance(), best = p;
    };
    scan(openList);
    if (includingDeadEnds) {
        scan(deadEndList);
        if (best)
            eng::Log::Info(eng::LogText("Best point so far: ", best->position.x, ", ", best->position.y));
    }
    return best;
}

void OverworldVavo::AddSurroundingPoints(const std::shared_ptr<PathPoint>& point) {
    bool reached = false;
    for (eng::Vec2 d : {eng::Vec2{0, 0.5f}, eng::Vec2{0, -0.5f}, eng::Vec2{-1, 0}, eng::Vec2{1, 0}})
        reached = AddPointInDirection(point, d) || reached;
    if (reached || !point) return;
    std::erase(openList, point);
    closedList.push_back(point);
    deadEndList.push_back(point);
}

bool OverworldVavo::AddPointInDirection(const std::shared_ptr<PathPoint>& currentPoint, eng::Vec2 direction) {
    if (!currentPoint) {
        eng::Log::Warning("The current point is null for some reason");
        return false;
    }
    const eng::Vec2 location = currentPoint->position + direction;
    if (ClosedPointExistsInLocation(location)) return false;
    if (auto* physics = eng::PhysicsWorld::Current()) {
        eng::RaycastHit2D hit = physics->Linecast(currentPoint->position, location);
        if (hit && !hit.trigger) return false;
    }
    const eng::Vec2 snapped = SnapToGrid::Snap(location);
    const int estimate = overworld::ManhattenDistance(snapped, targetPosition);
    openList.push_back(
        std::make_shared<PathPoint>(snapped, currentPoint->distanceSoFar + 1, currentPoint, estimate));
    if ((snapped - targetPosition).Length() < 0.1f) {
        found = true;
        finalPath = GetFinalPath(openList.back());
        return true;
    }
    closedList.push_back(
        std::make_shared<PathPoint>(snapped, currentPoint->distanceSoFar + 1, currentPoint, estimate));
    return false;
}

bool OverworldVavo::ClosedPointExistsInLocation(eng::Vec2 location) const {
    const eng::Cell cell = overworld::CellOf(location);
    for (const auto& p : closedList)
        if (overworld::CellOf(p->position) == cell) return true;
    return false;
}

std::shared_ptr<OverworldVavo::PathPoint> OverworldVavo::GetClosestPoint() const {
    std::shared_ptr<PathPoint> best;
    int bestDistance = kNoBest;
    for (const PointList* list : {&openList, &deadEndList})
        for (const auto& p : *list) {
            const int d = overworld::ManhattenDistance(p->position, targetPosition);
            if (d < bestDistance) bestDistance = d, best = p;
        }
    return best;
}

std::vector<eng::Vec2> OverworldVavo::GetFinalPath(const std::shared_ptr<PathPoint>& endPoint) {
    std::vector<eng::Vec2> path;
    for (const PathPoint* p = endPoint.get(); p; p = p->parent.get()) path.push_back(p->position);
    return path;
}
