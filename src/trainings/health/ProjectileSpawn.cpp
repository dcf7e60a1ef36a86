// The thrower and the fork: one tap throws the waiting fork, straight up or at a side wall; a fork
// sticks in what it reaches, or loses the run when it touches another fork, the bomb or the blocker.
#include <cmath>

#include "core/audio/SFX.h"
#include "core/behaviours/ColourBehaviours.h"
#include "core/input/Input2.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "trainings/health/HealthBeginner.h"

namespace fork_throw {
constexpr float kRadToDeg = 57.2957795f;
bool Has(const eng::Object& o, const char* part) {
    return o.name.find(part) != std::string::npos;
}
// An unbound link is passed over, so arm drawings that were not set up need no check at the call
// sites.
void Show(eng::ObjectLink& link, bool on) {
    if (eng::Object* o = link.Get()) o->SetActive(on);
}
// Gives a direction of length 1, so the caller's factor is the speed. Points less than a millionth
// apart give straight up instead of a division by zero.
eng::Vec2 UnitTowards(eng::Vec3 from, eng::Vec3 to) {
    const eng::Vec2 d{to.x - from.x, to.y - from.y};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    return len > 1e-6f ? eng::Vec2{d.x / len, d.y / len} : eng::Vec2{0, 1};
}
}  // namespace fork_throw

void ProjectileSpawn::Start() {
    NewProjectile();
}

// This is where the dontShoot lock of the last throw is lifted. The new fork has to be bound
// before WallBounceAngle runs, because that turns whatever newProjectile points at.
void ProjectileSpawn::NewProjectile() {
    dontShoot = false;
    newProjectile.Bind(eng::Templates::Instantiate(projectilePrefab, GetObject().Position()));
    WallBounceAngle();
}

// Sets the waiting fork's angle, the visible arms and the duck's facing for the coming throw.
// Without a side wall it ends early, after the straight-up pose.
void ProjectileSpawn::WallBounceAngle() {
    VavoGraphics* look = vavoAnimation.Get();
    if (!wallBounceSpawn) {
        // The fork's drawing leans 45 degrees; turned back so it points straight up.
        if (eng::Object* fork = newProjectile.Get()) fork->SetRotation(45);
        fork_throw::Show(holding, true);
        fork_throw::Show(holdingRight, false);
        fork_throw::Show(holdingLeft, false);
        if (look) look->direction = VavoGraphics::Direction::south;
        return;
    }
    eng::Object* wall = (leftWall ? leftWallPosition : rightWallPosition).Get();
    if (eng::Object* fork = newProjectile.Get(); fork && wall) {
        const eng::Vec3 from = GetObject().Position(), to = wall->Position();
        // The drawing's own 45 degree lean is taken off the angle to the wall: a wall level with
        // the thrower on the left lies at 180 degrees, so the fork is set to 135.
        fork->SetRotation(std::atan2(to.y - from.y, to.x - from.x) * fork_throw::kRadToDeg - 45);
    }
    eng::Log::Debug(leftWall ? "look west" : "look east");
    if (look) look->direction = leftWall ? VavoGraphics::Direction::west : VavoGraphics::Direction::east;
    fork_throw::Show(leftWall ? holdingLeft : holdingRight, true);
    fork_throw::Show(holding, false);
}

// Ends the short throwing pose. Which holding arms come back is decided from the wall settings at
// this moment, not from those at the time of the throw.
void ProjectileSpawn::ResetArms() {
    for (eng::ObjectLink* l : {&released, &releasedLeft, &releasedRight}) fork_throw::Show(*l, false);
    eng::ObjectLink& hold = !wallBounceSpawn ? holding : (leftWall ? holdingLeft : holdingRight);
    fork_throw::Show(hold, true);
}

// Each frame runs the waits first, then the tap, then the clean-up after a landing. The fork
// reports its landing through the shared flags destroyProjectile and projectileLanded, which are
// read and cleared at the end.
void ProjectileSpawn::Update() {
    using Collision = ProjectilePrefabTriggerCollision;
    const float now = eng::Time::time();
    // A negative firstClearAt_ means no wait is running. If firstProjectile is seen at time 5,
    // ProjectileScaleFix runs on the first frame at or after 6; should the flag still be set on
    // the next frame, another second begins.
    if (firstProjectile) {
        // Throwing is held back for a second after a target is cleared (and at the start).
        if (firstClearAt_ < 0) firstClearAt_ = now + 1;
        if (now >= firstClearAt_) {
            ProjectileScaleFix();
            firstClearAt_ = -1;
        }
    } else {
        firstClearAt_ = -1;
    }
    // armsBackAt_ uses the same convention: negative means nothing is due, so ResetArms runs once
    // per throw.
    if (armsBackAt_ >= 0 && now >= armsBackAt_) {
        armsBackAt_ = -1;
        ResetArms();
    }
    // A tap that fails one of these tests is dropped, not kept for later. The last test also holds
    // throws back until 0.2 seconds after timeLastSpawned.
    if (Input2::actionDown() && FruitSpawn::fruitOkayToSpin == 0 && eng::Time::timeScale() > 0 &&
        !firstProjectile && !Collision::youLose && !dontShoot &&
        eng::Time::timeSinceLevelLoad() > FruitSpawn::timeLastSpawned + 0.2f) {
        // The centre arms are the default and a wall throw swaps in its side's pair, so the two
        // Show calls below serve all three poses.
        eng::ObjectLink* hold = &holding;
        eng::ObjectLink* let = &released;
        if (wallBounceSpawn) {
            hold = leftWall ? &holdingLeft : &holdingRight;
            let = leftWall ? &releasedLeft : &releasedRight;
        }
        fork_throw::Show(*hold, false);
        fork_throw::Show(*let, true);
        armsBackAt_ = now + 0.1f;
        // Locks out further throws until NewProjectile supplies another fork, which keeps it to
        // one throw per fork.
        dontShoot = true;
        if (eng::Object* fork = newProjectile.Get())
            if (auto* body = fork->Get<eng::Rigidbody2D>()) {
                if (!wallBounceSpawn) {
                    body->SetVelocity({0, 30});
                } else if (eng::Object* wall = (leftWall ? leftWallPosition : rightWallPosition).Get()) {
                    // The wall only gives the direction, its distance does not change the speed: a
                    // wall 3 to the left and 4 up gives (-0.6, 0.8), a velocity of (-36, 48).
                    body->SetVelocity(fork_throw::UnitTowards(GetObject().Position(), wall->Position()) *
                                      60.0f);
                }
            }
        SFX::Play("Fork Throw", 0, 0.8f, eng::GlobalRandom().Range(0.95f, 1.05f));
    }
    // The fork that landed in a coin or a fuse goes first: making the next fork first would put the
    // new one in its place and remove that, leaving the duck nothing to throw.
    if (Collision::destroyProjectile) {
        eng::Log::Debug("Destroy");
        if (eng::Object* fork = newProjectile.Get()) GetEngine().Destroy(fork);
        // The flag is shared by all forks, so it must be cleared here or the next fork would be
        // destroyed as well.
        Collision::destroyProjectile = false;
    }
    // While fruitOkayToSpin is not zero the landed flag stays set, so the next fork is delayed and
    // not lost.
    if (Collision::projectileLanded && FruitSpawn::fruitOkayToSpin == 0) {
        Collision::projectileLanded = false;
        NewProjectile();
    }
}

// The body is looked up once and kept; a null rigidbody later marks a fork that has landed.
// youLose is shared, so each fork that starts clears it for the thrower too.
void ProjectilePrefabTriggerCollision::Start() {
    rigidbody = GetObject().Get<eng::Rigidbody2D>();
    youLose = false;
}

// LoseCheck comes before the test for a miss, so a fork that flies past y 15 is first moved out of
// view and the loss is dealt with on a later update. A fork already due for removal does not count
// as a miss.
void ProjectilePrefabTriggerCollision::Update() {
    if (eng::Time::timeScale() < 0.5f) return;
    Bounce();
    LoseCheck();
    if (!ProjectileSpawn::missedProjectile && GetObject().Position().y > 15 && !destroyProjectile) {
        GetObject().SetPosition({0, -20, 0});
        ProjectileSpawn::missedProjectile = true;
    }
}

// Turns a side throw towards the fruit once it has passed the wall. Clearing oneBounce first keeps
// this to a single turn per fork.
void ProjectilePrefabTriggerCollision::Bounce() {
    if (!oneBounce || !rigidbody) return;
    const float x = GetObject().Position().x;
    const bool left = ProjectileSpawn::leftWall;
    // wallPosition describes the left wall and the right one is its mirror image: with x at -8 the
    // fork turns below -8 on the left and above 8 on the right.
    if (left ? !(x < wallPosition.x) : !(x > -wallPosition.x)) return;
    oneBounce = false;
    rigidbody->SetVelocity(fork_throw::UnitTowards(GetObject().Position(), fruitPosition) * 40.0f);
    GetObject().SetRotation(left ? -20.0f : 110.5f);
    GetObject().Translate({left ? 1.0f : -1.0f, 0.263f, 0});
    SFX::Play("Hit 1", left ? -0.5f : 0.5f, 1, 1);
    Input2::Vibrate(Input2::VibrationType::small);
}

// Carries out a loss that Touch or the miss test has only flagged. It acts when safe is false or a
// miss is pending, and resets both at the end; otherwise the penalty would repeat every frame
// while the fork is still falling.
void ProjectilePrefabTriggerCollision::LoseCheck() {
    if (safe && !ProjectileSpawn::missedProjectile) return;
    if (rigidbody) {
        rigidbody->SetVelocity({0, 0});
        rigidbody->SetGravityScale(2);
        rigidbody->SetAngularVelocity(eng::GlobalRandom().Range(700.0f, 1000.0f));
    }
    // Without its collider the tumbling fork can't hit anything more on its way down.
    if (auto* c = GetObject().Get<eng::PolygonCollider2D>()) GetEngine().Destroy(c);
    GetEngine().Destroy(&GetObject(), 3);  // long out of view by then
    if (auto* shake = eng::CameraShake::Find(GetEngine())) shake->Shake({0.15f, 0.15f, 0.15f}, 0.15f);
    if (HealthBeginnerVavo* duck = HealthBeginnerVavo::instance.Get())
        if (VavoGraphics* look = duck->vavoAnimation.Get()) look->Hurt(2, 0, false);
    FruitSpawn::fruitsDestroyed = 0;
    TrainingGame::EndGameInSeconds(1);
    safe = true;
    ProjectileSpawn::missedProjectile = false;
}

void ProjectilePrefabTriggerCollision::OnTriggerBegin(const eng::Collision2D& trigger) {
    // The collider's own object: a fuse or a stuck fork is a child of its target's body.
    if (eng::Object* other =
            trigger.otherCollider ? &trigger.otherCollider->GetObject() : trigger.otherObject)
        Touch(*other, trigger.otherCollider);
}
// Solid contacts go through the same Touch as triggers, so it makes no difference which kind of
// collider the target has.
void ProjectilePrefabTriggerCollision::OnCollisionBegin(const eng::Collision2D& collision) {
    if (eng::Object* other =
            collision.otherCollider ? &collision.otherCollider->GetObject() : collision.otherObject)
        Touch(*other, collision.otherCollider);
}

// Sorts contacts by parts of the other object's name, and the first match wins: something called
// "Fruit Bomb" would be landed in, not lost to. The losing branches only set flags, which
// LoseCheck acts on in Update.
void ProjectilePrefabTriggerCollision::Touch(eng::Object& other, eng::Collider2D* otherCollider) {
    using fork_throw::Has;
    if (!rigidbody) return;  // landed or stuck: contacts no longer count
    if (Has(other, "Fruit")) {
        if (FruitSpawn* spawner = FruitSpawn::instance.Get()) {
            SFX::Play("Hit 4", 0, 1, spawner->pitch);
            // Each fruit hit sounds a little higher than the last: from a pitch of 1, the third
            // hit plays at 1.1.
            spawner->pitch += 0.05f;
        }
    }
    if (Has(other, "Fruit") || Has(other, "Fuse") || Has(other, "Sprite")) {
        Land(other, otherCollider);
    } else if (other.tag == "Killer" && Has(GetObject(), "Projectile") && rigidbody->Mass() == 1) {
        safe = false;
        youLose = true;
        SFX::Play("Coin Bounce Metal 3");
        Input2::Vibrate(Input2::VibrationType::strong);
    } else if (Has(other, health::kBlockerMarker)) {
        safe = false;
        ProjectileSpawn::missedProjectile = false;
        Input2::Vibrate(Input2::VibrationType::strong);
    } else if (Has(other, "Bomb")) {
        SFX::Play(eng::GlobalRandom().Value() < 0.5f ? "Bomb 1" : "Bomb 2");
        Input2::Vibrate(Input2::VibrationType::veryStrong);
        safe = false;
        youLose = true;
    }
}

// Needs a live rigidbody, which Touch has checked. Stops the fork, leaves it in the target or
// marks it for removal, then pays out and tells the thrower that the next fork is due.
void ProjectilePrefabTriggerCollision::Land(eng::Object& other, eng::Collider2D* otherCollider) {
    using fork_throw::Has;
    rigidbody->SetVelocity({0, 0});
    const eng::Vec3 at = GetObject().Position();
    if (Has(other, "Fuse") || Has(other, "Coin")) {
        // Only flagged here; ProjectileSpawn::Update destroys the fork before it makes the next
        // one.
        destroyProjectile = true;
    } else {
        if (eng::Object* splat = eng::Templates::Instantiate(fruitSplat, at)) {
            if (auto* colours = other.GetInChildren<InheritSpriteColourParticles>(true))
                if (auto* r = splat->GetInChildren<eng::SpriteRenderer>())
                    r->color = eng::GlobalRandom().Value() < 0.5f ? colours->colour1 : colours->colour2;
            // The splat belongs on the target's edge, so the nearest point of its collider is
            // used, or the fork's own position when no collider is known.
            const eng::Vec2 p =
                otherCollider ? otherCollider->ClosestPoint({at.x, at.y}) : eng::Vec2{at.x, at.y};
            splat->SetPosition({p.x, p.y, -3});
            const eng::Vec3 o = other.Position();
            // Turns the splat to face away from the target's centre. A hit from straight below has
            // an angle of -90 and leaves the splat at 0; one from the right gives 90.
            splat->SetRotation(90 + std::atan2(at.y - o.y, at.x - o.x) * fork_throw::kRadToDeg);
        }
        // As a child of the target, the stuck fork goes along with its movement, including the
        // nudge further down.
        GetObject().SetParent(&other, true);
    }
    if (Has(other, "Fuse")) {
        EnduranceBomb::safe = true;
        SFX::Play("Wire Cut", at, true, 1, 2);
    }
    Input2::Vibrate(Input2::VibrationType::small);
    GetObject().name = "Fork";
    GetEngine().Destroy(rigidbody);
    // Touch, Bounce and LoseCheck all test this pointer, so clearing it stops a landed fork from
    // reacting to contacts and keeps the destroyed body from being used.
    rigidbody = nullptr;
    projectileLanded = true;
    // The collider stays as a trigger, so a later fork can still touch this one without being
    // pushed by it.
    if (auto* c = GetObject().Get<eng::PolygonCollider2D>()) c->SetTrigger(true);
    --projectilesRemaining;
    other.Translate({0, 0.25f, 0});

    HealthBeginnerVavo* duck = HealthBeginnerVavo::instance.Get();
    const float xp = duck ? duck->StageXP() : 1;
    if (other.tag == "Coin") {
        // nearbyint normally rounds halves to the even number: an xp of 1.5 makes 2.5 and pays 2
        // coins, while 2.5 makes 3.5 and pays 4.
        TrainingGame::CollectCoin(static_cast<int>(std::nearbyint(xp + 1)), other.Position());
    } else {
        TrainingGame::AddXP(xp);
    }
    // The bonus comes on top of the landing's own reward: with an xp of 1, a last fork in a fruit
    // brings 1 + 2 = 3.
    if (projectilesRemaining == 0) TrainingGame::AddXP(2 * xp);
    safe = true;
}

ENG_REGISTER(ProjectileSpawn, void, [](eng::TypeBuilder<ProjectileSpawn>& t) {
    t.Field("projectilePrefab", &ProjectileSpawn::projectilePrefab);
    t.Method("NewProjectile", &ProjectileSpawn::NewProjectile);
    t.Method("ProjectileScaleFix", &ProjectileSpawn::ProjectileScaleFix);
    t.Method("ResetArms", &ProjectileSpawn::ResetArms);
})
ENG_REGISTER(ProjectilePrefabTriggerCollision, void,
             [](eng::TypeBuilder<ProjectilePrefabTriggerCollision>& t) {
                 t.Field("safe", &ProjectilePrefabTriggerCollision::safe);
                 t.Field("oneBounce", &ProjectilePrefabTriggerCollision::oneBounce);
                 t.Field("fruitSplat", &ProjectilePrefabTriggerCollision::fruitSplat);
             })
