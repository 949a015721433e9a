#pragma once
#include "platform/behavior/SharedVariable.h"
#include "simulation/Actor.h"

// A tree variable holding an actor state (what an aCheckState node tests).
class SharedState : public behavior::SharedVariable<Actor::State> {
public:
    using SharedVariable::SharedVariable;
};
