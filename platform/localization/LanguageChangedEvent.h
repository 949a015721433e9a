#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SubscriptionOwner.h"

namespace localization {

// Listeners called in the order they were added. A listener added with an owner (an engine
// object) belongs to it: once the owner is destroyed the listener is dropped, never called.
// A listener removed while the event is being raised is not called any more; one added
// meanwhile is called from the next raise on.
class LanguageChangedEvent {
public:
    using Listener = std::function<void()>;
    using Id = uint64_t;

    Id Add(Listener listener, const engine::Object* owner = nullptr);
    void Remove(Id id);
    // Removes every listener of this owner.
    void RemoveOwner(const engine::Object* owner);
    void Clear();
    void Raise();
    // Listeners that would be called now.
    std::size_t count() const;

private:
    struct Entry {
        Id id;
        Listener listener;
        engine::SubscriptionOwner owner;
    };
    static bool Live(const Entry& e) { return e.owner.alive(); }

    std::vector<Entry> entries_;
    Id nextId_ = 1;
};

}  // namespace localization
