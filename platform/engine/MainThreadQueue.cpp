#include "platform/engine/MainThreadQueue.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {
namespace {

std::mutex s_mutex;
std::vector<std::function<void()>> s_tasks;
// Whether s_tasks may hold a task: the drain of every frame looks here before it takes the lock.
std::atomic<bool> s_posted = false;
// The storage of the last batch drained (main thread only), handed back to s_tasks by the next
// drain so that posting again does not allocate it anew.
std::vector<std::function<void()>> s_spare;

}  // namespace

void MainThreadQueue::Reset() {
    std::lock_guard lock(s_mutex);
    s_tasks.clear();
    s_posted.store(false, std::memory_order_relaxed);
}

void MainThreadQueue::Post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard lock(s_mutex);
    s_tasks.push_back(std::move(task));
    s_posted.store(true, std::memory_order_release);
}

void MainThreadQueue::Drain() {
    if (!s_posted.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> batch = std::move(s_spare);
    {
        std::lock_guard lock(s_mutex);
        batch.swap(s_tasks);
        s_posted.store(false, std::memory_order_relaxed);
    }
    for (auto& task : batch) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThreadQueue: a task failed: ") + e.what());
        } catch (...) {
            Log::Error("MainThreadQueue: a task failed with an unknown exception");
        }
    }
    batch.clear();
    s_spare = std::move(batch);
}

std::size_t MainThreadQueue::pendingCount() {
    std::lock_guard lock(s_mutex);
    return s_tasks.size();
}

}  // namespace engine
