#include "platform/behavior/TaskLoad.h"

namespace behavior {

const engine::Json* TaskLoad::Declared(std::string_view name) const {
    if (!declared_ || !declared_->is_object()) return nullptr;
    auto it = declared_->find(std::string(name));
    return it == declared_->end() ? nullptr : &*it;
}

}  // namespace behavior
