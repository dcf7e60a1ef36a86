// The find-the-duck controller's frame: pause cover, hover and taps under the glass, the search won,
// the colour range narrowing with time played, and the search clock with its countdown.
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/tween/Animate.h"
#include "core/tween/MultiAnimate.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/math/Round.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "trainings/special/SpecialPro.h"

namespace {
constexpr eng::Color kYellow{0.976f, 0.839f, 0.286f, 1};
constexpr eng::Color kRed{0.92f, 0.25f, 0.2f, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

// Uses floor rather than truncation, so the result stays at or above 0 for a negative time too:
// -0.25 gives 0.75.
float Frac(float v) {
    return v - std::floor(v);
}
void SetShown(const eng::ObjectLink& link, bool shown) {
    if (eng::Object* o = link.Get()) o->SetActive(shown);
}
}  // namespace

// Compares the whole name, so "vavo 1" doesn't match "vavo 12". A twin carries the wanted duck's
// name and passes as well; a duck renamed "Done" no longer does.
bool SpecialVavoSpawn::IsWantedName(const std::string& name, int which) {
    return name == "vavo " + std::to_string(which);
}

// Starts at 40 colours and loses one for every 5 seconds: 60 seconds gives 40 - 12 = 28. At 150
// the slope itself reaches 10, so the fixed floor joins it without a jump.
int SpecialVavoSpawn::ColourScaleAt(float played) {
    if (played >= 150) return 10;
    return 40 - static_cast<int>(std::nearbyint(played / 5));
}

// Slides from stage + 1 coins for an instant find down to 1 just before 2 seconds, then drops to
// 0. Stage 4 after 1 second: t is 0.5, so 5 - 4 * 0.5 = 3 coins. Negative times count as instant.
int SpecialVavoSpawn::CoinsForSpeed(int stage, float seconds) {
    if (seconds >= 2) return 0;
    float t = std::max(seconds, 0.0f) / 2;
    float n = static_cast<float>(stage + 1) + (1 - static_cast<float>(stage + 1)) * t;
    return static_cast<int>(std::nearbyint(n));
}

// Relies on the State values being numbered from 0 in order of unlocking, as GetScene does when it
// casts its draw. Stages outside 0 to 4 are clamped.
std::vector<SpecialVavoSpawn::State> SpecialVavoSpawn::KindsForStage(int stage) {
    std::vector<State> kinds;
    for (int k = 0; k <= std::clamp(stage, 0, 4); ++k) kinds.push_back(static_cast<State>(k));
    return kinds;
}

// Maps time played and a random pick from 0 to 1 to a tier. At 100 seconds a pick of 0.1 gives
// medium, 0.4 hard and 0.7 insane; from 120 on, 60% of picks are impossible.
SpecialVavoSpawn::Tier SpecialVavoSpawn::TierFor(float d, float pick) {
    if (d < 20) return Tier::none;
    if (d < 50) return Tier::medium;
    if (d < 70) return pick < 0.75f ? Tier::hard : Tier::medium;
    if (d < 120) return pick < 0.2f ? Tier::medium : pick < 0.5f ? Tier::hard : Tier::insane;
    return pick < 0.2f ? Tier::hard : pick < 0.4f ? Tier::insane : Tier::impossible;
}

void SpecialVavoSpawn::Start() {
    instance = this;
}

void SpecialVavoSpawn::OnDestroy() {
    // Cleared only while it still points here, so a controller that started later keeps its place.
    if (instance == this) instance = nullptr;
}

// One frame in a fixed order: poster, glass, hover, tap, win, then the clock in Transition. Hover
// has to follow the glass so that a tap hits what lies under it in this frame, and the win check
// follows the taps so that a find counts at once.
void SpecialVavoSpawn::Update() {
    if (firstFrame_) {
        // Each run starts clean, whatever a previous run left in the shared card flag.
        firstFrame_ = false;
        largePos.vavoPos.clear();
        levelCode = TrainingGame::GetLevel();
        wait = true;
        // The first search joins the wait at 1.5 seconds, the moment the fade begins. The fade is
        // started right here and loadDucks is off, so Transition doesn't start it a second time.
        waitTimer = 1.5f;
        loadUI = true;
        FindMeVavoUI::start = true;
        if (Animate* fade = blackFade.Get()) fade->Replay(false);
        loadDucks = false;
    }
    const bool paused = eng::Time::timeScale() < 0.5f;
    // Once the player is dead the cover is left as it stands.
    if (!TrainingGame::IsDead()) SetShown(pauseCover, paused);
    // Nothing below runs while paused, so neither the search clock nor the difficulty timers
    // advance.
    if (paused) return;
    levelTime += eng::Time::deltaTime();

    if (updateDucks) {
        updateDucks = false;
        SetUIVavo();
    }
    eng::Object* glass = cursor.Get();
    // Only a click moves the glass straight to the pointer. Its own z is kept, so it stays on its
    // layer.
    if (Input2::actionDown() && glass && Input2::lastActionType == Input2::ActionType::click) {
        if (eng::Camera* cam = CameraFinder::main()) {
            eng::Vec3 at = ExtensionMethods::GetWorldMousePosition(*cam);
            glass->SetPosition({at.x, at.y, glass->Position().z});
        }
    }
    bool pressed = Input2::actionDown();
    Hover();
    // Taps don't count between searches or after the end, though Hover still runs during the wait.
    if (pressed && currentObject.Get() && !wait && !gameOver) {
        eng::Object& hovered = *currentObject.Get();
        if (IsWantedName(hovered.name, whichVavo))
            RightTap(hovered);
        else if (hovered.name != "Done")
            WrongTap(hovered);
    }
    if (currentPoints == amountNeededToPass && !start) {
        // Zeroed at once so the win is handled in a single frame. Setting wait then stops the
        // countdown and makes Transition load the next crowd.
        currentPoints = 0;
        // The bonus curve is read by minutes played, from 0 to 1: 30 seconds reads it at 0.5, and
        // from 60 seconds on it stays at its end.
        timer += timeBonus.Evaluate(std::clamp(levelTime / 60, 0.0f, 1.0f));
        wait = true;
        if (levelCode >= 0 && levelCode < static_cast<int>(xpMultipliers.size()))
            TrainingGame::AddXP(xpMultipliers[levelCode]);
        if (auto* l = confettiL.Get()) l->Play();
        if (auto* r = confettiR.Get()) r->Play();
        Input2::Vibrate(Input2::VibrationType::small);
        SFX::Play("Confetti");
    }
    eng::Object* now = currentObject.Get();
    eng::Object* before = oldObject.Get();
    // When the glass moves to another duck or off the crowd, the duck it left gets its normal size
    // back.
    if ((now ? now->name : "") != (before ? before->name : "") || now != before) {
        ResetScaleOfOldObject();
        oldObject = currentObject;
    }
    // Time between searches counts here too. The new colour range takes effect when the next crowd
    // is placed.
    difficultyTimer += eng::Time::deltaTime();
    colourDifficultyScale = ColourScaleAt(difficultyTimer);
    Transition();
}

// Finds the duck under the glass and points the portrait camera at it. currentObject is cleared
// first, so each early return leaves nothing hovered.
void SpecialVavoSpawn::Hover() {
    currentObject = nullptr;
    eng::Object* glass = cursor.Get();
    auto* physics = eng::PhysicsWorld::Find(GetEngine());
    if (!glass || !physics || gameOver) return;
    eng::Vec3 at = glass->Position();
    // The nearest duck in front wins where two overlap.
    eng::Object* best = nullptr;
    for (eng::Collider2D* c : physics->OverlapPointAll({at.x, at.y})) {
        eng::Object& o = c->GetObject();
        // Ducks already tapped are called "Done" and drop out here.
        if (o.name.find("vavo") == std::string::npos) continue;
        if (!best || o.Position().z < best->Position().z) best = &o;
    }
    if (!best) return;
    currentObject = best;
    eng::Object* cam = playerCamera.Get();
    if (!cam) return;
    eng::Object* point = best;
    // Follows first children up to three levels down, stopping early where there are none, so the
    // camera aims at a nested part instead of the duck's root.
    for (int depth = 0; depth < 3 && point->Child(0); ++depth) point = point->Child(0);
    eng::Vec3 p = point->Position();
    p.z -= 10;
    auto* look = best->GetInChildren<VavoGraphics>();
    if (look && look->direction == VavoGraphics::Direction::south) {
        // The shift uses the duck's own right axis, so it stays correct when a floating duck has
        // turned.
        eng::Vec2 right = best->Right();
        p.x -= right.x * 0.15f;
        p.y -= right.y * 0.15f;
    }
    cam->SetPosition(p);
}

void SpecialVavoSpawn::RightTap(eng::Object& hovered) {
    // Must be a copy: the loop renames the hovered duck to "Done", and a reference would change
    // with it, leaving the twin unmatched.
    const std::string wanted = hovered.name;
    VavoGraphics* first = nullptr;
    for (const eng::ObjectRef& ref : ducks) {
        eng::Object* duck = ref.Get();
        if (!duck || duck->name != wanted) continue;
        eng::Vec3 p = duck->Position();
        // Bubble height scales with the duck: 3.5 above one at 0.7, and 2.5 above one at 0.5.
        eng::Templates::Instantiate(bubbleR, eng::Vec3{p.x, p.y + 3.5f * duck->LocalScale().y / 0.7f, -4});
        if (auto* look = duck->GetInChildren<VavoGraphics>()) {
            look->happy = true;
            look->UpdateGraphics(false);
            if (!first) first = look;
        }
        duck->name = "Done";
    }
    // Stays off until Transition has built the next crowd and shows it again.
    SetShown(playerCamera, false);
    SFX::Play("Camera");
    if (eng::Object* shot = photo.Get()) {
        shot->SetActive(true);
        if (eng::Text* t = photoText.Get()) t->text = first ? first->appearance.GetName() : "Vavo";
    }
    if (MultiAnimate* f = flash.Get()) f->Play(true);
    StartRoutine(AnimatePhoto());
    // The difference is the clock time used since Countdown noted coinTimer. A wrong tap in
    // between takes 5 from timer, which pushes it past the 2-second limit, so no coins are paid.
    TrainingGame::CollectCoin(GiveCoinForSpeed(coinTimer - timer));
    ++currentPoints;
    ++finds;
}

void SpecialVavoSpawn::WrongTap(eng::Object& hovered) {
    // The stars burst where the glass is, in the world; the glass stands where the tap landed.
    eng::Vec3 at = cursor.Get() ? cursor.Get()->Position() : hovered.Position();
    eng::Templates::Instantiate(starsTemplate, eng::Vec3{at.x, at.y, -5});
    eng::Vec3 p = hovered.Position();
    // The absolute value keeps the bubble above a flyer mirrored to a y scale of -0.5.
    eng::Templates::Instantiate(bubbleW,
                                eng::Vec3{p.x, p.y + 3.5f * std::abs(hovered.LocalScale().y) / 0.7f, -4});
    eng::ShakeCamera(eng::Vec3{0.15f, 0.15f, 0.15f}, 0.15f);
    if (auto* look = hovered.GetInChildren<VavoGraphics>()) {
        look->hurt = true;
        look->blink = false;
    }
    // Renamed so that the same duck can't cost time twice.
    hovered.name = "Done";
    // This may take the clock below zero; Countdown, later in the same frame, then ends the game.
    timer -= 5;
    ++wrongTaps;
    SFX::Play("Whistle 2");
    Input2::Vibrate(Input2::VibrationType::veryStrong);
}

int SpecialVavoSpawn::GiveCoinForSpeed(float seconds) {
    // Makes the next Countdown frame note a new coinTimer. The caller has already worked out this
    // search's time, and the countdown stands still until the next one starts.
    doOnce2 = true;
    int n = CoinsForSpeed(levelCode, seconds);
    if (n > 0) {
        std::string word = stringArray.empty() ? "" : eng::GlobalRandom().Pick(stringArray);
        std::string text = word + "\n <sprite=3> <size=4>x</size> " + std::to_string(n);
        for (eng::Text* t : {speedText.Get(), speedTextShadow.Get()}) {
            if (!t) continue;
            t->text = text;
            t->GetObject().SetActive(true);
        }
        return n;
    }
    // A slow find hides both texts, which may still show the praise from an earlier one.
    for (eng::Text* t : {speedText.Get(), speedTextShadow.Get()})
        if (t) t->GetObject().SetActive(false);
    return 0;
}

// Sets the size but keeps the sign of x and y, so a mirrored flyer at (0.5, -0.5) stays upright
// after a hover.
void SpecialVavoSpawn::SetScaleProportionately(eng::Object& transform, float scale) {
    eng::Vec3 s = transform.LocalScale();
    transform.SetLocalScale({s.x < 0 ? -scale : scale, s.y < 0 ? -scale : scale, s.z});
}

// Reads the kind of the current search, which is why Transition clears oldObject before NewScene
// picks another.
void SpecialVavoSpawn::ResetScaleOfOldObject() {
    eng::Object* old = oldObject.Get();
    if (!old) return;
    bool small = state == State::runningVavo || state == State::flyingVavo || state == State::spaceVavo;
    SetScaleProportionately(*old, small ? 0.5f : 0.7f);
}

// Flies the photo from the portrait camera's spot to just above the centre of the view, growing
// from 0.73 to 1.5 and tilting by up to 10 degrees either way. The step of 2 per second makes it
// last half a second.
eng::Routine SpecialVavoSpawn::AnimatePhoto() {
    eng::Object* shot = photo.Get();
    eng::Object* cam = playerCamera.Get();
    if (!shot) co_return;
    eng::Vec3 from = cam ? cam->Position() : eng::Vec3{};
    from.z = 0;
    float tilt = static_cast<float>(eng::GlobalRandom().Range(-10, 10));
    eng::ObjectRef keep(shot);
    for (float i = 0; i < 1; i += 2 * eng::Time::deltaTime()) {
        // Looked up again every frame, because the photo may be destroyed while the routine is
        // suspended.
        eng::Object* o = keep.Get();
        if (!o) co_return;
        float a = photoAnimation.Evaluate(i);
        eng::Vec3 to{0, 0.8f, 0};
        eng::Vec3 camAt = CameraFinder::main() ? CameraFinder::main()->GetObject().Position() : eng::Vec3{};
        eng::Vec3 p = from + (eng::Vec3{camAt.x, camAt.y, 0} + to - from) * a;
        o->SetPosition({p.x, p.y, -6});
        float s = 0.73f + (1.5f - 0.73f) * a;
        o->SetLocalScale({s, s, 1});
        o->SetLocalRotation(tilt * a);
        co_await eng::NextFrame();
    }
}

// Runs the wait between searches or the countdown, then draws the clock. After a find waitTimer
// starts at 0: past 1.5 the fade begins, past 2 the crowd is swapped, past 4.2 play resumes.
// loadDucks and loadUI let the first two happen once per wait.
void SpecialVavoSpawn::Transition() {
    const float dt = eng::Time::deltaTime();
    if (wait) {
        if (waitTimer <= 0) loadDucks = true;
        if (waitTimer > 1.5f && loadDucks) {
            loadUI = true;
            FindMeVavoUI::start = true;
            loadDucks = false;
            if (Animate* fade = blackFade.Get()) fade->Replay(false);
            // Without a pointer to place it, the glass starts the new search in the middle of the
            // view.
            if (Input2::lastActionType != Input2::ActionType::click) {
                eng::Object* glass = cursor.Get();
                eng::Camera* cam = CameraFinder::main();
                if (glass && cam) {
                    eng::Vec3 c = cam->GetObject().Position();
                    glass->SetPosition({c.x, c.y, glass->Position().z});
                }
            }
        }
        if (waitTimer > 2 && loadUI) {
            largePos.vavoPos.clear();
            for (const eng::ObjectRef& ref : ducks)
                if (eng::Object* d = ref.Get()) GetEngine().DestroyImmediate(d);
            loadUI = false;
            ducks.clear();
            currentObject = nullptr;
            oldObject = nullptr;
            NewScene();
            SetShown(playerCamera, true);
            SetShown(photo, false);
        }
        waitTimer += dt;
        if (waitTimer > 4.2f) {
            if (Animate* fade = blackFade.Get()) fade->Rewind();
            wait = false;
            // Back to 0, since the next wait sets loadDucks only when it finds the timer there.
            waitTimer = 0;
            start = false;
        }
        // A time bonus counts up visibly, 2 seconds a second.
        float step = 2 * dt;
        // Snaps once the gap is under one step, otherwise the display would swing around the
        // target. A bonus of 5 seconds takes about 2.5 seconds to count up.
        if (std::abs(displayTimer - timer) < 2 * dt)
            displayTimer = timer;
        else
            displayTimer += displayTimer < timer ? step : -step;
        if (eng::Text* t = timerText.Get()) t->color = kYellow;
        if (eng::Image* s = spinner.Get()) s->color = kYellow;
    } else {
        Countdown();
        // Leaves before the drawing below, which would overwrite the final "0" and the empty
        // spinner.
        if (gameOver) return;
    }
    // True once as each whole second passes: with flooredTime 12, a timer of 11.98 ticks and the
    // floor becomes 11. A bonus raises the floor without a sound.
    if (timer < flooredTime) {
        if (timer < 5)
            SFX::Play("Pinwheel 2", 0, 1, 1.5f);
        else
            SFX::Play("Pinwheel 2", 0, 0.2f, 1);
    }
    flooredTime = std::floor(timer);
    if (eng::Image* s = spinner.Get()) {
        int whole = static_cast<int>(std::ceil(displayTimer));
        // The ring drains during one second and refills during the next. At 6.25 the ceiling is 7,
        // so it shows 0.25 clockwise; at 5.75 it is 6, so it shows 1 - 0.75 = 0.25 the other way.
        if (whole % 2 != 0) {
            s->fillAmount = Frac(displayTimer);
            s->fillClockwise = true;
        } else {
            s->fillAmount = 1 - Frac(displayTimer);
            s->fillClockwise = false;
        }
    }
    if (eng::Text* t = timerText.Get())
        t->text = std::to_string(std::max(0, static_cast<int>(std::ceil(displayTimer))));
}

// Runs only outside the wait. The display follows the timer exactly here, without the gradual
// counting used for a bonus.
void SpecialVavoSpawn::Countdown() {
    const float dt = eng::Time::deltaTime();
    timer -= dt;
    displayTimer = timer;
    if (doOnce2) {
        // The first running frame of a search marks the start from which RightTap measures the
        // find.
        coinTimer = timer;
        doOnce2 = false;
    }
    if (timer <= 0 && !gameOver) {
        gameOver = true;
        Input2::Vibrate(Input2::VibrationType::strong);
        TrainingGame::EndGameInSeconds(0.2f);
        if (eng::Image* s = spinner.Get()) s->fillAmount = 0;
        if (eng::Text* t = timerText.Get()) t->text = "0";
        return;
    }
    if (gameOver) return;
    if (eng::Text* t = timerText.Get()) {
        // A beat on every second: at 11.95 the scale is 1.15, and it shrinks to 1 by 11.8, where
        // it stays until the next second.
        float s = std::max(Frac(timer) + 0.2f, 1.0f);
        t->GetObject().SetLocalScale({s, s, 1});
    }
    eng::Color c = timer > 5 ? kWhite : kRed;
    if (eng::Text* t = timerText.Get()) t->color = c;
    if (eng::Image* s = spinner.Get()) s->color = c;
    // Below 6 seconds the device buzzes each time timer2 passes one second, first at about 5 left.
    // Rising above 6 again resets it.
    if (timer < 6) {
        timer2 += dt;
        if (timer2 > 1) {
            timer2 = 0;
            Input2::Vibrate(Input2::VibrationType::small);
        }
    } else {
        timer2 = 0;
    }
}

// Binds the names in quotes to members. "stars" is the burst made by a wrong tap, not the
// backdrop's stars link that SetBackground shows.
ENG_REGISTER(SpecialVavoSpawn, void, [](eng::TypeBuilder<SpecialVavoSpawn>& t) {
    t.Field("findMeVavo", &SpecialVavoSpawn::findMeVavo);
    t.Field("stars", &SpecialVavoSpawn::starsTemplate);
    t.Field("bubbleW", &SpecialVavoSpawn::bubbleW);
    t.Field("bubbleR", &SpecialVavoSpawn::bubbleR);
    t.Field("stringArray", &SpecialVavoSpawn::stringArray);
    t.Field("timeBonus", &SpecialVavoSpawn::timeBonus);
    t.Field("photoAnimation", &SpecialVavoSpawn::photoAnimation);
    t.Field("xpMultipliers", &SpecialVavoSpawn::xpMultipliers);
    t.Field("sameClothes", &SpecialVavoSpawn::sameClothes);
    t.Field("cursor", &SpecialVavoSpawn::cursor);
    t.Field("pauseCover", &SpecialVavoSpawn::pauseCover);
    t.Field("photo", &SpecialVavoSpawn::photo);
    t.Field("playerCamera", &SpecialVavoSpawn::playerCamera);
})
