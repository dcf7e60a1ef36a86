/*
 * Works out where a virtual camera wants to be and eases it there. Frame fits the targets or the
 * followed object, Desired pushes that view inside the confiner, and Advance moves the stored
 * state toward the result. OnEnable and OnDisable keep a process-wide registry of cameras, from
 * which EnabledVirtualCameras lists the candidates the brain chooses among. Enabling also resets
 * the state, so the next Advance snaps instead of easing from an old placement.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Confiner.h"
#include "engine/core/Engine.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {
// Grows with each enable, so a higher number means switched on later; the brain breaks priority
// ties with it.
uint64_t g_nextActivation = 1;

std::vector<VirtualCamera*>& Registry() {
    static std::vector<VirtualCamera*> list;
    return list;
}

void AddWorld(std::vector<Vec2>& out, const Object& o, Vec2 local) {
    Vec3 p = o.TransformPoint({local.x, local.y, 0});
    out.push_back({p.x, p.y});
}
}  // namespace

void VirtualCamera::AddTarget(Object* target, float weight, float radius) {
    if (!target) return;
    // Adding a target twice updates its weight and radius, so an object never counts double in the
    // group.
    for (CameraTarget& t : targets_)
        if (t.object.Get() == target) {
            t.weight = weight, t.radius = radius;
            return;
        }
    targets_.push_back({target, weight, radius});
}

void VirtualCamera::RemoveTarget(Object* target) {
    std::erase_if(targets_, [&](const CameraTarget& t) { return t.object.Get() == target; });
}

void VirtualCamera::SetConfiner(Collider2D* collider) {
    confinerCollider_ = collider;
    // Collider and polygon replace each other, so at most one confiner source is set at a time.
    confinerPolygon_.clear();
}

void VirtualCamera::SetConfinerPolygon(std::vector<Vec2> worldPoints) {
    confinerCollider_ = nullptr;
    confinerPolygon_ = std::move(worldPoints);
}

void VirtualCamera::ClearConfiner() {
    confinerCollider_ = nullptr;
    confinerPolygon_.clear();
}

bool VirtualCamera::HasConfiner() const {
    return confinerCollider_.Get() != nullptr || confinerPolygon_.size() >= 3;
}

std::vector<Vec2> VirtualCamera::ConfinerOutline() const {
    Collider2D* c = confinerCollider_.Get();
    if (!c) return confinerPolygon_;
    std::vector<Vec2> out;
    const Object& o = c->GetObject();
    Vec2 off = c->Offset();
    if (auto* box = dynamic_cast<BoxCollider2D*>(c)) {
        Vec2 h = box->Size() * 0.5f;
        // Corners run around the box in order because the confiner joins consecutive points into
        // edges. Transforming each one keeps a rotated box's true outline.
        for (Vec2 k : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
            AddWorld(out, o, {off.x + k.x * h.x, off.y + k.y * h.y});
    } else if (auto* poly = dynamic_cast<PolygonCollider2D*>(c)) {
        for (Vec2 p : poly->Points()) AddWorld(out, o, p + off);
    } else {
        // Any other shape confines to its bounds.
        Bounds2D b = c->Bounds();
        // Empty bounds leave the outline empty, and Confine returns the centre unchanged for fewer
        // than three points.
        if (!b.empty) out = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
    }
    return out;
}

CameraPlacement VirtualCamera::Frame(float aspect) const {
    CameraPlacement p{GetObject().Position().xy(), orthographicSize};
    bool any = false;
    Vec2 lo{}, hi{}, sum{};
    float weights = 0;
    for (const CameraTarget& t : targets_) {
        Object* o = t.object.Get();
        // Skipping weights of zero or less also keeps the sum of weights above zero for the
        // division below.
        if (!o || !o->ActiveInHierarchy() || t.weight <= 0) continue;
        Vec2 c = o->Position().xy();
        Vec2 r{t.radius, t.radius};
        lo = any ? Vec2{std::min(lo.x, c.x - r.x), std::min(lo.y, c.y - r.y)} : c - r;
        hi = any ? Vec2{std::max(hi.x, c.x + r.x), std::max(hi.y, c.y + r.y)} : c + r;
        sum += c * t.weight;
        weights += t.weight;
        any = true;
    }
    if (any) {
        p.position = groupCentre == GroupCentre::BoundingBox ? (lo + hi) * 0.5f : sum / weights;
        // Half-sizes measured from the chosen centre, so a weighted centre still keeps everyone in.
        float hx = std::max(hi.x - p.position.x, p.position.x - lo.x);
        float hy = std::max(hi.y - p.position.y, p.position.y - lo.y);
        // Orthographic size is half the view's height, so the half-width is divided by the aspect.
        // Targets at x 0 and 10 with radius 1, on one horizontal line, give hx 6 and hy 1; at
        // aspect 2 that is max(1, 3) plus 0.5 padding, or 3.5.
        float size = std::max(hy, hx / std::max(aspect, 1e-3f)) + groupPadding;
        // The minimum must not exceed the maximum, as std::clamp requires.
        p.orthographicSize = std::clamp(size, minOrthographicSize, maxOrthographicSize);
    } else if (Object* f = follow_.Get()) {
        p.position = f->Position().xy();
    }
    p.position += offset;
    return p;
}

CameraPlacement VirtualCamera::Desired(float aspect) const {
    CameraPlacement p = Frame(aspect);
    if (HasConfiner()) {
        Vec2 half{p.orthographicSize * aspect, p.orthographicSize};
        p.position = camera_detail::Confine(ConfinerOutline(), p.position, half);
    }
    return p;
}

CameraPlacement VirtualCamera::Advance(float aspect, float dt, bool cut) {
    CameraPlacement want = Desired(aspect);
    // Testing damping here also keeps the division below away from zero.
    if (cut || !hasState_ || damping <= 0) {
        state_ = want;
    } else {
        // Frame-rate independent easing: about 95% of the way in `damping` seconds.
        float k = 1 - std::exp(-3.0f * dt / damping);
        // With damping 0.5 and dt 1/60, k is 1 - exp(-0.1), so about 9.5% of the remaining
        // distance is covered this frame.
        state_.position = state_.position + (want.position - state_.position) * k;
        state_.orthographicSize += (want.orthographicSize - state_.orthographicSize) * k;
        // The eased size differs from the desired one, so the eased view can cross the outline
        // even when the desired view fits; it is confined again with its own size.
        if (HasConfiner()) {
            Vec2 half{state_.orthographicSize * aspect, state_.orthographicSize};
            state_.position = camera_detail::Confine(ConfinerOutline(), state_.position, half);
        }
    }
    hasState_ = true;
    return state_;
}

bool VirtualCamera::IsLive() const {
    for (Camera* c : Camera::AllCameras())
        if (auto* b = c->GetObject().Get<CameraBrain>(); b && b->Live() == this) return true;
    return false;
}

VirtualCamera::~VirtualCamera() {
    // Erasing here as well as in OnDisable leaves no dangling pointer in the registry; erasing an
    // absent entry does nothing.
    std::erase(Registry(), this);
}

void VirtualCamera::OnEnable() {
    activation_ = g_nextActivation++;
    hasState_ = false;
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
    EnsureCameraBrain();
}

void VirtualCamera::Start() {
    // Tries again for a main camera that did not exist yet when OnEnable ran.
    EnsureCameraBrain();
}

void VirtualCamera::OnDisable() {
    std::erase(Registry(), this);
}

std::vector<VirtualCamera*> EnabledVirtualCameras() {
    std::vector<VirtualCamera*> out;
    Engine* engine = Engine::CurrentOrNull();
    for (VirtualCamera* v : Registry())
        if (&v->GetEngine() == engine && v->Enabled() && v->GetObject().ActiveInHierarchy()) out.push_back(v);
    return out;
}

ENG_REGISTER(VirtualCamera, void, [](TypeBuilder<VirtualCamera>& t) {
    t.Field("priority", &VirtualCamera::priority);
    t.Field("orthographicSize", &VirtualCamera::orthographicSize);
    t.Field("damping", &VirtualCamera::damping);
    t.Field("groupPadding", &VirtualCamera::groupPadding);
})

}  // namespace eng
