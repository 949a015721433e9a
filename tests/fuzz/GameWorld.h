#pragma once
#include "app/AllTypes.h"
#include "platform/engine/World.h"

namespace fuzz {

// One world for the whole fuzzing run, with the component types of every library registered.
// It is never destroyed: its objects unsubscribe from process-wide states (the localisation's
// listeners among them) that are torn down before a static world would be at exit.
inline engine::World& GameWorld() {
    static const bool registered = (RegisterAllTypes(), true);
    (void)registered;
    static engine::World& world = *new engine::World;
    return world;
}

}  // namespace fuzz
