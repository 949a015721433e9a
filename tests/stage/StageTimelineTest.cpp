// The timeline's account of the restaurant: one line for each purchase, level-up, opened box
// and stage change, with the coins after it, and the coins earned by source at quit.
#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/Building.h"
#include "simulation/BuildingGroup.h"
#include "simulation/StageTimeline.h"
#include "tests/stage/StageWorld.h"

namespace stage_test {
namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;

class Timeline : public StageWorld {
protected:
    // Returns the full lines in the order they were logged. Comparing the result with a
    // one-element list checks the wording and also that the line was written only once.
    std::vector<std::string> LinesStartingWith(const std::string& start) const {
        std::vector<std::string> lines;
        for (const auto& entry : log.entries())
            if (entry.text.rfind(start, 0) == 0) lines.push_back(entry.text);
        return lines;
    }
};

TEST_F(Timeline, EachPurchaseLevelUpAndOpenedBoxIsOneLineWithTheCoinsAfterIt) {
    ASSERT_TRUE(Load(1001));
    // A round 1000 makes the sums easy to follow: opening the dish costs 50 and leaves 950.
    Save().SetCoin(BigDecimal(1000), false);
    BuildingGroup& group = Group(1);
    ASSERT_TRUE(group.TryBuildingGroupActive());
    // The dish must be opened first. Opening it counts as level 1, so this first level-up is
    // reported as level 2.
    ASSERT_TRUE(group.TryBuildGroupLevelUp());
    EXPECT_EQ(LinesStartingWith("dish opened: "), std::vector<std::string>{"dish opened: dish 101 for 50; coins 950"});
    // The price is worked out from the balance before and after, so the test does not depend on
    // the cost table.
    const std::string cost = (BigDecimal(950) - stage->CurrentCoin()).ToUnitString();
    EXPECT_EQ(LinesStartingWith("level-up: "),
              std::vector<std::string>{"level-up: dish 101 to level 2 for " + cost + "; coins " + stage->CurrentCoin().ToUnitString()});

    Building* table = group.CookingTableBuildings()[0].get();
    table->TryActive();
    // Opening a box takes time, so a second of frames passes before its line is looked for.
    world->RunFrames(60);
    EXPECT_EQ(LinesStartingWith("box opened: "),
              std::vector<std::string>{"box opened: " + table->gameObject().name() + "; coins " + stage->CurrentCoin().ToUnitString()});
}

TEST_F(Timeline, AStageChangeSaysWhatWasLeftAndWhereTo) {
    ASSERT_TRUE(Load(1001));
    EXPECT_TRUE(LinesStartingWith("stage change: ").empty()) << "the first load changes no stage";
    // 60 frames a second for 75 s is the 1 min 15 s expected in the line below.
    world->RunFrames(60 * 75);
    // The stored round changes while stage 1001 is still loaded. The line must therefore use the
    // round that stage was loaded with, 0, for the stage left and the new 1 only for the next.
    engine::PlayerPrefs::SetInt("StageRound", 1);
    ASSERT_TRUE(Load(1002));
    EXPECT_EQ(LinesStartingWith("stage change: "),
              std::vector<std::string>{"stage change: 1001 round 0 (played 1 min 15 s, levels 0/70, coins 100) -> 1002 round 1"});
}

TEST_F(Timeline, TheCoinsEarnedCountEverySource) {
    StageTimeline::Earned(StageTimeline::Source::Customers, BigDecimal(100));
    // 20.5 counts as 21, so customers come to 100 + 21 = 121, and the total is 121 + 7 + 2000 + 30
    // = 2158. The sums are kept statically and need no loaded stage, so they have to be zero when
    // this test begins.
    StageTimeline::Earned(StageTimeline::Source::Customers, BigDecimal(20.5));
    StageTimeline::Earned(StageTimeline::Source::Tips, BigDecimal(7));
    StageTimeline::Earned(StageTimeline::Source::OfflineEarnings, BigDecimal(2000));
    StageTimeline::Earned(StageTimeline::Source::InstantRewards, BigDecimal(30));
    EXPECT_EQ(StageTimeline::EarnedText(),
              "2158 coins earned (customers 121, tips 7, offline earnings 2000, instant rewards 30)")
        << "each amount as the balance takes it, rounded up";
}

}  // namespace
}  // namespace stage_test
