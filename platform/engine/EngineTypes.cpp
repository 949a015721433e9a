#include "platform/engine/EngineTypes.h"

#include "platform/engine/Animation.h"
#include "platform/engine/TypeRegistration.h"

namespace engine {

void RegisterEngineTypes() {
    engine::TypeRegistry::Register<Animation, Behaviour>("Animation");
}

}  // namespace engine
