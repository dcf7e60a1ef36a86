#pragma once
// Scene objects: a name, tag, layer, an active flag, a transform and an ordered list of children.
// Behaviours attached to an object give it its logic. Objects are made and destroyed through the
// Engine, which owns them.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/CallArg.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec.h"

namespace eng {

class Behaviour;
class Engine;

// A 2D affine map with a separate depth: world = M * local + t, z = zOffset + zScale * local z.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // column-major 2x2: x' = a*x + c*y, y' = b*x + d*y
    float tx = 0, ty = 0;
    float tz = 0, sz = 1;
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, tz + sz * p.z}; }
    Vec2 ApplyDirection(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    static Affine TRS(Vec3 position, float rotationDeg, Vec3 scale);
};

class Object {
  public:
    using SlotBase = Object;
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Identity
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Engine& GetEngine() const { return *engine_; }
    SlotId Slot() const { return slot_; }

    // Activation
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyPending_; }
    bool IsPersistent() const;

    // Hierarchy
    Object* Parent() const { return parent_; }
    Object* Root();
    const std::vector<Object*>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Object* Child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // An exact name, or a path "A/B/C" through children.
    Object* FindChild(std::string_view path) const;
    // Depth-first search of the whole subtree for an exact name.
    Object* FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // Keeps the world placement when `keepWorld` is set (the default), else keeps local values.
    void SetParent(Object* parent, bool keepWorld = true);
    bool IsChildOf(const Object* ancestor) const;

    // Transform (rotation about z in degrees; x and y angles are kept but not drawn)
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        MarkMoved();
    }
    Vec3 LocalEuler() const { return localEuler_; }
    void SetLocalEuler(Vec3 e) {
        localEuler_ = e;
        MarkMoved();
    }
    float LocalRotation() const { return localEuler_.z; }
    void SetLocalRotation(float degrees) {
        localEuler_ = {0, 0, degrees};
        MarkMoved();
    }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        MarkMoved();
    }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;  // world z angle in degrees
    void SetRotation(float worldDegrees);
    Vec3 Euler() const { return {0, 0, Rotation()}; }
    Vec3 LossyScale() const;
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }

    // Kept from the last call until this object or an ancestor moves.
    const Affine& LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().Apply(world); }
    Vec2 TransformDirection(Vec2 localDir) const;  // rotation only, keeps length
    Vec2 InverseTransformDirection(Vec2 worldDir) const;
    Vec2 Right() const { return TransformDirection({1, 0}); }
    Vec2 Up() const { return TransformDirection({0, 1}); }

    // Behaviours
    template <typename T, typename... Args>
    T* AddBehaviour(Args&&... args);
    template <typename T>
    T* Get() const;
    template <typename T>
    std::vector<T*> GetAll() const;
    template <typename T>
    T* GetInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetInParent() const;
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }
    Behaviour* AttachBehaviour(std::unique_ptr<Behaviour> behaviour);

    // Calls a registered method by name on every behaviour of this object that has one.
    // Returns whether any did.
    bool SendMessage(std::string_view method, const CallArg& argument = {});

  private:
    friend class Engine;
    friend class Behaviour;
    Object(Engine& engine, std::string name);
    void RefreshActive(bool parentActive);
    void SetParentRaw(Object* parent, int index);
    // A stale placement's descendants are stale too, so marking stops at one already stale.
    void MarkMoved() {
        if (!worldStale_) MarkSubtreeMoved();
    }
    void MarkSubtreeMoved();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Engine* engine_;
    SlotId slot_;
    size_t poolIndex_ = 0;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    mutable Affine world_;
    mutable bool worldStale_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;  // set on roots moved to the persistent root
};

inline SlotId SlotOf(const Object* o) {
    return o->Slot();
}
using ObjectRef = Handle<Object>;

}  // namespace eng

#include "engine/core/Behaviour.h"

namespace eng {

template <typename T, typename... Args>
T* Object::AddBehaviour(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachBehaviour(std::move(owned));
    return raw;
}

template <typename T>
T* Object::Get() const {
    for (const auto& b : behaviours_)
        if (!b->destroyPending_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> Object::GetAll() const {
    std::vector<T*> out;
    for (const auto& b : behaviours_)
        if (!b->destroyPending_)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    return out;
}

template <typename T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& b : behaviours_) {
        if (b->destroyPending_) continue;
        if (auto* t = dynamic_cast<T*>(b.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Object* c : children_) {
        c->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* Object::GetInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T>
T* Object::GetInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (o->activeInHierarchy_ || o == this)
            if (T* t = o->Get<T>()) return t;
    return nullptr;
}

}  // namespace eng
