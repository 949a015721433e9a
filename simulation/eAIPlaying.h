#pragma once
#include "platform/behavior/Task.h"
#include "simulation/ActBehaviorManager.h"

// Holds the tree (Running) while the running stage's actors are not Playing.
class eAIPlaying : public ::behavior::ActionTask {
public:
    // The running stage's manager, as the last step found it.
    ActBehaviorManager* behavior = nullptr;

    ::behavior::TaskStatus OnStep() override;
};
