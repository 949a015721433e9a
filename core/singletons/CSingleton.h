#pragma once
#include <atomic>
#include <memory>
#include <mutex>

namespace YARQ::Engine::Utility {

// Process-wide single instance of a plain object whose first creation is guarded by a lock of
// its own per T, so that two threads asking at once get one object. When T's constructor
// throws, the lock is released, the slot stays empty and the exception reaches the caller;
// the next call tries again.
template <class T>
class CSingleton {
public:
    static T& Instance() {
        // Once made, the instance is answered without the lock: some are asked many times a frame.
        if (T* made = m_made.load(std::memory_order_acquire)) return *made;
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_instance) {
            m_instance = std::make_unique<T>();
            m_made.store(m_instance.get(), std::memory_order_release);
        }
        return *m_instance;
    }
    // Ends the instance; the next Instance() makes a new one (a test that starts from none).
    static void Release() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_made.store(nullptr, std::memory_order_release);
        m_instance.reset();
    }

protected:
    CSingleton() = default;

private:
    static inline std::unique_ptr<T> m_instance;
    static inline std::atomic<T*> m_made{nullptr};
    static inline std::mutex m_lock;
};

}  // namespace YARQ::Engine::Utility
