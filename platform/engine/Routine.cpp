#include "platform/engine/Routine.h"

#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"

namespace engine {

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
