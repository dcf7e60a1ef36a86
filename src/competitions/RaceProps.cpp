/*
 * Runs the parts of a race that act while it is played: the start countdown, the ranking and
 * finish line, slide areas, bananas, breaking bridges, the player's marker and the background
 * layers. Colliders report contacts, and RacerOf leads from the touched object to the racer it
 * belongs to. Ranking flows from the checkpoint positions through a progress number to the sorted
 * order that FlagPole shows. Race::instance and Checkpoints::instance are the shared links, and
 * both may be empty. racelayers::Setup decides which of these things can touch, and needs a
 * current physics world.
 */
#include "competitions/RaceProps.h"

#include <algorithm>
#include <cmath>

#include "competitions/Race.h"
#include "competitions/RaceVavo.h"
#include "core/audio/SFX.h"
#include "core/tween/MultiAnimate.h"
#include "engine/core/Engine.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "profile/Transition.h"

namespace {
// Starts at the object itself and climbs its parents, since the collider may sit on a part below
// the one holding RaceVavo. Gives null for a null object or when no ancestor is a racer.
RaceVavo* RacerOf(eng::Object* o) {
    for (; o; o = o->Parent())
        if (auto* r = o->Get<RaceVavo>()) return r;
    return nullptr;
}

void SetPanelPosition(eng::Object& o, eng::Vec3 p) {
    if (auto* rect = o.Get<eng::RectTransform>())
        rect->anchoredPosition = {p.x, p.y};
    else
        o.SetLocalPosition(p);
}

void SetLayerDeep(eng::Object& o, int layer) {
    o.layer = layer;
    for (eng::Object* c : o.Children()) SetLayerDeep(*c, layer);
}
}  // namespace

void Countdown::Start() {
    if (!textMesh) textMesh = GetObject().GetInChildren<eng::Text>(true);
    waitToStartRace = true;
    // Freezes the race. Animate must reach one of its two releases, or scaled time stays stopped.
    eng::Time::SetTimeScale(0);
    StartRoutine(Animate());
}

eng::Routine Countdown::Animate() {
    // Parks the panel far to the left until the screen transition is over.
    SetPanelPosition(GetObject(), {-3000, 0, 0});
    while (Transition::isTransitioning) co_await eng::NextFrame();
    // Counted in real seconds, because scaled time stands still here.
    eng::WaitRealSeconds settle{1};
    co_await settle;
    for (int n = 3; n >= 0; --n) {
        if (auto* text = textMesh.Get()) text->text = n > 0 ? std::to_string(n) : "GO!";
        SFX::Play(n > 0 ? "Countdown Beep" : "Countdown Go", 0, 0.6f, 1);
        float t = 0;
        while (t < 1) {
            eng::Vec3 p = leftPos + (rightPos - leftPos) * animationCurve.Evaluate(t);
            SetPanelPosition(GetObject(), p);
            // Releases the race halfway through the "GO!" pass, while the panel is still moving.
            if (n == 0 && t > 0.5f && waitToStartRace) {
                eng::Time::SetTimeScale(1);
                waitToStartRace = false;
            }
            co_await eng::NextFrame();
            // Unscaled, as the scaled step is 0 during the freeze and t would never reach 1.
            t += eng::Time::unscaledDeltaTime();
        }
    }
    // A single long frame can carry t from 0.5 or less past 1, so the check inside the loop never
    // fires. This releases the race in that case.
    if (waitToStartRace) {
        eng::Time::SetTimeScale(1);
        waitToStartRace = false;
    }
    SetPanelPosition(GetObject(), {-3000, 0, 0});
    if (Race* race = Race::instance.Get(); race && !race->tutorial)
        if (eng::Object* bar = race->consumables.Get())
            if (auto* slide = bar->Get<MultiAnimate>()) slide->Play(true);
}

std::string FlagPole::GetPositionString(int p) {
    const char* suffix = p == 1 ? "st" : p == 2 ? "nd" : p == 3 ? "rd" : "th";
    return std::to_string(p) + "<size=50>" + suffix + "</size>";
}

// Ranks racers from first to last. The field distanceToFinish holds progress, so the larger value
// is ahead; with no checkpoints the x position stands in for it. The stable sort keeps tied racers
// in their given order, so the shown position does not flicker between them.
std::vector<FlagPole::Racer> FlagPole::Order(const std::vector<eng::Object*>& racers) {
    std::vector<Racer> out;
    Checkpoints* checkpoints = Checkpoints::instance.Get();
    for (eng::Object* o : racers) {
        eng::Vec3 p = o->Position();
        out.push_back({o, checkpoints ? checkpoints->GetProgressValue({p.x, p.y}) : p.x});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Racer& a, const Racer& b) { return a.distanceToFinish > b.distanceToFinish; });
    return out;
}

void FlagPole::Update() {
    Race* race = Race::instance.Get();
    // Once the player has finished, the position text keeps its last value.
    if (!race || race->PlayerHasFinished()) return;
    eng::Object* player = race->player ? &race->player->GetObject() : nullptr;
    std::vector<Racer> order = Order(race->allRacers());
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].vavo.Get() == player) {
            if (auto* text = race->position.Get()) text->text = GetPositionString(static_cast<int>(i) + 1);
            break;
        }
}

void FlagPole::OnTriggerBegin(const eng::Collision2D& trigger) {
    RaceVavo* racer = RacerOf(trigger.otherObject);
    // A racer already marked finished is ignored, so another of its colliders entering the line
    // does not record it again.
    if (!racer || racer->finished) return;
    if (Race* race = Race::instance.Get()) race->RecordFinisher(*racer);
    racer->Finish();
}

// World positions are read afresh on each call, so they stay right after the whole course has been
// moved.
std::vector<eng::Vec2> Checkpoints::Points() const {
    std::vector<eng::Vec2> points;
    for (eng::Object* c : GetObject().Children()) {
        eng::Vec3 p = c->Position();
        points.push_back({p.x, p.y});
    }
    return points;
}

namespace {
float Distance(eng::Vec2 a, eng::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Passing -1 as skip leaves no point out. On equal distances the lower index wins, and 0 comes
// back when there is nothing to choose from.
int Closest(const std::vector<eng::Vec2>& points, eng::Vec2 p, int skip) {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        if (i == skip) continue;
        float d = Distance(points[static_cast<size_t>(i)], p);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best < 0 ? 0 : best;
}
}  // namespace

// Gives progress in checkpoint indexes, not units. With points at x 0, 8 and 16, a racer at 10 is
// 2 from index 1 and 6 from index 2, so f is 0.25 and the result 1.25. At 6 the second closest is
// index 0, so it is 1 - 0.25 = 0.75.
float Checkpoints::ProgressAlong(const std::vector<eng::Vec2>& points, eng::Vec2 p) {
    if (points.empty()) return 0;
    const int c = Closest(points, p, -1);
    const int s = Closest(points, p, c);
    const float d1 = Distance(points[static_cast<size_t>(c)], p);
    const float d2 = Distance(points[static_cast<size_t>(s)], p);
    // Both distances are 0 when two points coincide with p; the test avoids dividing 0 by 0.
    const float f = d1 + d2 > 0 ? d1 / (d1 + d2) : 0;
    return c < s ? c + f : c - f;
}

float Checkpoints::GetProgressValue(eng::Vec2 position) const {
    return ProgressAlong(Points(), position);
}

int Checkpoints::GetClosestCheckpoint(eng::Vec2 position) const {
    return Closest(Points(), position, -1);
}

int Checkpoints::GetSecondClosestCheckpoint(eng::Vec2 position, int closestID) const {
    return Closest(Points(), position, closestID);
}

void Checkpoints::Awake() {
    instance = this;
}

void Checkpoints::Start() {
    instance = this;
}

void Slide::OnTriggerBegin(const eng::Collision2D& trigger) {
    if (RaceVavo* racer = RacerOf(trigger.otherObject)) racer->inSlideArea = true;
}

void Slide::OnTriggerEnd(const eng::Collision2D& trigger) {
    RaceVavo* racer = RacerOf(trigger.otherObject);
    if (!racer) return;
    racer->inSlideArea = false;
    // Leaving the slide puts the racer's normal material back on its solid colliders; its triggers
    // are left alone.
    for (eng::Collider2D* c : racer->GetObject().GetAll<eng::Collider2D>())
        if (!c->IsTrigger()) c->SetMaterial(racer->normalMaterial);
}

void Banana::Start() {
    if (auto* body = GetObject().Get<eng::Rigidbody2D>()) {
        body->SetVelocity({-5, 12});
        body->SetAngularVelocity(500);
    }
}

void Banana::OnCollisionBegin(const eng::Collision2D& collision) {
    // Only the first contact counts; later ones must not move the peel or turn it again.
    if (landed) return;
    landed = true;
    if (eng::Object* c = closed.Get()) c->SetActive(false);
    if (eng::Object* o = open.Get()) o->SetActive(true);
    if (auto* body = GetObject().Get<eng::Rigidbody2D>()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        body->SetConstraints(eng::FreezeAll);
    }
    eng::Vec2 at = collision.AveragePoint();
    eng::Vec2 n = collision.AverageNormal();
    GetObject().SetPosition({at.x, at.y, GetObject().Position().z});
    // Turns the peel's up side along the surface normal. On a floor the normal 0,1 gives 90 - 90 =
    // 0 degrees; on a wall facing left, -1,0 gives 180 - 90 = 90.
    GetObject().SetRotation(std::atan2(n.y, n.x) * 57.29578f - 90);
    // Setup limits kFlying to the two ground layers, while it does not cut kGround off from
    // kRacers.
    GetObject().layer = racelayers::kGround;
    if (eng::Object* o = open.Get()) SetLayerDeep(*o, racelayers::kGround);
}

void Banana::OnTriggerBegin(const eng::Collision2D& trigger) {
    RaceVavo* racer = RacerOf(trigger.otherObject);
    // Works only after landing and never on the player. The first rival to touch it trips and uses
    // it up.
    if (!landed || !racer || racer->isPlayer) return;
    racer->Trip(500);
    GetEngine().Destroy(&GetObject());
}

void RaceBridge::OnCollisionBegin(const eng::Collision2D& collision) {
    if (RacerOf(collision.otherObject)) ++currentDucks;
}

void RaceBridge::OnCollisionEnd(const eng::Collision2D& collision) {
    // The floor of 0 keeps an end without a counted begin from making the bridge harder to break.
    if (RacerOf(collision.otherObject)) currentDucks = std::max(0, currentDucks - 1);
}

// Waits until currentDucks reaches vavoCountToBreak, then breaks the bridge for good. The halves
// move to the debris layer, which Setup pairs only with kGround and itself, so they cannot carry
// racers. Removing the colliders opens the ditch, and destroying this behaviour last means the
// crack plays once.
void RaceBridge::Update() {
    if (currentDucks < vavoCountToBreak) return;
    if (eng::Object* whole = notBroken.Get()) whole->SetActive(false);
    if (eng::Object* pieces = broken.Get()) {
        pieces->SetActive(true);
        for (eng::Object* c : pieces->Children()) SetLayerDeep(*c, racelayers::kDebris);
    }
    for (eng::Collider2D* c : GetObject().GetAll<eng::Collider2D>()) GetEngine().Destroy(c);
    SFX::Play("Bridge Crack", 0, 0.7f, 1);
    GetEngine().Destroy(this);
}

void RacePlayerMarker::LateUpdate() {
    eng::Object* duck = player.Get();
    const RaceVavo* racer = duck ? duck->Get<RaceVavo>() : nullptr;
    auto* pin = GetObject().Get<eng::SpriteRenderer>();
    const bool shown = racer && !racer->finished && !racer->asleep;
    // Only the sprite is switched off, so this method keeps running and can show the pin again
    // once the racer is awake.
    if (pin) pin->SetEnabled(shown);
    if (!shown) return;
    // Unscaled time keeps the pin bobbing by 0.15 up and down even while the countdown holds the
    // race.
    const float bob = 0.15f * std::sin(eng::Time::unscaledTime() * 4);
    GetObject().SetPosition(duck->Position() + eng::Vec3{0, height + bob, 0});
}

void RaceBackground::LateUpdate() {
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return;
    const float size = std::max(0.01f, cam->orthographicSize);
    // The layer grows as the view narrows: with scale 1 and distance 10, a camera size of 5 gives
    // 3 and a size of 10 gives 2. The floor on size prevents a division by zero.
    const float s = 1 + scale * distance / size;
    GetObject().SetLocalScale({s, s, s});
    eng::Vec3 c = cam->GetObject().Position();
    // Shifts against the camera, and less so for far layers: a camera 10 to the right moves a
    // layer of distance 5 by 2 to the left, one of distance 10 by 1. The distance must not be 0.
    GetObject().SetLocalPosition(eng::Vec3{-c.x, -c.y, -c.z} / distance + offset * 100);
}

namespace racelayers {
void Setup() {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    if (!world) return;
    world->SetLayerName(kRacers, "Racers");
    world->SetLayerName(kTriggers, "Race Triggers");
    world->SetLayerName(kBounds, "Camera Bounds");
    world->SetLayerName(kDebris, "Debris");
    world->SetLayerName(kFlying, "Thrown");
    world->SetLayerName(RaceVavo::kSlideFallLayer, "Slide Ground");
    for (int other = 0; other < eng::kLayerCount; ++other) {
        // The bounds touch nothing, thrown things meet only the two ground layers, and debris
        // meets only kGround and other debris.
        world->SetLayersCollide(kBounds, other, false);
        world->SetLayersCollide(kFlying, other, other == kGround || other == RaceVavo::kSlideFallLayer);
        world->SetLayersCollide(kDebris, other, other == kGround || other == kDebris);
    }
    // Racers pass through one another, and trigger areas ignore both the ground and each other.
    world->SetLayersCollide(kRacers, kRacers, false);
    world->SetLayersCollide(kTriggers, kTriggers, false);
    world->SetLayersCollide(kTriggers, kGround, false);
}
}  // namespace racelayers

ENG_REGISTER(Countdown, void, [](eng::TypeBuilder<Countdown>& t) {
    t.Field("leftPos", &Countdown::leftPos).Field("rightPos", &Countdown::rightPos);
})
ENG_REGISTER(FlagPole, void, nullptr)
ENG_REGISTER(Checkpoints, void, nullptr)

ENG_STATE_RESET(program, "Race props", [] {
    // Statics outlive a single run, so the flag goes back to waiting and the link to the old
    // course's checkpoints is dropped.
    Countdown::waitToStartRace = true;
    Checkpoints::instance = {};
});
ENG_REGISTER(Slide, void, nullptr)
ENG_REGISTER(Banana, void, [](eng::TypeBuilder<Banana>& t) { t.Field("landed", &Banana::landed); })
ENG_REGISTER(RaceBridge, void, [](eng::TypeBuilder<RaceBridge>& t) {
    t.Field("vavoCountToBreak", &RaceBridge::vavoCountToBreak)
        .Field("currentDucks", &RaceBridge::currentDucks);
})
ENG_REGISTER(RacePlayerMarker, void,
             [](eng::TypeBuilder<RacePlayerMarker>& t) { t.Field("height", &RacePlayerMarker::height); })
ENG_REGISTER(RaceBackground, void, [](eng::TypeBuilder<RaceBackground>& t) {
    t.Field("distance", &RaceBackground::distance)
        .Field("scale", &RaceBackground::scale)
        .Field("offset", &RaceBackground::offset);
})
