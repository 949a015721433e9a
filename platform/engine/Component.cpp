#include "platform/engine/Component.h"

#include <typeindex>

#include "platform/engine/ComponentIndex.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

Component::~Component() { ComponentIndex::Remove(*this); }

const TypeInfo* Component::typeInfo() const {
    return type_ ? type_ : TypeRegistry::Find(std::type_index(typeid(*this)));
}

}  // namespace engine
