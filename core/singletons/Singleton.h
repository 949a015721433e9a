#pragma once
#include <memory>

// Process-wide single instance of a plain object, made with T's parameterless constructor on
// the first read of Instance() and kept until the process ends. Main thread only: no lock.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!s_instance) s_instance = std::make_unique<T>();
        return *s_instance;
    }

    // The instance when it has been made, else nullptr; never creates it.
    static T* Instance_noneCreate() { return s_instance.get(); }
    // Ends the instance; the next Instance() makes a new one (a test that starts from none).
    static void Release() { s_instance.reset(); }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> s_instance;
};
