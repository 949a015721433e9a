/*
 * Tests the icon board above a menu building: its two marks, when it is shown, where it is placed
 * and how its arrow moves. The fixture loads stage 1001, and the helpers reach an icon through its
 * building group's menu. The marks are read from the icon's own material, which is also where the
 * arrow's cut-off and the pictures sit. Coin and tutorial changes show in the icon at once, while
 * the pose and the arrow need a world step. The test of saved levels uses a fixture of its own,
 * since its save file has to exist before the stage loads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/TypeRegistration.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/Mathf.h"
#include "simulation/BuildingGroup.h"
#include "simulation/BuildingMenu.h"
#include "simulation/MenuIcon.h"
#include "tests/stage/StageWorld.h"

namespace {

using stage_test::StageWorld;

class MenuIcons : public StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        ASSERT_TRUE(Load(1001));
    }
    MenuIcon& Icon(int group) {
        auto* menu = dynamic_cast<BuildingMenu*>(Group(group).MenuBuilding());
        EXPECT_NE(menu, nullptr);
        EXPECT_NE(menu->Icon(), nullptr);
        return *menu->Icon();
    }
    // ("_IsActive", "_IsNew") of the group's icon.
    std::pair<float, float> Marks(int group) {
        // The values are read from the material at the call, so a test calls this again after each
        // change.
        const engine::Material& material = *Icon(group).IconMaterial();
        return {material.GetFloat(MenuIcon::IsActiveProperty), material.GetFloat(MenuIcon::IsNewProperty)};
    }
    using Marks_t = std::pair<float, float>;
};

TEST_F(MenuIcons, EveryMenuGetsItsOwnIconMarkedByOpenStateAndAffordability) {
    EXPECT_EQ(stage->CurrentCoin(), 100);
    // With 100 coins, group 1's opening for 50 is affordable and sets the second mark, while group
    // 2's for 400 is not.
    EXPECT_EQ(Marks(1), Marks_t(0, 1)) << "closed, opening costs 50";
    EXPECT_EQ(Marks(2), Marks_t(0, 0)) << "closed, opening costs 400";
    // Separate materials keep one icon's marks from showing on another.
    EXPECT_NE(Icon(1).IconMaterial(), Icon(2).IconMaterial());
    ASSERT_TRUE(Group(1).TryBuildingGroupActive());
    // The balance is emptied so that the steps below reach the cost exactly: one coin short leaves
    // the mark off, and a balance equal to the cost sets it. No frame runs in between, so the coin
    // change itself must update the mark.
    stage->DecreaseCoin(stage->CurrentCoin());
    EXPECT_EQ(Marks(1), Marks_t(1, 0)) << "open, the next level unaffordable";
    stage->IncreaseCoin(Group(1).CurrentLevelUpCost() - 1, true);
    EXPECT_EQ(Marks(1), Marks_t(1, 0));
    stage->IncreaseCoin(1, true);
    EXPECT_EQ(Marks(1), Marks_t(1, 1)) << "the coin change that makes the level affordable";
}

TEST_F(MenuIcons, TheBoardShowsFromTutorialStepThree) {
    struct Case {
        int step;
        bool shown;
    };
    // The last case goes back from 35 to 1, which checks that the board is hidden again and not
    // just shown once.
    for (const Case c : std::vector<Case>{{0, false}, {2, false}, {3, true}, {8, true}, {35, true}, {1, false}}) {
        TutorialManager::Instance().SetTutorialStep(c.step);
        EXPECT_EQ(Icon(1).Model()->activeSelf(), c.shown) << c.step;
    }
}

TEST_F(MenuIcons, TheIconFollowsItsMenuWithTheTurnInRadiansReadAsDegrees) {
    auto& menu = *dynamic_cast<BuildingMenu*>(Group(1).MenuBuilding());
    menu.transform().SetLocalEulerAngles({0, 90, 0});
    world->Step();
    const engine::Transform& icon = Icon(1).transform();
    const engine::Vector3 expected = menu.transform().position() + menu.IconOffset();
    EXPECT_NEAR(engine::Vector3::Distance(icon.position(), expected), 0, 1e-4f);
    // The menu's 90 degrees become about 1.57 through Deg2Rad, and Euler takes that number as
    // degrees. The icon therefore turns by about 1.57 degrees, and this must stay so for the pose
    // to match.
    const engine::Quaternion wanted =
        engine::Quaternion::Euler(menu.IconRotation() + engine::Vector3{0, 90 * engine::Mathf::Deg2Rad, 0});
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(icon.rotation(), wanted)), 1, 1e-5f);
    EXPECT_NEAR(icon.lossyScale().x, 1, 1e-5f);
}

// The icon recomputes its pose only when something it is placed from changed: each change
// below must still be followed on the next frame.
TEST_F(MenuIcons, TheIconIsPlacedAgainAfterEveryChangeItDependsOn) {
    auto& menu = *dynamic_cast<BuildingMenu*>(Group(1).MenuBuilding());
    engine::Transform& icon = Icon(1).transform();
    engine::LoadContext context("test");
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    // The changes pile up, as nothing is undone between cases. The three that disturb the icon
    // itself must be overwritten by the menu's pose, and the size comes last because it stays at 2
    // afterwards.
    const std::vector<Case> cases{
        {"the menu moved", [&] { menu.transform().SetPosition(menu.transform().position() + engine::Vector3{2, 0, 1}); }},
        {"the menu turned", [&] { menu.transform().SetLocalEulerAngles({0, 45, 0}); }},
        {"the icon was moved", [&] { icon.SetPosition({40, 3, -7}); }},
        {"the icon was turned", [&] { icon.SetRotation(engine::Quaternion::Euler(10, 20, 30)); }},
        {"the icon was scaled", [&] { icon.SetLocalScale({3, 3, 3}); }},
        {"the icon size changed",
         [&] { engine::ReadFields(engine::Json{{"_iconSize", engine::Json::array({2, 2, 2})}}, GameConfigManager::Instance(), context); }},
    };
    for (const Case& c : cases) {
        c.make();
        world->Step();
        // The size is read after the change, so the last case is held against the new value.
        const engine::Vector3 size = GameConfigManager::Instance().IconSize();
        EXPECT_NEAR(engine::Vector3::Distance(icon.position(), menu.transform().position() + menu.IconOffset()), 0, 1e-4f)
            << c.change;
        const engine::Vector3 turn = menu.transform().eulerAngles() * engine::Mathf::Deg2Rad + menu.IconRotation();
        EXPECT_NEAR(std::abs(engine::Quaternion::Dot(icon.rotation(), engine::Quaternion::Euler(turn))), 1, 1e-5f)
            << c.change;
        EXPECT_NEAR(engine::Vector3::Distance(icon.localScale(), size), 0, 1e-6f) << c.change;
    }
    // Without this check the last case would also pass if the new size had never been read in.
    EXPECT_NEAR(GameConfigManager::Instance().IconSize().x, 2, 1e-6f);
}

TEST_F(MenuIcons, TheArrowRunsDownOverOneCycleAndRestarts) {
    const engine::Material& material = *Icon(1).IconMaterial();
    // The lambda reads the material anew at each call, so one name serves for the whole cycle.
    auto cutoff = [&] { return material.GetFloat(MenuIcon::ArrowCutoffProperty); };
    const float lowest = GameConfigManager::DefaultMinArrowCufoff;
    world->Step();
    const float start = cutoff();
    world->RunFrames(26);  // 27 frames: half of a 0.9 s cycle
    // The cut-off falls in a straight line from 1 to the lowest value, so halfway through it is
    // (lowest - 1) x 0.5 + 1.
    EXPECT_NEAR(cutoff(), (lowest - 1) * 0.5f + 1, 1e-3f);
    EXPECT_LT(cutoff(), start);
    world->RunFrames(28);  // 55 frames: past the cycle's end
    // The cycle is 54 frames long. Frame 55 holds the lowest value instead of running below it,
    // and frame 56 equals the first frame again.
    EXPECT_NEAR(cutoff(), lowest, 1e-5f);
    world->Step();
    EXPECT_NEAR(cutoff(), start, 1e-5f) << "a new cycle";

    engine::LoadContext context("test");
    // With a length of 0 there is no share of the cycle to compute, so the arrow must rest at its
    // lowest value.
    engine::ReadFields(engine::Json{{"_arrowTotalPlayTime", 0}}, GameConfigManager::Instance(), context);
    world->RunFrames(3);
    EXPECT_NEAR(cutoff(), lowest, 1e-6f) << "a cycle of no length holds the lowest cut-off";
}

TEST_F(MenuIcons, APictureThatFailsKeepsTheTemplates) {
    // Frames run first, so that the check sees the picture left after the icon has been updated
    // several times.
    world->RunFrames(5);
    EXPECT_EQ(Icon(1).IconMaterial()->GetTexture(MenuIcon::CookingProperty), "Icon_MenuBoard");
}

}  // namespace

// A saved level above the dish's last one is kept at the last one before the dish's buildings
// start, so the icon's first look is already that of a dish at its last level (nothing to buy).
using SavedLevels = StageWorld;

TEST_F(SavedLevels, ALevelAboveTheLastIsClampedBeforeTheIconFirstLooks) {
    // The save is written before Load, which reads it. Level 99 is above the last level, so the
    // group must start at its highest one.
    data.Write("SaveData/1001_StageSaveData.json", R"({"_groupLevels": {"1": 99}, "_buildingStates": {"10102": 2}})");
    ASSERT_TRUE(Load(1001));
    BuildingGroup& group = Group(1);
    // If the highest level were 0, the comparison below could hold without any clamping.
    ASSERT_GT(group.MaxLevel(), 0);
    EXPECT_EQ(group.CurrentLevel(), group.MaxLevel());
    const auto* menu = dynamic_cast<BuildingMenu*>(group.MenuBuilding());
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->Icon(), nullptr);
    // No frame has run since Load, so these are the marks from the icon's first look.
    EXPECT_EQ(menu->Icon()->IconMaterial()->GetFloat(MenuIcon::IsActiveProperty), 1);
    EXPECT_EQ(menu->Icon()->IconMaterial()->GetFloat(MenuIcon::IsNewProperty), 0) << "no level is left to buy";
}
