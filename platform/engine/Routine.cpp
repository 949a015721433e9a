#include "platform/engine/Routine.h"

#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"

#include <sanitizer/asan_interface.h>

namespace engine {
namespace {

// Frames are kept by size class, a few of each, for the thread that made them.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 16;  // frames up to 1 KiB
constexpr std::size_t kFramesKept = 8;

struct KeptFrames {
    void* frames[kFramesKept];
    std::size_t count;
};
// Trivially destructible, so that a frame freed while the program ends still finds it.
thread_local KeptFrames t_keptFrames[kFrameClasses];

std::size_t FrameClass(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t kind = FrameClass(size);
    if (kind == 0 || kind > kFrameClasses) return ::operator new(size);
    KeptFrames& kept = t_keptFrames[kind - 1];
    if (kept.count > 0) {
        void* frame = kept.frames[--kept.count];
        ASAN_UNPOISON_MEMORY_REGION(frame, kind * kFrameGrain);
        return frame;
    }
    return ::operator new(kind * kFrameGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t kind = FrameClass(size);
    if (kind == 0 || kind > kFrameClasses) return ::operator delete(frame);
    KeptFrames& kept = t_keptFrames[kind - 1];
    if (kept.count < kFramesKept) {
        // A kept frame is out of bounds for the address checker until it is handed out again,
        // so a routine used after its end is still caught.
        ASAN_POISON_MEMORY_REGION(frame, kind * kFrameGrain);
        kept.frames[kept.count++] = frame;
    } else {
        ::operator delete(frame);
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.root) p.root->leaf = p.continuation;
        return p.continuation;
    }
    if (p.root) p.root->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& p = child.promise();
    p.root = parent.promise().root;
    p.continuation = parent;
    if (p.root) p.root->leaf = child;
    return child;
}

namespace detail {
void SetWait(Routine::promise_type& promise, std::coroutine_handle<> leaf, RoutineWait wait) {
    if (!promise.root) return;
    wait.frame = Time::frameCount();
    promise.root->leaf = leaf;
    promise.root->wait = std::move(wait);
}
}  // namespace detail

RoutineWait NextFrameWait::Make() const { return {RoutineWait::Kind::Frame, 0, 0, {}}; }

RoutineWait SecondsWait::Make() const {
    if (realtime)
        return {RoutineWait::Kind::RealTime, 0, Time::realtimeSinceStartupAsDouble() + seconds, {}};
    return {RoutineWait::Kind::ScaledTime, 0, Time::timeAsDouble() + seconds, {}};
}

}  // namespace engine
