#include "platform/audio/AudioListener.h"

namespace engine {

}  // namespace engine
