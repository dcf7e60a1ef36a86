#pragma once
// Timed routines: C++20 coroutines owned by a behaviour and resumed by the engine each frame.
//
//   eng::Routine Blink(int times) {            // parameters by value
//       for (int i = 0; i < times; ++i) {
//           co_await eng::WaitSeconds(0.5f);  // scaled time; stands still while paused
//           co_await eng::NextFrame();
//       }
//   }
//   StartRoutine(Blink(3));
//
// A routine dies with its behaviour, when the behaviour's object is deactivated or destroyed,
// and when stopped. g++ 12 miscompiles capturing lambdas written inside a co_await expression:
// build the awaitable in a named local first (`eng::WaitUntil ready{[this] {...}}; co_await ready;`).
#include <coroutine>
#include <functional>

#include "engine/core/Handle.h"

namespace eng {

class Behaviour;
class Engine;

enum class WaitKind : uint8_t { None, Frame, ScaledTime, RealTime, Until, FixedStep, Routine };

class RoutineRef;

class Routine {
  public:
    struct promise_type {
        Engine* engine = nullptr;
        SlotId self;
        SlotId owner;  // the behaviour the routine runs on
        WaitKind wait = WaitKind::None;
        double waitUntilTime = 0;
        uint64_t waitFrame = 0;
        uint64_t waitFixedStep = 0;
        std::function<bool()> predicate;
        SlotId child;                                // the routine this one waits for
        std::coroutine_handle<promise_type> waiter;  // the routine waiting for this one
        size_t index = 0;                            // in the engine's routine list
        bool running = false;
        bool stopRequested = false;
        bool done = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over (to the engine's scheduler).
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // `co_await Child()` inside a routine runs the child on the same behaviour and waits for it.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

  private:
    Handle handle_;
};

// A reference to a started routine: tells whether it still runs, can stop it, can be awaited.
class RoutineRef {
  public:
    RoutineRef() = default;
    explicit RoutineRef(SlotId id) : id_(id) {}
    bool Running() const;
    explicit operator bool() const { return Running(); }
    SlotId Id() const { return id_; }

    struct Awaiter {
        SlotId id;
        bool await_ready() const noexcept;
        void await_suspend(Routine::Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{id_}; }

  private:
    SlotId id_;
};

// ---- awaitables ----

// Resumes in the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Waits the given seconds of scaled time (stands still at time scale 0).
// Each wait type has a constructor so `WaitSeconds(0.5f)` builds on compilers without
// parenthesised aggregate initialisation.
struct WaitSeconds {
    float seconds;
    WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Waits the given seconds of real time (runs while paused).
struct WaitRealSeconds {
    float seconds;
    WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Checked once per frame, from the next frame on, until it returns true.
struct WaitUntil {
    std::function<bool()> predicate;
    WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Resumes right after the next physics step (never while the time scale is 0).
struct WaitFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace eng
