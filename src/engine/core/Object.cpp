/*
 * Keeps a tree of objects whose active state and world placement derive from their parents.
 * Changing a local value marks the subtree stale, and LocalToWorld rebuilds matrices on demand,
 * parent first; world setters convert to local values through the parent. Active changes run down
 * the tree in RefreshActive, which reports behaviours to the engine. SetParentRaw only relinks an
 * object, while SetParent adds the cycle check, the world placement and the active refresh.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// The right-hand map applies first, so a parent goes on the left. A parent with scale 2 and tx 10
// puts a child's tx of 3 at 2 * 3 + 10 = 16.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = tz + sz * o.tz;
    r.sz = sz * o.sz;
    return r;
}

Affine Affine::Inverse() const {
    Affine r;
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-20f) det = det < 0 ? -1e-20f : 1e-20f;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Undoes the translation last, using the inverse 2x2 already in r.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    float s = std::fabs(sz) < 1e-20f ? 1e-20f : sz;
    r.sz = 1.0f / s;
    r.tz = -tz / s;
    return r;
}

// Scales first, then rotates: 90 degrees with scale (2, 3) sends (1, 0) to (0, 2) before the
// position is added.
Affine Affine::TRS(Vec3 p, float rotationDeg, Vec3 s) {
    float rad = rotationDeg * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine m;
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = p.x;
    m.ty = p.y;
    m.tz = p.z;
    m.sz = s.z;
    return m;
}

Object::Object(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine) {
    // Handle casts the stored void pointer back to SlotBase, which is Object here, so it must go
    // in as exactly that type.
    slot_ = SlotTable::Global().Acquire(static_cast<Object*>(this));
}

Object::~Object() {
    SlotTable::Global().Release(slot_);
}

// Only the root's flag counts, since SetParentRaw clears it on an object that gains a parent.
bool Object::IsPersistent() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    return o->persistent_;
}

Object* Object::Root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only the object's own flag changes; its behaviours hear nothing
    // until the parent becomes active.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend only on this combined state, so an unchanged result ends the walk here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Copies: callbacks may add behaviours or children.
    std::vector<Behaviour*> list;
    list.reserve(behaviours_.size());
    for (auto& b : behaviours_) list.push_back(b.get());
    // A callback may destroy this object, so the handle is tested before each behaviour.
    Handle<Object> self(this);
    for (Behaviour* b : list) {
        if (!self) return;
        if (b->destroyPending_) continue;
        if (now)
            engine_->BehaviourBecameActive(*b);
        else
            engine_->BehaviourBecameInactive(*b, true);
    }
    // Handles and the parent check below skip children that an earlier callback destroyed or moved
    // elsewhere. The current member is passed down, not `now`, because a callback may have
    // switched this object again.
    std::vector<Handle<Object>> kids(children_.begin(), children_.end());
    for (auto& k : kids)
        if (k && k->parent_ == this) k->RefreshActive(activeInHierarchy_);
}

// Takes the first live match at each step without going back: with two children named "A", "A/B"
// looks only in the first. An empty path gives null.
Object* Object::FindChild(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* c : current->children_)
            if (c->name == part && !c->destroyPending_) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Object*>(current);
}

// Skipping a child that awaits destruction hides its whole subtree as well.
Object* Object::FindDescendant(std::string_view n) const {
    for (Object* c : children_) {
        if (c->destroyPending_) continue;
        if (c->name == n) return c;
        if (Object* found = c->FindDescendant(n)) return found;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    const auto& list =
        parent_ ? parent_->children_ : (IsPersistent() ? engine_->persistentRoots_ : engine_->sceneRoots_);
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& list =
        parent_ ? parent_->children_ : (IsPersistent() ? engine_->persistentRoots_ : engine_->sceneRoots_);
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The range is checked after the erase, so the index counts places among the other siblings:
    // moving A to 1 in A, B, C gives B, A, C. A negative or too large index means last.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, this);
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void Object::SetParentRaw(Object* parent, int index) {
    // Must be read before parent_ changes, because it climbs to the old root. A child detached
    // from a persistent tree thus becomes a persistent root itself.
    bool wasPersistent = IsPersistent();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        engine_->RemoveRoot(this);
    }
    parent_ = parent;
    MarkMoved();
    if (parent) {
        auto& sib = parent->children_;
        if (index < 0 || index > static_cast<int>(sib.size())) index = static_cast<int>(sib.size());
        sib.insert(sib.begin() + index, this);
        persistent_ = false;
    } else {
        persistent_ = wasPersistent;
        (wasPersistent ? engine_->persistentRoots_ : engine_->sceneRoots_).push_back(this);
    }
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    // IsChildOf counts the object itself, so parenting to itself is refused too.
    if (parent && parent->IsChildOf(this)) {
        Log::Error(LogText("Cannot parent \"", name, "\" under its own descendant \"", parent->name, "\""));
        return;
    }
    // World values are taken before relinking, as they are computed through the old parent.
    Vec3 worldPos = Position();
    float worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    SetParentRaw(parent, -1);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 gives 3 locally; under a zero parent scale
        // the world value is used as it is.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-20f ? a : a / b; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

void Object::MarkSubtreeMoved() {
    worldStale_ = true;
    for (Object* child : children_) child->MarkMoved();
}

const Affine& Object::LocalToWorld() const {
    if (worldStale_) {
        Affine own = Affine::TRS(localPosition_, localEuler_.z, localScale_);
        // Refreshing the parent first means a fresh object has no stale ancestor, which the early
        // stop in MarkMoved depends on.
        world_ = parent_ ? parent_->LocalToWorld() * own : own;
        worldStale_ = false;
    }
    return world_;
}

Vec3 Object::Position() const {
    if (!parent_) return localPosition_;
    return parent_->LocalToWorld().Apply(localPosition_);
}

void Object::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal().Apply(world) : world);
}

float Object::Rotation() const {
    float r = localEuler_.z;
    for (const Object* p = parent_; p; p = p->parent_) r += p->localEuler_.z;
    // fmod keeps the sign, so -90 needs the extra turn to become 270, while 450 becomes 90.
    r = std::fmod(r, 360.0f);
    if (r < 0) r += 360.0f;
    return r;
}

void Object::SetRotation(float worldDegrees) {
    float parentRot = parent_ ? parent_->Rotation() : 0.0f;
    // The local angle is not wrapped: world 10 under a parent at 350 stores -340. The x and y
    // angles are reset to 0.
    SetLocalEuler({0, 0, worldDegrees - parentRot});
}

// Multiplies local scales axis by axis and ignores rotation between levels.
Vec3 Object::LossyScale() const {
    Vec3 s = localScale_;
    for (const Object* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
    return s;
}

Vec2 Object::TransformDirection(Vec2 v) const {
    // Uses the summed angle, not the matrix, so scale and mirroring have no effect.
    float rad = Rotation() * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * v.x - sn * v.y, sn * v.x + cs * v.y};
}

Vec2 Object::InverseTransformDirection(Vec2 v) const {
    float rad = -Rotation() * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * v.x - sn * v.y, sn * v.x + cs * v.y};
}

Behaviour* Object::AttachBehaviour(std::unique_ptr<Behaviour> owned) {
    Behaviour* b = owned.get();
    b->object_ = this;
    // The owner and slot are set before the engine is told, so handles to the behaviour work
    // during those calls.
    b->slot_ = SlotTable::Global().Acquire(static_cast<Behaviour*>(b));
    behaviours_.push_back(std::move(owned));
    engine_->RegisterBehaviour(*b);
    if (activeInHierarchy_) engine_->BehaviourBecameActive(*b);
    return b;
}

bool Object::SendMessage(std::string_view method, const CallArg& argument) {
    // Handles let a called method destroy later behaviours, which are then skipped; ones added
    // during the calls are not in this list. Inactive objects receive messages too.
    std::vector<Handle<Behaviour>> list;
    for (auto& b : behaviours_) list.emplace_back(b.get());
    bool any = false;
    for (auto& h : list) {
        Behaviour* b = h.Get();
        if (!b || b->IsDestroyed() || !b->RegisteredType()) continue;
        if (const MethodInfo* m = b->RegisteredType()->FindMethod(method)) {
            m->call(*b, argument);
            any = true;
        }
    }
    return any;
}

}  // namespace eng
