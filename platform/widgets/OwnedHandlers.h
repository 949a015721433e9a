#pragma once
#include <functional>
#include <utility>
#include <deque>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace widgets {

// Handlers of one event, each tied to the component that added it: a handler whose owner has
// been destroyed is never called and is dropped at the next call. The same owner may add
// several handlers; Remove takes them all away. Calling does not allocate.
template <class... Args>
class OwnedHandlers {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const engine::Component& owner, Handler handler) {
        entries_.push_back({const_cast<engine::Component*>(&owner), std::move(handler)});
    }
    // Takes away one handler of the owner (the last added), or all of them.
    void RemoveOne(const engine::Component& owner) {
        for (size_t i = entries_.size(); i-- > 0;)
            if (entries_[i].owner.get() == &owner) {
                entries_[i].owner = nullptr;
                break;
            }
        Compact();
    }
    void Remove(const engine::Component& owner) {
        for (Entry& e : entries_)
            if (e.owner.get() == &owner) e.owner = nullptr;
        Compact();
    }
    // The live handlers.
    size_t size() const {
        size_t n = 0;
        for (const Entry& e : entries_) n += e.owner ? 1 : 0;
        return n;
    }

    // Calls every live handler in the order they were added. A handler may add or remove
    // handlers: the ones added meanwhile wait for the next call.
    void operator()(Args... args) {
        ++calling_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i)
            if (entries_[i].owner && entries_[i].handler) entries_[i].handler(args...);
        --calling_;
        Compact();
    }

private:
    struct Entry {
        engine::Ref<engine::Component> owner;
        Handler handler;
    };
    // Entries leave only while no call runs (a running handler stays in place); a deque keeps
    // them in place when handlers are added during a call.
    void Compact() {
        if (calling_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    }
    std::deque<Entry> entries_;
    int calling_ = 0;
};

}  // namespace widgets
