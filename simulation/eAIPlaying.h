#pragma once
#include "platform/behavior/Task.h"
#include "simulation/ActBehaviorManager.h"

// Holds the tree (Running) while the running stage's actors are not Playing.
class eAIPlaying : public ::behavior::ActionTask {
public:
    ActBehaviorManager* behavior = nullptr;

    void OnBegin() override;
    ::behavior::TaskStatus OnStep() override;
};
