#pragma once
#include "platform/engine/Behaviour.h"

namespace engine {

// Where the game is heard from; a scene has at most one that matters. Headless it only marks
// the place (positional sounds are not attenuated by distance).
class AudioListener final : public Behaviour {};

}  // namespace engine
