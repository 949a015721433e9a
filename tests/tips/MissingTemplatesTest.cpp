/*
 * Tests that tips and menu icons do without their templates: an error is logged, nothing is
 * created and the stage runs on. The customer and its seat are set up first, and the templates are
 * taken away after that.
 */
#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "simulation/BuildingMenu.h"
#include "simulation/WayPoint.h"
#include "tests/tips/TipWorld.h"

namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;

class MissingTemplates : public tips_test::TipWorld {
protected:
    // The built-in resources gone: a template asked for from now on is missing.
    void LoseTheTemplates() {
        // The cache goes too, since a template loaded earlier would otherwise still be found.
        engine::Template::ClearCache();
        engine::Resources::Reset({content.path()});
    }
    void TearDown() override {
        // Cleared again so that nothing cached during this test reaches the next one.
        engine::Template::ClearCache();
        TipWorld::TearDown();
    }
};

TEST_F(MissingTemplates, NoTipObjectAndNoIconTheRestGoesOn) {
    Actors().Playing = false;
    ActCustomer* customer = AddCustomer();
    ASSERT_TRUE(customer);
    for (const engine::Ref<WayPoint>& seat : stage->FindWayPoints(WayPointType::Order))
        if (seat && seat->GroupIndex() == 1) {
            // A seat of group 1 gives the tip a table to belong to.
            customer->SetUseWayPoint(seat.get());
            break;
        }
    LoseTheTemplates();
    EXPECT_FALSE(Actors().PutTipGo(0, BigDecimal(5), &customer->transform(), false));
    EXPECT_TRUE(Actors().tips.empty());
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Prefabs/Tip"));

    engine::GameObject* board = engine::GameObject::Create("Menu", stage->StageObjectParent());
    auto* menu = board->AddComponent<BuildingMenu>();
    menu->SetState(BuildingState::Activate, false);
    EXPECT_EQ(menu->Icon(), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Prefabs/MenuIcon"));
    // These calls and frames have no expectation of their own; they must simply get through with a
    // null icon.
    menu->UpdateMenuIcon();
    menu->ChangeTutorialStep();
    world->RunFrames(3);
}

}  // namespace
