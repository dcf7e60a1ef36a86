// The player's record (steering, zoom, dial, combo labels and the timer) and the NPC ducks' record
// (surface, leap, dive, loop round the view).
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/tween/MultiAnimate.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/math/Angle.h"
#include "engine/math/Round.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "trainings/swimming/SwimmingBeginner.h"

using Vavo = SwimmingBeginnerVavo4;

namespace {
// Runs the per-step and per-frame work of the two records a duck can carry. For the player,
// SteeringStep turns the body, eases the zoom, moves the needle and ends a timed run, while
// FrameStep refreshes the labels and counts the timer down. For an NPC, FrameStep decides left or
// right from the duck's angle and SteeringStep turns those flags into spin. Both reach the duck
// through parent and do nothing when it is gone.
eng::Color Pick(const std::vector<eng::Color>& list, int index) {
    if (list.empty()) return eng::Color::White();
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}
float Frac(float v) {
    return v - std::floor(v);
}
}  // namespace

// Keys, stick and pad, and the half of the screen held, so the pose follows whatever steers.
bool Vavo::Player::left() {
    return Input2::left() || Input2::screenLeft();
}
bool Vavo::Player::right() {
    return Input2::right() || Input2::screenRight();
}

// Without a duck only arcade mode counts.
bool Vavo::Player::timerMode() const {
    Vavo* duck = parent.Get();
    return (duck && SwimmingStageFor(duck->levelCode).timer) || TrainingGame::arcadeMode;
}

void Vavo::Player::SteeringStep() {
    Vavo* duck = parent.Get();
    if (!duck) return;
    if (!combo.Empty()) UpdateComboText();
    if (eng::Camera* cam = CameraFinder::main()) {
        // Speeds 6 to 20 map to view sizes 5 to 7, so speed 13 aims for 6. Each call closes a
        // quarter of the gap, which ties the pace of the zoom to how often this runs.
        float target = eng::Lerp(5, 7, eng::InverseLerp(6, 20, duck->speed));
        cam->orthographicSize += (target - cam->orthographicSize) * 0.25f;
    }
    if (eng::Object* needle = speedoNeedle.Get()) {
        float fullScale = SwimmingStageFor(duck->levelCode).speedoFullScale;
        // Half of full scale puts the needle at 0, straight up.
        needle->SetLocalRotation(eng::Lerp(45, -45, duck->speed / fullScale));
    }
    if (eng::Rigidbody2D* rb = duck->Body()) {
        const float rate = duck->turnRate();
        // Positive spin is anticlockwise, hence the minus. A held screen half overrides keys and
        // stick, and the right half wins if both are held. With no input the spin is set to 0, so
        // the turn stops at once.
        float spin = -rate * Input2::horizontal();
        if (Input2::screenLeft()) spin = rate;
        if (Input2::screenRight()) spin = -rate;
        rb->SetAngularVelocity(spin);
    }
    // A leap under way when time runs out may finish, since the run ends only in water. The combo
    // is paid before EndGame, and dead makes this happen once.
    if (timer <= 0 && duck->inWater() && !dead) {
        dead = true;
        EndCombo();
        TrainingGame::EndGame();
    }
}

void Vavo::Player::FrameStep() {
    Vavo* duck = parent.Get();
    if (!duck) return;
    if (eng::Object* box = trickBox.Get()) {
        eng::Text* names = trickName.Get();
        box->SetActive(names && !names->text.empty());
    }
    const int m = duck->speedMultiplier();
    if (auto* label = speedText.Get())
        label->text = "SPEED: <color=#" + ExtensionMethods::ColorToHex(Pick(textColours, m)) +
                      "><size=25>x</size>" + std::to_string(m) + "</color>";
    if (timerMode()) {
        RunTimer(eng::Time::deltaTime());
    } else if (auto* label = timerText.Get()) {
        if (eng::Object* holder = label->GetObject().Parent()) holder->SetActive(false);
    }
}

void Vavo::Player::RunTimer(float dt) {
    timer -= dt;
    displayTimer -= dt;
    eng::Text* label = timerText.Get();
    eng::Image* ring = spinner.Get();
    if (timer <= 0) {
        if (label) label->text = "0";
        if (ring) ring->fillAmount = 0;
        return;
    }
    const eng::Color colour = timer > 5 ? eng::Color::White() : eng::Color{0.92f, 0.25f, 0.2f, 1};
    if (label) {
        // The label swells just after each whole second: 9.95 gives 1.15, and from 9.8 down to 9
        // it stays at 1.
        float s = std::max(Frac(timer) + 0.2f, 1.0f);
        label->GetObject().SetLocalScale({s, s, 1});
        label->color = colour;
    }
    if (ring) ring->color = colour;
    // Ticks once per whole second crossed: with flooredTime at 9, a timer of 8.98 plays the sound
    // and stores 8. A long frame that skips several seconds still ticks once.
    if (timer < flooredTime) {
        if (timer < 5)
            SFX::Play("Pinwheel 2", 0, 1, 1.5f);
        else
            SFX::Play("Pinwheel 2", 0, 0.2f, 1);
        flooredTime = std::floor(timer);
    }
    const int n = static_cast<int>(std::ceil(displayTimer));
    if (ring) {
        // Odd seconds empty the ring and even ones refill it the other way, so the fill never
        // jumps between them: 8.25 counts as 9 and fills 0.25, 7.75 counts as 8 and also fills
        // 0.25.
        ring->fillClockwise = n % 2 == 1;
        ring->fillAmount = n % 2 == 1 ? Frac(displayTimer) : 1 - Frac(displayTimer);
    }
    if (label) label->text = std::to_string(n);
}

void Vavo::Player::UpdateComboText() {
    Vavo* duck = parent.Get();
    const int m = duck ? duck->speedMultiplier() : 1;
    if (auto* names = trickName.Get()) names->text = combo.GetNameString();
    if (auto* pts = trickPoints.Get()) {
        pts->text = combo.GetPointsString(m);
        pts->color = Pick(textColours, m);
    }
}

// The multiplier is read now, so the speed at the end of the combo sets the pay: 40 points at x3
// show "120xp" and pass 60 to AddXP. The final texts stay up because SteeringStep leaves the
// labels alone while the combo is empty.
void Vavo::Player::EndCombo() {
    Vavo* duck = parent.Get();
    const int p = combo.points();
    const int m = duck ? duck->speedMultiplier() : 1;
    if (p > 0) {
        if (auto* pts = trickPoints.Get()) {
            pts->text = std::to_string(p * m) + "xp";
            pts->color = trickComplete;
        }
        TrainingGame::AddXP(static_cast<float>(p * m) * 0.5f);
    } else {
        if (auto* names = trickName.Get()) names->text.clear();
        if (auto* pts = trickPoints.Get()) pts->text.clear();
    }
    combo = {};
}

// Left wins if both flags are set. With neither, the spin halves at each call, 90 to 45 to 22.5,
// rather than stopping dead.
void Vavo::NPC::SteeringStep() {
    Vavo* duck = parent.Get();
    eng::Rigidbody2D* rb = duck ? duck->Body() : nullptr;
    if (!rb) return;
    if (left)
        rb->SetAngularVelocity(duck->turnRate());
    else if (right)
        rb->SetAngularVelocity(-duck->turnRate());
    else
        rb->SetAngularVelocity(rb->AngularVelocity() * 0.5f);
}

void Vavo::NPC::FrameStep() {
    Vavo* duck = parent.Get();
    if (!duck) return;
    const float a = eng::WrapAngle360(duck->GetObject().Rotation());
    eng::Rigidbody2D* rb = duck->Body();
    if (duck->inWater()) {
        // Head for the surface and leap.
        left = a > 180 && a < 350;
        // Angle 0 is straight up and 270 points east, so that duck turns left until it passes 350.
        // Within 10 degrees of up it swims straight.
        right = a > 10 && a < 180;
    } else {
        // Tip over to dive back in; a duck already spinning keeps spinning on the way up.
        const bool b = a > 0 && a<170, c = a> 190 && a < 360;
        // New flags are picked only when none is set or the duck is falling. They steer towards
        // 180, straight down, with 10 degrees of slack either side.
        if ((!left && !right) || (rb && rb->Velocity().y < 0)) {
            left = b;
            right = c;
        }
    }
    if (eng::Camera* cam = CameraFinder::main()) {
        const float camX = cam->GetObject().Position().x;
        const float x = duck->GetObject().Position().x;
        if (x > camX + 20 || x < camX - 20) {
            // The 40-unit jump lands inside the band again: 20.5 right of the camera becomes 19.5
            // left, so the duck isn't sent straight back.
            ExtensionMethods::MoveX(duck->GetObject(), x > camX + 20 ? -40.0f : 40.0f);
            LoopNPC();
        }
    }
    duck->speed = std::min(duck->speed, 30.0f);
}

// Gives the duck a new look so it returns as another swimmer. It has to run after the move, as
// clearing the trail then removes the streak across the view. In water the speed halves but not
// below 6: 20 becomes 10, 8 becomes 6.
void Vavo::NPC::LoopNPC() {
    Vavo* duck = parent.Get();
    if (!duck) return;
    if (auto* g = duck->vavoGraphics.Get()) {
        g->appearance.Randomise(true);
        g->UpdateGraphics(false);
    }
    if (auto* trail = duck->trailRenderer.Get()) trail->Clear();
    if (duck->inWater()) duck->speed = std::max(0.5f * duck->speed, 6.0f);
}
