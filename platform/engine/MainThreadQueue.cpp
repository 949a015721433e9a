#include "platform/engine/MainThreadQueue.h"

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

}  // namespace

void MainThreadQueue::Reset() {
    std::lock_guard lock(s_mutex);
    s_tasks.clear();
}

void MainThreadQueue::Post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard lock(s_mutex);
    s_tasks.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(s_mutex);
        batch.swap(s_tasks);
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
}

std::size_t MainThreadQueue::pendingCount() {
    std::lock_guard lock(s_mutex);
    return s_tasks.size();
}

}  // namespace engine
