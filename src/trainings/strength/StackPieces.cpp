// What falls: a piece sticks to the pile it touches and rides on the duck from then on; one that
// drops past the pile or reaches the floor costs a life; spike balls end the run on the duck and pay
// a little on the floor; coins pay on the duck or the pile.
#include <string_view>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "looks/VavoEffects.h"
#include "profile/SaveData.h"
#include "training/TrainingGame.h"
#include "trainings/strength/StrengthBeginner.h"

namespace {
// A null object counts as no match, so callers can pass a contact's result straight in. The match
// is a case-sensitive substring, which lets numbered or suffixed names pass.
bool NameHas(const eng::Object* o, std::string_view word) {
    return o && o->name.find(word) != std::string::npos;
}
// The object a contact reached: the other body's object, as a pile riding on the duck is the duck.
eng::Object* Reached(const eng::Collision2D& c) {
    return c.otherBody ? &c.otherBody->GetObject() : c.otherObject;
}
bool IsDuck(const eng::Object* o) {
    return o && (NameHas(o, "Vavo") || o->tag == "Vavo");
}
void ShakeSmall() {
    eng::Vec2 d = eng::GlobalRandom().OnUnitCircle();
    eng::ShakeCamera(eng::Vec3{d.x, d.y, 0} * 0.2f, 0.2f);
}
}  // namespace

// Statics survive a scene load, so without this a new run would begin with the old count, lives
// and gameOver. smokePuff is left as it is, because Start fills it only when empty.
void TrayPosition::ResetStatics() {
    stackCount = 0;
    lives = 3;
    gameOver = false;
    successStack = false;
}

void TrayPosition::Start() {
    // This behaviour sits on the trigger child, so the piece to reparent or tumble is its parent,
    // while heights are measured at the child.
    stackObject = eng::ObjectRef(GetObject().Parent());
    if (smokePuff.empty()) smokePuff = vavo::kSmokePoofTemplate;
}

void TrayPosition::OnTriggerBegin(const eng::Collision2D& trigger) {
    eng::Object* other = trigger.otherObject;
    if (!other) return;
    // The shake comes before the stacking guards, so it does not depend on whether this piece can
    // still stack.
    if (NameHas(other, "Floor")) ShakeSmall();
    if (!(NameHas(other, "Stack") || other->tag == "Terrain")) return;
    // haveJoint stops a stuck piece from stacking again on its next contact. The other guards rule
    // out pieces already missed or lost and any catch after the run has ended.
    if (haveJoint || !ableToStack || gameOver || !Enabled()) return;
    Stack(*other);
}

// Both the piece and the duck are checked before anything changes, so a missing one leaves the
// piece falling with the count and XP untouched.
void TrayPosition::Stack(eng::Object& touched) {
    eng::Object* piece = stackObject.Get();
    StrengthVavoMovement* duck = StrengthVavoMovement::instance.Get();
    if (!piece || !duck) return;
    // Without a body of its own the piece follows the duck as its child, and its later contacts
    // resolve to the duck's body in Reached.
    if (auto* rb = piece->Get<eng::Rigidbody2D>()) eng::Destroy(rb);
    piece->SetParent(&duck->GetObject(), true);
    const eng::Vec3 at = GetObject().Position();
    if (!smokePuff.empty()) eng::Templates::Instantiate(smokePuff, at + eng::Vec3{0, 0, -1});
    SaveData::currentSaveProfile.bestScores.strength.SetBeginner(at.y);
    SFX::Play("Poof", at, true, 1, 1);
    Input2::Vibrate(Input2::VibrationType::small);
    // The miss line follows the object that was touched, not the piece just caught, so it lies one
    // layer below the new top.
    StackItemSpawn::lastPiecePos = touched.Position();
    stackCount += 1;
    successStack = true;
    // From here on the miss test and the floor's Lose both skip this piece, and it becomes one
    // that tumbles when the run ends.
    haveJoint = true;
    // The count was raised above, so the first catch passes 1 rather than 0.
    TrainingGame::AddXP(static_cast<float>(StrengthStackXP(stackCount, TrainingGame::GetLevel())));
    if (auto* trail = piece->Get<eng::TrailRenderer>()) eng::Destroy(trail);
}

void TrayPosition::Update() {
    eng::Object* piece = stackObject.Get();
    // Nothing can be missed this way until one piece is stacked; before that the floor does the
    // charging. If the last touched object was at y 2, a loose piece is missed once its trigger is
    // below 1.5.
    if (stackCount > 0 && !haveJoint && GetObject().Position().y < StackItemSpawn::lastPiecePos.y - 0.5f) {
        ableToStack = false;
        if (!takenLife) {
            takenLife = true;
            lives -= 1;
            Input2::Vibrate(Input2::VibrationType::strong);
            ShakeSmall();
            // Being disabled also tells StrengthFloorScript::Lose that this piece has already cost
            // its life.
            SetEnabled(false);
        }
    }
    // Lives may have been taken by the floor or by another piece, so the shared count is tested
    // here and not just after a charge above.
    if (lives <= 0) gameOver = true;
    // The run is lost: the pile comes off the duck and tumbles.
    if (gameOver && haveJoint && addRb && piece) {
        // Clearing this first makes the release happen once; otherwise each later frame would add
        // another body.
        addRb = false;
        piece->SetParent(nullptr, true);
        // Stack destroyed the original body, so a new one is needed before gravity and spin can
        // act.
        auto* rb = piece->AddBehaviour<eng::Rigidbody2D>();
        rb->SetGravityScale(pieceGravity);
        rb->SetAngularVelocity(eng::GlobalRandom().Range(-120.0f, 120.0f));
    }
}

void StrengthFloorScript::OnCollisionBegin(const eng::Collision2D& collision) {
    eng::Object* other = Reached(collision);
    if (NameHas(other, "Stack")) Lose(*other);
}

void StrengthFloorScript::OnTriggerBegin(const eng::Collision2D& trigger) {
    eng::Object* other = Reached(trigger);
    if (NameHas(other, "Stack") && other->GetInChildren<TrayPosition>(true)) Lose(*other);
}

// A piece without a tray or already on the pile is ignored, so a caught piece that brushes the
// floor costs nothing.
void StrengthFloorScript::Lose(eng::Object& piece) {
    TrayPosition* tray = piece.GetInChildren<TrayPosition>(true);
    if (!tray || tray->haveJoint) return;
    // A piece the miss test already charged has its trigger off and is not charged twice.
    if (tray->Enabled()) TrayPosition::lives -= 1;
    // The lost piece now acts as floor itself, so a loose piece that lands on it is lost as well.
    if (!piece.Get<StrengthFloorScript>()) piece.AddBehaviour<StrengthFloorScript>();
    // The new name no longer contains "Stack", so this piece cannot be lost again, pay out a coin
    // or be stacked on by name.
    piece.name = "DeadObject";
    tray->SetEnabled(false);
}

void StackingCoin::Touch(const eng::Collision2D& contact) {
    // Collisions and triggers both end up here, and one coin may touch several things, so the
    // first deciding contact settles it.
    if (taken_) return;
    eng::Object* other = Reached(contact);
    // The contact's own object is tested too, since Reached may return the body that carries a
    // piece instead of the piece.
    if (NameHas(other, "Stack") || IsDuck(other) || NameHas(contact.otherObject, "Stack")) {
        taken_ = true;
        TrainingGame::CollectCoin(1, GetObject().Position());
        eng::Destroy(&GetObject());
    } else if (NameHas(other, "Floor")) {
        // The coin goes without paying; other contacts leave it in play.
        taken_ = true;
        eng::Destroy(&GetObject());
    }
}

void StackingCoin::OnCollisionBegin(const eng::Collision2D& collision) {
    Touch(collision);
}
void StackingCoin::OnTriggerBegin(const eng::Collision2D& trigger) {
    Touch(trigger);
}

// The threshold is one unit above the camera's centre, and the division repeats on each update
// below it: a drag of 6 becomes 2, then about 0.67, and soon nearly nothing.
void SpikeBall::Update() {
    eng::Camera* cam = CameraFinder::camera();
    auto* rb = GetObject().Get<eng::Rigidbody2D>();
    if (!cam || !rb) return;
    // It speeds up in the lower part of the view.
    if (GetObject().Position().y < cam->GetObject().Position().y + 1) rb->SetDrag(rb->Drag() / 3);
}

void SpikeBall::Explode(float shake) {
    // Set before anything else, so a further contact cannot end the run or pay XP a second time.
    gone_ = true;
    eng::Vec3 at = GetObject().Position();
    if (!explosion.empty()) eng::Templates::Instantiate(explosion, at + eng::Vec3{0, 0, -1});
    SFX::Play("Spike Ball Explosion", at, true, 1, 2);
    eng::ShakeCamera(eng::Vec3{0.2f, 0.2f, 0.2f}, shake);
    eng::Destroy(&GetObject());
}

void SpikeBall::OnCollisionBegin(const eng::Collision2D& collision) {
    if (gone_) return;
    eng::Object* other = Reached(collision);
    eng::Camera* cam = CameraFinder::camera();
    // With no camera the bottom is so low that the height test below passes for a hit at any
    // normal height.
    const float bottom = cam ? cam->GetObject().Position().y - cam->orthographicSize : -1e9f;
    // A hit counts only more than one unit above the bottom edge: with the camera at 0 and size
    // 5.4, above -4.4.
    if (NameHas(other, "Vavo") && GetObject().Position().y > bottom + 1) {
        // The run ends through this flag and not through lives, so BreakAll has to clear the
        // hearts. Stacked pieces see the flag in their own Update and tumble.
        TrayPosition::gameOver = true;
        if (LivesLost* hearts = LivesLost::instance.Get()) hearts->BreakAll();
        Input2::Vibrate(Input2::VibrationType::veryStrong);
        Explode(0.5f);
    } else if (NameHas(other, "Floor")) {
        TrainingGame::AddXP(3);
        Input2::Vibrate(Input2::VibrationType::medium);
        Explode(0.5f);
    }
}

void SetVelocityToZero::OnCollisionBegin(const eng::Collision2D& collision) {
    eng::Object* other = Reached(collision);
    if (!(NameHas(other, "Stack") || IsDuck(other))) return;
    StrengthVavoMovement* duck = StrengthVavoMovement::instance.Get();
    if (!duck) return;
    // The body's velocity and the shared movementSpeed are separate values, so both are cleared to
    // bring the duck to a stop.
    if (auto* rb = duck->GetObject().Get<eng::Rigidbody2D>()) rb->SetVelocity({0, 0});
    StrengthVavoMovement::movementSpeed = 0;
}

ENG_REGISTER(TrayPosition, void, [](eng::TypeBuilder<TrayPosition>& t) {
    t.Field("ableToStack", &TrayPosition::ableToStack);
    t.Field("addRb", &TrayPosition::addRb);
    t.Field("pieceGravity", &TrayPosition::pieceGravity);
})
ENG_REGISTER(StrengthFloorScript, void, nullptr)
ENG_REGISTER(StackingCoin, void, nullptr)
ENG_REGISTER(SpikeBall, void,
             [](eng::TypeBuilder<SpikeBall>& t) { t.Field("explosion", &SpikeBall::explosion); })
ENG_REGISTER(SetVelocityToZero, void,
             [](eng::TypeBuilder<SetVelocityToZero>& t) { t.Field("vavo", &SetVelocityToZero::vavo); })
