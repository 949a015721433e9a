#pragma once
#include "platform/engine/Component.h"

namespace engine {

// Marks an object as moved by physics. The game only asks whether an object has one.
class Rigidbody final : public Component {};

}  // namespace engine
