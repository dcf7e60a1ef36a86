#pragma once
// Generation-checked references. Every object and behaviour takes a slot in one table when it is
// made; destroying it bumps the slot's generation, so every handle to it reads as gone from then on.
#include <cstdint>
#include <vector>

namespace eng {

struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live slot
    constexpr bool operator==(const SlotId&) const = default;
};

class SlotTable {
public:
    static SlotTable& Global();
    SlotId Acquire(void* target);
    void Release(SlotId id);
    void* Resolve(SlotId id) const {
        if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.target : nullptr;
    }

private:
    struct Slot {
        void* target = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

// A reference to an object or behaviour (anything with a SlotId member reachable through
// `SlotOf`). Reads as null once the target is destroyed.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) id_ = SlotOf(target);
    }
    template <typename U>
    Handle(const Handle<U>& other) : id_(other.Id()) {
        static_assert(std::is_base_of_v<T, U>, "handle conversion must be to a base type");
    }

    T* Get() const { return static_cast<T*>(static_cast<typename T::SlotBase*>(SlotTable::Global().Resolve(id_))); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { id_ = {}; }
    SlotId Id() const { return id_; }

private:
    SlotId id_;
};

}  // namespace eng
