#pragma once
#include <cstddef>
#include <functional>

namespace engine {

// Hands work from other threads to the main thread. Post from any thread; the frame loop
// drains the queue once per frame (after input), running every task posted before the
// drain began, in posting order. A task posted while draining runs at the next drain. A
// task that throws is logged and the others still run.
class MainThreadQueue {
public:
    static void Reset();
    static void Post(std::function<void()> task);
    static void Drain();
    static std::size_t pendingCount();
};

}  // namespace engine
