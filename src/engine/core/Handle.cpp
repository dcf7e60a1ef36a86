/*
 * Hands out slots for raw pointers and reuses released indices, the last released first, with the
 * generation telling successive users of one index apart.
 */
#include "engine/core/Handle.h"

namespace eng {

SlotTable& SlotTable::Global() {
    static SlotTable table;
    return table;
}

SlotId SlotTable::Acquire(void* target) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].target = target;
    return {index, slots_[index].generation};
}

void SlotTable::Release(SlotId id) {
    if (id.generation == 0 || id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    if (s.generation != id.generation) return;
    s.target = nullptr;
    // Wrapping past 4294967295 skips 0, which Resolve reads as no slot.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.index);
}

}  // namespace eng
