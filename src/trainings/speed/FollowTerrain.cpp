// The Speed Pro camera: follows the duck's x and keeps midway between the floor and the ceiling
// of the terrain just ahead of it.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Smooth.h"
#include "engine/physics/PathTerrain.h"
#include "training/terrain/TerrainBuilder.h"
#include "trainings/speed/SpeedPro.h"

// Returns the height of the floor or ceiling at lookAheadDistance in front of the duck, as an
// average of nearby terrain points weighted by closeness. With no points it returns the camera's
// own height.
float FollowTerrain::GetTargetY(bool ceiling) {
    const float ownY = GetObject().Position().y;
    eng::Object* duck = vavo.Get();
    const float x = (duck ? duck->Position().x : GetObject().Position().x) + lookAheadDistance;
    // Both surfaces share this list, so one call's result must be finished before the next call
    // begins.
    nearbyPoints.clear();
    if (TerrainBuilder* builder = terrainBuilder.Get()) {
        // Pieces before destroyCount are gone already; the walk starts past them.
        size_t from = static_cast<size_t>(std::max(0, builder->destroyCount));
        for (size_t i = from; i < builder->currentPieces.size(); ++i) {
            eng::Object* piece = builder->currentPieces[i].Get();
            if (!piece || piece->IsDestroyed()) continue;
            for (eng::TerrainPath* path : piece->GetAllInChildren<eng::TerrainPath>(true)) {
                // fmod keeps the sign, so a negative turn is raised by 360: -180 becomes 180 and
                // still counts as ceiling.
                float turn = std::fmod(path->GetObject().LocalRotation(), 360.0f);
                if (turn < 0) turn += 360;
                // Under 90 degrees is floor, over 90 is ceiling, and exactly 90 is neither.
                if (ceiling ? !(turn > 90) : !(turn < 90)) continue;
                for (eng::Vec2 p : path->WorldPoints())
                    if (p.x > x - 10 && p.x < x + 10) nearbyPoints.push_back(p);
            }
        }
    }
    // One flag for each surface, so a missing floor does not silence the report of a missing
    // ceiling.
    bool& logged = errorLogged_[ceiling ? 1 : 0];
    if (nearbyPoints.empty()) {
        // Once until the terrain has points here again, not once every step.
        if (!logged) eng::Log::Error(kNoPointsError);
        logged = true;
        return ownY;
    }
    logged = false;
    float sum = 0, weights = 0;
    for (eng::Vec2 p : nearbyPoints) {
        // With x at 100, points at (98, 2) and (105, 4) weigh 8 and 5, giving 36 / 13, about 2.77.
        // The strict window above keeps each weight over zero.
        float w = 10 - std::fabs(x - p.x);
        sum += w * p.y;
        weights += w;
    }
    return weights > 0 ? sum / weights : ownY;
}

void FollowTerrain::FixedUpdate() {
    eng::Object* duck = vavo.Get();
    if (!duck) return;
    float floorY = GetTargetY(false);
    float ceilingY = GetTargetY(true);
    // A surface without points contributes the camera's own height, which softens the move instead
    // of making the view jump.
    eng::Vec3 target = eng::Vec3{duck->Position().x, (floorY + ceilingY) / 2, 0} + offset;
    eng::Vec3 p =
        eng::SmoothDamp(GetObject().Position(), target, currentVelocity, smoothTime, eng::Time::deltaTime());
    // Clamped after smoothing, so the position never leaves the limits, even while currentVelocity
    // still points outward.
    if (useLimits) {
        p.x = std::clamp(p.x, limits.xMin, limits.xMax);
        p.y = std::clamp(p.y, limits.yMin, limits.yMax);
    }
    GetObject().SetPosition(p);
}

ENG_REGISTER(FollowTerrain, void, [](eng::TypeBuilder<FollowTerrain>& t) {
    t.Field("vavo", &FollowTerrain::vavo)
        .Field("offset", &FollowTerrain::offset)
        .Field("smoothTime", &FollowTerrain::smoothTime)
        .Field("lookAheadDistance", &FollowTerrain::lookAheadDistance)
        .Field("useLimits", &FollowTerrain::useLimits)
        .Field("limits", &FollowTerrain::limits);
})
