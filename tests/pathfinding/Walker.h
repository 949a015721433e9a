#pragma once
#include <functional>

#include "platform/pathfinding/AIPath.h"

// An agent that counts its arrivals and may act on them.
struct Walker : pathfinding::AIPath {
    int reached = 0;
    std::function<void(Walker&)> onReached;

    void OnTargetReached() override {
        ++reached;
        if (onReached) onReached(*this);
    }
};
