/*
 * Makes BehaviorTree known to the engine's type registry as an engine::Behaviour, under its string
 * name.
 */
#include "platform/behavior/BehaviorTypes.h"

#include "platform/behavior/BehaviorTree.h"
#include "platform/engine/TypeRegistration.h"

namespace behavior {

void RegisterBehaviorTypes() {
    engine::TypeRegistry::Register<behavior::BehaviorTree, engine::Behaviour>("BehaviorTree");
}

}  // namespace behavior
