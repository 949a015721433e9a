/*
 * Turns a destination into a list of corners and moves the object along them, frame by frame.
 * `SetDestination` only records the request and turns stepping on; the next `Update` plans and
 * then walks within the same step. During a walk, `Update` plans again when the active grid is
 * another one or has been rebuilt.
 */
#include "platform/pathfinding/AIPath.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace pathfinding {

using engine::Vector3;

void AIPath::SetDestination(const Vector3& destination) {
    destination_ = destination;
    pending_ = true;
    walking_ = false;
    SetStepping(true);
}

void AIPath::Awake() {
    if (const PathGrid* grid = PathGrid::active())
        path_.reserve(static_cast<size_t>(std::max(0, grid->width) + std::max(0, grid->depth)));
}

void AIPath::Update() {
    velocity_ = Vector3::zero();
    if (!pending_ && !walking_) {
        SetStepping(false);  // out of the frame walk until the next destination
        return;
    }
    if (pending_) {
        pending_ = false;
        Plan();
    } else if (walking_ && PathGrid::changes() != plannedChanges_) {
        // The count covers all grids. When the planned grid itself is unchanged, only the count is
        // refreshed, so later frames pass on the single comparison again.
        PathGrid* grid = PathGrid::active();
        if (grid != plannedGrid_.get() || (grid && grid->version() != plannedVersion_)) Plan();
        else plannedChanges_ = PathGrid::changes();
    }
    if (walking_) Walk();
}

void AIPath::Plan() {
    const Vector3 from = transform().position();
    PathGrid* grid = PathGrid::active();
    path_.clear();
    next_ = 0;
    walking_ = false;
    if (Vector3::Distance(from, destination_) <= endReachedDistance) {
        plannedGrid_ = grid;
        OnTargetReached();
        return;
    }
    if (!grid || !grid->FindPath(from, destination_, path_)) {
        // With no grid or no usable node, the destination becomes the only corner: a straight
        // line.
        path_.clear();
        path_.push_back(destination_);
    }
    plannedGrid_ = grid;
    plannedVersion_ = grid ? grid->version() : 0;
    plannedChanges_ = PathGrid::changes();
    walking_ = true;
}

void AIPath::Walk() {
    const float dt = engine::Time::deltaTime();
    float budget = maxSpeed * dt;
    // Also stops NaN, and a zero `dt` before the division by it below.
    if (!(budget > 0) || !std::isfinite(budget)) return;
    const Vector3 start = transform().position();
    Vector3 at = start;
    while (next_ < path_.size()) {
        const Vector3 corner = path_[next_];
        const float d = Vector3::Distance(at, corner);
        // Unused distance carries over: with a budget of 5 and legs of 3 and 4, the first corner
        // is reached with 2 left, then half of the second leg is walked.
        if (d <= budget) {
            at = corner;
            budget -= d;
            ++next_;
            continue;
        }
        at = at + (corner - at) * (budget / d);
        break;
    }
    transform().SetPosition(at);
    velocity_ = (at - start) * (1.0f / dt);
    const bool onLastLeg = next_ + 1 >= path_.size();
    if (onLastLeg && (next_ >= path_.size() || Vector3::Distance(at, path_.back()) <= endReachedDistance)) {
        // Cleared before the callback, so an override sees `reachedDestination()` true and may set
        // the next destination.
        walking_ = false;
        OnTargetReached();
    }
}

}  // namespace pathfinding
