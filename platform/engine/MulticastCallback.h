#pragma once
#include <algorithm>
#include <vector>

#include "platform/engine/Callback.h"

// An ordered list of callbacks called together. Invoking calls a snapshot of the list, so a
// callback that adds or removes callbacks changes only later invocations. A callback whose
// owner has been destroyed is skipped and leaves the list.
template <class... A>
class MulticastCallback {
public:
    using Entry = Callback<void(A...)>;

    void Add(Entry callback) {
        DropExpired();
        if (callback) entries_.push_back(std::move(callback));
    }
    // Removes the last entry equal to `callback`; nothing when there is none.
    void RemoveLast(const Entry& callback) {
        DropExpired();
        const auto found = std::find(entries_.rbegin(), entries_.rend(), callback);
        if (found != entries_.rend()) entries_.erase(std::next(found).base());
    }
    void Clear() { entries_.clear(); }

    explicit operator bool() const { return size() != 0; }
    // The callbacks that would be called now.
    std::size_t size() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.expired(); }));
    }

    void operator()(A... args) const {
        DropExpired();
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) entry(args...);
    }

private:
    // Dropping an expired entry changes nothing a caller can see, so a const call may do it.
    void DropExpired() const {
        std::erase_if(entries_, [](const Entry& e) { return e.expired(); });
    }

    mutable std::vector<Entry> entries_;
};
