// The gym around the pile: the hearts, the camera that climbs and zooms out with the pile, the line a
// piece must not drop below, the drop markers, the sky that keeps growing upward and the car's wheels.
#include <algorithm>

#include "core/tween/MultiAnimate.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Scene.h"
#include "engine/math/Smooth.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "trainings/strength/StrengthBeginner.h"

namespace {
// The camera size at which the line and the signs have their normal scale. At 10.8 they are drawn
// twice as large and so look the same on screen.
constexpr float kBaseSize = 5.4f;
}

// Both counters start equal, so the first Update sees no loss and breaks no heart.
void LivesLost::Start() {
    instance = eng::Ref<LivesLost>(this);
    TrayPosition::lives = 3;
    oldLives = 3;
}

// A missing or inactive heart is skipped. The animation on the parent is stopped first so that it
// does not run along with the break.
void LivesLost::Break(MultiAnimate* heart) {
    if (!heart || !heart->GetObject().ActiveInHierarchy()) return;
    if (eng::Object* parent = heart->GetObject().Parent())
        if (auto* bob = parent->Get<MultiAnimate>()) bob->Stop();
    heart->Play(true);
}

// Breaks only the hearts still whole: with oldLives at 2 the loop runs over 1 and 0, which are
// heart2 and heart3.
void LivesLost::BreakAll() {
    for (int l = std::min(oldLives, 3) - 1; l >= 0; --l)
        Break((l == 2 ? heart1 : l == 1 ? heart2 : heart3).Get());
    oldLives = 0;
}

void LivesLost::Update() {
    if (eng::Time::timeScale() < 0.5f) return;
    // Going from 3 to 1 runs the loop over 2 and 1, breaking heart1 and heart2. Negative lives
    // count as 0, and a gained life is only recorded.
    const int lives = TrayPosition::lives;
    if (lives == oldLives) return;
    // Two lives lost in one frame break both hearts.
    for (int l = std::min(oldLives, 3) - 1; l >= std::max(lives, 0); --l)
        Break((l == 2 ? heart1 : l == 1 ? heart2 : heart3).Get());
    oldLives = lives;
}

void StrengthZoomCamera::Update() {
    eng::Camera* cam = GetObject().Get<eng::Camera>();
    eng::Object* duck = vavo.Get();
    if (!cam || !duck) return;
    const float dt = eng::Time::deltaTime();
    eng::Object& self = GetObject();
    if (!TrayPosition::gameOver) {
        const eng::Vec3 last = StackItemSpawn::lastPiecePos;
        const float y0 = std::max(last.y, 0.0f);
        // The view drops by half of its extra size to keep more of the pile in sight: at size 7.4
        // the target is 1 lower.
        const eng::Vec3 target{0, y0 - (cam->orthographicSize - kBaseSize) * 0.5f, last.z - 10};
        self.SetPosition(eng::SmoothDamp(self.Position(), target, velocity, 0.5f, dt));
        // The higher the target is above the duck, the wider the view, within minZoom and maxZoom.
        const float size = std::clamp(zoomAdd + zoomCO * (target.y - duck->Position().y), minZoom, maxZoom);
        // velocity and camVel carry the smoothing from frame to frame and must not be shared or
        // cleared in between.
        cam->orthographicSize = eng::SmoothDamp(cam->orthographicSize, size, camVel, 0.5f, dt);
    } else {
        // After the game is over the camera eases back to the base size and follows the duck
        // sideways too, but never aims below height 0.
        const eng::Vec3 d = duck->Position();
        cam->orthographicSize = eng::SmoothDamp(cam->orthographicSize, kBaseSize, camVel, 1, dt);
        self.SetPosition(
            eng::SmoothDamp(self.Position(), {d.x, std::max(d.y, 0.0f), d.z - 10}, velocity, 1, dt));
    }
}

// Update scales from these first values; scaling the current ones would add up frame after frame.
void DeathLine::Start() {
    scaleX = GetObject().LocalScale().x;
    scaleY = GetObject().LocalScale().y;
    currentPos = GetObject().Position();
}

void DeathLine::Update() {
    const float y = StackItemSpawn::lastPiecePos.y;
    // A height of exactly 0 counts as no piece yet and puts the line at -10.5. With the last piece
    // at 2 it goes to 1.5.
    targetPos = {0, (y == 0 ? -10 : y) - 0.5f, -1};
    // Closes an eighth of the gap each frame, so the line glides after the pile.
    currentPos = currentPos + (targetPos - currentPos) * 0.125f;
    GetObject().SetPosition(currentPos);
    const float size = CameraFinder::camera() ? CameraFinder::camera()->orthographicSize : kBaseSize;
    GetObject().SetLocalScale({scaleX * size / kBaseSize, scaleY * size / kBaseSize, 1});
}

void WarningSign::Start() {
    // The sign lives a tenth of StackedSpeed in seconds, but at least 0.3. A speed of 8 gives 0.8
    // seconds and a flash every 0.1.
    destroyTime = std::max(0.3f, StackItemSpawn::StackedSpeed / 10);
    eng::Destroy(&GetObject(), destroyTime);
    InvokeRepeating("FlashLabel", destroyTime * 0.125f, destroyTime * 0.125f);
    // Places and scales the sign at once instead of leaving it where it was created until its
    // first Update.
    Update();
}

void WarningSign::FlashLabel() {
    for (auto* r : GetObject().GetAllInChildren<eng::SpriteRenderer>(true)) r->SetEnabled(!r->Enabled());
}

void WarningSign::Update() {
    eng::Camera* cam = CameraFinder::camera();
    if (!cam) return;
    const float top = cam->GetObject().Position().y + cam->orthographicSize;
    const float size = cam->orthographicSize;
    // Keeps x, which marks the drop, and sits one scaled unit under the top edge, so it holds its
    // place on screen while the camera climbs or zooms.
    GetObject().SetPosition({GetObject().Position().x, top - 1 * size / kBaseSize, -1});
    GetObject().SetLocalScale({size / kBaseSize, size / kBaseSize, 1});
}

void StrengthBeginnerBG::Update() {
    eng::Camera* cam = CameraFinder::camera();
    if (cam && !bgTile.empty()) {
        const float top = cam->GetObject().Position().y + cam->orthographicSize;
        // The first tile goes to this object's own position. Later ones are added when the top of
        // the view comes within 1 unit of the join, at most one per frame.
        if (!firstDone || top > inPos.y - 1) {
            eng::Object* tile =
                eng::Templates::Instantiate(bgTile, firstDone ? inPos : GetObject().Position());
            firstDone = true;
            tilesMade += 1;
            eng::Object* point = tile ? tile->FindDescendant("Point") : nullptr;
            // The tile's "Point" marks where the next one attaches.
            if (point)
                inPos = point->Position();
            else
                inPos.y += 1000;  // a tile without its point ends the sky rather than looping here
        }
    }
    const struct {
        eng::ObjectLink* cloud;
        float step;
    } drift[] = {{&clouds, 0.005f}, {&clouds1, 0.005f}, {&clouds2, 0.01f}, {&clouds3, 0.01f}};
    for (const auto& d : drift) {
        eng::Object* c = d.cloud->Get();
        if (!c) continue;
        eng::Vec3 p = c->Position();
        p.x += d.step;
        // Past 62 a cloud jumps back 166 units, so 62.01 becomes -103.99 and it drifts in again
        // from the left.
        if (p.x > 62) p = {p.x - 166, p.y, 0};
        c->SetPosition(p);
    }
}

// Runs after the Update calls, so the wheel takes the position the car has in this frame.
void CarWheel::LateUpdate() {
    eng::Object* at = wheelPos.Get();
    if (!at) return;
    GetObject().SetPosition(at->Position());
    // The turn comes from x alone, 100 degrees per unit: 3.6 units to the right make one full
    // clockwise turn.
    GetObject().SetRotation(GetObject().Position().x * -100);
}

ENG_REGISTER(LivesLost, void,
             [](eng::TypeBuilder<LivesLost>& t) { t.Field("oldLives", &LivesLost::oldLives); })
ENG_REGISTER(StrengthZoomCamera, void, [](eng::TypeBuilder<StrengthZoomCamera>& t) {
    t.Field("vavo", &StrengthZoomCamera::vavo);
    t.Field("zoomCO", &StrengthZoomCamera::zoomCO);
    t.Field("zoomAdd", &StrengthZoomCamera::zoomAdd);
    t.Field("minZoom", &StrengthZoomCamera::minZoom);
    t.Field("maxZoom", &StrengthZoomCamera::maxZoom);
})
ENG_REGISTER(DeathLine, void, nullptr)
ENG_REGISTER(WarningSign, void, [](eng::TypeBuilder<WarningSign>& t) {
    t.Field("destroyTime", &WarningSign::destroyTime);
    // InvokeRepeating finds the method by this name, so the two strings must match.
    t.Method("FlashLabel", &WarningSign::FlashLabel);
})
ENG_REGISTER(StrengthBeginnerBG, void, [](eng::TypeBuilder<StrengthBeginnerBG>& t) {
    t.Field("bgTile", &StrengthBeginnerBG::bgTile);
    t.Field("clouds", &StrengthBeginnerBG::clouds);
    t.Field("clouds1", &StrengthBeginnerBG::clouds1);
    t.Field("clouds2", &StrengthBeginnerBG::clouds2);
    t.Field("clouds3", &StrengthBeginnerBG::clouds3);
})
ENG_REGISTER(CarWheel, void, [](eng::TypeBuilder<CarWheel>& t) { t.Field("wheelPos", &CarWheel::wheelPos); })
