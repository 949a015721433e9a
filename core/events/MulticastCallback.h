#pragma once
#include <algorithm>
#include <vector>

#include "core/events/Callback.h"

// An ordered list of callbacks called together. Invoking calls a snapshot of the list, so a
// callback that adds or removes callbacks changes only later invocations.
template <class... A>
class MulticastCallback {
public:
    using Entry = Callback<void(A...)>;

    void Add(Entry callback) {
        if (callback) entries_.push_back(std::move(callback));
    }
    // Removes the last entry equal to `callback`; nothing when there is none.
    void RemoveLast(const Entry& callback) {
        const auto found = std::find(entries_.rbegin(), entries_.rend(), callback);
        if (found != entries_.rend()) entries_.erase(std::next(found).base());
    }
    void Clear() { entries_.clear(); }

    explicit operator bool() const { return !entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    void operator()(A... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) entry(args...);
    }

private:
    std::vector<Entry> entries_;
};
