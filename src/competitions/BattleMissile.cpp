/*
 * Launches an attack's missile and carries it along the attack's curves until it arrives.
 * AnimateMissile makes the object, hands it the flight data and both callbacks, and runs the first
 * Update itself to place it at progress 0. Later updates advance by time, ask `mirrorPath` which
 * way the path runs, then move and turn the object. Whatever the callbacks capture has to outlive
 * the flight.
 */
#include "competitions/BattleMissile.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

BattleMissile* BattleMissile::AnimateMissile(eng::Engine& engine, const BattleAnimation::MissileInfo& info,
                                             bool shotByEnemy, int enemyWeaponID, eng::Random& random,
                                             int& magicWandElement, std::function<bool()> mirrorPath,
                                             std::function<void()> onArrive) {
    magicWandElement = -1;
    const eng::TemplateRef& prefab = info.GetPrefab(random, magicWandElement);
    eng::Object* o = prefab.IsSet() ? prefab.Instantiate() : nullptr;
    if (!o) {
        // The hit still lands, so an attack never loses its damage to missing art.
        eng::Log::Error(
            eng::LogText("Missile template \"", prefab.Name(), "\" did not instance; the hit lands at once"));
        if (onArrive) onArrive();
        return nullptr;
    }
    (void)engine;
    // The negative x scale mirrors the art, and Update later reads its sign to correct the
    // rotation.
    if (shotByEnemy && enemyWeaponID != boomerangWeaponID) {
        eng::Vec3 s = o->LocalScale();
        o->SetLocalScale({-s.x, s.y, s.z});
    }
    auto* m = o->AddBehaviour<BattleMissile>();
    m->info = info;
    m->mirrorPath = std::move(mirrorPath);
    m->onArrive = std::move(onArrive);
    m->Update();  // placed on its path before it is first drawn
    return m;
}

eng::Vec2 BattleMissile::PathPoint(const BattleAnimation::MissileInfo& info, float i, bool mirrored) {
    eng::Vec2 p{info.startPosition.x + info.xCurve.Evaluate(i) * info.distance.x,
                info.startPosition.y + info.yCurve.Evaluate(i) * info.distance.y};
    if (mirrored) p.x = -p.x;
    return p;
}

float BattleMissile::PathAngle(eng::Vec2 from, eng::Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f;
}

void BattleMissile::Update() {
    eng::Object& o = GetObject();
    if (started_) {
        // A flight time of 0 or less becomes a tiny one, which avoids dividing by zero and ends
        // the flight at the next step of time.
        const float flight = info.time > 0 ? info.time : 0.0001f;
        i = std::min(1.0f, i + eng::Time::deltaTime() / flight);
    }
    const bool mirrored = mirrorPath && mirrorPath();
    const eng::Vec2 p = PathPoint(info, i, mirrored);
    o.SetPosition({p.x, p.y, 0});
    if (info.rotateToPath) {
        // The first call has no previous point, so it looks 0.01 ahead on the path; later ones
        // take the direction from the last position.
        const eng::Vec2 towards = started_ ? p : PathPoint(info, i + 0.01f, mirrored);
        const eng::Vec2 from = started_ ? last_ : p;
        // A mirrored missile's nose points the other way, so it turns half a circle further.
        const float flip = o.LocalScale().x < 0 ? 180.0f : 0.0f;
        // Without movement the old angle stays. A flipped missile flying straight left gets 180 +
        // 180 degrees, so its art stays upright.
        if ((towards - from).SqrLength() > 0) o.SetLocalRotation(PathAngle(from, towards) + flip);
    } else if (started_) {
        o.SetLocalRotation(o.LocalRotation() + info.rotationSpeed * eng::Time::deltaTime());
    }
    last_ = p;
    started_ = true;
    if (i >= 1) {
        GetEngine().Destroy(&o);
        // Moved out and cleared before the call, so the arrival is reported only once.
        auto arrive = std::move(onArrive);
        onArrive = nullptr;
        if (arrive) arrive();
    }
}

ENG_REGISTER(BattleMissile, void, [](eng::TypeBuilder<BattleMissile>&) {})
