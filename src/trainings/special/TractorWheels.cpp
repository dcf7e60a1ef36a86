// The tractor's wheels: each turns itself at the stage's speed, times a multiplier that grows
// through the run; the rear one sprays dirt (and, for the best ducks, exhaust flames) while it
// touches the ground; both tell the body when the tractor leaves the ground and lands.
#include <algorithm>
#include <cmath>

#include "core/util/ExtensionMethods.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "training/TrainingGame.h"
#include "trainings/special/SpecialBeginner.h"

namespace {
// The blurred disc drawn over a wheel shows more as the wheel spins faster.
void TractorShowBlur(eng::Object& wheel, float angle, float most) {
    if (eng::Object* blur = wheel.FindChild("Blur")) {
        if (auto* r = blur->Get<eng::SpriteRenderer>())
            r->color.a = std::clamp(angle / most, 0.0f, 1.0f) * 0.85f;
    }
}

void TractorLanded() {
    TractorTilt::firstFlip = true;
    TractorTilt::readyToSetFlipAngle = true;
}
}  // namespace

void BackWheelPower::Start() {
    rb_ = GetObject().Get<eng::Rigidbody2D>();
    levelCode = TrainingGame::GetLevel();
    levelThreeSpeed = TractorStageFor(levelCode).wheelFactor;
    if (auto* dirt = dirtParticles.Get()) dirt->startColor = eng::MinMaxColor(eng::Color{0, 0, 0, 0});
}

void BackWheelPower::Update() {
    if (eng::Time::timeScale() > 0.5f && rb_) {
        distanceMultiplier = std::min(distanceMultiplier, TractorStageFor(levelCode).rearCap);
        if (!TractorTilt::tractorDead) {
            rb_->SetAngularVelocity(-(wheelSpeed * levelThreeSpeed * distanceMultiplier));
            distanceMultiplier *= 1.0001f;
        }
        TractorWheelSpinBlur();
    }
    // The dirt follows the ground contact whatever the time scale.
    const bool flames = TrainingGame::GetProgress01() >= 0.8f;
    if (collisions > 0 && !playing) {
        if (auto* dirt = dirtParticles.Get()) dirt->startColor = eng::MinMaxColor(dirtColour);
        playing = true;
        if (flames)
            if (auto* f = exhaustFlames.Get()) f->Play();
    } else if (collisions == 0 && playing) {
        if (auto* dirt = dirtParticles.Get()) dirt->startColor = eng::MinMaxColor(eng::Color{0, 0, 0, 0});
        playing = false;
        if (flames)
            if (auto* f = exhaustFlames.Get()) f->Stop();
    }
}

void BackWheelPower::TractorWheelSpinBlur() {
    spinBlur = rb_ ? rb_->AngularVelocity() / 25 : 0;
    TractorShowBlur(GetObject(), std::min(12.0f, std::abs(spinBlur)), 12);
}

void BackWheelPower::OnCollisionBegin(const eng::Collision2D&) {
    ++collisions;
    TractorTilt::okayToFlipBackWheel = false;
    TractorLanded();
}

void BackWheelPower::OnCollisionEnd(const eng::Collision2D&) {
    collisions = std::max(0, collisions - 1);
    // Only the last contact ending is a take-off: rolling from one stretch of ground onto the next
    // ends one contact while another holds.
    if (collisions == 0) {
        TractorTilt::okayToFlipBackWheel = true;
        TractorTilt::flipped = 0;
    }
}

void FrontWheelPower::Start() {
    rb_ = GetObject().Get<eng::Rigidbody2D>();
    levelCode = TrainingGame::GetLevel();
    frontLevelThreeSpeed = TractorStageFor(levelCode).wheelFactor;
}

void FrontWheelPower::Update() {
    if (eng::Time::timeScale() <= 0.5f || !rb_) return;
    float& multiplier = BackWheelPower::distanceMultiplier;
    multiplier = std::min(multiplier, TractorStageFor(levelCode).frontCap);
    if (!TractorTilt::tractorDead)
        rb_->SetAngularVelocity(-(frontWheelSpeed * frontLevelThreeSpeed * multiplier));
    FrontWheelSpinBlur();
}

void FrontWheelPower::FrontWheelSpinBlur() {
    frontSpinBlur = rb_ ? rb_->AngularVelocity() / 25 : 0;
    TractorShowBlur(GetObject(), std::min(25.0f, std::abs(frontSpinBlur)), 25);
}

void FrontWheelPower::OnCollisionBegin(const eng::Collision2D&) {
    ++contacts_;
    TractorTilt::okayToFlipFrontWheel = false;
    TractorLanded();
}

void FrontWheelPower::OnCollisionEnd(const eng::Collision2D&) {
    contacts_ = std::max(0, contacts_ - 1);
    if (contacts_ == 0) {
        TractorTilt::okayToFlipFrontWheel = true;
        TractorTilt::flipped = 0;
    }
}

ENG_REGISTER(BackWheelPower, void, [](eng::TypeBuilder<BackWheelPower>& t) {
    t.Field("wheelSpeed", &BackWheelPower::wheelSpeed);
    t.Field("dirtColour", &BackWheelPower::dirtColour);
    t.Method("TractorWheelSpinBlur", &BackWheelPower::TractorWheelSpinBlur);
})
ENG_REGISTER(FrontWheelPower, void, [](eng::TypeBuilder<FrontWheelPower>& t) {
    t.Field("frontWheelSpeed", &FrontWheelPower::frontWheelSpeed);
    t.Method("FrontWheelSpinBlur", &FrontWheelPower::FrontWheelSpinBlur);
})
