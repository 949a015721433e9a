/*
 * Looks up declared tree variables and hands over the storage made for them.
 */
#include "platform/behavior/TaskLoad.h"

namespace behavior {

const engine::Json* TaskLoad::Declared(std::string_view name, std::string_view* key) const {
    if (!declared_ || !declared_->is_object()) return nullptr;
    auto it = declared_->find(name);
    if (it == declared_->end()) return nullptr;
    // Views the key inside the JSON rather than the caller's `name`, which may be gone sooner.
    if (key) *key = it.key();
    return &*it;
}

std::vector<std::shared_ptr<void>> TaskLoad::TakeSlots() {
    std::vector<std::shared_ptr<void>> slots;
    slots.reserve(slots_.size());
    for (Entry& e : slots_) slots.push_back(std::move(e.slot));
    // The moved-from entries hold null slots; if kept, a later Slot call would return null instead
    // of making new storage.
    slots_.clear();
    return slots;
}

}  // namespace behavior
