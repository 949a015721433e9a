/*
 * Keeps the listeners in one vector under rising ids, so the order of adding is the order of
 * calling. Raise works from a copy of the ids, which lets listeners add and remove entries while
 * it runs.
 */
#include "platform/localization/LanguageChangedEvent.h"

#include <algorithm>

namespace localization {

LanguageChangedEvent::Id LanguageChangedEvent::Add(Listener listener, const engine::Object* owner) {
    Id id = nextId_++;
    entries_.push_back({id, std::move(listener), engine::SubscriptionOwner(owner)});
    return id;
}

void LanguageChangedEvent::Remove(Id id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void LanguageChangedEvent::RemoveOwner(const engine::Object* owner) {
    if (!owner) return;
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner.IsOwnedBy(owner); });
}

void LanguageChangedEvent::Clear() { entries_.clear(); }

void LanguageChangedEvent::Raise() {
    std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
    // A listener that changes entries_ can invalidate iterators, but an id can be looked up again;
    // one added during the raise is not in this copy.
    std::vector<Id> ids;
    for (const Entry& e : entries_) ids.push_back(e.id);
    for (Id id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        // Checked again at each turn, because an earlier listener may have removed this entry or
        // destroyed its owner.
        if (it == entries_.end() || !Live(*it)) continue;
        Listener call = it->listener;  // the entry may go while it runs
        if (call) call();
    }
}

std::size_t LanguageChangedEvent::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return Live(e); }));
}

}  // namespace localization
