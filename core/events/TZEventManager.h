#pragma once
#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/events/TZEventListenerBase.h"
#include "platform/engine/SubscriptionOwner.h"

template <class T>
class TZEventListener;

// The typed event bus: one list of listeners per event type, for the whole process. A
// listener is held by address and leaves every list when it is destroyed. A listener that is
// an engine object (a component) is owned by itself: from the moment the engine destroys it
// (before its memory goes at the end of the frame) it is skipped and leaves the lists.
class TZEventManager {
public:
    // Calls OnEvent on each live listener of T in list order. The list's length is read again
    // before each call, so listeners may add or remove listeners while it runs.
    template <class T>
    static void TriggerEvent(T newEvent) {
        const auto found = subscribersList().find(std::type_index(typeid(T)));
        if (found == subscribersList().end()) return;
        auto& list = found->second;
        for (std::size_t i = 0; i < list.size();) {
            if (!list[i].owner.alive()) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (auto* listener = dynamic_cast<TZEventListener<T>*>(list[i].listener)) listener->OnEvent(newEvent);
            ++i;
        }
    }

    // Whether the receiver is subscribed and live.
    static bool SubscriptionExists(std::type_index type, const TZEventListenerBase* receiver) {
        const auto found = subscribersList().find(type);
        if (found == subscribersList().end()) return false;
        const auto entry = Find(found->second, receiver);
        return entry != found->second.end() && entry->owner.alive();
    }

    // Adds the listener once; adding it again changes nothing. A destroyed engine object is
    // not added.
    template <class T>
    static void AddListener(TZEventListener<T>* listener) {
        TZEventListenerBase* base = listener;
        engine::SubscriptionOwner owner(dynamic_cast<const engine::Object*>(base));
        if (!owner.alive()) return;
        auto& list = subscribersList()[std::type_index(typeid(T))];
        if (Find(list, base) == list.end()) list.push_back({base, owner});
    }

    template <class T>
    static void RemoveListener(TZEventListener<T>* listener) {
        Remove(std::type_index(typeid(T)), listener);
    }

    static void Remove(std::type_index type, const TZEventListenerBase* listener) {
        const auto found = subscribersList().find(type);
        if (found == subscribersList().end()) return;
        std::erase_if(found->second, [listener](const Entry& e) { return e.listener == listener; });
    }

    // Entries held for T, live or not yet dropped (for tests of the list itself).
    static std::size_t EntryCount(std::type_index type) {
        const auto found = subscribersList().find(type);
        return found == subscribersList().end() ? 0 : found->second.size();
    }

private:
    struct Entry {
        TZEventListenerBase* listener;
        engine::SubscriptionOwner owner;
    };
    static std::vector<Entry>::iterator Find(std::vector<Entry>& list, const TZEventListenerBase* listener) {
        return std::find_if(list.begin(), list.end(), [listener](const Entry& e) { return e.listener == listener; });
    }
    static std::unordered_map<std::type_index, std::vector<Entry>>& subscribersList();
};

// A listener of events of type T. It unsubscribes itself when destroyed.
template <class T>
class TZEventListener : public virtual TZEventListenerBase {
public:
    virtual void OnEvent(T eventType) = 0;

protected:
    TZEventListener() = default;
    TZEventListener(const TZEventListener&) = default;
    TZEventListener& operator=(const TZEventListener&) = default;
    ~TZEventListener() override { TZEventManager::Remove(std::type_index(typeid(T)), this); }
};
