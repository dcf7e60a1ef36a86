// The pro duck's things: coins that drop in with a flashing warning, the pogo's springing, and
// the equipment that falls away or pops when the duck dies.
#include "core/audio/SFX.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneUnloading.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "trainings/jumping/JumpingPro.h"

// Drives the coin, the pogo spring and the gear that leaves the duck at death. A coin falls until
// a trigger other than the duck turns it round, then rises against drag and is frozen at the top,
// while a separate marker flashes near the upper edge of the view. The pogo spring plays a short
// stretch on landing and follows its grandparent's rotation. The loose gear and the bubble have no
// call from the duck; they poll the shared JumpingProVavo::dead flag and react once.
void JumpingProCoin::Start() {
    if (!rb) rb = GetObject().Get<eng::Rigidbody2D>();
    if (!myCam) myCam = CameraFinder::camera();
    // Replaces the constraints the body was built with, so a coin held at its height begins to
    // fall here.
    if (rb) rb->SetConstraints(eng::FreezeRotation);
    StartRoutine(Flash());
}

eng::Routine JumpingProCoin::Flash() {
    // Has no end of its own. The marker changes state every 0.125 s, a full blink each 0.25 s, and
    // the null test covers the time before it is made and after it is destroyed.
    while (true) {
        eng::WaitSeconds wait{0.125f};
        co_await wait;
        if (eng::Object* marker = newWarning.Get()) marker->SetActive(!marker->ActiveSelf());
    }
}

void JumpingProCoin::Update() {
    if (doOnce) {
        doOnce = false;
        newWarning = eng::ObjectRef(eng::Templates::Instantiate(warning, GetObject().Position()));
    }
    if (rb) {
        const float vy = rb->Velocity().y;
        if (vy > 0.1f) positiveRB = true;
        // positiveRB remembers that the coin has risen. Without it, the first fall would already
        // satisfy vy <= 0 and freeze the coin at its starting point.
        if (positiveRB && vy <= 0 && doOnce2) {
            doOnce2 = false;
            rb->SetConstraints(eng::FreezeAll);
            rb->SetVelocity({0, 0});
            // The coin has arrived: its warning has done its job.
            if (eng::Object* marker = newWarning.Get()) GetEngine().Destroy(marker);
        }
    }
    eng::Camera* cam = myCam ? myCam : CameraFinder::camera();
    if (eng::Object* marker = newWarning.Get(); marker && cam) {
        // The orthographic size is half the view's height: with the camera at y 0 and size 9, the
        // top is 9 and the marker sits at 8.
        const float top = cam->GetObject().Position().y + cam->orthographicSize;
        marker->SetPosition({GetObject().Position().x, top - 1, 0});
    }
    // Coins the duck left behind high above are not kept.
    if (cam && GetObject().Position().y - cam->GetObject().Position().y > 30)
        GetEngine().Destroy(&GetObject());
}

void JumpingProCoin::OnDestroy() {
    if (eng::SceneUnloading(GetEngine())) return;
    // The marker is not a child of the coin, so it would stay behind if the coin went before
    // reaching its resting place.
    if (eng::Object* marker = newWarning.Get()) GetEngine().Destroy(marker);
}

void JumpingProCoin::OnTriggerBegin(const eng::Collision2D& trigger) {
    // The duck never turns the coin, and neither does anything else once Update has seen it rise
    // or frozen it.
    if (!trigger.otherObject || trigger.otherObject->tag == "Vavo" || !rb || !doOnce2 || positiveRB) return;
    const eng::Vec2 v = rb->Velocity();
    rb->SetVelocity({-v.x, -v.y});
    rb->SetDrag(5);
}

void PogoStick::LateUpdate() {
    if (JumpingProVavo::dead) return;
    eng::Object* parent = GetObject().Parent();
    eng::Object* grand = parent ? parent->Parent() : nullptr;
    // Twice the grandparent's angle: 10 becomes 20. The spring must therefore stay exactly two
    // levels below the object it follows.
    if (grand) ExtensionMethods::SetRotation(GetObject(), grand->Rotation() * 2);
}

void PogoStick::OnCollisionBegin(const eng::Collision2D& collision) {
    if (jumping || !collision.otherObject || collision.otherObject->name.find("Floor") == std::string::npos)
        return;
    // Set before the routine starts, so further contacts cannot run a second stretch over the same
    // spring.
    jumping = true;
    StartRoutine(JumpAnimation());
}

eng::Routine PogoStick::JumpAnimation() {
    eng::SpriteRenderer* spring = nullptr;
    if (!GetObject().Children().empty()) spring = GetObject().Children().front()->Get<eng::SpriteRenderer>();
    float t = 0;
    while (t < animationLength) {
        t += eng::Time::deltaTime();
        if (spring)
            spring->size = {spring->size.x,
                            minHeight + (maxHeight - minHeight) * animationCurve.Evaluate(t / 0.2f)};
        co_await eng::NextFrame();
    }
    // The last frame may overshoot the end of the curve, so the resting height is set exactly.
    if (spring) spring->size = {spring->size.x, maxHeight};
    jumping = false;
}

void RagDollDeath::Update() {
    if (ragdollSwitch || !JumpingProVavo::dead) return;
    ragdollSwitch = true;
    // Detached first, so that it flies on its own path instead of moving with the duck.
    GetObject().SetParent(nullptr, true);
    if (!GetObject().Get<eng::Rigidbody2D>()) {
        auto* body = GetObject().AddBehaviour<eng::Rigidbody2D>();
        body->SetVelocity({eng::GlobalRandom().Range(-3.0f, 3.0f), 6});
        body->SetAngularVelocity(eng::GlobalRandom().Range(-360.0f, 360.0f));
    }
    GetEngine().Destroy(&GetObject(), 3);
}

void JumpingBubblePop::Update() {
    if (bubblePopped || !JumpingProVavo::dead) return;
    bubblePopped = true;
    eng::Object* duck = vavo.Get();
    // Without a duck the effect falls back to the bubble's own place.
    const eng::Vec3 at = duck ? duck->Position() : GetObject().Position();
    eng::Templates::Instantiate(bubblePopEffect, at - eng::Vec3{0, 0, 1});
    SFX::Play("Confetti", GetObject().Position(), true, 1, eng::GlobalRandom().Range(0.5f, 1.0f));
    GetEngine().Destroy(&GetObject());
}

ENG_REGISTER(JumpingProCoin, void,
             [](eng::TypeBuilder<JumpingProCoin>& t) { t.Field("warning", &JumpingProCoin::warning); })
ENG_REGISTER(PogoStick, void, [](eng::TypeBuilder<PogoStick>& t) {
    t.Field("minHeight", &PogoStick::minHeight);
    t.Field("maxHeight", &PogoStick::maxHeight);
    t.Field("animationLength", &PogoStick::animationLength);
    t.Field("animationCurve", &PogoStick::animationCurve);
})
ENG_REGISTER(RagDollDeath, void, nullptr)
ENG_REGISTER(JumpingBubblePop, void, [](eng::TypeBuilder<JumpingBubblePop>& t) {
    t.Field("bubblePopEffect", &JumpingBubblePop::bubblePopEffect);
    t.Field("vavo", &JumpingBubblePop::vavo);
})
