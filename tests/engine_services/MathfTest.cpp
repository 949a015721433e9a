/*
 * Checks the edge cases of the math helpers: rounding of halves, wrapping, clamping, and whether
 * touching edges count as inside.
 */
#include <gtest/gtest.h>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector4.h"

using engine::Mathf;

TEST(Mathf, RoundingAndWrapping) {
    struct Case {
        float in;
        int round, floor, ceil;
    };
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    const Case cases[] = {{2.5f, 2, 2, 3}, {3.5f, 4, 3, 4}, {-2.5f, -2, -3, -2}, {-0.4f, 0, -1, 0}, {1.49f, 1, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
    }
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // One past the end at 3 turns back to 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    // Takes the short way round through 360, so +20 and not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // Equal ends would mean a division by zero; the answer is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    // The step is a size, and the target decides its direction.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
}

TEST(Mathf, RectAndBoundsEdges) {
    const engine::Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 2}));  // the maximum edge is outside
    EXPECT_FALSE(r.Overlaps(engine::Rect(10, 0, 5, 5)));
    EXPECT_TRUE(r.Overlaps(engine::Rect(9.5f, 4.5f, 5, 5)));

    // Built from centre and full size, so it spans -1 to 1. Unlike Rect, its maximum corner is
    // inside.
    engine::Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    b.Encapsulate(engine::Vector3{3, 0, 0});
    EXPECT_EQ(b.min(), (engine::Vector3{-1, -1, -1}));
    EXPECT_EQ(b.max(), (engine::Vector3{3, 1, 1}));
    // This box starts at x = 3, just where the grown one ends, and touching counts as
    // intersecting.
    EXPECT_TRUE(b.Intersects(engine::Bounds({4, 0, 0}, {2, 2, 2})));

    // The factor 2 is limited to 1, as in Mathf::Lerp.
    EXPECT_EQ(engine::Color::Lerp(engine::Color::black(), engine::Color::white(), 2.0f), engine::Color::white());
    EXPECT_EQ(engine::Vector4(engine::Vector3{1, 2, 3}, 4).w, 4.0f);
}
