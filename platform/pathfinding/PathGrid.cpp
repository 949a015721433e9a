/*
 * Builds a grid of walkable nodes from the obstacle colliders and finds shortest paths on it with
 * an A* search. `Rebuild` blocks nodes, stores the permitted steps of each one as a bit mask and
 * numbers the connected components; the queries then read these tables. `FindPath` uses the
 * components to pick a goal that can be reached before `Search` runs, so the search does not have
 * to discover that a target is cut off. The search tables and the heap are members reused between
 * calls, so searches on one grid must not overlap.
 */
#include "platform/pathfinding/PathGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WorldBox.h"
#include "platform/widgets/BoxCollider.h"

namespace pathfinding {

using engine::Vector3;

namespace {

// Grids in the order they were enabled, which decides which one `active()` answers when several
// are enabled.
std::vector<engine::Ref<PathGrid>>& EnabledGrids() {
    static std::vector<engine::Ref<PathGrid>> grids;
    return grids;
}

// Step costs: 10 straight, 14 diagonal (whole numbers keep the search exact and repeatable).
constexpr int kStraight = 10;
constexpr int kDiagonal = 14;
// Neighbour order: the four straight steps, then the four diagonals.
constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
// Entries below 4 are straight and the rest diagonal, which `Rebuild` and `Search` both rely on.
// Bit k of a node's move mask stands for step k.
constexpr int kDz[8] = {0, 0, 1, -1, 1, -1, 1, -1};
// Keeps node numbers and path costs within the open list's packed keys.
constexpr int kMaxNodes = 1 << 16;

}  // namespace

PathGrid* PathGrid::active() {
    for (const engine::Ref<PathGrid>& grid : EnabledGrids())
        if (PathGrid* g = grid.get(); g && g->isActiveAndEnabled()) return g;
    return nullptr;
}

void PathGrid::OnEnable() {
    // Tells walking agents that the active grid may now be another one.
    ++changes_;
    EnabledGrids().emplace_back(this);
}

void PathGrid::OnDisable() {
    ++changes_;
    // Drops empty references in the same pass.
    std::erase_if(EnabledGrids(), [this](const engine::Ref<PathGrid>& g) { return !g || g.get() == this; });
}

void PathGrid::Scan() {
    ++scanCount_;
    Rebuild();
}

void PathGrid::EnsureScanned() {
    // Version 0 means never built, so the first query builds the grid without counting as a scan.
    if (version_ == 0) Rebuild();
}

void PathGrid::Rebuild() {
    // Raised before the work because `NodeAt`, used below, calls `EnsureScanned`, which would
    // start another rebuild while the version is still 0.
    ++version_;
    ++changes_;
    // Queries use these copies, so changing the settings later has no effect on node numbers until
    // the next rebuild.
    builtWidth_ = std::max(width, 0);
    builtDepth_ = std::max(depth, 0);
    builtCenter_ = transform().position() + center;
    builtNodeSize_ = nodeSize;
    // The negated test catches NaN too. The node count below is multiplied as `long long`, so
    // large sizes cannot overflow before they are compared with the limit.
    if (!(nodeSize > 0) || !std::isfinite(nodeSize)) {
        engine::Log::Error(gameObject().name() + ": a path grid needs a positive node size; it has no nodes");
        builtWidth_ = builtDepth_ = 0;
    } else if (static_cast<long long>(builtWidth_) * builtDepth_ > kMaxNodes) {
        engine::Log::Error(gameObject().name() + ": a path grid of " + std::to_string(width) + " x " +
                           std::to_string(depth) + " nodes is too large (at most " + std::to_string(kMaxNodes) +
                           "); it has no nodes");
        builtWidth_ = builtDepth_ = 0;
    }
    const auto n = static_cast<size_t>(nodeCount());
    walkable_.assign(n, 1);
    // Blocked nodes keep -1, which `NearestNode` uses to skip them.
    component_.assign(n, -1);
    moves_.assign(n, 0);
    nodes_.assign(n, SearchNode{});
    heap_.clear();
    // A node is in the heap at most once, so `n` entries are enough and searches do not grow it.
    heap_.reserve(n);
    trail_.clear();
    trail_.reserve(n);
    search_ = 0;
    if (n == 0) return;
    // Each obstacle blocks the nodes whose column it meets; only the nodes under its
    // bounding rectangle are tested.
    const float columnHalf = std::max(height, 0.0f) * 0.5f;
    // The tested column starts at the grid's centre height and rises by `height`; this is its
    // middle.
    const float columnY = builtCenter_.y + columnHalf;
    const int mask = engine::LayerMask::GetMask("Obstacle");
    const Vector3 gridHalf{builtWidth_ * builtNodeSize_ * 0.5f, columnHalf, builtDepth_ * builtNodeSize_ * 0.5f};
    for (engine::Collider* collider :
         physics::Physics::OverlapBox({builtCenter_.x, columnY, builtCenter_.z}, gridHalf, engine::Quaternion::identity(), mask)) {
        const auto box = physics::WorldBox::Of(static_cast<const widgets::BoxCollider&>(*collider));
        if (!box) continue;
        // Half the extent of the turned box along world x and z. Half sizes 2 and 1 turned by 45
        // degrees about y reach 0.707 * 2 + 0.707 * 1, about 2.12, on both axes.
        float reachX = 0, reachZ = 0;
        for (size_t i = 0; i < 3; ++i) {
            const float h = i == 0 ? box->half.x : (i == 1 ? box->half.y : box->half.z);
            reachX += std::fabs(box->axes[i].x) * h;
            reachZ += std::fabs(box->axes[i].z) * h;
        }
        // `NodeAt` clamps to the grid, so both corners are valid nodes even when the box sticks
        // out. Their column and row bound the loops.
        const int lo = NodeAt({box->center.x - reachX, 0, box->center.z - reachZ});
        const int hi = NodeAt({box->center.x + reachX, 0, box->center.z + reachZ});
        for (int z = lo / builtWidth_; z <= hi / builtWidth_; ++z)
            for (int x = lo % builtWidth_; x <= hi % builtWidth_; ++x) {
                const int node = z * builtWidth_ + x;
                if (!walkable_[static_cast<size_t>(node)]) continue;
                const Vector3 p = NodePosition(node);
                // The column has no thickness in x and z: what counts is whether the box meets the
                // vertical line through the node, not whether it touches the cell around it.
                const auto column = physics::WorldBox::Of({p.x, columnY, p.z}, {0, columnHalf, 0},
                                                          engine::Quaternion::identity());
                if (column.Overlaps(*box)) walkable_[static_cast<size_t>(node)] = 0;
            }
    }
    // Depends on the width: with 10 nodes per row, the step (+1, +1) adds 11 to the node number.
    for (int k = 0; k < 8; ++k) offsets_[k] = kDz[k] * builtWidth_ + kDx[k];
    // A separate pass, since a node's steps depend on its neighbours and all obstacles must be in
    // place first.
    for (int node = 0; node < nodeCount(); ++node) {
        if (!walkable_[static_cast<size_t>(node)]) continue;
        const int x = node % builtWidth_, z = node / builtWidth_;
        const auto open = [this](int nx, int nz) {
            return nx >= 0 && nz >= 0 && nx < builtWidth_ && nz < builtDepth_ &&
                   walkable_[static_cast<size_t>(nz * builtWidth_ + nx)] != 0;
        };
        // Steps off the grid get no bit: a node in the first column lacks bits 1, 6 and 7. The
        // flood fill and the search can therefore add offsets without bounds tests.
        uint8_t mask = 0;
        for (int k = 0; k < 8; ++k) {
            const int nx = x + kDx[k], nz = z + kDz[k];
            // A diagonal step also needs both straight steps beside it free: no cut corners.
            if (open(nx, nz) && (k < 4 || (open(nx, z) && open(x, nz)))) mask = static_cast<uint8_t>(mask | (1u << k));
        }
        moves_[static_cast<size_t>(node)] = mask;
    }
    MarkComponents();
}

// Steps work both ways, because a diagonal and its reverse need the same two side nodes. One fill
// from any seed thus finds the whole component.
void PathGrid::MarkComponents() {
    // Flood fill over the same steps the search takes; `trail_` serves as the stack.
    int next = 0;
    for (int seed = 0; seed < nodeCount(); ++seed) {
        if (!walkable_[static_cast<size_t>(seed)] || component_[static_cast<size_t>(seed)] >= 0) continue;
        trail_.clear();
        trail_.push_back(seed);
        component_[static_cast<size_t>(seed)] = next;
        while (!trail_.empty()) {
            const int node = trail_.back();
            trail_.pop_back();
            for (int k = 0; k < 8; ++k) {
                if (!(moves_[static_cast<size_t>(node)] & (1u << k))) continue;
                const int neighbour = node + offsets_[k];
                if (component_[static_cast<size_t>(neighbour)] >= 0) continue;
                // Marked when pushed, not when popped, so a node enters the stack only once.
                component_[static_cast<size_t>(neighbour)] = next;
                trail_.push_back(neighbour);
            }
        }
        ++next;
    }
    trail_.clear();
}

// Answers the node nearest to the point in x-z, clamped to the edge for points outside, and -1
// only when the grid has no nodes.
int PathGrid::NodeAt(const Vector3& world) {
    EnsureScanned();
    if (nodeCount() == 0 || builtWidth_ == 0 || builtDepth_ == 0) return -1;
    // Centre of node 0. With 4 nodes of size 1 around 0 it is -1.5, so x = 0.7 gives 2.2 and
    // column 2, and x = 9 gives 10.5, clamped to column 3.
    const float originX = builtCenter_.x - (builtWidth_ - 1) * builtNodeSize_ * 0.5f;
    const float originZ = builtCenter_.z - (builtDepth_ - 1) * builtNodeSize_ * 0.5f;
    const auto clampIndex = [this](float v, int count) {
        if (!std::isfinite(v)) return 0;
        // Clamped while still a float, as converting an out-of-range value to `int` is undefined.
        return static_cast<int>(std::clamp(std::round(v / builtNodeSize_), 0.0f, static_cast<float>(count - 1)));
    };
    const int x = clampIndex(world.x - originX, builtWidth_);
    const int z = clampIndex(world.z - originZ, builtDepth_);
    return z * builtWidth_ + x;
}

// The area reaches half a node beyond the outer centres: 4 nodes of size 1 cover -2 to 2. It tells
// apart points that `NodeAt` would clamp to an edge node.
bool PathGrid::Covers(const Vector3& world) const {
    const float halfX = builtWidth_ * builtNodeSize_ * 0.5f, halfZ = builtDepth_ * builtNodeSize_ * 0.5f;
    return std::fabs(world.x - builtCenter_.x) <= halfX && std::fabs(world.z - builtCenter_.z) <= halfZ;
}

Vector3 PathGrid::NodePosition(int node) const {
    if (builtWidth_ == 0) return builtCenter_;
    const int x = node % builtWidth_, z = node / builtWidth_;
    return {builtCenter_.x + (static_cast<float>(x) - (builtWidth_ - 1) * 0.5f) * builtNodeSize_, builtCenter_.y,
            builtCenter_.z + (static_cast<float>(z) - (builtDepth_ - 1) * 0.5f) * builtNodeSize_};
}

bool PathGrid::IsWalkable(int node) {
    EnsureScanned();
    return node >= 0 && node < nodeCount() && static_cast<size_t>(node) < walkable_.size() &&
           walkable_[static_cast<size_t>(node)] != 0;
}

bool PathGrid::IsReachable(const Vector3& from, const Vector3& to) {
    const int a = NodeAt(from), b = NodeAt(to);
    // `IsWalkable` refuses -1 first, which keeps the component lookups within range. Equal
    // components mean a path exists, so no search is needed.
    return IsWalkable(a) && IsWalkable(b) && component_[static_cast<size_t>(a)] == component_[static_cast<size_t>(b)];
}

int PathGrid::NearestNode(const Vector3& world, int component) const {
    // The walkable node (of the component, or of any for -1) nearest to the point in x-z;
    // on equal distance the lower node number.
    int best = -1;
    float bestDistance = 0;
    // Positions are stepped from node 0, which saves splitting each node number into column and
    // row.
    const Vector3 first = NodePosition(0);
    for (int z = 0; z < builtDepth_; ++z) {
        const float dz = first.z + static_cast<float>(z) * builtNodeSize_ - world.z;
        for (int x = 0; x < builtWidth_; ++x) {
            const int node = z * builtWidth_ + x;
            const int c = component_[static_cast<size_t>(node)];
            if (c < 0 || (component >= 0 && c != component)) continue;
            const float dx = first.x + static_cast<float>(x) * builtNodeSize_ - world.x;
            const float d = dx * dx + dz * dz;
            if (best < 0 || d < bestDistance) {
                best = node;
                bestDistance = d;
            }
        }
    }
    return best;
}

// Fails only when the grid has no walkable node. A blocked or outside start moves to the nearest
// walkable node, and a target that cannot be reached is replaced by the nearest node of the
// start's component.
bool PathGrid::FindPath(const Vector3& start, const Vector3& target, std::vector<Vector3>& path) {
    path.clear();
    int from = NodeAt(start);
    if (from < 0) return false;
    const bool startBlocked = !walkable_[static_cast<size_t>(from)] || !Covers(start);
    if (startBlocked) from = NearestNode(start, -1);
    if (from < 0) return false;
    const int component = component_[static_cast<size_t>(from)];
    int to = NodeAt(target);
    const bool exact =
        walkable_[static_cast<size_t>(to)] && component_[static_cast<size_t>(to)] == component && Covers(target);
    // Always finds a node, since the component holds at least `from`.
    if (!exact) to = NearestNode(target, component);
    // `Search` leaves the start node out, so the way onto the grid is added here as the first
    // corner.
    if (startBlocked) path.push_back(NodePosition(from));
    Search(from, to, path);
    if (exact) {
        // The true target replaces the centre of the last node. If start and goal share a node
        // there is nothing to replace: the path is empty or holds only the entry corner, which
        // must stay.
        if (path.empty() || (startBlocked && from == to)) path.push_back(target);
        else path.back() = target;
    } else if (path.empty()) {
        path.push_back(NodePosition(to));
    }
    return true;
}

// Cost on an empty grid: 5 columns and 2 rows apart gives 10 * 5 + 4 * 2 = 58, the same as 2
// diagonals and 3 straight steps. It never exceeds the real cost, which keeps the paths shortest.
int PathGrid::Heuristic(int node, int goal) const {
    const int dx = std::abs(node % builtWidth_ - goal % builtWidth_);
    const int dz = std::abs(node / builtWidth_ - goal / builtWidth_);
    return kStraight * std::max(dx, dz) + (kDiagonal - kStraight) * std::min(dx, dz);
}

namespace {

// Open-list keys order by f, then h (nearer the goal first), then node number: a fixed tie order.
constexpr uint64_t Key(int f, int h, int node) {
    // The node takes the low 21 bits, h the next 21 and f the rest, so comparing two keys as plain
    // numbers gives the order. With at most 65536 nodes a path costs under 65536 * 14 = 917504,
    // below the 2097152 that 21 bits hold.
    return (static_cast<uint64_t>(f) << 42) | (static_cast<uint64_t>(h) << 21) | static_cast<uint64_t>(node);
}
constexpr int NodeOf(uint64_t key) { return static_cast<int>(key & ((1u << 21) - 1)); }

}  // namespace

// Both nodes must be walkable and in one component. Appends the node centres after the start up to
// the goal, or nothing when the two are the same.
void PathGrid::Search(int start, int goal, std::vector<Vector3>& path) {
    if (start == goal) return;
    // A node whose stamp differs from this number counts as unseen, so the table need not be
    // cleared for each search.
    if (++search_ == 0) {  // the stamps wrapped: clear them once
        for (SearchNode& n : nodes_) n.stamp = 0;
        search_ = 1;
    }
    heap_.clear();
    SearchNode* nodes = nodes_.data();
    const uint8_t* moves = moves_.data();
    nodes[start] = {search_, 0, Heuristic(start, goal), -1, -1};
    HeapPush(Key(nodes[start].h, nodes[start].h, start));
    while (!heap_.empty()) {
        const int node = NodeOf(HeapPop());
        // Once the goal is popped its cost is final, as no waiting key is smaller.
        if (node == goal) break;
        const int g0 = nodes[node].g;
        const unsigned mask = moves[node];
        for (int k = 0; k < 8; ++k) {
            if (!(mask & (1u << k))) continue;
            const int next = node + offsets_[k];
            const int g = g0 + (k >= 4 ? kDiagonal : kStraight);
            SearchNode& n = nodes[next];
            if (n.stamp != search_) {
                n = {search_, g, Heuristic(next, goal), node, -1};
                HeapPush(Key(g + n.h, n.h, next));
            } else if (n.heapAt >= 0 && g < n.g) {
                // A cheaper way to a waiting node only lowers its key, so moving it up restores
                // the heap. Popped nodes have `heapAt` -1 and are left alone: the heuristic is
                // consistent, so their cost is already the lowest.
                n.g = g;
                n.parent = node;
                heap_[static_cast<size_t>(n.heapAt)] = Key(g + n.h, n.h, next);
                HeapUp(n.heapAt);
            }
        }
    }
    trail_.clear();
    // Parents lead from the goal back to the start, hence the reversed copy below.
    for (int node = goal; node != start && node >= 0; node = nodes[node].parent) trail_.push_back(node);
    // Room for the corners and the exact target FindPath may add: one allocation at most.
    path.reserve(path.size() + trail_.size() + 1);
    for (auto it = trail_.rbegin(); it != trail_.rend(); ++it) path.push_back(NodePosition(*it));
}

void PathGrid::HeapPush(uint64_t key) {
    heap_.push_back(key);
    HeapUp(static_cast<int>(heap_.size()) - 1);
}

// The heap must not be empty. Setting `heapAt` to -1 marks the node as finished for `Search`.
uint64_t PathGrid::HeapPop() {
    const uint64_t top = heap_.front();
    nodes_[static_cast<size_t>(NodeOf(top))].heapAt = -1;
    const uint64_t last = heap_.back();
    heap_.pop_back();
    // When the popped key was the only one, `last` is that same key and must not be put back.
    if (!heap_.empty()) {
        heap_.front() = last;
        HeapDown(0);
    }
    return top;
}

// Shifts larger parents down and writes the key once at the end. Each moved key updates its node's
// `heapAt`, which `Search` needs to find the entry again.
void PathGrid::HeapUp(int at) {
    const uint64_t key = heap_[static_cast<size_t>(at)];
    while (at > 0) {
        const int up = (at - 1) / 2;
        const uint64_t parent = heap_[static_cast<size_t>(up)];
        if (parent <= key) break;
        heap_[static_cast<size_t>(at)] = parent;
        nodes_[static_cast<size_t>(NodeOf(parent))].heapAt = at;
        at = up;
    }
    heap_[static_cast<size_t>(at)] = key;
    // Written even when nothing moved, because a newly pushed node gets its position here.
    nodes_[static_cast<size_t>(NodeOf(key))].heapAt = at;
}

void PathGrid::HeapDown(int at) {
    const int size = static_cast<int>(heap_.size());
    const uint64_t key = heap_[static_cast<size_t>(at)];
    for (;;) {
        int child = 2 * at + 1;
        if (child >= size) break;
        // Takes the smaller child, so the key moved up is not above its new sibling.
        if (child + 1 < size && heap_[static_cast<size_t>(child + 1)] < heap_[static_cast<size_t>(child)]) ++child;
        const uint64_t smaller = heap_[static_cast<size_t>(child)];
        if (key <= smaller) break;
        heap_[static_cast<size_t>(at)] = smaller;
        nodes_[static_cast<size_t>(NodeOf(smaller))].heapAt = at;
        at = child;
    }
    heap_[static_cast<size_t>(at)] = key;
    nodes_[static_cast<size_t>(NodeOf(key))].heapAt = at;
}

}  // namespace pathfinding
