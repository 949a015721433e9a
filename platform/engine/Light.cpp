#include "platform/engine/Light.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {
WHISK_COMPONENT(Light, Behaviour);
}  // namespace engine
