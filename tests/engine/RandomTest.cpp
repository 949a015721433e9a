/*
 * Seeding again with the same number must replay the same draws; an integer range leaves out its
 * upper bound, while a float range may reach it.
 */
#include <gtest/gtest.h>

#include "platform/engine/Random.h"

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    engine::Random::InitState(42);
    int first[8];
    for (int& v : first) v = engine::Random::Range(0, 10);
    engine::Random::InitState(42);
    for (int v : first) EXPECT_EQ(v, engine::Random::Range(0, 10));
    for (int i = 0; i < 1000; ++i) {
        int n = engine::Random::Range(-3, 4);
        EXPECT_GE(n, -3);
        EXPECT_LT(n, 4);
        float f = engine::Random::Range(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
    }
    // An empty range answers its lower bound.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
}
