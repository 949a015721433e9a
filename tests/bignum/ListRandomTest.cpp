/*
 * Checks the shuffled bags behind ListRandom: each key has a bag of values, and draws read it at a
 * position that moves on by one and is shared by the keys. Since that state outlives a test, a
 * test that depends on the position first sets it to 1 and then counts draws from there. Peeking
 * at a bag does not move the position, which lets a test predict the next draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/numbers/ListRandom.h"
#include "platform/engine/Random.h"

using ShuffleRandom::ListRandom;

namespace {

// The bags and the shared draw position live for the whole process. One draw from a bag of
// one value always leaves the position at 1, which gives each test a known start.
void SetPositionToOne() { ListRandom::GetRandomInt("one value", 1, 0, 1); }

std::vector<int> Draw(const std::string& key, int count, int perCount, int min, int max) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(ListRandom::GetRandomInt(key, perCount, min, max));
    return values;
}

// Takes a copy, so the caller still has the drawn order to compare.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(ListRandom, EachPassDrawsEveryValuePerCountTimes) {
    engine::Random::InitState(7);
    SetPositionToOne();
    Draw("pass", 2, 1, 0, 3);  // position 3: the next draw starts a pass
    std::set<std::vector<int>> orders;
    for (int pass = 0; pass < 40; ++pass) {
        const std::vector<int> values = Draw("pass", 3, 1, 0, 3);
        EXPECT_EQ(Sorted(values), (std::vector<int>{0, 1, 2}));
        orders.insert(values);
    }
    // Three values have only six orders, so repeats are expected in 40 passes; just one order
    // throughout would mean no reshuffling.
    EXPECT_GT(orders.size(), 1u) << "every pass is freshly shuffled";

    SetPositionToOne();
    // The bag holds 0 and 1 twice each. Three draws from position 1 reach 4, its end, so the
    // passes below start on a fresh bag.
    Draw("pairs", 3, 2, 0, 2);
    for (int pass = 0; pass < 10; ++pass) EXPECT_EQ(Sorted(Draw("pairs", 4, 2, 0, 2)), (std::vector<int>{0, 0, 1, 1}));
}

TEST(ListRandom, ChangingTheRangeRebuildsTheBagAndKeepsThePosition) {
    engine::Random::InitState(11);
    SetPositionToOne();
    const std::vector<int> small = ListRandom::GetBaseIntList("range", 1, 0, 3);
    EXPECT_EQ(ListRandom::GetRandomInt("range", 1, 0, 3), small[1]);
    // The range now needs five values while the bag holds three, so it is rebuilt. The position
    // stays at 2, hence bag[2] next.
    const std::vector<int> bag = ListRandom::GetBaseIntList("range", 1, 0, 5);
    EXPECT_EQ(Sorted(bag), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ListRandom::GetBaseIntList("range", 1, 0, 5), bag) << "a bag of the right size is not reshuffled";
    EXPECT_EQ(ListRandom::GetRandomInt("range", 1, 0, 5), bag[2]);
    EXPECT_EQ(ListRandom::GetRandomInt("range", 1, 0, 5), bag[3]);
}

// The position runs 1, 2, 3 across both keys, whichever key is drawn.
TEST(ListRandom, KeysShareOneDrawPosition) {
    engine::Random::InitState(3);
    SetPositionToOne();
    const std::vector<int> cats = ListRandom::GetBaseIntList("CatModel test", 1, 0, 5);
    const std::vector<int> orders = ListRandom::GetBaseIntList("GetOrders test", 1, 0, 3);
    EXPECT_EQ(ListRandom::GetRandomInt("GetOrders test", 1, 0, 3), orders[1]);
    EXPECT_EQ(ListRandom::GetRandomInt("CatModel test", 1, 0, 5), cats[2]);
    // Position 3 is past the end of the three-value bag: it is reshuffled and starts at 0.
    const int order = ListRandom::GetRandomInt("GetOrders test", 1, 0, 3);
    EXPECT_EQ(order, ListRandom::GetBaseIntList("GetOrders test", 1, 0, 3)[0]);
    // The reshuffle of the other bag put the shared position back to 0 and its draw moved it to 1;
    // this five-value bag was not reshuffled, so its old order still holds.
    EXPECT_EQ(ListRandom::GetRandomInt("CatModel test", 1, 0, 5), cats[1]);
}

// Equal bounds, a count of zero and reversed bounds all leave an empty bag; a draw then answers
// min instead of indexing into it.
TEST(ListRandom, EmptyRangeGivesMin) {
    EXPECT_EQ(ListRandom::GetRandomInt("empty", 1, 4, 4), 4);
    EXPECT_EQ(ListRandom::GetRandomInt("empty", 0, 0, 3), 0);
    EXPECT_TRUE(ListRandom::GetBaseIntList("empty", 1, 5, 2).empty());
}

TEST(ListRandom, ShuffleKeepsTheElements) {
    std::vector<int> empty;
    ListRandom::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> one{"only"};
    ListRandom::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    ListRandom::Shuffle(many);
    EXPECT_EQ(Sorted(many), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
