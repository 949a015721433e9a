#pragma once
#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/events/TZEventListenerBase.h"

template <class T>
class TZEventListener;

// The typed event bus: one list of listeners per event type, for the whole process. A
// listener is held by address and leaves every list when it is destroyed.
class TZEventManager {
public:
    // Calls OnEvent on each listener of T in list order. The list's length is read again
    // before each call, so listeners may add or remove listeners while it runs.
    template <class T>
    static void TriggerEvent(T newEvent) {
        const auto found = subscribersList().find(std::type_index(typeid(T)));
        if (found == subscribersList().end()) return;
        for (std::size_t i = 0; i < found->second.size(); ++i) {
            if (auto* listener = dynamic_cast<TZEventListener<T>*>(found->second[i])) listener->OnEvent(newEvent);
        }
    }

    static bool SubscriptionExists(std::type_index type, const TZEventListenerBase* receiver) {
        const auto found = subscribersList().find(type);
        return found != subscribersList().end() &&
               std::find(found->second.begin(), found->second.end(), receiver) != found->second.end();
    }

    // Adds the listener once; adding it again changes nothing.
    template <class T>
    static void AddListener(TZEventListener<T>* listener) {
        auto& list = subscribersList()[std::type_index(typeid(T))];
        TZEventListenerBase* base = listener;
        if (std::find(list.begin(), list.end(), base) == list.end()) list.push_back(base);
    }

    template <class T>
    static void RemoveListener(TZEventListener<T>* listener) {
        Remove(std::type_index(typeid(T)), listener);
    }

    static void Remove(std::type_index type, const TZEventListenerBase* listener) {
        const auto found = subscribersList().find(type);
        if (found == subscribersList().end()) return;
        auto& list = found->second;
        list.erase(std::remove(list.begin(), list.end(), listener), list.end());
    }

private:
    static std::unordered_map<std::type_index, std::vector<TZEventListenerBase*>>& subscribersList();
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
