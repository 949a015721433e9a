#pragma once
#include <functional>

#include "platform/pathfinding/AIPath.h"

// A cat's path follower: the grid agent plus one callback, `onArrive`, run once when the
// destination is reached (cleared before it runs, so it may set a new destination).
class CatAIPath : public pathfinding::AIPath {
public:
    using OnArrive = std::function<void()>;

    OnArrive onArrive;

protected:
    void OnTargetReached() override;
};
