// What is thrown at the Endurance Pro duck: the release and its clocks, the balls (with their float
// on the swimming course), the cliff's boulders and the sky's meteors.
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/behaviours/FadeBehaviours.h"
#include "core/behaviours/LookBehaviours.h"
#include "core/behaviours/SpriteShapes.h"
#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Angle.h"
#include "engine/math/Gradient.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Render.h"
#include "training/TrainingGame.h"
#include "training/water/PhysicalWater.h"
#include "trainings/endurance/EndurancePro.h"

using endurancepro::NameHas;

namespace endurancepro_balls {
// Throws the hazards and settles what each does on contact. TennisBallRelease runs a clock per
// kind of hazard, draws a new delay whenever one fires, and places templates relative to the
// camera's view and the duck; from then on each ball, boulder or meteor runs by itself and removes
// itself when spent or out of bounds. Contacts are told apart by object names, the shield by
// "Shield" and the duck by "EP". The shared EnduranceProVavo::vavoDead flag keeps a duck that is
// already down from being knocked out again. The level code chooses the throwing rule: 1 is the
// climb, 3 the swim, and from 4 on birds and meteors replace the balls.
eng::Random& R() {
    return eng::GlobalRandom();
}
// An empty name means no effect, so clearing a template field switches that effect off.
void Place(const std::string& prefab, eng::Vec3 at) {
    if (!prefab.empty()) eng::Templates::Instantiate(prefab, at);
}
eng::Vec3 At(eng::Vec2 p, float z = 0) {
    return {p.x, p.y, z};
}
}  // namespace endurancepro_balls

using endurancepro_balls::R;

// ---- the release ----

eng::Vec3 TennisBallRelease::DuckPosition() const {
    // The linked object wins, then the running duck from the blackboard. With neither, the origin
    // is returned, so callers always get a position to aim at.
    if (eng::Object* o = vavo.Get()) return o->Position();
    if (EnduranceProVavo* d = EnduranceProVavo::instance.Get()) return d->GetObject().Position();
    return {};
}

void TennisBallRelease::Start() {
    // A static outlives the scene, so it is cleared here; otherwise a new run would begin at the
    // pace the last one reached.
    tennisBallSpawnSpeedUp = 0;
    levelCode = TrainingGame::GetLevel();
    // The camera's x offset scales the launch speeds in ReleaseBall. Without a camera or a follow
    // behaviour the multiplier stays at 1.
    if (eng::Camera* cam = CameraFinder::GetCamera())
        if (auto* follow = cam->GetObject().Get<SmoothFollowMultiple>())
            distanceMultiplier = follow->offset.x;
    // On the climb the camera's offset points at the wall behind the duck (negative at the start),
    // which would throw the balls away from the cliff: they take the run's own measure instead.
    if (levelCode == 1) distanceMultiplier = 7;
    endurancepro::View v;
    if (levelCode == 1 && endurancepro::MainView(v)) {
        eng::Vec3 p = GetObject().Position();
        GetObject().SetPosition({EnduranceProVavo::whichJump <= 0 ? v.right + 1 : v.left - 1, p.y, p.z});
    }
    // The flying course has no balls to open with, so its first bird comes after 2 seconds instead
    // of 10.
    if (levelCode > 3) birdDelay = 2;
}

// Picks a start just outside the view and a launch by stage, then makes the ball. It returns null
// without a view, on the flying course, on a skipped swimming throw or when the template cannot be
// made.
eng::Object* TennisBallRelease::ReleaseBall(const std::string& prefab) {
    endurancepro::View v;
    if (!endurancepro::MainView(v) || levelCode >= 4) return nullptr;
    eng::Vec3 duck = DuckPosition();
    eng::Vec3 at;
    eng::Vec2 launch;
    bool watched = true;
    if (levelCode == 1) {
        // One sign sets both the edge and the direction, so the ball always flies into the view: 1
        // starts it at the left edge going right, -1 at the right edge going left. The horizontal
        // speed is multiplied by it, so it has to be 1 or -1.
        const int side = EnduranceProVavo::whichJump;
        at = {side > 0 ? v.left - 1 : v.right + 1, duck.y + static_cast<float>(R().Range(0, 8)), 1};
        launch = {R().Range(2.0f, 6.0f) * static_cast<float>(side), R().Range(2.0f, 8.0f)};
        watched = false;
    } else if (levelCode == 3) {
        // Roughly three throws in ten are dropped while swimming. The clock has already been reset
        // by then, so a dropped throw is not made up.
        if (R().Value() <= 0.3f) return nullptr;
        at = {v.right + 2, duck.y + static_cast<float>(R().Range(8, 14)), 1};
        launch = {R().Range(-1.5f, -0.5f), R().Range(0.0f, 0.75f)};
    } else {
        at = {v.right + 2, duck.y + static_cast<float>(R().Range(8, 14)), 1};
        launch = {R().Range(-1.0f, -0.2f), R().Range(-1.0f, 1.0f)};
        eng::Log::Info(eng::LogText("correct Spawn cycle: ", at.x, ", ", at.y));
    }
    GetObject().SetPosition(at);
    eng::Object* ball = eng::Templates::Instantiate(prefab, at);
    if (!ball) return nullptr;
    if (auto* rb = ball->Get<eng::Rigidbody2D>()) {
        // With the climb's multiplier of 7 the factor is about 4.67, so a drawn speed of 3 becomes
        // 14.
        rb->SetVelocity(launch * (distanceMultiplier / 1.5f));
        rb->SetAngularVelocity(static_cast<float>(R().Range(-200, 200)));
    }
    // The duck's head follows the balls that come from ahead; those on the climb are left out.
    if (watched)
        if (LookTowards* head = vavoHead.Get()) {
            eng::ObjectLink link;
            link.Bind(ball);
            head->targets.push_back(link);
        }
    return ball;
}

// One roll picks the pattern: below 0.7 a single meteor, from there to 0.9 a small group, and
// above that a row falling across the view.
void TennisBallRelease::MeteorShower() {
    endurancepro::View v;
    if (!endurancepro::MainView(v)) return;
    eng::Camera* cam = CameraFinder::GetCamera();
    eng::Vec3 duck = DuckPosition();
    auto launch = [&](eng::Vec3 at, eng::Vec2 velocity) {
        eng::Object* m = eng::Templates::Instantiate(meteorPrefab, at);
        if (!m) return;
        // The quarter turn makes straight down the unrotated pose: a velocity of (0, -20) has the
        // angle -90, which gives 0.
        m->SetRotation(std::atan2(velocity.y, velocity.x) * eng::kRadToDeg + 90);
        if (auto* rb = m->Get<eng::Rigidbody2D>()) rb->SetVelocity(velocity);
    };
    float roll = R().Value();
    if (roll < 0.9f) {
        int n = roll < 0.7f ? 1 : R().Range(2, 6);
        for (int i = 0; i < n; ++i) {
            float r = R().Range(0.0f, 1.0f);
            // Only x is taken from the viewport point, so the meteor starts over a random column
            // of the view. Without a camera it starts above the duck.
            float x = cam ? cam->ViewportToWorldPoint({r, r, 0}).x : duck.x;
            // The index widens the spread: the first meteor is not shifted, the third by up to 4
            // units either way.
            eng::Vec3 at{x + static_cast<float>(i) * R().Range(-2.0f, 2.0f), v.top + 20, 0};
            // The aim misses the duck by up to 2 units on each axis. Normalizing it lets the drawn
            // speed hold whatever the distance.
            eng::Vec2 aim{duck.x - at.x + R().Range(-2.0f, 2.0f), duck.y - at.y + R().Range(-2.0f, 2.0f)};
            launch(at, aim.Normalized() * static_cast<float>(R().Range(15, 30)));
        }
        return;
    }
    // Eight meteors, 7 units apart from the left edge. Each draws its own speed, so they come down
    // staggered and not as one solid line.
    for (int k = 0; k <= 49; k += 7)
        launch({v.left + static_cast<float>(k), v.top + 30, 0}, {0, -static_cast<float>(R().Range(20, 41))});
}

void TennisBallRelease::Update() {
    // The clocks stand still while the game is paused or in strong slow motion.
    if (eng::Time::timeScale() < 0.5f) return;
    const float dt = eng::Time::deltaTime();
    tennisBallTimer += dt;
    if (tennisBallTimer > ballDelay) {
        tennisBallTimer = 0;
        // Balls speed up as the run goes on: the delay is 1 to 4 seconds at first and 0.25 to 1
        // once the speed-up reaches 1.5, after about 75 releases. The cap keeps the factor above
        // zero.
        ballDelay = R().Range(0.5f, 2.0f) * (2 - tennisBallSpawnSpeedUp);
        if (tennisBallSpawnSpeedUp < 1.5f) tennisBallSpawnSpeedUp += 0.02f;
        int count = R().Value() < 0.1f ? R().Range(2, 4) : 1;
        for (int i = 0; i < count; ++i) ReleaseBall(tennisBallPrefab);
    }
    beachBallTimer += dt;
    if (beachBallTimer > beachBallDelay) {
        beachBallTimer = 0;
        beachBallDelay = R().Range(2.0f, 6.0f);
        ReleaseBall(R().Value() < 0.5f ? beachBallPrefab : beachBallPrefab2);
    }
    if (levelCode > 3) {
        // Falls from 2 to 1 with the training's progress, so bird delays shrink from 1 to 8
        // seconds down to 0.5 to 4.
        const float slower = 2 - TrainingGame::GetProgress01();
        birdTimer += dt;
        if (birdTimer > birdDelay) {
            birdTimer = 0;
            birdDelay = R().Range(0.5f, 4.0f) * slower;
            eng::Vec3 duck = DuckPosition();
            float y = duck.y + static_cast<float>(R().Range(-20, 20));
            // What is placed is a spawner, 30 units to one side of the duck; the bird itself comes
            // from that spawner.
            if (R().Value() > 0.5f)
                endurancepro_balls::Place(birdLeftPrefab, {duck.x - 30, y, 0});
            else
                endurancepro_balls::Place(birdRightPrefab, {duck.x + 30, y, 0});
        }
        meteorTimer += dt;
        if (meteorTimer > meteorDelay) {
            meteorTimer = 0;
            meteorDelay = R().Range(2.0f, 4.0f) * slower;
            MeteorShower();
        }
    }
    // Comes after the clocks, so a throw already due in this frame still happens. The meteor clock
    // is not reset, so showers go on over the flying course.
    if (EnduranceProVavo::vavoDead) {
        // Once the duck is down little more comes: the clocks start over every frame.
        ballDelay = 5;
        birdTimer = 0;
        birdDelay = 10;
        tennisBallTimer = 0;
        beachBallTimer = 0;
        beachBallDelay = 10;
        tennisBallSpawnSpeedUp = 0;
    }
}

// ---- balls ----

float TennisBallScript::DestroyDelay() const {
    // The name is tested first, so both beach balls last 5 seconds on every stage. Other balls get
    // longer in water than on land.
    if (NameHas(&GetObject(), "Beach")) return 5;
    return levelCode == 3 ? 3 : 1;
}

void TennisBallScript::Start() {
    rb = GetObject().Get<eng::Rigidbody2D>();
    // Kept because floating overwrites the gravity scale, and it must be put back when the ball
    // leaves the water.
    if (rb) ballGravityOriginal = rb->GravityScale();
}

// Runs the countdown of a blocked ball, then the view check, then the water. Each removal returns
// at once so that a ball on its way out makes no more waves.
void TennisBallScript::Update() {
    eng::Object& o = GetObject();
    eng::Vec3 p = o.Position();
    if (destroyBall) {
        destroyBallTimer += eng::Time::deltaTime();
        if (destroyBallTimer > DestroyDelay()) {
            endurancepro_balls::Place(tennisBallSmoke, p);
            GetEngine().Destroy(&o);
            return;
        }
    }
    endurancepro::View v;
    // The margin of 3 must stay larger than the 1 or 2 units by which ReleaseBall starts a ball
    // outside the view, or new balls would vanish at once. There is no upper limit, since balls
    // start high above the duck.
    if (endurancepro::MainView(v) && (p.x < v.left - 3 || p.x > v.right + 3 || p.y < v.bottom - 3)) {
        GetEngine().Destroy(&o);
        return;
    }
    // This is the static shared by all balls, not the release's member of the same name.
    if (levelCode != 3 || !rb) return;
    PhysicalWater* water = PhysicalWater::instance.Get();
    // The flag lets each crossing of the surface act once. The wave is made before the ball is
    // slowed, so it shows the entry speed: falling at 15 gives 0.5.
    if (p.y < kWaterLine && !inWater) {
        if (water) water->CreateWave(p, rb->Velocity().y / -30, false);
        inWater = true;
        // Negative gravity drives the ball back up, which makes it bob around the water line.
        rb->SetGravityScale(-2);
        // (29/30) to the power 20 is about 0.51, so the ball loses half its speed as it enters.
        rb->SetVelocity(rb->Velocity() * std::pow(29.0f / 30.0f, 20.0f));
    } else if (p.y > kWaterLine && inWater) {
        inWater = false;
        rb->SetGravityScale(ballGravityOriginal);
        if (water) water->CreateWave(p, rb->Velocity().y / 30, false);
    }
    if (EnduranceProVavo* duck = EnduranceProVavo::instance.Get();
        duck && p.y < duck->GetObject().Position().y - 12)
        GetEngine().Destroy(&o);
}

// The checks are independent of one another. A blocked ball stays dangerous until its countdown
// ends, as the duck's check does not ask whether the shield was hit.
void TennisBallScript::OnCollisionBegin(const eng::Collision2D& c) {
    eng::Object* other = c.otherObject;
    if (!other) return;
    eng::Log::Info(other->name);
    eng::Vec3 at = endurancepro_balls::At(c.FirstPoint(), 0);
    if (NameHas(other, "Cliff") || NameHas(other, "Piece")) endurancepro_balls::Place(ballBounce, at);
    if (endurancepro::NameIs(other, "Shield")) {
        endurancepro_balls::Place(stars, at);
        // Only the first block recolours the trail: one random colour along its whole length, with
        // the opacity fading from 0.4 to 0.
        if (doOnce) {
            doOnce = false;
            if (auto* trail = GetObject().GetInChildren<eng::TrailRenderer>()) {
                eng::Color c1 = eng::HsvToRgb(R().Value(), R().Value(), 1);
                trail->colorGradient = eng::Gradient({{c1, 0}, {c1, 1}}, {{0.4f, 0}, {0.2f, 0.85f}, {0, 1}});
            }
        }
        // Later hits on the shield neither restart nor extend the countdown.
        if (ballXP) {
            destroyBall = true;
            ballXP = false;
        }
    }
    if (NameHas(other, "EP") && !EnduranceProVavo::vavoDead) {
        endurancepro::Shake(0.2f, 0.1f);
        endurancepro_balls::Place(stars, at);
        endurancepro::KnockOut(0.75f);
    }
}

// ---- boulders ----

void BoulderScript::Start() {
    Input2::VibrateCurve(0.5f, 3, eng::AnimationCurve::Linear(0, 1, 1, 0));
}

// Only the lower edge counts, because boulders come from above and may still be out of view when
// they start.
void BoulderScript::Update() {
    endurancepro::View v;
    if (endurancepro::MainView(v) && GetObject().Position().y < v.bottom - 4)
        GetEngine().Destroy(&GetObject());
}

void BoulderScript::OnCollisionBegin(const eng::Collision2D& c) {
    // A broken boulder ignores further contacts, so the XP below is paid once.
    if (broken) return;
    eng::Object& o = GetObject();
    eng::Vec3 at = o.Position();
    // Shakes on any contact, the cliff walls included.
    endurancepro::Shake(0.2f, 0.1f);
    if (NameHas(c.otherObject, "Shield")) {
        broken = true;
        endurancepro_balls::Place(breakParticle, at);
        endurancepro_balls::Place(smokePoof, at);
        TrainingGame::AddXP(5);
        SFX::Play("Bomb 2", at, true, 1, 1);
        GetEngine().Destroy(&o);
        return;
    }
    // The boulder is not broken by the duck and keeps falling; the flag stops a second knock-out.
    if (NameHas(c.otherObject, "EP") && !EnduranceProVavo::vavoDead) {
        endurancepro_balls::Place(stars, endurancepro_balls::At(c.FirstPoint()));
        SFX::Play("Hit 4", at, true, 1, 1);
        endurancepro::KnockOut(1);
    }
}

// ---- meteors ----

void MeteorScript::Start() {
    rb = GetObject().Get<eng::Rigidbody2D>();
    eng::Vec2 v = rb ? rb->Velocity() : eng::Vec2{};
    eng::Vec3 p = GetObject().Position();
    // The floor keeps the division for the flash time finite.
    float speed = std::max(0.01f, v.Length());
    eng::Object* line = eng::Templates::Instantiate(lineWarning, p);
    if (!line) return;
    warning = eng::ObjectRef(line);
    // Faster meteors flash quicker and show a stronger line: at speed 30 the flash time is 0.1 and
    // the opacity 0.75. Full opacity is reached at 40.
    if (auto* flash = line->GetInChildren<FlashObject>()) flash->flashTime = 3 / speed;
    if (auto* r = line->GetInChildren<eng::SpriteRenderer>()) r->color.a = std::min(1.0f, speed / 40);
    eng::Object* a = eng::Templates::Instantiate(linePoint, p);
    eng::Object* b = eng::Templates::Instantiate(linePoint, p + eng::Vec3{v.x, v.y, 0} * 10);
    pointA = eng::ObjectRef(a);
    pointB = eng::ObjectRef(b);
    if (auto* stretch = line->GetInChildren<StretchBetweenPoints>()) {
        stretch->pointA.transform.Bind(a);
        stretch->pointB.transform.Bind(b);
    }
}

void MeteorScript::Update() {
    if (!rb) return;
    // The body's own rotation is subtracted so that the flames follow the velocity alone, even
    // after a contact has spun the rock.
    eng::Vec2 v = rb->Velocity();
    // The flames trail behind the rock, whichever way its body has turned.
    if (eng::Object* f = flames.Get())
        f->SetLocalRotation(std::atan2(v.y - 0.001f, v.x - 0.001f) * eng::kRadToDeg - 90 -
                            GetObject().Rotation());
    endurancepro::View view;
    // Gone well past the view: its warning goes with it.
    if (endurancepro::MainView(view) && GetObject().Position().y < view.bottom - 20)
        GetEngine().Destroy(&GetObject());
}

// The line and its two points are separate objects, so they would stay behind if they were not
// removed here. This covers every way a meteor can go; references that are empty or already gone
// are skipped.
void MeteorScript::OnDestroy() {
    for (eng::ObjectRef* r : {&warning, &pointA, &pointB})
        if (eng::Object* o = r->Get()) GetEngine().Destroy(o);
}

void MeteorScript::OnCollisionBegin(const eng::Collision2D& c) {
    // Set by both outcomes below, so a meteor that touches duck and shield together counts only
    // for the contact that arrives first.
    if (broken) return;
    eng::Object& o = GetObject();
    eng::Vec3 at = o.Position();
    if (NameHas(c.otherObject, "EP") && !EnduranceProVavo::vavoDead) {
        broken = true;
        endurancepro::Shake(0.2f, 0.2f);
        endurancepro_balls::Place(stars, endurancepro_balls::At(c.FirstPoint()));
        endurancepro_balls::Place(brokenRock, at);
        endurancepro::KnockOut(0.75f);
        // The flying controller has a death flag of its own, which has to be set as well as the
        // knock-out.
        EnduranceVavoFly::vavoDead = true;
        SFX::Play("Hit 4", at, false, 1, 1);
        GetEngine().Destroy(&o);
        return;
    }
    if (NameHas(c.otherObject, "Shield")) {
        broken = true;
        endurancepro_balls::Place(brokenRock, at);
        GetEngine().Destroy(&o);
    }
}

// These are the fields that can be set by name from data. The clocks, delays and level code are
// not listed, as Start and Update manage them during the run.
ENG_REGISTER(TennisBallRelease, void, [](eng::TypeBuilder<TennisBallRelease>& t) {
    t.Field("tennisBallPrefab", &TennisBallRelease::tennisBallPrefab)
        .Field("beachBallPrefab", &TennisBallRelease::beachBallPrefab)
        .Field("beachBallPrefab2", &TennisBallRelease::beachBallPrefab2)
        .Field("birdLeftPrefab", &TennisBallRelease::birdLeftPrefab)
        .Field("birdRightPrefab", &TennisBallRelease::birdRightPrefab)
        .Field("meteorPrefab", &TennisBallRelease::meteorPrefab)
        .Field("vavo", &TennisBallRelease::vavo);
})
ENG_REGISTER(TennisBallScript, void, [](eng::TypeBuilder<TennisBallScript>& t) {
    t.Field("tennisBallSmoke", &TennisBallScript::tennisBallSmoke)
        .Field("stars", &TennisBallScript::stars)
        .Field("ballBounce", &TennisBallScript::ballBounce);
})
ENG_REGISTER(BoulderScript, void, [](eng::TypeBuilder<BoulderScript>& t) {
    t.Field("breakParticle", &BoulderScript::breakParticle).Field("smokePoof", &BoulderScript::smokePoof);
})
ENG_REGISTER(MeteorScript, void, [](eng::TypeBuilder<MeteorScript>& t) {
    t.Field("lineWarning", &MeteorScript::lineWarning)
        .Field("linePoint", &MeteorScript::linePoint)
        .Field("flames", &MeteorScript::flames);
})
