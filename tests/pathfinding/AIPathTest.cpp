/*
 * Drives a walking agent over the walled test grid frame by frame and checks when it plans, where
 * it stops and how often it reports arriving. Each test sets a destination, steps the world so
 * that planning and movement happen, then reads the walker's position, path or arrival counter.
 * The scene, grid and walker live as long as one test, so tests with several walks zero the
 * counter or build the layout again between them. Distances are measured flat, without height.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/pathfinding/PathFixture.h"
#include "tests/pathfinding/Walker.h"

using engine::Vector3;

namespace {

float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

struct AIPathTest : PathFixture {
    Walker* walker = nullptr;

    // The layout with walls over column 5 (rows 0..7) and column 7, and a walker at node (2, 2).
    void SetUp() override {
        Build(engine::Json::array({Wall("WallA", 5, 0, 7), Wall("WallB", 7, 0, 9)}));
        engine::GameObject* cat = engine::GameObject::Create("Cat");
        cat->transform().SetPosition(Node(2, 2));
        walker = cat->AddComponent<Walker>();
        walker->maxSpeed = 6;
        world.Step();  // started
    }
    Vector3 position() const { return walker->transform().position(); }
    // Steps until the walker has arrived `count` times (at most 20 s of frames).
    void WalkUntilReached(int count = 1) {
        // Running out of frames is no failure here, so callers check the counter themselves. An
        // arrival ends the loop early.
        for (int i = 0; i < 1200 && walker->reached < count; ++i) world.Step();
    }
};

TEST_F(AIPathTest, EveryDestinationIsReachedExactlyOnce) {
    struct Case {
        const char* what;
        Vector3 destination;
        Vector3 end;  // where the walker stops
    };
    // Nodes are numbered row by row, z * 10 + x. Node (5, 3) lies in WallA with (4, 3), number 34,
    // and (6, 3), number 36, equally near, so the walk ends at (4, 3). WallB spans all ten rows,
    // so nothing past it can be reached and (6, 0) is the nearest to (9, 0).
    const Case cases[] = {
        {"walkable", Node(4, 9), Node(4, 9)},
        {"already within 0.05", Node(2, 2) + Vector3{0.04f, 0, 0}, Node(2, 2)},
        {"unwalkable", Node(5, 3), Node(4, 3)},
        {"unreachable", Node(9, 0), Node(6, 0)},
        {"off the grid", {-30, 0, 0}, Node(0, 4)},  // as near as (0, 5): the lower node number
    };
    for (const Case& c : cases) {
        walker->transform().SetPosition(Node(2, 2));
        walker->reached = 0;
        walker->SetDestination(c.destination);
        // Arriving is reported from a step, not from the setter, even when the walker already
        // stands close enough.
        EXPECT_EQ(walker->reached, 0) << c.what;
        WalkUntilReached();
        EXPECT_EQ(walker->reached, 1) << c.what;
        EXPECT_LE(Flat(position(), c.end), 0.05f) << c.what;
        EXPECT_TRUE(walker->reachedDestination()) << c.what;
        // Half a second more at the destination must not report the same arrival again.
        world.RunFrames(30);
        EXPECT_EQ(walker->reached, 1) << c.what << ": once only";
    }
}

TEST_F(AIPathTest, PlansOnItsNextStepAndWalksAtMaxSpeedInScaledTime) {
    walker->SetDestination(Node(2, 9));
    EXPECT_TRUE(walker->path().empty());  // nothing is planned in the setter
    EXPECT_FALSE(walker->reachedDestination());
    world.Step();
    EXPECT_FALSE(walker->path().empty());
    // One frame at speed 6 covers 6 / 60 = 0.1 units, so the step that plans the path also starts
    // to walk it.
    EXPECT_NEAR(Flat(position(), Node(2, 2)), 6.0f / 60, 1e-4f);
    engine::Time::SetTimeScale(2);
    world.RunFrames(10);
    // The first frame counts once and the ten at double scale count twice: 1 + 10 * 2 = 21 frames'
    // worth, or 2.1 units, well short of the 7 to the destination.
    EXPECT_NEAR(Flat(position(), Node(2, 2)), 6.0f / 60 * 21, 1e-3f);
    EXPECT_NEAR(walker->velocity().magnitude(), 6.0f, 1e-2f);  // per second of game time
    // The scale is set through a static call, not on this test's world, so it is put back here.
    engine::Time::SetTimeScale(1);
}

TEST_F(AIPathTest, ANewDestinationReplacesTheOldOneAlsoFromInsideTheCallback) {
    walker->SetDestination(Node(4, 9));
    world.RunFrames(5);
    walker->SetDestination(Node(0, 0));
    WalkUntilReached();
    EXPECT_EQ(walker->reached, 1);
    EXPECT_LE(Flat(position(), Node(0, 0)), 0.05f);

    // Set inside the callback: planned on the next step, reached once more.
    walker->reached = 0;
    // Walker raises the counter before calling this, so the first arrival sees 1. The condition
    // keeps the second arrival from setting yet another destination.
    walker->onReached = [](Walker& w) {
        if (w.reached == 1) w.SetDestination(Node(3, 0));
    };
    walker->SetDestination(Node(1, 1));
    WalkUntilReached(2);
    world.RunFrames(30);
    EXPECT_EQ(walker->reached, 2);
    EXPECT_LE(Flat(position(), Node(3, 0)), 0.05f);
    // Set inside the callback to where it already is: reached on its next step.
    walker->reached = 0;
    walker->onReached = [](Walker& w) {
        if (w.reached == 1) w.SetDestination(w.transform().position());
    };
    walker->SetDestination(Node(3, 1));
    WalkUntilReached(2);
    world.RunFrames(5);
    EXPECT_EQ(walker->reached, 2);
}

TEST_F(AIPathTest, ARescanReplansTheWalk) {
    walker->transform().SetPosition(Node(0, 9));
    walker->SetDestination(Node(4, 9));
    world.RunFrames(3);
    // A box dropped on the way is taken into account once the grid is scanned again.
    engine::Json box = Box("Crate", Node(2, 9), {0.5f, 1, 0.5f});
    // Node() gives height 0; raising the centre to 0.5 stands the 1-unit box on the plane of the
    // nodes.
    box["transform"]["position"][1] = 0.5f;
    world.Instantiate(box, "test", nullptr);
    grid->Scan();
    world.Step();
    // Neighbouring nodes are 1 unit apart, so a corner more than 0.5 away cannot be the crate's
    // own node.
    for (const Vector3& corner : walker->path()) EXPECT_GT(Flat(corner, Node(2, 9)), 0.5f);
    WalkUntilReached();
    EXPECT_EQ(walker->reached, 1);
    EXPECT_LE(Flat(position(), Node(4, 9)), 0.05f);
}

TEST_F(AIPathTest, AWalkReplansWhenItsGridGoesAndNotWhenAnotherComes) {
    struct Case {
        const char* what;
        std::function<void(AIPathTest&)> change;
        bool straight;  // re-planned without a grid: one corner, the destination
    };
    const Case cases[] = {
        {"its object deactivated", [](AIPathTest& t) { t.grid->gameObject().SetActive(false); }, true},
        {"the grid disabled", [](AIPathTest& t) { t.grid->SetEnabled(false); }, true},
        {"a second grid enabled", [](AIPathTest&) { engine::GameObject::Create("Grid2")->AddComponent<pathfinding::PathGrid>(); },
         false},
    };
    for (const Case& c : cases) {
        // Each change below would carry over to the next case, so layout, grid and walker are
        // built anew.
        SetUp();
        walker->transform().SetPosition(Node(2, 2));
        walker->SetDestination(Node(9, 2));  // around both walls
        world.RunFrames(3);
        const std::vector<Vector3> planned = walker->path();
        // The plan must have several corners first, or the single corner expected below would
        // prove nothing.
        ASSERT_GT(planned.size(), 1u) << c.what;
        c.change(*this);
        world.Step();
        if (c.straight) {
            ASSERT_EQ(walker->path().size(), 1u) << c.what;
            EXPECT_EQ(walker->path().front(), Node(9, 2)) << c.what;
        } else {
            EXPECT_EQ(walker->path(), planned) << c.what;
        }
    }
}

TEST_F(AIPathTest, WithoutAGridItWalksAStraightLine) {
    Find("Grid").SetActive(false);
    EXPECT_EQ(pathfinding::PathGrid::active(), nullptr);
    walker->SetDestination(Node(9, 2));  // through both walls
    world.Step();
    ASSERT_EQ(walker->path().size(), 1u);
    WalkUntilReached();
    EXPECT_EQ(walker->reached, 1);
    EXPECT_LE(Flat(position(), Node(9, 2)), 0.05f);
}
