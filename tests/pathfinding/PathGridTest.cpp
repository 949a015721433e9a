/*
 * Checks what the grid marks as blocked, when it looks at the scene again and which paths it
 * finds, on layouts built from JSON. Path costs are compared with a separate, slower search
 * written here, so that the grid's own search is not judged by itself. World points are turned
 * back into columns and rows to follow a path corner by corner. Node numbers run row by row, z *
 * 10 + x, which ties the helpers to the fixture's 10 x 10 grid.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/engine/LogCapture.h"
#include "platform/widgets/BoxCollider.h"
#include "tests/pathfinding/PathFixture.h"

using engine::Vector3;

namespace {

// Undoes the fixture's Node for one axis and rounds, so a point off the centre still maps to its
// node: x = -1.3 gives 3.2 and so column 3.
int NodeX(const Vector3& p) { return static_cast<int>(std::lround(p.x + 4.5f)); }
int NodeZ(const Vector3& p) { return static_cast<int>(std::lround(p.z + 4.5f)); }

// The cost of the cheapest path by plain Dijkstra (10 straight, 14 diagonal, no cut corners),
// INT_MAX when there is none: the reference the A* answer is held to.
int ReferenceCost(pathfinding::PathGrid& grid, int from, int to) {
    const int n = grid.nodeCount();
    std::vector<int> cost(static_cast<size_t>(n), INT_MAX);
    std::vector<bool> done(static_cast<size_t>(n), false);
    cost[static_cast<size_t>(from)] = 0;
    for (;;) {
        int node = -1;
        // Picks the unsettled node of lowest known cost. Nodes still at INT_MAX are passed over,
        // so the addition below never starts from INT_MAX and cannot overflow.
        for (int i = 0; i < n; ++i)
            if (!done[static_cast<size_t>(i)] && cost[static_cast<size_t>(i)] != INT_MAX &&
                (node < 0 || cost[static_cast<size_t>(i)] < cost[static_cast<size_t>(node)]))
                node = i;
        // With no node left the target cannot be reached and its cost stays INT_MAX. A target that
        // is picked already has its final cost, since no step has a negative one.
        if (node < 0 || node == to) break;
        done[static_cast<size_t>(node)] = true;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = node % 10 + dx, z = node / 10 + dz;
                if ((dx == 0 && dz == 0) || x < 0 || z < 0 || x > 9 || z > 9 || !grid.IsWalkable(z * 10 + x)) continue;
                // A diagonal step needs both nodes beside it free: from (4, 7) to (5, 8) these are
                // (5, 7) and (4, 8).
                if (dx != 0 && dz != 0 && (!grid.IsWalkable(node / 10 * 10 + x) || !grid.IsWalkable(z * 10 + node % 10)))
                    continue;
                const int c = cost[static_cast<size_t>(node)] + (dx != 0 && dz != 0 ? 14 : 10);
                cost[static_cast<size_t>(z * 10 + x)] = std::min(cost[static_cast<size_t>(z * 10 + x)], c);
            }
    }
    return cost[static_cast<size_t>(to)];
}

}  // namespace

struct PathGridTest : PathFixture {};

TEST_F(PathGridTest, AScanBlocksTheNodesUnderActiveEnabledObstacles) {
    // One small box over node (5, 5) per case; only the first blocks it.
    struct Case {
        const char* layer;
        float y;
        bool active, enabled, blocked;
    };
    // The box is 1 high, so at y = 0.5 it spans 0 to 1 and at y = 3 it spans 2.5 to 3.5.
    const Case cases[] = {
        {"Obstacle", 0.5f, true, true, true},
        {"Cat", 0.5f, true, true, false},
        {"Obstacle", 0.5f, false, true, false},
        {"Obstacle", 0.5f, true, false, false},
        {"Obstacle", 3.0f, true, true, false},  // above the grid's 2-unit column
    };
    for (const Case& c : cases) {
        const Vector3 at = Node(5, 5);
        Build(engine::Json::array({Box("Block", {at.x, c.y, at.z}, {0.5f, 1, 0.5f}, c.layer)}));
        Find("Block").GetComponent<widgets::BoxCollider>()->SetEnabled(c.enabled);
        Find("Block").SetActive(c.active);
        grid->Scan();
        EXPECT_EQ(!grid->IsWalkable(Node(5, 5)), c.blocked) << c.layer << " " << c.y << c.active << c.enabled;
        // The box reaches 0.25 from its centre, so nodes 1 unit away must stay free.
        EXPECT_TRUE(grid->IsWalkable(Node(4, 5)));
        EXPECT_TRUE(grid->IsWalkable(Node(5, 6)));
    }
}

TEST_F(PathGridTest, TheGridIsAsOfTheLastScan) {
    Build(engine::Json::array({Box("Block", Node(5, 5), {0.5f, 1, 0.5f})}));
    engine::GameObject& block = Find("Block");
    block.SetActive(false);
    EXPECT_TRUE(grid->IsWalkable(Node(5, 5)));  // the first question scans
    // That first scan is not counted; the explicit Scan below is.
    EXPECT_EQ(grid->scanCount(), 0);
    block.SetActive(true);
    // The block is back, but without a new scan the old answer stands.
    EXPECT_TRUE(grid->IsWalkable(Node(5, 5)));
    const uint32_t version = grid->version();
    grid->Scan();
    EXPECT_FALSE(grid->IsWalkable(Node(5, 5)));
    EXPECT_EQ(grid->scanCount(), 1);
    EXPECT_GT(grid->version(), version);
}

// A wall over column 5, rows 0..7, and one over all of column 7.
TEST_F(PathGridTest, PathsAreCheapestAroundWallsWithoutCuttingCorners) {
    Build(engine::Json::array({Wall("WallA", 5, 0, 7), Wall("WallB", 7, 0, 9)}));
    struct Case {
        int fromX, fromZ, toX, toZ;
    };
    // From (4, 7) to (6, 7) the wall's end at (5, 7) forbids the diagonals, so the path goes by
    // (4, 8), (5, 8) and (6, 8): four straight steps, 40 instead of 28. From (0, 0) to (4, 9)
    // nothing is in the way: 4 diagonal and 5 straight steps make 56 + 50 = 106.
    const Case cases[] = {{2, 2, 6, 2}, {0, 0, 4, 9}, {6, 0, 0, 0}, {3, 3, 3, 3}, {4, 7, 6, 7}};
    for (const Case& c : cases) {
        std::vector<Vector3> path;
        ASSERT_TRUE(grid->FindPath(Node(c.fromX, c.fromZ), Node(c.toX, c.toZ), path));
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(NodeX(path.back()), c.toX);
        EXPECT_EQ(NodeZ(path.back()), c.toZ);
        if (c.fromX == c.toX && c.fromZ == c.toZ) {
            EXPECT_EQ(path.size(), 1u);  // only the target itself
            continue;
        }
        // The path leaves out the start, so the first step is measured from the start node.
        int cost = 0, x = c.fromX, z = c.fromZ;
        for (const Vector3& corner : path) {
            const int nx = NodeX(corner), nz = NodeZ(corner);
            const int dx = nx - x, dz = nz - z;
            // Corners must be neighbouring nodes: a path that merged its straight runs would fail
            // here.
            ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dz) <= 1 && (dx != 0 || dz != 0));
            ASSERT_TRUE(grid->IsWalkable(nz * 10 + nx));
            if (dx != 0 && dz != 0) {
                EXPECT_TRUE(grid->IsWalkable(z * 10 + nx) && grid->IsWalkable(nz * 10 + x)) << "cut corner";
                cost += 14;
            } else {
                cost += 10;
            }
            x = nx;
            z = nz;
        }
        // Costs are compared rather than routes, since several routes may be equally cheap.
        EXPECT_EQ(cost, ReferenceCost(*grid, c.fromZ * 10 + c.fromX, c.toZ * 10 + c.toX))
            << c.fromX << "," << c.fromZ << " -> " << c.toX << "," << c.toZ;
        // The same question gives the same corners.
        std::vector<Vector3> again;
        grid->FindPath(Node(c.fromX, c.fromZ), Node(c.toX, c.toZ), again);
        EXPECT_EQ(again.size(), path.size());
        EXPECT_TRUE(std::equal(path.begin(), path.end(), again.begin(),
                               [](const Vector3& a, const Vector3& b) { return a.x == b.x && a.z == b.z; }));
    }
    // The exact target ends the path; the start is left out.
    std::vector<Vector3> path;
    // The target lies in node (3, 2), next to the start, and the last corner is the target itself
    // rather than that node's centre.
    grid->FindPath(Node(2, 2), {-1.3f, 0, -2.2f}, path);
    EXPECT_FLOAT_EQ(path.back().x, -1.3f);
    EXPECT_FLOAT_EQ(path.back().z, -2.2f);
    EXPECT_NE(NodeX(path.front()) * 10 + NodeZ(path.front()), 2 * 10 + 2);
}

TEST_F(PathGridTest, BlockedOrUnreachableEndsFallBackToTheNearestUsableNode) {
    Build(engine::Json::array({Wall("WallA", 5, 0, 7), Wall("WallB", 7, 0, 9)}));
    struct Case {
        const char* what;
        int fromX, fromZ, toX, toZ;
        int firstX, firstZ;  // -1: not checked
        int endX, endZ;
    };
    // A start on a wall is replaced as well, and its replacement does appear in the path: from (7,
    // 5) the first corner is (6, 5).
    const Case cases[] = {
        // (4, 3) and (6, 3) are as near: the lower node number wins.
        {"target on a wall", 2, 3, 5, 3, -1, -1, 4, 3},
        {"target walled off", 2, 2, 9, 0, -1, -1, 6, 0},
        {"start on a wall", 7, 5, 2, 5, 6, 5, 2, 5},
        {"start and target on walls", 5, 3, 5, 2, 4, 3, 4, 2},
    };
    for (const Case& c : cases) {
        std::vector<Vector3> path;
        ASSERT_TRUE(grid->FindPath(Node(c.fromX, c.fromZ), Node(c.toX, c.toZ), path)) << c.what;
        ASSERT_FALSE(path.empty()) << c.what;
        if (c.firstX >= 0) {
            EXPECT_EQ(NodeX(path.front()), c.firstX) << c.what;
            EXPECT_EQ(NodeZ(path.front()), c.firstZ) << c.what;
        }
        EXPECT_EQ(NodeX(path.back()), c.endX) << c.what;
        EXPECT_EQ(NodeZ(path.back()), c.endZ) << c.what;
        // No corner may lie on a wall, so a blocked target is not added after the node that stands
        // in for it.
        for (const Vector3& corner : path) EXPECT_TRUE(grid->IsWalkable(corner)) << c.what;
    }
}

TEST_F(PathGridTest, TheGridFollowsItsObjectAndRefusesBadDimensions) {
    Build(engine::Json::array());
    grid->transform().SetPosition({100, 0, 0});
    grid->Scan();
    // The grid is 10 wide and centred on its object, so at x = 100 it spans 95 to 105 and node 0
    // lies at 95.5.
    EXPECT_FLOAT_EQ(grid->NodePosition(0).x, 100 - 4.5f);
    EXPECT_TRUE(grid->Covers({104, 0, 0}));
    EXPECT_FALSE(grid->Covers({0, 0, 0}));
    struct Case {
        int width, depth;
        float nodeSize;
        const char* error;
    };
    // A width of 0 has no error text to look for, but it must leave an empty grid too.
    const Case cases[] = {{1000, 1000, 1, "is too large"}, {10, 10, 0, "needs a positive node size"},
                          {10, 10, NAN, "needs a positive node size"}, {0, 10, 1, nullptr}};
    // The scan above left a working grid, so the first bad size must also clear the old nodes.
    for (const Case& c : cases) {
        grid->width = c.width;
        grid->depth = c.depth;
        grid->nodeSize = c.nodeSize;
        // Made before the scan to catch what it logs, and anew for each case so that no earlier
        // message satisfies the check.
        engine::LogCapture log;
        grid->Scan();
        if (c.error) {
            EXPECT_TRUE(log.Contains(engine::Log::Level::Error, c.error)) << c.error;
        }
        EXPECT_EQ(grid->nodeCount(), 0);
        std::vector<Vector3> path;
        EXPECT_FALSE(grid->FindPath({0, 0, 0}, {1, 0, 1}, path));
        EXPECT_TRUE(path.empty());
        EXPECT_FALSE(grid->IsWalkable({0, 0, 0}));
    }
}
