#include "core/events/TZEventManager.h"

std::unordered_map<std::type_index, std::vector<TZEventListenerBase*>>& TZEventManager::subscribersList() {
    static std::unordered_map<std::type_index, std::vector<TZEventListenerBase*>> list;
    return list;
}
