#include "platform/behavior/TaskLoad.h"

#include <algorithm>

namespace behavior {

const engine::Json* TaskLoad::Declared(const std::string& name) const {
    if (!declared_ || !declared_->is_object()) return nullptr;
    auto it = declared_->find(name);
    return it == declared_->end() ? nullptr : &*it;
}

uint32_t TaskLoad::Place(size_t& used, size_t& blockAlign, size_t size, size_t align) {
    used = (used + align - 1) / align * align;
    const auto at = static_cast<uint32_t>(used);
    used += size;
    blockAlign = std::max(blockAlign, align);
    return at;
}

}  // namespace behavior
