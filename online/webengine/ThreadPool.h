#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace YARQ::WebEngine::NetClient {

// A signal that an operation has completed; waits registered on it end when it is set.
class WaitSignal {
public:
    void Set();
    bool IsSet() const;

private:
    friend class ThreadPool;
    struct Wait;
    mutable std::mutex m_mutex;
    bool m_set = false;
    std::vector<std::shared_ptr<Wait>> m_waits;
};

// Worker threads for exchange completions, and one-shot registered waits: a wait calls its
// callback exactly once on a worker, with false when its signal is set first and with true
// when its time-out passes first.
class ThreadPool {
public:
    explicit ThreadPool(int threads);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // The process's pool, used by every web-protocol client.
    static ThreadPool& Shared();

    void QueueUserWorkItem(std::function<void()> work);
    void RegisterWaitForSingleObject(const std::shared_ptr<WaitSignal>& signal, int timeoutMs,
                                     std::function<void(bool timedOut)> callback);

private:
    friend class WaitSignal;
    using Clock = std::chrono::steady_clock;
    struct Timer {
        Clock::time_point deadline;
        std::shared_ptr<WaitSignal::Wait> wait;
    };
    void Fire(const std::shared_ptr<WaitSignal::Wait>& wait, bool timedOut);
    void WorkerLoop();
    void TimerLoop();

    std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_timerChanged;
    std::deque<std::function<void()>> m_work;
    std::vector<Timer> m_timers;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
    std::thread m_timerThread;
};

struct WaitSignal::Wait {
    ThreadPool* pool;
    std::atomic<bool> fired{false};
    std::function<void(bool)> callback;
};

}  // namespace YARQ::WebEngine::NetClient
