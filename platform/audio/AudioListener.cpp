#include "platform/audio/AudioListener.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

WHISK_COMPONENT(AudioListener, Behaviour);

}  // namespace engine
