#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineState;

// The return type of a frame-stepped routine (a C++20 coroutine):
//
//   Routine Panel::FadeIn(float seconds) {
//       co_await WaitForSeconds(seconds);
//       co_await NextFrame();
//       co_await OtherRoutine();   // runs it to its end, then goes on
//   }
//   StartCoroutine(FadeIn(0.5f));
//
// A routine runs synchronously up to its first wait when started, then is resumed by the
// frame loop. It belongs to the component that started it.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* root = nullptr;
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // A finished routine's frame is kept for the next one of about its size (routines come
        // and go all run long), so that starting one in steady play allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it nested: the awaiting routine goes on when it has finished.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    NestedAwaiter operator co_await() && noexcept { return {handle_}; }

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// A handle to a started routine, for StopCoroutine. Empty when the routine was not started.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// What a suspended routine waits for before the frame loop resumes it.
struct RoutineWait {
    enum class Kind : uint8_t { None, Frame, ScaledTime, RealTime, Condition };
    Kind kind = Kind::None;
    int64_t frame = 0;    // Frame: resume in a frame after this one
    double until = 0;     // ScaledTime, RealTime: resume once the clock reaches this
    std::function<bool()> condition;  // Condition: resume once this holds
};

namespace detail {
void SetWait(Routine::promise_type& promise, std::coroutine_handle<> leaf, RoutineWait wait);
}

template <class Wait>
struct RoutineAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::SetWait(h.promise(), h, wait.Make()); }
    void await_resume() const noexcept {}
};

struct NextFrameWait {
    RoutineWait Make() const;
};
struct SecondsWait {
    float seconds;
    bool realtime;
    RoutineWait Make() const;
};
struct ConditionWait {
    std::function<bool()> condition;
    RoutineWait Make() const { return {RoutineWait::Kind::Condition, 0, 0, condition}; }
};

// Waits until the next frame's routine step.
inline RoutineAwaiter<NextFrameWait> NextFrame() { return {{}}; }
// Waits for game seconds on the scaled clock; no progress while the time scale is 0.
inline RoutineAwaiter<SecondsWait> WaitForSeconds(float seconds) { return {{seconds, false}}; }
// Waits for real seconds, whatever the time scale.
inline RoutineAwaiter<SecondsWait> WaitForSecondsRealtime(float seconds) { return {{seconds, true}}; }
// Waits until the condition holds, checked once per frame at the routine step.
inline RoutineAwaiter<ConditionWait> WaitUntil(std::function<bool()> condition) {
    return {{std::move(condition)}};
}
inline RoutineAwaiter<ConditionWait> WaitWhile(std::function<bool()> condition) {
    return {{[c = std::move(condition)] { return !c(); }}};
}

}  // namespace engine
