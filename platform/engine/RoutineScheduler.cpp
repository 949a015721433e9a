/*
 * Drives each routine by resuming its innermost coroutine. Start adopts the outermost frame into a
 * RoutineState and runs it at once; Step later tests the wait that the awaiter stored through
 * detail::SetWait and passes due states to Resume. Finish destroys the frame but leaves the state
 * in states_, marked finished. Compact takes such states out, and busy_ holds it back while a
 * resume or step is on the stack.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"

namespace engine {

RoutineScheduler::RoutineScheduler() { spare_.reserve(kSpareStates); }

RoutineScheduler::~RoutineScheduler() { Clear(); }

Coroutine RoutineScheduler::Start(Behaviour& host, std::string_view name, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    std::unique_ptr<RoutineState> state;
    if (spare_.empty()) {
        state = std::make_unique<RoutineState>();
    } else {
        state = std::move(spare_.back());
        spare_.pop_back();
        *state = RoutineState{};
    }
    state->id = nextId_++;
    state->root = handle;
    state->leaf = handle;
    // host reads as missing once the behaviour is destroyed, which Step looks for; hostAddress is
    // only compared, so StopNamed and StopAll need no slot lookup.
    state->host = &host;
    state->hostAddress = &host;
    state->name = name;
    handle.promise().root = state.get();
    const Coroutine started{state->id};
    RoutineState& s = *state;
    states_.push_back(std::move(state));
    // A routine runs synchronously up to its first wait.
    Resume(s);
    Compact();
    return started;
}

void RoutineScheduler::Resume(RoutineState& state) {
    ++busy_;
    state.running = true;
    // Cleared before the resume, because the routine's next co_await stores its new wait here
    // while resume() runs.
    state.wait = {};
    state.leaf.resume();
    state.running = false;
    --busy_;
    if (state.finished || state.root.done()) {
        // The error lives in the root's promise, so it must be read before Finish destroys that
        // frame.
        if (state.root.promise().error) {
            try {
                std::rethrow_exception(state.root.promise().error);
            } catch (const std::exception& e) {
                Log::Error("routine '" + state.name + "' failed: " + e.what());
            } catch (...) {
                Log::Error("routine '" + state.name + "' failed");
            }
        }
        Finish(state);
    } else if (state.stopRequested) {
        Finish(state);
    }
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.root) {
        // Destroying the outermost frame destroys the nested routines it holds as locals.
        Routine::Handle root = state.root;
        // Cleared before the destroy: if a local's destructor leads back to Finish for this state,
        // it finds no root and does not destroy the frame twice.
        state.root = {};
        root.destroy();
    }
    state.leaf = {};
    state.finished = true;
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& s : states_)
        if (s->id == id && !s->finished) {
            // A frame cannot be destroyed while it executes, so Resume finishes the routine once
            // it has suspended.
            if (s->running) s->stopRequested = true;
            else Finish(*s);
            break;
        }
    Compact();
}

void RoutineScheduler::StopNamed(const Behaviour& host, std::string_view name) {
    for (size_t i = 0; i < states_.size(); ++i) {
        RoutineState& s = *states_[i];
        if (s.hostAddress != &host || s.finished || s.name != name) continue;
        if (s.running) s.stopRequested = true;
        else Finish(s);
    }
    Compact();
}

void RoutineScheduler::StopAll(const Behaviour& host) {
    for (size_t i = 0; i < states_.size(); ++i) {
        RoutineState& s = *states_[i];
        if (s.hostAddress != &host || s.finished) continue;
        if (s.running) s.stopRequested = true;
        else Finish(s);
    }
    Compact();
}

void RoutineScheduler::Step(int64_t frame, double scaledTime, double realTime) {
    ++busy_;
    // Routines started during the step can grow states_, so the bound is fixed here and states are
    // reached by index. The reference s stays valid because each state has its own allocation.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        if (s.finished || s.running) continue;
        if (!s.host) {
            Finish(s);
            continue;
        }
        // A routine is never resumed in the frame in which it suspended.
        if (s.wait.frame >= frame) continue;
        bool due = false;
        switch (s.wait.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::Frame: due = true; break;
            case RoutineWait::Kind::ScaledTime: due = scaledTime >= s.wait.until; break;
            case RoutineWait::Kind::RealTime: due = realTime >= s.wait.until; break;
            case RoutineWait::Kind::Condition: due = s.wait.condition(); break;
        }
        // The condition is the caller's code and may have stopped this routine, so finished is
        // tested again.
        if (due && !s.finished) Resume(s);
    }
    --busy_;
    Compact();
}

void RoutineScheduler::Compact() {
    // States are only removed when no resume or step is under way, so that no caller up the
    // stack holds a removed one.
    if (busy_ > 0) return;
    // Live states slide down in start order: with A finished and B and C live, B moves to 0, C to
    // 1, and the resize to 2 drops the tail. Finished states that do not fit in spare_ are freed.
    size_t kept = 0;
    for (size_t i = 0; i < states_.size(); ++i) {
        std::unique_ptr<RoutineState>& s = states_[i];
        if (!s->finished) {
            if (i != kept) states_[kept] = std::move(s);
            ++kept;
        } else if (spare_.size() < kSpareStates) {
            spare_.push_back(std::move(s));
        }
    }
    states_.resize(kept);
}

void RoutineScheduler::Clear() {
    for (auto& s : states_)
        if (s->root) {
            Routine::Handle root = s->root;
            s->root = {};
            root.destroy();
        }
    states_.clear();
}

// A routine asked to stop while running already answers false here, though runningCount still
// counts it until Finish.
bool RoutineScheduler::IsRunning(uint64_t id) const {
    for (const auto& s : states_)
        if (s->id == id) return !s->finished && !s->stopRequested;
    return false;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
