#pragma once
#include "platform/engine/Behaviour.h"

namespace pathfinding {

// The walkable grid of a stage layout. Scan() rebuilds it from the world's obstacles; for now
// it only counts the scans, which is what the stage relies on (one scan per building change).
class PathGrid : public engine::Behaviour {
public:
    void Scan() { ++scanCount_; }
    int scanCount() const { return scanCount_; }

private:
    int scanCount_ = 0;
};

}  // namespace pathfinding
