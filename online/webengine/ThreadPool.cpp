/*
 * Runs queued work on a fixed set of worker threads and turns registered waits into callbacks on
 * those workers. A wait can end from two sides, WaitSignal::Set or the timer thread, and both go
 * through Fire, which lets just the first one queue the callback. The queue, the timer list and
 * the stop flag share the pool's mutex; a signal has its own, and the two are never held together.
 */
#include "online/webengine/ThreadPool.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace YARQ::WebEngine::NetClient {

void WaitSignal::Set() {
    // The list is swapped out so the waits fire after the signal's lock is released; a second Set
    // finds it empty and fires nothing.
    std::vector<std::shared_ptr<Wait>> waits;
    {
        std::lock_guard lock(m_mutex);
        m_set = true;
        waits.swap(m_waits);
    }
    for (const auto& wait : waits) wait->pool->Fire(wait, false);
}

bool WaitSignal::IsSet() const {
    std::lock_guard lock(m_mutex);
    return m_set;
}

ThreadPool::ThreadPool(int threads) {
    for (int i = 0; i < threads; ++i) m_workers.emplace_back([this] { WorkerLoop(); });
    m_timerThread = std::thread([this] { TimerLoop(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_workReady.notify_all();
    m_timerChanged.notify_all();
    for (auto& worker : m_workers) worker.join();
    m_timerThread.join();
}

ThreadPool& ThreadPool::Shared() {
    static ThreadPool pool(8);
    return pool;
}

void ThreadPool::QueueUserWorkItem(std::function<void()> work) {
    {
        std::lock_guard lock(m_mutex);
        m_work.push_back(std::move(work));
    }
    m_workReady.notify_one();
}

void ThreadPool::RegisterWaitForSingleObject(const std::shared_ptr<WaitSignal>& signal, int timeoutMs,
                                             std::function<void(bool timedOut)> callback) {
    auto wait = std::make_shared<WaitSignal::Wait>();
    wait->pool = this;
    wait->callback = std::move(callback);
    {
        std::lock_guard lock(m_mutex);
        // The timer goes in before the signal is tested, so both ends may fire; Fire settles which
        // one counts. A negative time-out becomes 0 and is due at once.
        m_timers.push_back({Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0)), wait});
    }
    m_timerChanged.notify_one();
    bool alreadySet = false;
    {
        std::lock_guard lock(signal->m_mutex);
        if (signal->m_set) alreadySet = true;
        else signal->m_waits.push_back(wait);
    }
    if (alreadySet) Fire(wait, false);
}

void ThreadPool::Fire(const std::shared_ptr<WaitSignal::Wait>& wait, bool timedOut) {
    if (wait->fired.exchange(true)) return;
    QueueUserWorkItem([wait, timedOut] {
        // Moving the callback out frees what it captured once the work ends, even while the timer
        // list still holds the wait.
        auto callback = std::move(wait->callback);
        callback(timedOut);
    });
}

void ThreadPool::WorkerLoop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(m_mutex);
            m_workReady.wait(lock, [this] { return m_stopping || !m_work.empty(); });
            // Empty here means stopping, so work queued earlier is still run before the workers
            // exit.
            if (m_work.empty()) return;
            work = std::move(m_work.front());
            m_work.pop_front();
        }
        try {
            work();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("thread-pool work failed: ") + e.what());
        }
    }
}

void ThreadPool::TimerLoop() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        // Waits that already fired through their signal are dropped on the way.
        std::erase_if(m_timers, [](const Timer& t) { return t.wait->fired.load(); });
        if (m_timers.empty()) {
            m_timerChanged.wait(lock);
            continue;
        }
        auto first = std::min_element(m_timers.begin(), m_timers.end(),
                                      [](const Timer& a, const Timer& b) { return a.deadline < b.deadline; });
        if (first->deadline > Clock::now()) {
            // Woken early by a new timer, a stop, or (at worst) after 50 ms to drop fired waits.
            m_timerChanged.wait_until(lock, std::min(first->deadline, Clock::now() + std::chrono::milliseconds(50)));
            continue;
        }
        auto wait = first->wait;
        m_timers.erase(first);
        // Fire queues work under this same non-recursive mutex, so holding it here would deadlock.
        // The wait was copied and its entry erased first, as another thread may change m_timers
        // meanwhile.
        lock.unlock();
        Fire(wait, true);
        lock.lock();
    }
}

}  // namespace YARQ::WebEngine::NetClient
