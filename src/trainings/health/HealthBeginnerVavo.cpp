// The fork thrower's duck: holds the XP table, draws the aim lines of a wall throw, and the row of
// fork icons that empties as forks land.
#include "core/behaviours/SpriteShapes.h"
#include "core/tween/Animate.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "trainings/health/HealthBeginner.h"

// Turns the static state shared by thrower, spawner and forks into what the player sees, and reads
// it anew on each update without changing it. The wall flags choose which aim lines show and where
// they end, and projectilesRemaining drives the row of icons. Reset must come after that count is
// set for a new target, since it builds the row from it. The block at the end puts the shared
// statics back to their starting values.
void HealthBeginnerVavo::Start() {
    instance = eng::Ref<HealthBeginnerVavo>(this);
}

// Looks the stage up in the table: stage 2 gives 1.5. A stage outside it, such as 5 with the
// default five entries, gives 1 instead of reading past the end.
float HealthBeginnerVavo::StageXP() const {
    const int stage = FruitSpawn::levelCode;
    if (stage < 0 || stage >= static_cast<int>(xpMultipliers.size())) return 1;
    return xpMultipliers[static_cast<size_t>(stage)];
}

void HealthBeginnerVavo::Update() {
    const bool wall = ProjectileSpawn::wallBounceSpawn;
    // Has to run before the early return, or the lines would stay visible after a wall throw ends.
    for (eng::ObjectLink& laser : lasers)
        if (eng::Object* o = laser.Get()) o->SetActive(wall);
    if (!wall) return;
    const bool left = ProjectileSpawn::leftWall;
    eng::Object* w = (left ? LL : RL).Get();
    eng::Object* end = (left ? LLEnd : RLEnd).Get();
    StretchBetweenPoints* top = (left ? topLLaser : topRLaser).Get();
    if (StretchBetweenPoints* bottom = bottomLaser.Get()) bottom->pointB.transform.Bind(w);
    if (!top || !w || !end) return;
    top->pointA.transform.Bind(w);
    const eng::Vec3 a = w->Position(), b = end->Position();
    eng::PhysicsWorld* physics = eng::PhysicsWorld::Find(GetEngine());
    // With no physics world the hit is empty, and the line runs to its far end as it does when
    // nothing is in the way.
    const eng::RaycastHit2D hit = physics ? physics->Linecast({a.x, a.y}, {b.x, b.y}) : eng::RaycastHit2D{};
    eng::Object* marker = colliderHitPoint.Get();
    if (hit && marker) {
        // The line can end only on an object, so the marker is moved to the hit point and bound as
        // that end.
        marker->SetPosition({hit.point.x, hit.point.y, 0});
        top->pointB.transform.Bind(marker);
    } else {
        top->pointB.transform.Bind(end);
    }
}

void ForkCountText::Reset() {
    // Rewinds a running animation before the position is read below, so the row is laid out from
    // the rewound state.
    if (auto* animate = GetObject().Get<Animate>()) animate->Rewind();
    for (eng::ObjectLink& icon : forks)
        if (eng::Object* o = icon.Get()) GetEngine().Destroy(o);
    forks.clear();
    total = ProjectilePrefabTriggerCollision::projectilesRemaining;
    current = 0;
    const eng::Vec3 at = GetObject().Position();
    // Icons run to the right in steps of 0.35: with 5 forks they sit at 0, 0.35, 0.7, 1.05 and 1.4
    // from the counter.
    for (int k = 0; k < total; ++k) {
        eng::ObjectLink link;
        link.Bind(
            eng::Templates::Instantiate(forkUIPrefab, at + eng::Vec3{0.35f * static_cast<float>(k), 0, 0}));
        forks.push_back(link);
    }
}

void ForkCountText::Update() {
    const int remaining = ProjectilePrefabTriggerCollision::projectilesRemaining;
    // Here total holds the last count seen, so one change of the count releases one icon. Counts
    // below -1 are ignored.
    if (remaining < -1 || remaining == total) return;
    total = remaining;
    // The new count is the index of the icon to drop: going from 5 to 4 takes forks[4], the
    // rightmost. Both 0 and -1 map to index 0, whose piece is already gone the second time, so the
    // null check ends it.
    const int k = remaining <= 0 ? 0 : remaining;
    if (k >= static_cast<int>(forks.size())) return;
    eng::Object* icon = forks[static_cast<size_t>(k)].Get();
    eng::Object* piece = icon ? icon->Child(0) : nullptr;
    if (!piece) return;
    // The spent fork tumbles away and is gone once it has dropped out of view.
    piece->SetParent(nullptr, true);
    // The body is added only once the piece is detached, so icons still in the row do not fall.
    auto* body = piece->AddBehaviour<eng::Rigidbody2D>();
    body->SetGravityScale(2);
    auto& random = eng::GlobalRandom();
    body->SetAngularVelocity(static_cast<float>(random.RangeInclusive(-699, 700)));
    body->SetVelocity({random.Range(-5.0f, 5.0f), random.Range(4.0f, 10.0f)});
    GetEngine().Destroy(piece, 3);
}

ENG_REGISTER(HealthBeginnerVavo, void, [](eng::TypeBuilder<HealthBeginnerVavo>& t) {
    t.Field("xpMultipliers", &HealthBeginnerVavo::xpMultipliers);
})
ENG_REGISTER(ForkCountText, void, [](eng::TypeBuilder<ForkCountText>& t) {
    t.Field("total", &ForkCountText::total);
    t.Field("current", &ForkCountText::current);
    t.Method("Reset", &ForkCountText::Reset);
})

ENG_SCENE_STATE_RESET("Health Beginner", "Health Beginner run", [] {
    // Statics outlive the scene, so without this a new run would begin with the stage, counts and
    // flags of the last one. A new static in these classes needs a line here too.
    HealthBeginnerVavo::instance = {};
    ProjectileSpawn::firstProjectile = true;
    ProjectileSpawn::wallBounceSpawn = false;
    ProjectileSpawn::leftWall = false;
    ProjectileSpawn::missedProjectile = false;
    ProjectilePrefabTriggerCollision::projectileLanded = false;
    ProjectilePrefabTriggerCollision::youLose = false;
    ProjectilePrefabTriggerCollision::destroyProjectile = false;
    ProjectilePrefabTriggerCollision::projectilesRemaining = 0;
    FruitSpawn::instance = {};
    FruitSpawn::levelCode = 0;
    FruitSpawn::fruitsDestroyed = 0;
    FruitSpawn::whichFruit = FruitSpawn::FruitType::melon;
    FruitSpawn::fruitSpinSpeed = 0;
    FruitSpawn::orbitingBlockerSpinSpeed = 0;
    FruitSpawn::fruitOkayToSpin = 0;
    FruitSpawn::timeLastSpawned = 0;
    EnduranceBomb::safe = false;
    BombBarrier::barrierState = BombBarrier::BarrierState::none;
});
