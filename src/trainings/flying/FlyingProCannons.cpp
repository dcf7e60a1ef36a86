// The cannons of "Flying Pro" (start, still, spinning and sliding), their dotted aim preview, and
// the swinging spiked balls of the course.
#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Angle.h"
#include "engine/render/Render.h"
#include "trainings/flying/FlyingPro.h"

namespace flying_pro_cannons {
// Cannons hold the duck, turn or slide under it and show a dotted preview of the shot. Each fixed
// step runs AimPreview and then StepKind, where the derived kinds do their own movement. The duck
// drives them from outside: it sets playerInside, shot and turnSpeedMultiplier and clears
// aimAtPlayer, then reads the cannon's position and rotation back to seat itself. Start, spinning
// and moving cannons enter a static list of raw pointers in Start and must leave it in OnDestroy.
// The spiked balls are independent of all this and swing on sine waves of their own.
constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;
constexpr int kDots = 10;

// Removes every entry equal to item and keeps the order of the rest; an item that is not listed
// changes nothing.
template <typename T>
void Forget(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Null in gives null out, so callers can pass the result of a reference before testing it.
eng::SpriteRenderer* Look(eng::Object* o) {
    return o ? o->GetInChildren<eng::SpriteRenderer>(true) : nullptr;
}
}  // namespace flying_pro_cannons

// Empties the lists without destroying the cannons in them.
void Cannon::ResetStatics() {
    turnSpeedMultiplier = 1;
    StartCannon::allCannons.clear();
    SpinningCannon::cannons.clear();
    MovingCannon::cannons.clear();
}

// Builds a new list on each call, so changing it leaves the registers alone. A plain Cannon joins
// no register and is therefore missing here.
std::vector<Cannon*> Cannon::allCannons() {
    std::vector<Cannon*> all;
    all.insert(all.end(), SpinningCannon::cannons.begin(), SpinningCannon::cannons.end());
    all.insert(all.end(), MovingCannon::cannons.begin(), MovingCannon::cannons.end());
    all.insert(all.end(), StartCannon::allCannons.begin(), StartCannon::allCannons.end());
    return all;
}

// Unit vector along the barrel: rotation 0 gives (1, 0) and 90 gives (0, 1).
eng::Vec2 Cannon::Barrel() const {
    const float a = GetObject().Rotation() * flying_pro_cannons::kDegToRad;
    return {std::cos(a), std::sin(a)};
}

// Throw formula with k as the time: dot 0 sits on the cannon, the forward part grows with k and
// the drop with k squared, so dot 3 drops nine times as far as dot 1. If one dot stands for t
// seconds, powerCo is t and gravityCo is half the flight gravity times t squared; change them
// together or the curve no longer has the shape of the flight.
eng::Vec2 Cannon::DotPosition(int k, eng::Vec2 up) const {
    const eng::Vec3 at = GetObject().Position();
    const float fk = static_cast<float>(k);
    return eng::Vec2{at.x, at.y} + up * (power * fk * powerCo) + eng::Vec2{0, -fk * fk * gravityCo};
}

// Tracks the duck until Catch clears aimAtPlayer; from then on this no longer overwrites the
// rotation that StepKind sets.
void Cannon::Update() {
    if (!aimAtPlayer) return;
    FlyingProVavo* duck = FlyingProVavo::instance.Get();
    if (!duck) return;
    const eng::Vec3 d = duck->GetObject().Position(), c = GetObject().Position();
    GetObject().SetRotation(std::atan2(d.y - c.y, d.x - c.x) * flying_pro_cannons::kRadToDeg);
}

// The dots are made on the first step with the duck inside, then kept and reused for later visits
// until OnDestroy.
void Cannon::AimPreview() {
    if (playerInside) {
        if (aimCircles.empty()) {
            for (int k = 0; k < flying_pro_cannons::kDots; ++k) {
                eng::Object* dot = eng::Templates::Instantiate(kAimCircle);
                // A failed dot ends the row early. The loop below counts the list, so a shorter
                // row still works, and an empty one is tried again on the next step.
                if (!dot) break;
                if (auto* look = flying_pro_cannons::Look(dot)) look->color.a = 0;
                aimCircles.emplace_back(dot);
            }
        }
        FlyingProVavo* duck = FlyingProVavo::instance.Get();
        // Fire shoots along the duck's up, so the preview uses the same vector; the barrel stands
        // in when there is no duck.
        const eng::Vec2 up = duck ? duck->GetObject().Up() : Barrel();
        for (int k = 0; k < static_cast<int>(aimCircles.size()); ++k) {
            eng::Object* dot = aimCircles[static_cast<size_t>(k)].Get();
            if (!dot) continue;
            dot->SetActive(true);
            // Farther dots stay fainter: the limit is 1 for dot 0 and 0.1 for dot 9. At 0.05 a
            // step they take about twenty steps and two steps to get there.
            if (auto* look = flying_pro_cannons::Look(dot);
                look &&
                look->color.a < static_cast<float>(flying_pro_cannons::kDots - k) / flying_pro_cannons::kDots)
                look->color.a += 0.05f;
            const eng::Vec2 at = DotPosition(k, up);
            dot->SetPosition({at.x, at.y, -0.5f});
        }
        return;
    }
    for (eng::ObjectRef& ref : aimCircles) {
        eng::Object* dot = ref.Get();
        auto* look = flying_pro_cannons::Look(dot);
        // A null look also covers a null dot, so this test has to come before dot is used.
        if (!look || !dot->ActiveSelf()) continue;
        look->color.a -= 0.05f;
        if (look->color.a <= 0) dot->SetActive(false);
    }
}

void Cannon::FixedUpdate() {
    AimPreview();
    StepKind(eng::Time::deltaTime());
}

// The dots are created without this cannon as their parent, so they are destroyed by hand.
// Overrides in derived kinds must call this one too.
void Cannon::OnDestroy() {
    for (eng::ObjectRef& ref : aimCircles)
        if (eng::Object* dot = ref.Get()) eng::Destroy(dot);
    aimCircles.clear();
}

// Takes the pose for the current i at once, so the first turn step does not jump. With angles 20
// and 80, a sine of -1 gives 20, 0 gives 50 and 1 gives 80.
void StartCannon::Start() {
    allCannons.push_back(this);
    GetObject().SetRotation(minAngle + (maxAngle - minAngle) * (std::sin(i) + 1) / 2);
}

void StartCannon::OnDestroy() {
    // GetClosestStartCannon dereferences the listed pointers, so a destroyed cannon must not stay
    // in the list.
    flying_pro_cannons::Forget(allCannons, this);
    Cannon::OnDestroy();
}

// Only an occupied cannon advances i, so an empty one holds its angle. The multiplier speeds up
// the swing and leaves its limits alone.
void StartCannon::StepKind(float dt) {
    if (!playerInside) return;
    i += dt * turnSpeed * turnSpeedMultiplier;
    GetObject().SetRotation(minAngle + (maxAngle - minAngle) * (std::sin(i) + 1) / 2);
}

void SpinningCannon::Start() {
    cannons.push_back(this);
}

void SpinningCannon::OnDestroy() {
    flying_pro_cannons::Forget(cannons, this);
    Cannon::OnDestroy();
}

// Has no end angles, unlike the start cannon; a negative turnSpeed turns it the other way.
void SpinningCannon::StepKind(float dt) {
    if (!playerInside) return;
    GetObject().SetRotation(GetObject().Rotation() + dt * turnSpeed * turnSpeedMultiplier);
}

void MovingCannon::Start() {
    cannons.push_back(this);
    // The sine of this phase is -1, so the slide begins exactly where the cannon was placed.
    // Placed at x 10 with xAmount 6, the middle is 13, the first position 10 and the far end 16.
    i = -1.5707964f;
    const eng::Vec3 at = GetObject().LocalPosition();
    startPos = eng::Vec2{at.x + xAmount / 2, at.y + yAmount / 2};
    startRotation = eng::WrapAngle180(GetObject().Rotation());
    currentRotation = startRotation;
}

void MovingCannon::OnDestroy() {
    flying_pro_cannons::Forget(cannons, this);
    Cannon::OnDestroy();
}

// With the duck inside it slides and eases back to its starting angle. Empty, it slides if it has
// been shot from or has startMoving set; otherwise it stands still.
void MovingCannon::StepKind(float dt) {
    auto move = [&] {
        i += dt * moveSpeed * turnSpeedMultiplier;
        const float s = std::sin(i);
        GetObject().SetLocalPosition({startPos.x + xAmount / 2 * s, startPos.y + yAmount / 2 * s, 0});
    };
    if (playerInside) {
        move();
        // The short way back to its own angle.
        while (currentRotation > startRotation + 180) currentRotation -= 360;
        while (currentRotation < startRotation - 180) currentRotation += 360;
        // Covers an eighth of the remaining angle each step: 40 degrees off becomes 35, then about
        // 30.6.
        currentRotation += (startRotation - currentRotation) * 0.125f;
        GetObject().SetRotation(currentRotation);
        return;
    }
    const bool moving = shot || startMoving;
    if (moving) move();
    // Update may have turned the cannon towards the duck meanwhile. Noting the real angle here
    // lets the easing start from where the barrel points when the duck gets in.
    if (!moving || startMoving) currentRotation = eng::WrapAngle180(GetObject().Rotation());
}

void SpikySwing::Start() {
    const eng::Vec3 at = GetObject().LocalPosition();
    startPos = {at.x, at.y};
}

// The x, y and tilt phases run separately, so different speeds for x and y bend the path into
// loops instead of a straight line.
void SpikySwing::FixedUpdate() {
    const float dt = scaledTime ? eng::Time::deltaTime() : eng::Time::fixedDeltaTime();
    i += dt * speed.x;
    j += dt * speed.y;
    k += dt * tiltSpeed;
    GetObject().SetLocalPosition(
        {startPos.x + amount.x * std::sin(i), startPos.y + amount.y * std::sin(j), 0});
    GetObject().SetLocalRotation(tiltAmount * std::sin(k));
}

ENG_REGISTER(Cannon, void, [](eng::TypeBuilder<Cannon>& t) {
    // The shot itself uses power alone; powerCo and gravityCo shape just the preview.
    t.Field("power", &Cannon::power)
        .Field("powerCo", &Cannon::powerCo)
        .Field("gravityCo", &Cannon::gravityCo)
        .Field("aimAtPlayer", &Cannon::aimAtPlayer);
})
ENG_REGISTER(StartCannon, Cannon, [](eng::TypeBuilder<StartCannon>& t) {
    t.Field("minAngle", &StartCannon::minAngle)
        .Field("maxAngle", &StartCannon::maxAngle)
        .Field("turnSpeed", &StartCannon::turnSpeed);
})
ENG_REGISTER(SpinningCannon, Cannon,
             [](eng::TypeBuilder<SpinningCannon>& t) { t.Field("turnSpeed", &SpinningCannon::turnSpeed); })
ENG_REGISTER(MovingCannon, Cannon, [](eng::TypeBuilder<MovingCannon>& t) {
    t.Field("moveSpeed", &MovingCannon::moveSpeed)
        .Field("xAmount", &MovingCannon::xAmount)
        .Field("yAmount", &MovingCannon::yAmount)
        .Field("startMoving", &MovingCannon::startMoving);
})
ENG_REGISTER(SpikySwing, void, [](eng::TypeBuilder<SpikySwing>& t) {
    // Here amount is the reach to each side, so 3 swings six units in all, while the moving
    // cannon's xAmount is its whole travel.
    t.Field("amount", &SpikySwing::amount)
        .Field("speed", &SpikySwing::speed)
        .Field("tiltAmount", &SpikySwing::tiltAmount)
        .Field("tiltSpeed", &SpikySwing::tiltSpeed)
        .Field("scaledTime", &SpikySwing::scaledTime);
})
