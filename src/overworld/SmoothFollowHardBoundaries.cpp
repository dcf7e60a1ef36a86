/*
 * Chooses each frame how the overworld camera moves: held in a room, held at a fixed position, or
 * following the duck. Other code picks the mode by setting the enabled flags of the fixed
 * positions, and LateUpdate takes the first that applies. WildernessCameraArea sets some of those
 * flags in Update, so they are ready by then, while CameraBoundaryAdjuster supplies the four
 * limits from its place on the same object. Walking below a room's exit starts a transition, whose
 * callback calls ExitBuilding to clear the room flags.
 */
#include "overworld/SmoothFollowHardBoundaries.h"

#include <algorithm>

#include "core/util/ExtensionMethods.h"
#include "core/util/ScreenRatio.h"
#include "engine/core/Engine.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Smooth.h"
#include "engine/render/Camera.h"
#include "overworld/Door.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "shop/ShopInsideState.h"

namespace {
constexpr float kCameraZ = -20;
// These two middles match the dojo and training room entries of rooms::Plans(), and a moved room
// has to be changed in both places.
constexpr eng::Vec3 kCityDojoMiddle{-78, -18.3f, 0};
constexpr eng::Vec3 kTrainingRoomMiddle{-63, -18.2f, 0};
constexpr float kRoomViewSize = 2.5f;
constexpr float kRoomHalfWidth = 6;

float InverseLerpClamped(float a, float b, float v) {
    // Equal ends would divide by zero below.
    if (a == b) return 0;
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}
}  // namespace

// Blends by screen shape: 16:9 gives orthographicSize, 4:3 gives orthographicSize43, and a shape
// halfway between gives their mean. Wider or narrower screens are held at the nearer end.
float SmoothFollowHardBoundaries::FixedPosition::SizeFor(float aspect) const {
    if (!differentSizeFor43) return orthographicSize;
    const float t = InverseLerpClamped(Aspect::k169, Aspect::k43, aspect);
    return orthographicSize + (orthographicSize43 - orthographicSize) * t;
}

// Copies the main camera's place and size, and leaves orthographicSize43 as it was.
void SmoothFollowHardBoundaries::FixedPosition::SetToCurrent() {
    if (eng::Camera* cam = eng::Camera::Main()) {
        position = cam->GetObject().Position();
        orthographicSize = cam->orthographicSize;
    }
}

// True when any flag is set, wherever the duck is. LateUpdate is stricter and heeds the four room
// flags only while the duck is below kRoomsBelowY.
bool SmoothFollowHardBoundaries::fixedPosition() const {
    for (const FixedPosition* p : {&shop, &castle, &training, &rockPush, &treadmills, &chasm, &zen,
                                   &cinematic, &cityDojo, &outsideGrandTournament})
        if (p->enabled) return true;
    return false;
}

// The hooks run before the flags are cleared, so they can still tell which room is being left.
void SmoothFollowHardBoundaries::ExitBuilding() {
    ShopInsideState::RemoveNPC();
    for (const auto& hook : onExitBuilding)
        if (hook) hook();
    shop.enabled = training.enabled = castle.enabled = cityDojo.enabled = false;
}

eng::Camera* SmoothFollowHardBoundaries::Cam() const {
    return GetObject().Get<eng::Camera>();
}

void SmoothFollowHardBoundaries::Awake() {
    instance = this;
}

void SmoothFollowHardBoundaries::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

// Jumps straight to the target so the scene doesn't open with the camera gliding in. The time
// scale is left alone after a win.
void SmoothFollowHardBoundaries::Start() {
    if (!Overworld::justWon) eng::Time::SetTimeScale(1);
    if (eng::Object* t = target.Get()) {
        const eng::Vec3 p = t->Position() + offset;
        GetObject().SetPosition({p.x, p.y, kCameraZ});
    }
}

// All modes share one velocity, so a change of goal carries the camera's speed over instead of
// starting from rest.
void SmoothFollowHardBoundaries::SmoothTo(eng::Vec3 goal) {
    GetObject().SetPosition(
        eng::SmoothDamp(GetObject().Position(), goal, velocity, smoothTime, eng::Time::deltaTime()));
}

// Runs after the Update calls, when the duck has moved for this frame. The order of the tests is
// the priority: rooms, then cinematic, then the outdoor positions, then following. A duck below
// the line with no room flag set falls through to the later tests.
void SmoothFollowHardBoundaries::LateUpdate() {
    eng::Object* t = target.Get();
    if (!t) return;
    const float duckY = t->Position().y;
    if (duckY < kRoomsBelowY) {
        if (shop.enabled) return MoveToFixedPosition(shop);
        if (cityDojo.enabled) return TrainingRoomCam(kCityDojoMiddle, kRoomViewSize);
        if (castle.enabled) return MoveToFixedPosition(castle);
        if (training.enabled) return TrainingRoomCam(kTrainingRoomMiddle, kRoomViewSize);
    }
    if (cinematic.enabled) {
        MoveToFixedPosition(cinematic);
        // Cinematic is the one fixed position that is also held inside the limits.
        ApplyHardBoundaries();
        return;
    }
    for (FixedPosition* p : {&rockPush, &treadmills, &chasm, &zen, &outsideGrandTournament})
        if (p->enabled) return MoveToFixedPosition(*p);
    Follow();
}

void SmoothFollowHardBoundaries::Follow() {
    eng::Camera* cam = Cam();
    OverworldVavo* duck = OverworldVavo::instance.Get();
    // Switched off on every following frame, which also clears the long shadow a room turned on.
    // The tutorial turns it back on below.
    if (duck) duck->shadow.showLongShadow(false);
    // Closes a quarter of the gap each frame: from 4 towards 2 it goes to 3.5, then 3.125.
    if (cam) cam->orthographicSize += (targetSize - cam->orthographicSize) * 0.25f;
    SmoothTo(target.Get()->Position() + offset);
    eng::Vec3 p = GetObject().Position();
    // The offset and the smoothing can shift z, so it is put back.
    p.z = kCameraZ;
    GetObject().SetPosition(p);
    if (!SaveData::currentSaveProfile.completedTutorial) {
        p.y = Aspect::Lerp(tutorialHeight.x, tutorialHeight.y, true);
        GetObject().SetPosition(p);
        if (cam) {
            // The band's edges are kept in the order written: the left edge first, then the right.
            const float halfWidth = cam->orthographicSize * cam->Aspect();
            // With a half width of 4 and a band from -10 to 10, a camera at -8 would show -12, so
            // it moves to -6. If the view is wider than the band, the right edge wins because it
            // is tested last.
            if (p.x - halfWidth < tutorialXRange.x) p.x = tutorialXRange.x + halfWidth;
            if (p.x + halfWidth > tutorialXRange.y) p.x = tutorialXRange.y - halfWidth;
            GetObject().SetPosition(p);
        }
        if (duck) duck->shadow.showLongShadow(true);
        return;
    }
    if (useBoundaries) ApplyHardBoundaries();
}

// Each edge is read again after the move before it, so the corrections build on one another. With
// left at 0 and the view's edge at -1.5, the camera moves 1.5 right. When the view is larger than
// the area, right and top win.
void SmoothFollowHardBoundaries::ApplyHardBoundaries() {
    eng::Camera* cam = Cam();
    if (!cam) return;
    auto move = [&](float dx, float dy) {
        GetObject().SetPosition(GetObject().Position() + eng::Vec3(dx, dy, 0));
    };
    if (float edge = ExtensionMethods::BottomLeft(*cam).x; edge < left) move(left - edge, 0);
    if (float edge = ExtensionMethods::TopRight(*cam).x; edge > right) move(right - edge, 0);
    if (float edge = ExtensionMethods::BottomLeft(*cam).y; edge < bottom) move(0, bottom - edge);
    if (float edge = ExtensionMethods::TopRight(*cam).y; edge > top) move(0, top - edge);
}

// Writes the camera's z into the caller's position, so a position set up without a depth still
// works. The smooth form nears size and place over several frames, while the other sets both at
// once.
void SmoothFollowHardBoundaries::MoveToFixedPosition(FixedPosition& p) {
    p.position.z = kCameraZ;
    eng::Camera* cam = Cam();
    const float size = p.SizeFor(cam ? cam->Aspect() : Aspect::k169);
    if (p.smoothTransition) {
        if (cam) cam->orthographicSize += (size - cam->orthographicSize) * 0.25f;
        SmoothTo(p.position);
    } else {
        if (cam) cam->orthographicSize = size;
        GetObject().SetPosition(p.position);
    }
    LeaveRoomBelowExit();
    if (p.softLight)
        if (OverworldVavo* duck = OverworldVavo::instance.Get()) {
            duck->shadow.showLongShadow(true);
            duck->shadow.lightSourcePosition = p.lightSourcePosition;
        }
}

// Follows the duck sideways only, with y held at the room's middle. For the middle -63 and a half
// view of 4.44, x stays between about -64.56 and -61.44. If the view is wider than the room, the
// min and max bring both limits to the middle, which centres the camera and keeps the lower limit
// from passing the upper, as std::clamp requires.
void SmoothFollowHardBoundaries::TrainingRoomCam(eng::Vec3 middle, float size) {
    eng::Camera* cam = Cam();
    const float half = cam ? cam->orthographicSize * cam->Aspect() : 0;
    const float x =
        std::clamp(target.Get()->Position().x, std::min(middle.x, middle.x - kRoomHalfWidth + half),
                   std::max(middle.x, middle.x + kRoomHalfWidth - half));
    SmoothTo({x, middle.y, kCameraZ});
    if (cam) cam->orthographicSize = size;
    LeaveRoomBelowExit();
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) {
        // The value -70 lies between the dojo at -78 and the training room at -63, so x alone
        // tells them apart.
        duck->shadow.lightSourcePosition =
            middle.x < -70 ? cityDojo.lightSourcePosition : training.lightSourcePosition;
        duck->shadow.showLongShadow(true);
    }
}

void SmoothFollowHardBoundaries::LeaveRoomBelowExit() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    // This is called every frame, so the check keeps a duck standing below the exit from starting
    // a second transition.
    if (!duck || duck->stopped || Transition::isTransitioning) return;
    if (duck->GetObject().Position().y >= kRoomExitY) return;
    // Room doors keep the point below them here; the duck goes back out through the same door.
    eng::Ref<SmoothFollowHardBoundaries> self = this;
    Transition::ToOverworldPosition(Door::sceneChangeSaveFixPos.xy(), [self] {
        // The camera may be gone by the time this runs, so it is reached through a handle.
        if (SmoothFollowHardBoundaries* cam = self.Get()) cam->ExitBuilding();
    });
}

// Borders are exclusive and the first match wins, so the order matters where areas overlap. The
// result points into the given list, and null means no area holds the camera.
const CameraBoundaryAdjuster::BoundaryArea* CameraBoundaryAdjuster::CurrentBoundaryArea(
    const std::vector<BoundaryArea>& side) const {
    const eng::Vec3 p = GetObject().Position();
    for (const BoundaryArea& a : side)
        if (a.xMin < p.x && p.x < a.xMax && a.yMin < p.y && p.y < a.yMax) return &a;
    return nullptr;
}

void CameraBoundaryAdjuster::TimeScale() {
    eng::Time::SetTimeScale(1);
}

// Rewrites all four limits every frame, so values set on the camera elsewhere don't last while
// this is attached.
void CameraBoundaryAdjuster::LateUpdate() {
    auto* cam = GetObject().Get<SmoothFollowHardBoundaries>();
    if (!cam) return;
    // A side with no area around the camera is left open, not pulled to the world's 0 line.
    auto pick = [&](const std::vector<BoundaryArea>& side, float open) {
        const BoundaryArea* a = CurrentBoundaryArea(side);
        return a ? a->boundaryValue : open;
    };
    // The open value here is lowest(), since min() is the smallest positive float and would act as
    // a limit near 0.
    cam->bottom = pick(bottom, std::numeric_limits<float>::lowest());
    cam->top = pick(top, std::numeric_limits<float>::max());
    cam->left = pick(left, std::numeric_limits<float>::lowest());
    cam->right = pick(right, std::numeric_limits<float>::max());
}

void WildernessCameraArea::ResetArea() {
    areaOfEffect = eng::Rect::FromCenter(GetObject().Position().xy(), {1, 1});
}

void WildernessCameraArea::Update() {
    SmoothFollowHardBoundaries* cam = SmoothFollowHardBoundaries::instance.Get();
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!cam || !duck) return;
    const eng::Vec2 p = duck->GetObject().Position().xy();
    const eng::Rect& r = areaOfEffect;
    // Lower borders count as inside and upper ones don't, so two areas sharing an edge never both
    // hold the duck.
    const bool inside = p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
    // The order has to match the values of type, which is used as the index.
    SmoothFollowHardBoundaries::FixedPosition* fixed[] = {&cam->rockPush, &cam->treadmills, &cam->chasm,
                                                          &cam->zen};
    // Written on every frame, false included, so leaving the area releases the camera without a
    // separate step. The clamp keeps an out-of-range type inside the array.
    fixed[std::clamp(static_cast<int>(type), 0, 3)]->enabled = inside;
}

ENG_STATE_RESET(program, "Overworld camera", [] { SmoothFollowHardBoundaries::instance = {}; });

ENG_REGISTER(SmoothFollowHardBoundaries, void, [](eng::TypeBuilder<SmoothFollowHardBoundaries>& t) {
    t.Field("offset", &SmoothFollowHardBoundaries::offset)
        .Field("smoothTime", &SmoothFollowHardBoundaries::smoothTime)
        .Field("targetSize", &SmoothFollowHardBoundaries::targetSize)
        .Field("useBoundaries", &SmoothFollowHardBoundaries::useBoundaries)
        .Field("shop", &SmoothFollowHardBoundaries::shop)
        .Field("castle", &SmoothFollowHardBoundaries::castle)
        .Field("training", &SmoothFollowHardBoundaries::training)
        .Field("rockPush", &SmoothFollowHardBoundaries::rockPush)
        .Field("treadmills", &SmoothFollowHardBoundaries::treadmills)
        .Field("chasm", &SmoothFollowHardBoundaries::chasm)
        .Field("zen", &SmoothFollowHardBoundaries::zen)
        .Field("cinematic", &SmoothFollowHardBoundaries::cinematic)
        .Field("cityDojo", &SmoothFollowHardBoundaries::cityDojo)
        .Field("outsideGrandTournament", &SmoothFollowHardBoundaries::outsideGrandTournament)
        .Method("ExitBuilding", &SmoothFollowHardBoundaries::ExitBuilding);
})
ENG_REGISTER(CameraBoundaryAdjuster, void, [](eng::TypeBuilder<CameraBoundaryAdjuster>& t) {
    t.Field("bottom", &CameraBoundaryAdjuster::bottom)
        .Field("top", &CameraBoundaryAdjuster::top)
        .Field("left", &CameraBoundaryAdjuster::left)
        .Field("right", &CameraBoundaryAdjuster::right)
        .Method("TimeScale", &CameraBoundaryAdjuster::TimeScale);
})
ENG_REGISTER(WildernessCameraArea, void, [](eng::TypeBuilder<WildernessCameraArea>& t) {
    t.Field("areaOfEffect", &WildernessCameraArea::areaOfEffect).Field("type", &WildernessCameraArea::type);
})
