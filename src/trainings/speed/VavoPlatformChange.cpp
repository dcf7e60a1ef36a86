/*
 * Runs the climbing duck: a press is matched to a lane, and the right lane hops it one ledge up
 * while a wrong one stuns it. Update handles the stun, the input and the eased drawing, while
 * FixedUpdate moves the duck up ladders and checks the sea. VavoMovement asks the spawner for the
 * next lane and passes each lane's press and hold to Judge. Presses are shared with the sea
 * through static fields, so they also set how fast it rises. When the sea comes close,
 * ResetVariables ends the run and DeathAnimation throws the body.
 */
#include <cmath>

#include "core/audio/SFX.h"
#include "core/behaviours/CameraFollow.h"
#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "looks/VavoGraphics.h"
#include "profile/SaveData.h"
#include "training/Ragdoll.h"
#include "training/TrainingGame.h"
#include "trainings/speed/SpeedBeginner.h"

LeftPlatformSpawn* VavoPlatformChange::Spawn() const {
    return leftPlatformSpawner ? leftPlatformSpawner.Get<LeftPlatformSpawn>() : nullptr;
}

void VavoPlatformChange::Start() {
    // A run left from the pause menu never reached the sea's reset, so every run starts clean here.
    dead = false;
    buttonsPressed = 0;
    gameOver = false;
    levelCode = TrainingGame::GetLevel();
    currentPos = GetObject().Position();
    targetPos = currentPos;
    float best = SaveData::currentSaveProfile.bestScores.speed.beginner;
    // The stored best is a height in world units, so it serves directly as the line's y. Without a
    // best the line stays where it is.
    if (best > 0 && bestLine) ExtensionMethods::SetPosY(*bestLine.Get(), best);
    if (stunnedEffect) stunnedEffect.Get()->SetActive(false);
    if (beaky) beaky.Get()->SetActive(false);
    // The function captures nothing and reads the static flag, so it does not depend on this
    // object staying alive.
    SmoothFollow::targetDead = [] { return VavoPlatformChange::dead; };
}

// The stun is counted down before input is read, so the frame that ends it already accepts a
// press. The drawing is placed last, after a hop may have moved the body.
void VavoPlatformChange::Update() {
    if (stunned) {
        stunTimer_ -= eng::Time::deltaTime();
        if (stunTimer_ <= 0) {
            stunned = false;
            if (stunnedEffect) stunnedEffect.Get()->SetActive(false);
        }
    }
    if (eng::Time::timeScale() >= 0.5f && !gameOver) VavoMovement();
    if (!currentlyClimbing) ShowClimbing(false);
    // After death the drawing is a child of the body and tumbles with it, so it must not be
    // positioned here any more.
    if (!dead) {
        eng::Vec3 body = GetObject().Position();
        // A hop moves the body at once, and this point follows by a quarter of the gap per frame,
        // which makes the hop look smooth. On a ladder the body already moves evenly, so the
        // drawing takes its position directly.
        currentPos = currentPos + (body - currentPos) * 0.25f;
        if (vavoFollow) vavoFollow.Get()->SetPosition(currentlyClimbing ? body : currentPos);
    }
}

// Returns the lane from 1, or 0 for no key. Number keys are tested first and win over directions;
// held selects between a key kept down and one pressed in this frame.
int VavoPlatformChange::KeyedLane(int lanes, bool held) {
    // Without a pointer: the number keys pick a lane outright; left and right (keys, stick or
    // d-pad) are the outer lanes, down and up the inner ones from the left. Holding one keeps a
    // ladder climbed, as a held finger does.
    const eng::Input& in = eng::Input::Get();
    for (int lane = 1; lane <= lanes && lane <= 4; ++lane) {
        // Adding to the first digit relies on the key values of the digits being consecutive.
        const auto digit = static_cast<eng::Key>(static_cast<int>(eng::Key::Alpha1) + lane - 1);
        const auto keypad = static_cast<eng::Key>(static_cast<int>(eng::Key::Keypad1) + lane - 1);
        if (held ? in.GetKey(digit) || in.GetKey(keypad) : in.GetKeyDown(digit) || in.GetKeyDown(keypad))
            return lane;
    }
    if (held ? Input2::left() : Input2::leftDown()) return 1;
    // Right means the last lane whatever the count: with three lanes left, down and right give 1,
    // 2 and 3, and up gives 3 only when there are four.
    if (held ? Input2::right() : Input2::rightDown()) return lanes;
    if (lanes > 2 && (held ? Input2::down() : Input2::downDown())) return 2;
    if (lanes > 3 && (held ? Input2::up() : Input2::upDown())) return 3;
    return 0;
}

void VavoPlatformChange::VavoMovement() {
    LeftPlatformSpawn* spawn = Spawn();
    // Refreshed even while stunned. Judge takes -1 as a ladder, and a missing spawner gives the
    // same value.
    keyToPress = spawn ? spawn->GetNextPlatformNumber() : -1;
    if (stunned) return;
    const SpeedStage& stage = SpeedStageFor(levelCode);
    // The bands are half-open, so a press on a boundary lands in one lane only.
    bool claimed = false;
    const int keyed = KeyedLane(stage.lanes, false), keyHeld = KeyedLane(stage.lanes, true);
    for (int lane = 1; lane <= stage.lanes; ++lane) {
        float start = stage.bandEdges[lane - 1], end = stage.bandEdges[lane];
        // Only the first press of a frame counts. After a hop keyToPress still names the old lane
        // until the next frame, so a second press would be judged against the wrong ledge.
        bool down = (Input2::ScreenSegmentDown(start, end) || keyed == lane) && !claimed;
        bool held = Input2::ScreenSegment(start, end) || keyed == lane || keyHeld == lane;
        if (down) claimed = true;
        Judge(lane, down, held);
        // A wrong press in this lane may just have stunned the duck, and the remaining lanes must
        // not act after that.
        if (gameOver || stunned) break;
    }
}

// Applies one lane's input in one of two modes. With a ledge due, a press hops or stuns; on a
// ladder, holding the lane of the last ledge climbs. A lane without a spawner object is ignored.
void VavoPlatformChange::Judge(int lane, bool pressed, bool held) {
    LeftPlatformSpawn* spawn = Spawn();
    eng::Object* spawner = spawn ? spawn->Spawner(lane) : nullptr;
    if (!spawner) return;
    if (pressed) {
        // The first press sets the sea rising, and wrong presses add to the count as well.
        seaMotion::keyPressed = true;
        buttonsPressed += 1;
    }
    if (keyToPress != -1) {
        if (pressed && lane == keyToPress) {
            Input2::Vibrate(Input2::VibrationType::tiny);
            SFX::Play("Ledge Hop");
            if (vavoAnimation) {
                using D = VavoGraphics::Direction;
                // Lanes are numbered from the left, so a higher number than the last one means
                // facing east, a lower one west, and the same lane south.
                vavoAnimation->direction = keyToPress > previousKeyToPress   ? D::east
                                           : keyToPress < previousKeyToPress ? D::west
                                                                             : D::south;
            }
            eng::Vec3 at = GetObject().Position();
            eng::Templates::Instantiate(ninjaSmoke, at + eng::Vec3{0, 1, -9});
            GetObject().SetPosition({spawner->Position().x, at.y + LeftPlatformSpawn::kPlatformSpacing, 0});
            // At level 0 XP is paid by a hop that finds six counted. The reset and the increment
            // below leave the count at 1, so the next payment comes six hops later; at level 4 it
            // comes after two.
            if (platformsCleared > 5 - levelCode) {
                float multiplier =
                    levelCode < static_cast<int>(xpMultipliers.size()) ? xpMultipliers[levelCode] : 1;
                TrainingGame::AddXP(multiplier);
                platformsCleared = 0;
            }
            previousKeyToPress = keyToPress;
            platformsCleared += 1;
        } else if (pressed) {
            Stun();
        }
        // Reached for pressed and unpressed lanes alike, so climbing ends as soon as a ledge is
        // due, even with the key still held.
        currentlyClimbing = false;
        movingUpLadder = false;
        return;
    }
    // At a ladder's foot or on it: only the lane of the ledge below matters, and nothing stuns.
    if (lane != previousKeyToPress) return;
    if (held) {
        if (vavoAnimation) vavoAnimation->direction = VavoGraphics::Direction::north;
        currentlyClimbing = true;
        movingUpLadder = true;
    } else {
        // Letting go stops the climb, but currentlyClimbing stays set, so the drawing remains on
        // the body until a ledge is due again.
        movingUpLadder = false;
    }
}

// Blocks input for half a second; Update runs the timer down and hides the effect.
void VavoPlatformChange::Stun() {
    if (vavoAnimation) vavoAnimation->Hurt(0.5f, 0, false);
    if (stunnedEffect) stunnedEffect.Get()->SetActive(true);
    stunned = true;
    stunTimer_ = 0.5f;
    Input2::Vibrate(Input2::VibrationType::strong);
    SFX::Play("Stun Bonk");
}

void VavoPlatformChange::ShowClimbing(bool climbing) {
    if (!vavoAnimation) return;
    vavoAnimation->currentAnimation =
        climbing ? VavoGraphics::AnimationName::climbingSide : VavoGraphics::AnimationName::standingSide;
}

void VavoPlatformChange::FixedUpdate() {
    const float dt = eng::Time::fixedDeltaTime();
    eng::Object& body = GetObject();
    if (movingUpLadder) {
        ShowClimbing(true);
        eng::Vec3 p = body.Position();
        body.SetPosition({p.x, p.y + ladderSpeed * dt, 0});
        if (beaky) beaky.Get()->SetActive(true);
        // The climb gets slightly faster per step, and leaving the ladder or letting go puts it
        // back to 15.
        ladderSpeed += 0.001f;
    } else {
        ShowClimbing(false);
        ladderSpeed = 15;
        if (beaky) beaky.Get()->SetActive(false);
    }
    if (seaMotion* sea = seaMotion::instance.Get()) {
        // The sea counts as reaching the duck when its position is within 2.5 units below the
        // body's.
        if (sea->GetObject().Position().y > body.Position().y - 2.5f) {
            ResetVariables();
            DeathAnimation();
        }
    }
    if (distanceText) {
        if (auto* cam = CameraFinder::camera()) {
            // Counts whole ledges of camera height, rounded down, so the number follows the camera
            // and not the duck's body.
            int metres = static_cast<int>(
                std::floor(cam->GetObject().Position().y / LeftPlatformSpawn::kPlatformSpacing));
            if (auto* text = distanceText.Get<eng::Text>()) text->text = std::to_string(metres) + "m";
        }
    }
}

// Closes the run: gameOver shuts off input in Update, the sea is stopped, and the height reached
// is handed over as the beginner score.
void VavoPlatformChange::ResetVariables() {
    gameOver = true;
    seaMotion::levelMovement = 0;
    seaMotion::keyPressed = false;
    TrainingGame::EndGameInSeconds(1);
    SaveData::currentSaveProfile.bestScores.speed.SetBeginner(GetObject().Position().y);
    buttonsPressed = 0;
}

void VavoPlatformChange::DeathAnimation() {
    Input2::Vibrate(Input2::VibrationType::veryStrong);
    // FixedUpdate can call this again while the body is still near the sea, and the check keeps
    // the splash to one.
    if (!dead) SFX::Play("Water Splash 1");
    dead = true;
    eng::Object& body = GetObject();
    // Tied to the body so the drawing turns and falls with it. With the collider off, the body
    // drops past the ledges.
    if (vavoFollow) vavoFollow.Get()->SetParent(&body, true);
    if (auto* capsule = body.Get<eng::CapsuleCollider2D>()) capsule->SetEnabled(false);
    if (vavoAnimation) vavoAnimation->Hurt(99, 0, false);
    eng::ShakeCamera({0.15f, 0.15f, 0.15f}, 0.075f);
    auto& random = eng::GlobalRandom();
    // Drawn from two ranges so the throw is clearly to one side and never near zero. A value of
    // 300 gives a sideways speed of 5 and a ragdoll value of 100, with the duck facing east.
    float r = random.Chance(0.5f) ? random.Range(200.0f, 600.0f) : random.Range(-600.0f, -200.0f);
    if (vavoAnimation)
        vavoAnimation->direction = r >= 0 ? VavoGraphics::Direction::east : VavoGraphics::Direction::west;
    if (auto* rb = body.Get<eng::Rigidbody2D>()) {
        rb->SetGravityScale(2);
        rb->SetFreezeRotation(false);
        rb->SetVelocity({r / 60, static_cast<float>(random.RangeInclusive(10, 14))});
    }
    if (auto* ragdoll = body.Get<Ragdoll>()) ragdoll->RagDoll(r / 3);
}

ENG_REGISTER(VavoPlatformChange, void, [](eng::TypeBuilder<VavoPlatformChange>& t) {
    t.Field("leftPlatformSpawner", &VavoPlatformChange::leftPlatformSpawner);
    t.Field("centerLeftPlatformSpawner", &VavoPlatformChange::centerLeftPlatformSpawner);
    t.Field("centerRightPlatformSpawner", &VavoPlatformChange::centerRightPlatformSpawner);
    t.Field("rightPlatformSpawner", &VavoPlatformChange::rightPlatformSpawner);
    t.Field("ninjaSmoke", &VavoPlatformChange::ninjaSmoke);
    t.Field("beaky", &VavoPlatformChange::beaky);
    t.Field("vavoFollow", &VavoPlatformChange::vavoFollow);
    t.Field("stunnedEffect", &VavoPlatformChange::stunnedEffect);
    t.Field("bestLine", &VavoPlatformChange::bestLine);
    t.Field("distanceText", &VavoPlatformChange::distanceText);
    t.Field("xpMultipliers", &VavoPlatformChange::xpMultipliers);
})
