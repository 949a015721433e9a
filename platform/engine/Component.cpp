#include "platform/engine/Component.h"

#include <typeindex>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

const TypeInfo* Component::typeInfo() const { return TypeRegistry::Find(std::type_index(typeid(*this))); }

}  // namespace engine
