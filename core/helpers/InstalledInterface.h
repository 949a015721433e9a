#pragma once

#include <memory>
#include <utility>

// The one implementation of an interface through which a lower layer calls upward: a
// do-nothing default (the interface itself) until the upper layer installs its own at start.
template <typename Interface>
class InstalledInterface {
public:
    static Interface& Current() { return *Slot(); }

    // Installing nothing keeps what is installed.
    static void Install(std::unique_ptr<Interface> implementation) {
        if (implementation) Slot() = std::move(implementation);
    }

private:
    static std::unique_ptr<Interface>& Slot() {
        static std::unique_ptr<Interface> installed = std::make_unique<Interface>();
        return installed;
    }
};
