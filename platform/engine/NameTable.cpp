/*
 * Stores each distinct name once, its id being its position in `texts_`; an id out of range reads
 * as the empty name.
 */
#include "platform/engine/NameTable.h"

namespace engine {

uint32_t NameTable::Intern(std::string_view name) {
    if (uint32_t id = Lookup(name)) return id;
    if (name.empty()) return 0;
    const auto id = static_cast<uint32_t>(texts_.size());
    texts_.emplace_back(name);
    // The key must view the stored copy, as the caller's characters may not outlive this call.
    ids_.emplace(texts_.back(), id);
    return id;
}

uint32_t NameTable::Lookup(std::string_view name) const {
    if (name.empty()) return 0;
    auto it = ids_.find(name);
    return it == ids_.end() ? 0 : it->second;
}

const std::string& NameTable::Text(uint32_t id) const { return id < texts_.size() ? texts_[id] : texts_[0]; }

}  // namespace engine
