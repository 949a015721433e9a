#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Vector3.h"

namespace pathfinding {

// The walkable grid of a stage layout: width x depth square nodes of nodeSize in the x-z
// plane, centred on the object's position + `center` (as of the last rebuild). A node is blocked while the column from the
// grid plane up `height` above its centre meets an enabled box collider of an active object
// on the "Obstacle" layer, as of the last scan. Paths are A* searches over the eight
// neighbours without cutting corners, with a fixed tie order; the search buffers belong to
// the grid, so a search allocates nothing once the output vector has room. Rules in
// docs/pathfinding.md. At most 65536 nodes.
class PathGrid : public engine::Behaviour {
public:
    engine::Vector3 center{0, 0, 0};
    int width = 40;
    int depth = 40;
    float nodeSize = 0.5f;
    float height = 2.0f;

    template <class Self = PathGrid>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("center", &Self::center), engine::F("width", &Self::width),
                                 engine::F("depth", &Self::depth), engine::F("nodeSize", &Self::nodeSize),
                                 engine::F("height", &Self::height));
    }

    // The first enabled grid of an active object, in the order they were enabled; nullptr
    // when there is none. Agents plan on it.
    static PathGrid* active();
    // Rises whenever a grid is enabled, disabled or rebuilt: while it stays, active() and every
    // grid's version give what they gave.
    static uint64_t changes() { return changes_; }

    void OnEnable() override;
    void OnDisable() override;

    // Rebuilds the walkable nodes from the obstacles as they are now. A grid that was never
    // scanned scans itself on its first question (not counted in scanCount).
    void Scan();
    // The scans asked for.
    int scanCount() const { return scanCount_; }
    // Rises with every rebuild: agents re-plan when it changed since they planned.
    uint32_t version() const { return version_; }

    // Nodes as of the last rebuild.
    int nodeCount() const { return builtWidth_ * builtDepth_; }
    // Whether a point lies over the grid (a point outside it counts as unwalkable for paths).
    bool Covers(const engine::Vector3& world) const;
    // The node under a point (the nearest node for a point outside the grid), -1 for an empty grid.
    int NodeAt(const engine::Vector3& world);
    engine::Vector3 NodePosition(int node) const;
    bool IsWalkable(int node);
    bool IsWalkable(const engine::Vector3& world) { return IsWalkable(NodeAt(world)); }
    // Whether a path leads from one point's node to the other's (both walkable, connected).
    bool IsReachable(const engine::Vector3& from, const engine::Vector3& to);

    // The corners of a path from `start` to `target` into `path` (cleared first), the start
    // itself left out: node centres, the last one replaced by `target` itself when its node
    // is walkable and reachable. An unwalkable or unreachable target ends the path at the
    // reachable node nearest to it; a start on a blocked node leaves from the walkable node
    // nearest to it (the first corner). False, with `path` empty, when no node is walkable.
    bool FindPath(const engine::Vector3& start, const engine::Vector3& target, std::vector<engine::Vector3>& path);

private:
    static inline uint64_t changes_ = 0;
    void EnsureScanned();
    void Rebuild();
    void MarkComponents();
    int NearestNode(const engine::Vector3& world, int component) const;
    // A* from start to goal (goal reachable); the nodes after start, into path.
    void Search(int start, int goal, std::vector<engine::Vector3>& path);
    int Heuristic(int node, int goal) const;
    void HeapPush(uint64_t key);
    uint64_t HeapPop();
    void HeapUp(int at);
    void HeapDown(int at);

    int scanCount_ = 0;
    uint32_t version_ = 0;
    // Placement and dimensions at the last rebuild.
    engine::Vector3 builtCenter_{0, 0, 0};
    float builtNodeSize_ = 1;
    int builtWidth_ = 0, builtDepth_ = 0;
    std::vector<uint8_t> walkable_;
    std::vector<int32_t> component_;  // -1 for a blocked node
    // Per node, bit k set when neighbour step k may be taken (in the grid, walkable, no corner
    // cut), and the node offset of each step.
    std::vector<uint8_t> moves_;
    int offsets_[8] = {};
    // Search buffers; a node's record is valid while its stamp equals search_.
    struct SearchNode {
        uint32_t stamp = 0;
        int32_t g = 0;
        int32_t h = 0;
        int32_t parent = -1;
        int32_t heapAt = -1;  // -1 once closed
    };
    uint32_t search_ = 0;
    std::vector<SearchNode> nodes_;
    // The open list: keys f, h, node (see Key), smallest first.
    std::vector<uint64_t> heap_;
    std::vector<int32_t> trail_;
};

}  // namespace pathfinding
