// The shaft around the pro duck: the sinking camera and its gears, the floors made below the view,
// the walls that leapfrog down, the ice and spike blocks placed on each floor, and the stage-4
// spike rows.
#include <algorithm>

#include "core/util/CameraFinder.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/math/Smooth.h"
#include "engine/math/Vec.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "training/TrainingGame.h"
#include "trainings/jumping/JumpingPro.h"

namespace jumping_pro_shaft {
// With no camera the height falls back to 0, so the distance tests in this file still run,
// measured against y 0.
float CameraY() {
    eng::Camera* cam = CameraFinder::camera();
    return cam ? cam->GetObject().Position().y : 0;
}
}  // namespace jumping_pro_shaft

// speedUp is shared with the duck, which raises its own gear until it matches, so it has to return
// to 0 for each run. camBottomLimit is how far below the camera the duck may drop before the
// camera chases it; it is negative because the test subtracts the camera's height from the duck's.
void JumpngProCamera::Start() {
    speedUp = 0;
    camBottomLimit = TrainingGame::GetLevel() == 2 ? -2.85f : -3.5f;
}

void JumpngProCamera::FixedUpdate() {
    const float step = eng::Time::deltaTime();
    timer += step;
    // Each gear lasts 6 seconds longer than the one before, since the timer restarts while its
    // threshold grows: a first gear of 10 seconds would be followed by gears of 16 and 22.
    if (timer > timerGearChange) {
        timer = 0;
        cameraSpeed += 0.0075f;
        timerGearChange += 6;
        speedUp += 1;
    }
    eng::Object* duck = vavo.Get();
    eng::Object& me = GetObject();
    const eng::Vec3 p = me.Position();
    // A non-zero camTimer keeps a chase going once it has begun, even if the duck bounces back
    // inside the limit. Without that test the camera would flip between chasing and plain sinking
    // from step to step.
    if (duck && (duck->Position().y - p.y < camBottomLimit || camTimer != 0)) {
        // The target is taken once per chase, 1.5 above the duck at that moment, so the camera
        // eases to a fixed point instead of copying each bounce.
        if (storeVavoPos) {
            targetPos = duck->Position() + eng::Vec3{0, 1.5f, 0};
            storeVavoPos = false;
        }
        camTimer += step;
        eng::Vec3 goal{targetPos.x, targetPos.y, p.z};
        eng::Vec3 next = eng::SmoothDamp(p, goal, velocity, smoothTime, step);
        next.x = std::clamp(next.x, left, right);
        next.y = std::clamp(next.y, bottom, top);
        me.SetPosition(next);
    } else {
        // cameraSpeed is a distance per fixed step, not per second. This branch also puts x back
        // to 0 and z to -10, undoing any sideways drift from a chase.
        me.SetPosition({0, p.y - cameraSpeed, -10});
    }
    // Ends the chase after 0.6 seconds and arms a fresh target. If the duck is still below the
    // limit, the next step starts another chase from its new position.
    if (camTimer > 0.6f) {
        storeVavoPos = true;
        camTimer = 0;
    }
}

void JumpingProFloorSpawn::Start() {
    floorsSpawned = 2;
    eng::Object* a = floor1.Get();
    eng::Object* b = floor2.Get();
    if (!a || !b) return;
    firstFloorPos = a->Position();
    // Negative when floor2 lies below floor1, which Update relies on. With floors at 0 and -6 it
    // is -6.
    floordiff = b->Position().y - a->Position().y;
    GetObject().SetPosition(b->Position() - eng::Vec3{0, floordiff, 0});
    lastFloorPos = b->Position().y;
}

void JumpingProFloorSpawn::Update() {
    GetObject().SetPosition({0, jumping_pro_shaft::CameraY() - 12, 0});
    if (floordiff >= 0) return;  // the scene's floors are missing or upside down
    // The maker rides 12 below the camera and adds a floor once it is a full spacing under the
    // last one. With a spacing of -6 and the last floor at -6, that happens when the camera
    // reaches y 0. At most one floor is made per frame.
    if (GetObject().Position().y <= lastFloorPos + floordiff) {
        // Counts from the first floor instead of adding to the last, so rounding does not build
        // up. The two floors in the scene are numbers 0 and 1, which is why the count starts at 2.
        nextFloor = firstFloorPos + eng::Vec3{0, static_cast<float>(floorsSpawned) * floordiff, 0};
        eng::Templates::Instantiate(newFloor, nextFloor);
        floorsSpawned += 1;
        lastFloorPos = nextFloor.y;
    }
}

// The sign of x decides which shared wall position is written. The ice blocks, the planks and the
// duck's coins all take their sideways range from these two values.
void JumpingProwallMove::Start() {
    const float x = GetObject().Position().x;
    if (x > 0)
        WallPosRight = x;
    else
        WallPosLeft = x;
}

void JumpingProwallMove::Update() {
    const eng::Vec3 p = GetObject().Position();
    // A wall more than 35 above the camera drops by two segment lengths, past its partner below,
    // so two stacked walls per side can line the shaft without end.
    if (p.y - jumping_pro_shaft::CameraY() > 35) GetObject().SetPosition(p - eng::Vec3{0, kSegment * 2, 0});
}

void IceBlockSpawn::Start() {
    levelCode = JumpingProVavo::levelCode;
    eng::Random& random = eng::GlobalRandom();
    eng::Object* ice = iceBlock.Get();
    eng::Object* spike = spikeBlock.Get();
    if (spike) spike->SetActive(levelCode >= 1 && random.Value() > 0.5f);
    if (levelCode == 4) iceOffset = 2;
    // The upper bound shrinks with every block the duck breaks, so floors made later tend to have
    // narrower ice. SmashIce stops shrinking it around 0.02, which keeps it above the lower bound
    // of 0.018.
    scaleX = random.Range(0.018f, JumpingProVavo::iceBlockWidth);
    if (!ice) return;
    const eng::Vec3 s = ice->LocalScale();
    ice->SetLocalScale({scaleX, s.y, s.z});
    const float offset = static_cast<float>(iceOffset);
    // The offset keeps the block's centre away from both walls: with walls at -8 and 8 and an
    // offset of 2, move lies between -6 and 6.
    const float move =
        random.Range(JumpingProwallMove::WallPosLeft + offset, JumpingProwallMove::WallPosRight - offset);
    ice->SetPosition(ice->Position() - eng::Vec3{move, 0, 0});
    const float iceX = ice->Position().x;
    if (spike) {
        const eng::Vec3 sp = spike->Position();
        // The spike goes on the side with more room, clear of the ice by 150 times its scale. Ice
        // at x 3 with scale 0.04 and a left wall at -8 puts the spike between -3 and -7.
        const float x = iceX > 0 ? random.Range(iceX - 150 * scaleX, JumpingProwallMove::WallPosLeft + 1)
                                 : random.Range(iceX + 150 * scaleX, JumpingProwallMove::WallPosRight - 1);
        spike->SetPosition({x, sp.y, 0});
    }
    FitFloors();
}

// Closes the floor on both sides of the ice, so the block is the one way through. It reads the
// ice's position and scaleX, so it has to run after Start has settled both. The planks reach one
// unit past the wall positions to leave no slit there.
void IceBlockSpawn::FitFloors() {
    eng::Object* ice = iceBlock.Get();
    if (!ice) return;
    const float half = scaleX * kIceUnitsPerScale / 2, iceX = ice->Position().x;
    const float wallL = JumpingProwallMove::WallPosLeft - 1, wallR = JumpingProwallMove::WallPosRight + 1;
    auto fit = [](eng::Object* plank, float from, float to) {
        if (!plank) return;
        // Ice that reaches past a wall would give a negative width; it becomes 0, and the plank is
        // then switched off.
        const float width = std::max(0.0f, to - from);
        plank->SetPosition({(from + to) / 2, plank->Position().y, 0});
        // The collider and the sprite get the same width, so the duck lands exactly where a plank
        // is drawn.
        if (auto* box = plank->Get<eng::BoxCollider2D>()) box->SetSize({width, box->Size().y});
        if (auto* r = plank->GetInChildren<eng::SpriteRenderer>()) r->size = {width, r->size.y};
        plank->SetActive(width > 0.05f);
    };
    fit(floorLeft.Get(), wallL, iceX - half);
    fit(floorRight.Get(), iceX + half, wallR);
}

void IceBlockSpawn::Update() {
    // Floors the duck has left far above are gone for good.
    if (GetObject().Position().y - jumping_pro_shaft::CameraY() > 30) GetEngine().Destroy(&GetObject());
}

void SpikeSpawnJumpPro::Start() {
    if (TrainingGame::GetLevel() <= 3) GetObject().SetActive(false);
}

void SpikeSpawnJumpPro::Update() {
    GetObject().SetActive(TrainingGame::GetLevel() > 3);
}

ENG_REGISTER(JumpngProCamera, void, [](eng::TypeBuilder<JumpngProCamera>& t) {
    t.Field("vavo", &JumpngProCamera::vavo);
    t.Field("cameraSpeed", &JumpngProCamera::cameraSpeed);
    t.Field("timerGearChange", &JumpngProCamera::timerGearChange);
    t.Field("smoothTime", &JumpngProCamera::smoothTime);
})
ENG_REGISTER(JumpingProFloorSpawn, void, [](eng::TypeBuilder<JumpingProFloorSpawn>& t) {
    t.Field("floor1", &JumpingProFloorSpawn::floor1);
    t.Field("floor2", &JumpingProFloorSpawn::floor2);
    t.Field("newFloor", &JumpingProFloorSpawn::newFloor);
})
ENG_REGISTER(JumpingProwallMove, void, nullptr)
ENG_REGISTER(IceBlockSpawn, void, [](eng::TypeBuilder<IceBlockSpawn>& t) {
    t.Field("iceBlock", &IceBlockSpawn::iceBlock);
    t.Field("spikeBlock", &IceBlockSpawn::spikeBlock);
    t.Field("floorLeft", &IceBlockSpawn::floorLeft);
    t.Field("floorRight", &IceBlockSpawn::floorRight);
    t.Field("iceOffset", &IceBlockSpawn::iceOffset);
})
ENG_REGISTER(SpikeSpawnJumpPro, void, nullptr)
