// The crowd duck's motion and wrap round the view, and the magnifying glass the player moves.
#include <algorithm>
#include <cmath>

#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "trainings/special/SpecialPro.h"

// Carries a crowd duck across an orthographic view whose edges wrap, and steers a magnifying glass
// held inside that view. The duck takes its travel velocity once from its dynamic body, so that
// velocity must be set before Start. While it runs, each frame scales the stored velocity by the
// animation phase and sets the animation rate from the result. The glass follows the pointer or
// the steering input, then shows its lens or the cursor depending on whether a search is live.
void FindMeVavo::Start() {
    myCam = CameraFinder::main();
    rb = GetObject().Get<eng::Rigidbody2D>();
    if (rb && rb->GetBodyType() == eng::BodyType::Dynamic) vel = rb->Velocity();
}

void FindMeVavo::Update() {
    if (!myCam) myCam = CameraFinder::main();
    if (!myCam) return;
    eng::Object& o = GetObject();
    const float s = myCam->orthographicSize;
    const eng::Vec3 c = myCam->GetObject().Position();
    const float right = c.x + s * myCam->Aspect(), left = c.x - s * myCam->Aspect();
    eng::Vec3 p = o.Position();
    // Leaving one side the duck comes back in at the other, so the crowd never thins out.
    if (p.x > right + 2) p.x -= 2 * (right + 2);
    if (p.x < left - 2) p.x += 2 * (right + 2);
    if (p.y > c.y + s + 2) p.y -= 15;
    if (p.y < c.y - s - 2) p.y = 2 * c.y - p.y;
    // The position is written just on frames that wrapped; otherwise the duck's motion is left to
    // physics.
    if (p.x != o.Position().x || p.y != o.Position().y) o.SetPosition(p);

    auto* wingRenderer = wing.Get<eng::SpriteRenderer>();
    auto* bodyRenderer = body.Get<eng::SpriteRenderer>();
    if (wingRenderer && bodyRenderer && !(wingRenderer->color == bodyRenderer->color))
        wingRenderer->color = bodyRenderer->color;

    VavoGraphics* g = vavoGraphics.Get();
    if (g && rb && g->currentAnimation == VavoGraphics::AnimationName::runningSide) {
        float phase = 0;
        if (g->animator) phase = g->animator->NormalizedTime();
        // Dropping whole loops keeps the curve input in 0..1: a time of 3.25 samples at 0.25.
        phase -= std::floor(phase);
        // The stored vel is scaled, not the body's current velocity, or the curve factor would
        // compound frame after frame.
        eng::Vec2 v = vel * runVelocityCurve.Evaluate(phase);
        rb->SetVelocity(v);
        // Legs keep pace with sideways speed: 2 units/s gives a rate of 1, and no sideways speed
        // still leaves 0.5.
        g->animationSpeed = 0.25f * std::abs(v.x) + 0.5f;
    }
}

void MagnifyingGlass::Start() {
    mode = Input2::gamepadMode ? "stick" : "mouse";
    eng::Log::Debug(eng::LogText("Magnifying glass in ", mode, " mode"));
    for (int i = 0; i < 2; ++i)
        if (eng::Object* child = GetObject().Child(static_cast<size_t>(i))) child->SetActive(false);
}

void MagnifyingGlass::Update() {
    eng::Object& o = GetObject();
    eng::Camera* cam = CameraFinder::main();
    if (!cam) return;
    eng::Vec3 p = o.Position();
    // In mouse mode the pointer rules only while the last action was a click; after other input
    // the steering branch takes over.
    const bool byPointer = mode == "mouse" && Input2::lastActionType == Input2::ActionType::click;
    if (byPointer) {
        eng::Vec3 at = ExtensionMethods::GetWorldMousePosition(*cam);
        p = {at.x, at.y, p.z};
    } else if (eng::Time::timeScale() > 0.5f) {
        // The stick, the pad's d-pad and the arrow keys all steer it.
        p += Input2::vector3() / 5;
    }
    eng::Vec3 lo = ExtensionMethods::BottomLeft(*cam), hi = ExtensionMethods::TopRight(*cam);
    // Pointer and steering positions both pass through here, so the centre of the glass cannot
    // leave the view.
    p.x = std::clamp(p.x, lo.x, hi.x);
    p.y = std::clamp(p.y, lo.y, hi.y);
    o.SetPosition(p);

    SpecialVavoSpawn* game = gameController.Get();
    const bool searching = eng::Time::timeScale() > 0.5f && game && !game->wait;
    eng::Cursor::SetVisible(!searching);
    if (eng::Object* lens = screen.Get()) lens->SetActive(searching);
    if (eng::Object* look = frame.Get()) look->SetActive(searching);
}

void MagnifyingGlass::OnDestroy() {
    // Cursor visibility is global and would stay hidden after the glass is gone.
    eng::Cursor::SetVisible(true);
}

ENG_REGISTER(FindMeVavo, void, [](eng::TypeBuilder<FindMeVavo>& t) {
    t.Field("wing", &FindMeVavo::wing);
    t.Field("body", &FindMeVavo::body);
    t.Field("runVelocityCurve", &FindMeVavo::runVelocityCurve);
})
ENG_REGISTER(MagnifyingGlass, void, [](eng::TypeBuilder<MagnifyingGlass>& t) {
    t.Field("mode", &MagnifyingGlass::mode);
    t.Field("screen", &MagnifyingGlass::screen);
    t.Field("frame", &MagnifyingGlass::frame);
})
