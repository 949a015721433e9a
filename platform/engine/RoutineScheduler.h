#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {

class Behaviour;

// One started routine: the outermost coroutine, the innermost one now suspended, and what it
// waits for.
struct RoutineState {
    uint64_t id = 0;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    RoutineWait wait;
    Ref<Behaviour> host;
    const Behaviour* hostAddress = nullptr;
    std::string name;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

// Owns every running routine and resumes them once per frame, in the order they started.
class RoutineScheduler {
public:
    RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    Coroutine Start(Behaviour& host, std::string_view name, Routine routine);
    void Stop(uint64_t id);
    void StopNamed(const Behaviour& host, std::string_view name);
    void StopAll(const Behaviour& host);
    // Resumes each routine whose wait is over; routines started during the step wait for the
    // next one.
    void Step(int64_t frame, double scaledTime, double realTime);
    void Clear();
    bool IsRunning(uint64_t id) const;
    std::size_t runningCount() const;

private:
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void Compact();

    // Finished states kept for the routines started next, a few at most.
    static constexpr std::size_t kSpareStates = 16;

    std::vector<std::unique_ptr<RoutineState>> states_;
    std::vector<std::unique_ptr<RoutineState>> spare_;
    uint64_t nextId_ = 1;
    int busy_ = 0;
};

}  // namespace engine
