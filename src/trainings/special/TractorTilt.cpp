// The tractor's body: the player's tilt, the crash and the wreck's end, XP by distance, the crates
// ahead, and the stunts (wheelies, endos and flips) with their labels.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "trainings/special/SpecialBeginner.h"

namespace {
// One row for each stage from 0 to 4, filled by position: the values must stay in the order of
// TractorStage's members.
const TractorStage kTractorStages[5] = {
    {5, false, false, false, false, 1, 10, 10}, {10, true, false, false, false, 1, 10, 10},
    {15, true, true, false, false, 1, 10, 10},  {20, false, true, true, true, 4, 3, 2.5f},
    {25, false, true, true, true, 4, 3, 2.5f},
};

// Writes every text under the label, so that its overlaid copies keep reading the same.
void SetLabelTexts(eng::Object& label, const std::string& text) {
    for (eng::Text* t : label.GetAllInChildren<eng::Text>()) t->text = text;
}
// The second text of a label or message is the coloured one; it turns white once paid.
void WhitenSecondText(eng::Object& label) {
    // Relies on the order of the texts in the template; a label with fewer than two is left as it
    // is.
    auto texts = label.GetAllInChildren<eng::Text>();
    if (texts.size() >= 2) texts[1]->color = eng::Color::White();
}
void GiveUiCamera(eng::Object& label) {
    // A label on the course is drawn by the main camera; a message on the screen by the UI camera.
    auto* canvas = label.Get<eng::Canvas>();
    if (!canvas || canvas->renderMode == eng::CanvasRenderMode::WorldSpace) return;
    if (eng::Camera* ui = CameraFinder::ui()) canvas->worldCamera = eng::Handle<eng::Camera>(ui);
}
}  // namespace

// Levels outside the table use the nearest row: -1 reads row 0 and 7 reads row 4.
const TractorStage& TractorStageFor(int stage) {
    return kTractorStages[std::clamp(stage, 0, 4)];
}

// Brings an angle into -180 to 180: 350 gives -10, -190 gives 170 and 540 gives 180. Callers
// halve, compare and subtract the result, which raw angles would spoil.
float TractorWrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}

float TractorStuntXP(float seconds, bool endo) {
    const float t = std::min(seconds, 20.0f);
    if (t < 1) return 0;
    return endo ? 2 * t : t;
}

// These values are shared with the wheels and the cab part, so they outlive a single tractor
// object and must be put back for each run.
void TractorTilt::ResetStatics() {
    tractorDead = false;
    gameOver = false;
    // True means the wreck's effects have yet to run; Update tests it and TractorEndGame clears
    // it.
    stopTractorTilt = true;
    okayToFlipBackWheel = okayToFlipFrontWheel = false;
    firstFlip = true;
    readyToSetFlipAngle = false;
    flipped = 0;
    BackWheelPower::distanceMultiplier = 1;
}

ENG_SCENE_STATE_RESET("Special Beginner", "Tractor stunts run", [] { TractorTilt::ResetStatics(); });

void TractorTilt::Start() {
    rb_ = GetObject().Get<eng::Rigidbody2D>();
    engine_ = GetObject().Get<eng::AudioSource>();
    // Every run starts clean: a run quit from the pause menu mid-crash left these behind.
    ResetStatics();
    // The first turn is measured from the angle the body starts at, not from zero.
    oldAngle = TractorWrapAngle(GetObject().Rotation());
    lastCrateCheckPos = levelUpDistance = GetObject().Position();
    levelCode = TrainingGame::GetLevel();
    const float now = eng::Time::timeSinceLevelLoad();
    startWheelieTime = startEndoTime = now;
    if (TractorStageFor(levelCode).fastBody && !fastBody.empty()) {
        if (auto* r = GetObject().Get<eng::SpriteRenderer>()) r->sprite = eng::Sprites::Load(fastBody);
    }
    // Set last, because Update and FixedUpdate do nothing until the values above are ready.
    started = true;
}

namespace {
// A line straight down (world down) from a wheel's centre, against the ground's layers.
bool GroundBelow(const eng::ObjectLink& wheelLink, float length, eng::LayerMask ground) {
    auto* world = eng::PhysicsWorld::Current();
    eng::Object* wheel = wheelLink.Get();
    // A missing world or wheel counts as no ground, which the stunt test reads as that wheel being
    // in the air.
    if (!world || !wheel) return false;
    const eng::Vec2 from = wheel->Position().xy();
    return static_cast<bool>(
        world->Linecast(from, from + eng::Vec2{0, -length}, eng::QueryFilter(ground).SolidOnly()));
}
}  // namespace

// The length is measured from the wheel's centre, so it must exceed the wheel's radius for the
// line to reach the ground.
bool TractorTilt::frontWheelOnGround() const {
    return GroundBelow(frontWheel, 1, groundLayer);
}

bool TractorTilt::backWheelOnGround() const {
    return GroundBelow(backWheel, 1.8f, groundLayer);
}

void TractorTilt::Steer() {
    if (!rb_) return;
    float w = rb_->AngularVelocity();
    // The pointer's halves, the arrow keys or A and D, and the stick or d-pad: back lifts the nose.
    const bool back = Input2::ScreenSegment(0, 0.5f) || Input2::left();
    // Back wins when both directions are held.
    const bool forward = !back && (Input2::ScreenSegment(0.5f, 1) || Input2::right());
    if (back)
        w += (150 - w) * 0.25f;
    else if (forward)
        w += (-150 - w) * 0.5f;
    else
        return;
    rb_->SetAngularVelocity(w);
}

void TractorTilt::Update() {
    if (!started) return;
    eng::Object& body = GetObject();
    // The engine falls silent when time stops and plays at 0.2 at normal speed.
    if (engine_) engine_->volume = eng::Time::timeScale() * 0.2f;
    if (!tractorDead) Steer();
    // A body that drops far below the course has left it: that ends the run as a crash does.
    if (!tractorDead && body.Position().y < killHeight) {
        // Setting both flags here lets the block below handle the wreck in this same frame, and
        // makes Crash ignore later hits.
        tractorDead = gameOver = true;
    }
    if (tractorDead) {
        // Runs once for a crash, since TractorEndGame clears the flag.
        if (stopTractorTilt) {
            TractorEndGame();
            char line[96];
            std::snprintf(line, sizeof line, "Tractor wrecked at %.2f units a second",
                          rb_ ? rb_->Velocity().Length() : 0.0f);
            eng::Log::Debug(line);
        }
        deadTime += eng::Time::deltaTime();
        const bool resting = rb_ && rb_->Velocity().Length() < 2;
        const bool lost = body.Position().y < killHeight;
        // The run ends when the wreck is nearly still, has fallen off the course or has used up
        // deadTimeout; the last covers a wreck that keeps rolling. ResetStatics does not touch
        // ended, so the end is requested once.
        if ((resting || lost || deadTime >= deadTimeout) && !ended) {
            TrainingGame::EndGameInSeconds(1);
            // The method is given by name, which must match its t.Method entry at the end of the
            // file.
            Invoke("TractorResetVariables", 1);
            ended = true;
        }
    }
    TractorExperience();
    const TractorStage& stage = TractorStageFor(levelCode);
    if (stage.crates) CrateSpawn();
    if (stage.flips) Flip();
    if (engine_) {
        const float z = TractorWrapAngle(body.Rotation());
        // The engine strains uphill: pitch is 0.5 at -45 degrees, 1 when level and 1.5 at 45, and
        // holds beyond those angles.
        engine_->pitch = std::clamp((z + 45) / 90, 0.0f, 1.0f) + 0.5f;
    }
}

// Pays once the body is more than xpEvery past the last paid x, then moves the mark to where the
// body is. Rolling back and covering the same stretch again therefore pays nothing.
void TractorTilt::TractorExperience() {
    const eng::Vec3 at = GetObject().Position();
    if (at.x <= levelUpDistance.x + TractorStageFor(levelCode).xpEvery) return;
    levelUpDistance = at;
    const int stage = std::clamp(levelCode, 0, 4);
    // A stage without an entry in xpMultipliers uses 1 and so pays 4 XP.
    const float multiplier = stage < static_cast<int>(xpMultipliers.size()) ? xpMultipliers[stage] : 1;
    TrainingGame::AddXP(multiplier * 4);
}

// One draw for each 5 units of new ground, with about one chance in five of a crate, placed ahead
// of and above the body.
void TractorTilt::CrateSpawn() {
    const eng::Vec3 at = GetObject().Position();
    if (at.x <= lastCrateCheckPos.x + 5) return;
    lastCrateCheckPos = at;
    if (eng::GlobalRandom().Value() > 0.8f) eng::Templates::Instantiate(crate, at + eng::Vec3{30, 15, -1});
}

// A flip scored while a message is still up rewrites that message instead of stacking a second
// one.
void TractorTilt::ShowFlip(const char* text) {
    if (!scoreFrontFlip) {
        if (eng::Object* message = eng::Templates::Instantiate(flipMessageTemplate)) {
            GiveUiCamera(*message);
            // The delay equals the two half-second waits of WaitForNewMessage, which then drops
            // the reference.
            eng::Destroy(message, 1);
            scoreFrontFlip = eng::ObjectRef(message);
        }
    }
    if (eng::Object* message = scoreFrontFlip.Get()) SetLabelTexts(*message, text);
    StartRoutine(WaitForNewMessage());
}

eng::Routine TractorTilt::WaitForNewMessage() {
    co_await eng::WaitSeconds(0.5f);
    // Looked up again after the wait, because the message may have been destroyed meanwhile.
    if (eng::Object* message = scoreFrontFlip.Get()) WhitenSecondText(*message);
    co_await eng::WaitSeconds(0.5f);
    scoreFrontFlip = {};
}

// Adds up the small turns made in the air. Each difference is wrapped, so passing from 175 to -170
// counts as 15 degrees and not -345.
void TractorTilt::Flip() {
    const float z = TractorWrapAngle(GetObject().Rotation());
    // Each wheel sets its own flag when its last contact ends, so both must have left the ground.
    const bool airborne = okayToFlipBackWheel && okayToFlipFrontWheel;
    // The first airborne frame after a landing only takes a new base angle; otherwise turning done
    // on the ground would count towards the flip.
    if (airborne && readyToSetFlipAngle) {
        readyToSetFlipAngle = false;
        oldAngle = z;
    }
    if (airborne) {
        difference = TractorWrapAngle(z - oldAngle);
        oldAngle = z;
        flipped += difference;
    }
    angle = z;
    const eng::Vec3 at = GetObject().Position();
    // The first flip after a landing counts in either direction and from 270 degrees, as take-off
    // and landing slopes take up part of the circle. Further flips in the same jump need more than
    // 360 in the positive, nose-up direction.
    if (std::abs(flipped) > 270 && firstFlip) {
        TrainingGame::CollectCoin(1, at);
        ShowFlip("Nice Flip\n+4XP");
        TrainingGame::AddXP(4);
        firstFlip = false;
        // Cleared so that the next flip is measured from here.
        flipped = 0;
    } else if (!firstFlip && flipped > 360) {
        ShowFlip("Super Flip\n+8XP");
        TrainingGame::CollectCoin(3, at);
        flipped = 0;
        TrainingGame::AddXP(8);
    }
}

void TractorTilt::FixedUpdate() {
    if (!started || tractorDead) return;
    if (TractorStageFor(levelCode).stunts) {
        const bool front = frontWheelOnGround(), back = backWheelOnGround();
        // Both steps run every time, even with false, because the inactive call is what pays a
        // finished stunt and restarts its timer. Two wheels down or two wheels up count as neither
        // stunt.
        WheelieStep(back && !front);
        EndoStep(front && !back);
    }
}

// Shared by wheelies and endos, each passing its own start time and label by reference. A stunt
// begun at 10.0 and ended at 13.4 gives t = 3.4, which pays 3.4 XP, or 6.8 for an endo.
void TractorTilt::Stunt(bool active, float& startTime, eng::ObjectRef& label, const std::string& templ,
                        bool endo) {
    const float now = eng::Time::timeSinceLevelLoad();
    const float t = std::min(now - startTime, 20.0f);
    if (!active) {
        if (t >= 1) {
            if (eng::Object* shown = label.Get()) {
                WhitenSecondText(*shown);
                eng::Destroy(shown, 0.5f);
            }
            TrainingGame::AddXP(TractorStuntXP(t, endo));
            label = {};
        }
        // Moved up on every inactive step, so t measures only the stunt under way and idle time
        // never builds up to a payment.
        startTime = now;
        return;
    }
    // No label for the first second, matching the shortest stunt that pays.
    if (t <= 1) return;
    if (!label) {
        if (eng::Object* made = eng::Templates::Instantiate(templ)) {
            GiveUiCamera(*made);
            label = eng::ObjectRef(made);
        }
    }
    eng::Object* shown = label.Get();
    if (!shown) return;
    char text[48];
    // The text is rounded while the payment is not: 3.4 shows as +3xp.
    std::snprintf(text, sizeof text, endo ? "ENDO\n+%.0fxp" : "WHEELIE\n+%.0fxp", TractorStuntXP(t, endo));
    SetLabelTexts(*shown, text);
    // The label rides above the tractor: its canvas follows the body, its first child sits on it.
    const eng::Vec3 at = GetObject().Position();
    // Only x and y follow the body; the label keeps its own depth.
    shown->SetPosition({at.x, at.y, shown->Position().z});
    if (shown->ChildCount() > 0) {
        eng::Object* first = shown->Child(0);
        first->SetLocalPosition({0, 0, 0});
    }
}

void TractorTilt::WheelieStep(bool inWheelie) {
    Stunt(inWheelie, startWheelieTime, scoreWheelie, wheelieTemplate, false);
}

void TractorTilt::EndoStep(bool inEndo) {
    Stunt(inEndo, startEndoTime, scoreEndo, endoTemplate, true);
}

void TractorTilt::OnTriggerBegin(const eng::Collision2D& trigger) {
    if (trigger.otherObject) Crash(*trigger.otherObject);
}

// Any trigger not tagged Coin wrecks the tractor. Only the flags are set here; Update sees them
// and runs the wreck's effects.
void TractorTilt::Crash(const eng::Object& other) {
    if (other.tag == "Coin" || gameOver) return;
    tractorDead = true;
    gameOver = true;
}

void TractorTilt::TractorEndGame() {
    if (engine_) engine_->Stop();
    // The joints holding this wheel go before it is spun, so the spin is not passed to the body. A
    // joint without a connected body is skipped.
    if (eng::Object* wheel = frontWheel.Get()) {
        // The front wheel comes off and rolls away on its own.
        for (eng::Joint2D* joint : GetObject().GetAll<eng::Joint2D>())
            if (joint->ConnectedBody() && &joint->ConnectedBody()->GetObject() == wheel) eng::Destroy(joint);
        // Negative is the sign the wheels drive with, so the loose wheel rolls onward.
        if (auto* wheelBody = wheel->Get<eng::Rigidbody2D>()) wheelBody->SetAngularVelocity(-300);
        eng::Templates::Instantiate(explosionSmoke, wheel->Position());
    }
    if (eng::Object* smoke = deadSmoke.Get()) smoke->SetActive(true);
    stopTractorTilt = false;
    if (VavoGraphics* duck = wince.Get()) duck->Hurt(99, 0, false);
    if (eng::Object* smoke = moveSmoke.Get()) smoke->SetActive(false);
    SFX::FadeOutThenStop(special_beginner::kEngineLoop, 1);
    SFX::Play("Firework Explosion 1");
    Input2::Vibrate(Input2::VibrationType::veryStrong);
}

// Exists as a named target for the delayed call made in Update.
void TractorTilt::TractorResetVariables() {
    ResetStatics();
}

ENG_REGISTER(TractorTilt, void, [](eng::TypeBuilder<TractorTilt>& t) {
    t.Field("moveSmoke", &TractorTilt::moveSmoke);
    t.Field("deadSmoke", &TractorTilt::deadSmoke);
    t.Field("explosionSmoke", &TractorTilt::explosionSmoke);
    t.Field("crate", &TractorTilt::crate);
    t.Field("frontWheel", &TractorTilt::frontWheel);
    t.Field("backWheel", &TractorTilt::backWheel);
    t.Field("fastBody", &TractorTilt::fastBody);
    t.Field("xpMultipliers", &TractorTilt::xpMultipliers);
    t.Field("groundLayer", &TractorTilt::groundLayer);
    t.Field("flipMessageTemplate", &TractorTilt::flipMessageTemplate);
    t.Field("wheelieTemplate", &TractorTilt::wheelieTemplate);
    t.Field("endoTemplate", &TractorTilt::endoTemplate);
    t.Field("deadTimeout", &TractorTilt::deadTimeout);
    t.Field("killHeight", &TractorTilt::killHeight);
    t.Method("TractorResetVariables", &TractorTilt::TractorResetVariables);
    t.Method("TractorEndGame", &TractorTilt::TractorEndGame);
})
