#include "platform/engine/Component.h"

#include <typeindex>

#include "platform/engine/ComponentIndex.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

Component::~Component() { ComponentIndex::Remove(*this); }

const TypeInfo* Component::typeInfo() const {
    // Attached components know their type (or that it is unregistered) since Attach.
    return gameObject_ ? type_ : TypeRegistry::Find(std::type_index(typeid(*this)));
}

}  // namespace engine
