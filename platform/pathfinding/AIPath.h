#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/pathfinding/PathGrid.h"

namespace pathfinding {

// A path-following agent: walks its object to `destination` at `maxSpeed` units per second of
// scaled time, along a path planned on the active grid (PathGrid::active(); without one, a
// straight line). Each destination set is planned at the agent's next frame step, never in
// the setter, and reached exactly once: OnTargetReached runs when the agent comes within
// endReachedDistance of the path's end, at once when it already is, and also when the target
// is unwalkable or unreachable (the path then ends at the reachable node nearest to it). A new
// destination replaces the old one, reached or not; a rescan of the grid re-plans the walk.
class AIPath : public engine::Behaviour {
public:
    float maxSpeed = 1.0f;
    float endReachedDistance = 0.05f;

    template <class Self = AIPath>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("maxSpeed", &Self::maxSpeed),
                                 engine::F("endReachedDistance", &Self::endReachedDistance));
    }

    const engine::Vector3& destination() const { return destination_; }
    void SetDestination(const engine::Vector3& destination);

    // No destination waits to be planned or walked to.
    bool reachedDestination() const { return !pending_ && !walking_; }
    // The corners of the current plan (the start left out), and the one walked to now.
    const std::vector<engine::Vector3>& path() const { return path_; }
    size_t nextCorner() const { return next_; }
    // The movement of the last frame step, per second.
    const engine::Vector3& velocity() const { return velocity_; }

    // Makes room for a path across the active grid, so that an agent made in one frame plans
    // its walks in later ones without growing its path.
    void Awake() override;
    void Update() override;

protected:
    // Called once per destination, when it is reached.
    virtual void OnTargetReached() {}

private:
    void Plan();
    void Walk();

    engine::Vector3 destination_{0, 0, 0};
    engine::Vector3 velocity_{0, 0, 0};
    std::vector<engine::Vector3> path_;
    size_t next_ = 0;
    bool pending_ = false;
    bool walking_ = false;
    uint32_t plannedVersion_ = 0;
    // The grids' change count as of the plan: while it holds, the grid and its version are
    // the planned ones.
    uint64_t plannedChanges_ = 0;
    engine::Ref<PathGrid> plannedGrid_;
};

}  // namespace pathfinding
