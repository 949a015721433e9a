#include <ostream>
#include <set>

#include "tests/customwidgets/ListFixture.h"

using engine::Json;
using engine::Vector3;

namespace {

struct Golden {
    const char* name;
    int columns;      // 0: a single line
    float distance;   // how far the finger drags the content up (towards later entries)
    std::vector<int> shown;
};
void PrintTo(const Golden& g, std::ostream* os) { *os << g.name; }

// A pool of 6 over 20 entries, a 300-unit window centred on the list's origin.
const Golden kGolden[] = {
    {"line at rest", 0, 0, {0, 1, 2, 3, 4, 5}},
    {"line, two items wrapped", 0, 450, {6, 7, 2, 3, 4, 5}},
    {"line, a page further", 0, 1000, {12, 7, 8, 9, 10, 11}},
    {"line at the end: no item passes the last entry", 0, 1900, {18, 19, 14, 15, 16, 17}},
    {"grid at rest", 3, 0, {0, 1, 2, 3, 4, 5}},
    {"grid, one row wrapped", 3, 150, {6, 7, 8, 3, 4, 5}},
    {"grid at the end: the cell past the last entry stays behind", 3, 600, {18, 19, 14, 15, 16, 17}},
};

}  // namespace

struct WrapContent : ListFixture, ::testing::WithParamInterface<Golden> {};

TEST_P(WrapContent, ItemsShowTheEntriesOfTheirPlaceAfterADrag) {
    const Golden& g = GetParam();
    BuildList(6, {{"itemSize", 100}, {"maxIndex", 20}, {"columnLimit", g.columns}, {"otherItemSize", 100}},
              {{"movement", "Vertical"}, {"contentPivot", "TopLeft"}});
    int filled = 0;
    wrap->onInitializeItem = [&](engine::GameObject* go, int, int real) {
        EXPECT_EQ(go->name(), std::to_string(real));
        ++filled;
    };
    if (g.distance > 0) DragBy(Screen(0, 0), 0, g.distance);
    EXPECT_EQ(Shown(), g.shown) << g.name;
    // Every item sits where its index says.
    for (const auto& t : wrap->children()) {
        if (!t->gameObject().activeSelf()) continue;
        const int index = std::stoi(t->gameObject().name());
        const int row = g.columns > 1 ? index / g.columns : index;
        EXPECT_FLOAT_EQ(t->localPosition().y, -100.0f * static_cast<float>(row)) << g.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Golden, WrapContent, ::testing::ValuesIn(kGolden),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

struct WrapList : ListFixture {};

TEST_F(WrapList, SetCenterPutsTheIndexOnTheMiddleItemAndGetCenterItemFindsIt) {
    BuildList(6, {{"itemSize", 100}, {"maxIndex", 20}}, {{"movement", "Vertical"}, {"contentPivot", "Top"}});
    engine::GameObject* centred = wrap->SetCenter(2, false);
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->name(), "2");
    EXPECT_EQ(Shown(), (std::vector<int>{-1, 0, 1, 2, 3, 4}));  // index -1 is out of range: hidden
    // A centre beyond the pool size keeps the pool around the view and still names it right.
    centred = wrap->SetCenter(8, false);
    EXPECT_EQ(centred->name(), "8");
    EXPECT_EQ(Shown(), (std::vector<int>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(wrap->GetCenterItem(), centred);  // at the view centre
    // After a refresh the place is kept and the entries stay the same.
    wrap->RefreshContents(20);
    EXPECT_EQ(Shown(), (std::vector<int>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(wrap->centerIndex(), -1);
    // A reset lays the list out from its first entry again.
    wrap->ResetContents(20, 0, CustomUIWrapContent::WrapContentMoveTypes::Center, nullptr, false, 8, 0);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// SetCenter(i) shows entry i on the item it answers, in the window, for every i of the list.
TEST_F(WrapList, SetCenterShowsTheIndexForEveryIndexPoolAndLayout) {
    for (const int pool : {3, 6}) {
        for (const int columns : {0, 3}) {
            BuildList(pool, {{"itemSize", 100}, {"maxIndex", 20}, {"columnLimit", columns}, {"otherItemSize", 100}},
                      {{"movement", "Vertical"}, {"contentPivot", "Top"}});
            for (int i = 0; i < 20; ++i) {
                const std::string where = "pool " + std::to_string(pool) + ", columns " + std::to_string(columns) +
                                          ", index " + std::to_string(i);
                engine::GameObject* centred = wrap->SetCenter(i, false);
                ASSERT_NE(centred, nullptr) << where;
                EXPECT_TRUE(centred->activeSelf()) << where;
                EXPECT_EQ(centred->name(), std::to_string(i)) << where;
                EXPECT_TRUE(panel->IsVisible(centred->transform().position())) << where;
                std::set<int> shown;
                for (const int index : Shown()) {
                    if (index < 0) continue;
                    EXPECT_LT(index, 20) << where;
                    EXPECT_TRUE(shown.insert(index).second) << where << ": " << index << " shown twice";
                }
            }
            engine::DestroyImmediate(list);
            world.RunFrames(1);
        }
    }
}

TEST_F(WrapList, ABoundedListShorterThanThePoolHidesTheRestAndNeverLeavesItsRange) {
    BuildList(6, {{"itemSize", 100}, {"maxIndex", 4}}, {{"movement", "Vertical"}, {"contentPivot", "TopLeft"}});
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, -1, -1}));
    wrap->SetCenter(4, 0, true);
    EXPECT_EQ(wrap->children().size(), 4u);
    DragBy(Screen(0, 0), 0, 500);
    for (int shown : Shown()) {
        EXPECT_GE(shown, -1);
        EXPECT_LT(shown, 4);
    }
}

TEST_F(WrapList, RefreshingToFewerEntriesAtTheEndShiftsThePoolBackAndTheFullCountRebuildsIt) {
    BuildList(6, {{"itemSize", 100}, {"maxIndex", 8}}, {{"movement", "Vertical"}, {"contentPivot", "TopLeft"}});
    DragBy(Screen(0, 0), 0, 500);
    EXPECT_EQ(Shown(), (std::vector<int>{6, 7, 2, 3, 4, 5}));
    // Five shown entries lie past the new end: the pool would start at -3, so its first three
    // items leave it and it starts at 0.
    wrap->RefreshContents(3);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    // The full count takes the dropped items back (after the others) and keeps the place:
    // the view still shows the end, so the two items above it wrap there.
    wrap->RefreshContents(8);
    EXPECT_EQ(wrap->children().size(), 6u);
    EXPECT_EQ(Shown(), (std::vector<int>{6, 7, 2, 3, 4, 5}));
}

TEST_F(WrapList, LoopModeWrapsBothWaysWithNegativeNames) {
    BuildList(6, {{"itemSize", 100}, {"IsLoop", true}}, {{"movement", "Vertical"}, {"contentPivot", "TopLeft"}});
    DragBy(Screen(0, 0), 0, -450);  // the content moves down: entries before the first appear
    std::set<int> names;
    for (const auto& t : wrap->children()) names.insert(std::stoi(t->gameObject().name()));
    EXPECT_EQ(names, (std::set<int>{-7, -6, -5, -4, -3, -2}));
    DragBy(Screen(0, 0), 0, 900);
    names.clear();
    for (const auto& t : wrap->children()) names.insert(std::stoi(t->gameObject().name()));
    EXPECT_EQ(names, (std::set<int>{2, 3, 4, 5, 6, 7}));
}

TEST_F(WrapList, EmptyPoolsAndZeroSizesDoNothingHarmful) {
    BuildList(0, {{"itemSize", 0}, {"maxIndex", 0}}, {{"movement", "Vertical"}});
    EXPECT_EQ(wrap->SetCenter(3, true), nullptr);
    EXPECT_EQ(wrap->GetCenterItem(), nullptr);
    wrap->RefreshContents(0);
    wrap->WrapContentMove(5, 10, CustomUIWrapContent::WrapContentMoveTypes::Center);
    wrap->WrapContentMove(-1, 10, CustomUIWrapContent::WrapContentMoveTypes::Center);
    EXPECT_FALSE(view->restrictWithinPanel);  // no item: nothing is restricted
    world.RunFrames(2);
}
