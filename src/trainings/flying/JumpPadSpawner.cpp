// Pads and loose coins laid just beyond the right edge of the view, the camera that keeps the duck
// near the top of it, and the floor that leapfrogs ahead.
#include <algorithm>

#include "core/util/CameraFinder.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/math/Smooth.h"
#include "engine/render/Render.h"
#include "training/Coin.h"
#include "training/TrainingGame.h"
#include "trainings/flying/FlyingBeginner.h"

// Rides ahead of the camera and lays pads and coins in the duck's path, while the camera and the
// floor follow the duck. Each frame the spawner moves to a point right of the view, and once it is
// far enough from the last pad, PlacePad draws a position and a kind and records that pad as the
// new starting point. The required gap grows with play time and with the duck's height. The
// camera's zoom and position depend on each other, since its height is worked out from its size
// and its size from that height.
void JumpPadSpawnerFlyBeginner::Start() {
    const eng::Vec3 at = GetObject().Position();
    originalPos = {at.x, at.y};
    levelCode = TrainingGame::GetLevel();
    myCam = CameraFinder::camera();
}

// Maps a draw to an index into jumppads, with coin pads always at 1. A draw of 0.75 gives slot 0
// in stage 1, slot 3 in stages 2 and 3, and slot 4 beyond them. Each chain of tests relies on its
// limits rising from left to right.
int JumpPadSpawnerFlyBeginner::SlotFor(int stage, bool coinPad, float r2) {
    if (coinPad) return 1;
    switch (stage) {
        case 0:
            return 0;
        case 1:
            return r2 <= 0.8f ? 0 : 2;
        case 2:
        case 3:
            return r2 <= 0.7f ? 0 : r2 <= 0.8f ? 3 : 2;
        default:
            return r2 <= 0.7f ? 0 : r2 <= 0.8f ? 4 : r2 <= 0.9f ? 3 : 2;
    }
}

void JumpPadSpawnerFlyBeginner::Update() {
    eng::Object& self = GetObject();
    if (myCam) {
        const eng::Vec3 cam = myCam->GetObject().Position();
        // Half the view's width is the size times the aspect ratio, so three sizes lie past the
        // right edge while the aspect stays under 3.
        self.SetPosition({cam.x + 3 * myCam->orthographicSize, self.Position().y, 0.1f});
    }
    const float dt = eng::Time::deltaTime();
    // Adds 1 for every two minutes of play, widening the gaps steadily.
    multiplier += dt / 120;

    auto& random = eng::GlobalRandom();
    coinTimer += dt;
    if (coinTimer > coinTime) {
        coinTime = random.Range(2.0f, 10.0f);
        eng::Vec3 at = self.Position() + eng::Vec3{0, random.Range(0.0f, 11.0f), 0};
        if (eng::Object* coin = eng::Templates::Instantiate(coinTemplate, at)) {
            if (auto* c = coin->GetInChildren<Coin>(true)) {
                // The coin is told not to set its own value, so the stage's value below holds.
                c->autoValue = false;
                c->coinValue = FlyingStageFor(levelCode).looseCoinValue;
            }
        }
        coinTimer = 0;
    }

    FlyingBeginnerVavoV3* duck = FlyingBeginnerVavoV3::instance.Get();
    const float duckY = duck ? duck->GetObject().Position().y : 0;
    // With a multiplier of 1 and the duck at height 20 the gap is 1 * 10 * 3 = 30; at height 0, or
    // with no duck, it is 10.
    if (self.Position().x > originalPos.x + multiplier * 10 * (duckY / 10 + 1)) PlacePad();
}

eng::Object* JumpPadSpawnerFlyBeginner::PlacePad() {
    eng::Object& self = GetObject();
    auto& random = eng::GlobalRandom();
    const float baseY = self.Position().y;
    isCoinPad = false;
    probabilitySpawn = random.Value();
    eng::Vec3 at = self.Position();
    // One draw decides the spacing: up to 0.2 the pad sits exactly at the spawner, up to 0.5 it is
    // pushed on by a random amount, up to 0.8 by a fixed 7, and above that it is a coin pad.
    if (probabilitySpawn > 0.2f) {
        at.y += random.Range(-0.5f, 2.5f);
        if (probabilitySpawn <= 0.5f) {
            at.x += random.Range(0.0f, 5.0f) * multiplier;
        } else if (probabilitySpawn <= 0.8f) {
            at.x += 7;
        } else {
            at.x += random.Range(0.0f, multiplier);
            isCoinPad = true;
        }
    }
    float r2 = 0;
    if (!isCoinPad && levelCode >= 1) {
        r2 = random.Value();
        if (levelCode >= 2) level2Prob = r2;
    }
    const int slot = SlotFor(levelCode, isCoinPad, r2);
    eng::Object* pad = nullptr;
    if (slot < static_cast<int>(jumppads.size())) pad = eng::Templates::Instantiate(jumppads[slot], at);
    // Recorded even if no pad was made, so a slot outside the list leaves a gap instead of a new
    // try each frame. The random height goes to the pad alone; the spawner keeps baseY, so offsets
    // do not add up.
    originalPos = {at.x, at.y};
    self.SetPosition({at.x, baseY, at.z});
    return pad;
}

// Linear in the camera's height, not the duck's, then limited; minZoom must not exceed maxZoom for
// std::clamp.
float FlyingBeginnerCamera::TargetZoom(float y) const {
    return std::clamp(zoomAdd + (y + 3) * zoomCO, minZoom, maxZoom);
}

eng::Vec3 FlyingBeginnerCamera::Target(const eng::Camera& cam, eng::Vec3 duck) const {
    // Puts the view's top edge topMargin above the duck, but never lets the centre sink below -2.
    const float y = std::max(duck.y - cam.orthographicSize + topMargin, -2.0f);
    // The duck rides 9 ahead of the centre, less on narrow screens so it stays well inside the view.
    const float lead = std::min(9.0f, cam.orthographicSize * cam.Aspect() - 4);
    return {duck.x + lead, y, -10};
}

void FlyingBeginnerCamera::Snap() {
    eng::Object* duck = vavo.Get();
    auto* cam = GetObject().Get<eng::Camera>();
    if (!duck || !cam) return;
    // Size first, because Target reads it; the position is then worked out again with the new
    // size.
    cam->orthographicSize = TargetZoom(Target(*cam, duck->Position()).y);
    GetObject().SetPosition(Target(*cam, duck->Position()));
}

void FlyingBeginnerCamera::FixedUpdate() {
    eng::Object* duck = vavo.Get();
    auto* cam = GetObject().Get<eng::Camera>();
    if (!duck || !cam) return;
    const float dt = eng::Time::deltaTime();
    // SmoothDamp divides by the time step, so a zero step must not reach it.
    if (dt <= 0) return;
    const eng::Vec3 target = Target(*cam, duck->Position());
    GetObject().SetPosition(eng::SmoothDamp(GetObject().Position(), target, velocity, 0.2f, dt));
    cam->orthographicSize = eng::SmoothDamp(cam->orthographicSize, TargetZoom(target.y), camVel, 0.2f, dt);
}

void MoveFloor::Update() {
    eng::Object* duck = vavo.Get();
    if (!duck) return;
    eng::Object& floor = GetObject();
    // With the floor at 0, a duck at 121 sends it to 200, which is 79 ahead of the duck.
    if (duck->Position().x > floor.Position().x + 120)
        floor.SetPosition({floor.Position().x + 200, floor.Position().y, 0});
}

ENG_REGISTER(JumpPadSpawnerFlyBeginner, void, [](eng::TypeBuilder<JumpPadSpawnerFlyBeginner>& t) {
    // The order of this list matters, as SlotFor returns fixed positions in it.
    t.Field("jumppads", &JumpPadSpawnerFlyBeginner::jumppads);
    t.Field("coinTemplate", &JumpPadSpawnerFlyBeginner::coinTemplate);
})
ENG_REGISTER(FlyingBeginnerCamera, void, [](eng::TypeBuilder<FlyingBeginnerCamera>& t) {
    t.Field("zoomCO", &FlyingBeginnerCamera::zoomCO);
    t.Field("zoomAdd", &FlyingBeginnerCamera::zoomAdd);
    t.Field("minZoom", &FlyingBeginnerCamera::minZoom);
    t.Field("maxZoom", &FlyingBeginnerCamera::maxZoom);
    t.Field("topMargin", &FlyingBeginnerCamera::topMargin);
})
ENG_REGISTER(MoveFloor, void, nullptr)
