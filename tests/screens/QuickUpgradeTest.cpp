// The quick-buy bubble: held, it buys the affordable upgrades cheapest first and closes; a
// binding is bought once; its open and close requests while a clip plays are ignored.
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/widgets/UICamera.h"
#include "simulation/BuildingMenu.h"
#include "simulation/CameraManager.h"
#include "simulation/StageUpgradeInfo.h"
#include "simulation/StageUpgradeManager.h"
#include "tests/screens/ScreensWorld.h"
#include "ui/screens/PanelBuilding.h"
#include "ui/screens/QuickRestaurantUpgrade.h"

namespace screens_test {
namespace {

// Nothing is shown here: each test puts up the main screen or a bare component itself, after
// choosing the coins.
class QuickUpgrade : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        ASSERT_TRUE(Load(1001));
        SetStep(35);
    }
    bool Bought(int offer) { return stage->StageSaveData()->GetStageUpgrade(offer); }
    // Walks the groups one by one and returns the entry itself, so a test can pass its address to
    // `Init`. An id found in no group throws, which ends the test there instead of binding a wrong
    // upgrade.
    const StageUpgradeInfo& Upgrade(int offer) {
        for (const auto& entry : stage->StageUpgradeManager()->StageUpgradeGroupInfos())
            for (const StageUpgradeInfo& info : entry.second.StageUpgradeInfos())
                if (info.GroupRowID() == offer) return info;
        throw std::logic_error("no offer");
    }
};

TEST_F(QuickUpgrade, HoldingItBuysTheAffordableUpgradesCheapestFirstThenItCloses) {
    // 150 + 400 + 600: the three cheapest, with nothing left for the next (1200).
    SetCoins(BigDecimal(1150));
    PanelMain* main = ShowMain();
    ASSERT_NE(main, nullptr);
    QuickRestaurantUpgrade* quick = main->_quickRestaurantUpgrade.get();
    Frames(30);
    ASSERT_TRUE(quick->gameObject().activeInHierarchy());
    engine::GameObject& button = quick->_btnUpgrade->gameObject();
    const std::optional<engine::Vector2> point = widgets::UICamera::ScreenPointOf(button);
    ASSERT_TRUE(point);
    // Without this check, something lying over the button would take the touch, and the failure
    // would look like a purchase that did not happen.
    ASSERT_EQ(widgets::UICamera::Raycast(*point), &button);
    engine::Input::InjectTouchBegan(0, *point);
    // One press stays down for all 90 frames, so the three purchases come from holding and not
    // from repeated taps. The 40 frames after the release give the bubble time to close.
    Frames(90);
    engine::Input::InjectTouchEnded(0);
    Frames(40);
    EXPECT_TRUE(Bought(100101));
    EXPECT_TRUE(Bought(100106));
    EXPECT_TRUE(Bought(100102));
    EXPECT_FALSE(Bought(100107));
    EXPECT_EQ(stage->CurrentCoin(), BigDecimal(0)) << "each purchase paid its own cost, once";
    EXPECT_FALSE(quick->gameObject().activeSelf()) << "nothing affordable is left: the bubble closed";
}

TEST_F(QuickUpgrade, ItClosesWhileTheDishBubbleLiesOverTheMainScreensRayPoints) {
    engine::GameObject::Create("Cameras")->AddComponent<CameraManager>();  // it casts the rays
    SetCoins(BigDecimal(1150));
    PanelMain* main = ShowMain();
    ASSERT_NE(main, nullptr);
    QuickRestaurantUpgrade* quick = main->_quickRestaurantUpgrade.get();
    Frames(30);
    ASSERT_TRUE(quick->gameObject().activeSelf());
    // The answer must be false before any panel is up, or the true one further down would prove
    // nothing.
    EXPECT_FALSE(main->IsCheckQuickUpgradeRay());
    auto* panel = PrefabManager::Instance().Get<PanelBuilding>();
    ASSERT_NE(panel, nullptr);
    panel->InIt();
    UIPopupPanelManager::Play(panel, UIPopupLevel::Bottom);
    panel->TryOpenBuildingGroupUpgrade(*static_cast<BuildingMenu*>(Group(1).MenuBuilding()));
    engine::Transform& bubble = panel->_cookingUpgrade->transform();
    const engine::Vector3 ray = main->rays.at(1)->transform().position();
    // Only x is shifted, by 1000, while y stays on the ray point. Putting x back is then the
    // single change that turns the answer to true.
    bubble.SetPosition({ray.x + 1000, ray.y, bubble.position().z});
    Frames(2);
    EXPECT_FALSE(main->IsCheckQuickUpgradeRay()) << "the dish bubble lies beside the ray points";
    EXPECT_TRUE(quick->gameObject().activeSelf());
    bubble.SetPosition({ray.x, ray.y, bubble.position().z});
    // Asked directly, before a frame runs; the 40 frames that follow let the main screen act on
    // the answer and the bubble finish closing.
    EXPECT_TRUE(main->IsCheckQuickUpgradeRay());
    Frames(40);
    EXPECT_FALSE(quick->gameObject().activeSelf());
}

// The component sits on a bare object with no main screen around it, so only `Init` and
// `CoinUpgrade` decide what is bought.
TEST_F(QuickUpgrade, ABindingIsBoughtOnceAndNotWithoutTheCoins) {
    auto* object = engine::GameObject::Create("Quick");
    QuickRestaurantUpgrade* quick = object->AddComponent<QuickRestaurantUpgrade>();
    SetCoins(BigDecimal(1000));
    quick->Init(&Upgrade(100101));
    quick->CoinUpgrade();
    // The first call takes 150 from 1000 and leaves 850; a second purchase under the same binding
    // would leave 700.
    quick->CoinUpgrade();
    EXPECT_TRUE(Bought(100101));
    EXPECT_EQ(stage->CurrentCoin(), BigDecimal(850)) << "a repeated touch before a new binding buys nothing";
    // Binding again lifts the once-per-binding limit, so this time the refusal has to come from
    // the upgrade being recorded as bought.
    quick->Init(&Upgrade(100101));
    quick->CoinUpgrade();
    EXPECT_EQ(stage->CurrentCoin(), BigDecimal(850)) << "an upgrade already bought is not bought again";
    quick->Init(&Upgrade(100111));
    quick->CoinUpgrade();
    EXPECT_FALSE(Bought(100111)) << "9000 is more than the coins";
}

TEST_F(QuickUpgrade, ACloseOfAHiddenBubbleBlocksOpeningUntilTheMainScreenClearsIt) {
    PanelMain* main = ShowMain();
    QuickRestaurantUpgrade* quick = main->_quickRestaurantUpgrade.get();
    quick->SlowOpen();
    Frames(30);
    // Switched off directly, so no closing clip runs. The `SlowClose` on the inactive object then
    // leaves a block that makes the next `SlowOpen` do nothing, until `RefreshQuickUpgrade` clears
    // it.
    quick->gameObject().SetActive(false);
    quick->SlowClose();
    quick->SlowOpen();
    EXPECT_FALSE(quick->gameObject().activeSelf());
    main->RefreshQuickUpgrade();
    quick->SlowOpen();
    EXPECT_TRUE(quick->gameObject().activeSelf());
    EXPECT_TRUE(quick->IsAniPlay("Appear"));
    quick->SlowClose();
    EXPECT_TRUE(quick->IsAniPlay("Appear")) << "a close while the bubble appears is ignored";
    Frames(30);
    // The close ignored above was dropped, not queued, so it has to be asked for again once the
    // opening clip has ended.
    quick->SlowClose();
    EXPECT_TRUE(quick->IsAniPlay("Disappear"));
    Frames(30);
    EXPECT_FALSE(quick->gameObject().activeSelf());
}

}  // namespace
}  // namespace screens_test
