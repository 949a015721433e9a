#pragma once
#include <deque>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/OwnedFunction.h"

namespace widgets {

// Handlers of one event, each an engine::OwnedFunction tied to the component that added it: a
// handler whose owner has been destroyed is never called and is dropped at the next call. The
// same owner may add several handlers; Remove takes them all away. Calling does not allocate.
template <class... Args>
class OwnedHandlers {
public:
    using Handler = engine::OwnedFunction<void(Args...)>;

    template <class F>
    void Add(const engine::Component& owner, F&& handler) {
        entries_.push_back({Handler(&owner, std::forward<F>(handler))});
    }
    // Takes away one handler of the owner (the last added), or all of them.
    void RemoveOne(const engine::Component& owner) {
        for (size_t i = entries_.size(); i-- > 0;)
            if (!entries_[i].removed && entries_[i].handler.IsOwnedBy(&owner)) {
                entries_[i].removed = true;
                break;
            }
        Compact();
    }
    void Remove(const engine::Component& owner) {
        for (Entry& e : entries_)
            if (e.handler.IsOwnedBy(&owner)) e.removed = true;
        Compact();
    }
    // The live handlers.
    size_t size() const {
        size_t n = 0;
        for (const Entry& e : entries_) n += Live(e) ? 1 : 0;
        return n;
    }

    // Calls every live handler in the order they were added. A handler may add or remove
    // handlers: the ones added meanwhile wait for the next call.
    void operator()(Args... args) {
        ++calling_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i)
            if (Live(entries_[i])) entries_[i].handler(args...);
        --calling_;
        Compact();
    }

private:
    // A removed handler stays in place (unlive) until no call runs, so a running one is never
    // destroyed under itself.
    struct Entry {
        Handler handler;
        bool removed = false;
    };
    static bool Live(const Entry& e) { return !e.removed && e.handler; }
    // Entries leave only while no call runs (a running handler stays in place); a deque keeps
    // them in place when handlers are added during a call.
    void Compact() {
        if (calling_ == 0) std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
    }
    std::deque<Entry> entries_;
    int calling_ = 0;
};

}  // namespace widgets
