/*
 * Ends, moves and suspends routines by keeping their state in the coroutine's promise. Each wait
 * stores a WaitKind plus the frame, time, step, predicate or child id that goes with it. Routines
 * and behaviours are held by slot id, and an id that resolves to null counts as ended, so a wait
 * on it does not suspend.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the current exception so its type can be told apart; the coroutine then ends
        // instead of passing it to whoever resumed it.
        throw;
    } catch (const std::exception& e) {
        Log::Error(LogText("A routine stopped on an exception: ", e.what()));
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
    done = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // Without this the old coroutine frame would leak; the self check keeps a self-move from
        // destroying the frame it should keep.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    // A routine made but never started is simply dropped.
    if (handle_) handle_.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    auto& pp = parent.promise();
    Behaviour* owner = static_cast<Behaviour*>(SlotTable::Global().Resolve(pp.owner));
    if (!owner) {
        // The awaiter took the handle through Release(), so the child must be freed here;
        // returning false lets the parent carry on at once.
        child.destroy();
        return false;
    }
    RoutineRef ref = pp.engine->StartRoutine(*owner, Routine(child));
    if (!ref.Running()) return false;  // finished at once: carry on without suspending
    auto* cp = static_cast<promise_type*>(SlotTable::Global().Resolve(ref.Id()));
    cp->waiter = parent;
    pp.wait = WaitKind::Routine;
    pp.child = ref.Id();
    return true;
}

bool RoutineRef::Running() const { return SlotTable::Global().Resolve(id_) != nullptr; }

bool RoutineRef::Awaiter::await_ready() const noexcept { return SlotTable::Global().Resolve(id) == nullptr; }

void RoutineRef::Awaiter::await_suspend(Routine::Handle h) noexcept {
    auto* cp = static_cast<Routine::promise_type*>(SlotTable::Global().Resolve(id));
    // The first waiter keeps the link; a later one records only the child's id.
    if (cp && !cp->waiter) cp->waiter = h;
    h.promise().wait = WaitKind::Routine;
    h.promise().child = id;
}

void NextFrame::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::Frame;
    p.waitFrame = p.engine->GetTime().frameCount;
}

void WaitSeconds::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    const auto& t = p.engine->GetTime();
    p.wait = WaitKind::ScaledTime;
    p.waitFrame = t.frameCount;
    // At scaled time 10 with 0.5 seconds this gives 10.5.
    p.waitUntilTime = t.time + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    const auto& t = p.engine->GetTime();
    p.wait = WaitKind::RealTime;
    p.waitFrame = t.frameCount;
    p.waitUntilTime = t.realtimeSinceStartup + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::Until;
    p.waitFrame = p.engine->GetTime().frameCount;
    p.predicate = std::move(predicate);
}

void WaitFixedStep::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::FixedStep;
    p.waitFixedStep = p.engine->GetTime().fixedStepCount;
}

}  // namespace eng
