#include "platform/engine/Light.h"

namespace engine {
}  // namespace engine
