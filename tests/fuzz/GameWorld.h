#pragma once
#include "app/AllTypes.h"
#include "platform/engine/World.h"

namespace fuzz {

// One world for the whole fuzzing run, with the component types of every library registered.
inline engine::World& GameWorld() {
    static const bool registered = (RegisterAllTypes(), true);
    (void)registered;
    static engine::World world;
    return world;
}

}  // namespace fuzz
