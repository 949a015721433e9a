/*
 * Holds the bus's lists in a function-local static, built on first use.
 */
#include "core/events/TZEventManager.h"

std::unordered_map<std::type_index, std::vector<TZEventManager::Entry>>& TZEventManager::subscribersList() {
    static std::unordered_map<std::type_index, std::vector<Entry>> list;
    return list;
}
