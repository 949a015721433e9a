#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/LayerMask.h"
#include "platform/widgets/BoxCollider.h"
#include "tests/tips/TipWorld.h"

namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;

class Tips : public tips_test::TipWorld {
protected:
    // A tip lying on a table, entered in the tip list.
    TipGo& LayTip(int place, const BigDecimal& price) {
        engine::GameObject* object = Actors().tipFactory.AddTipObject(stage->StageObjectParent());
        EXPECT_NE(object, nullptr);
        TipGo* tip = object->AddComponent<TipGo>();
        tip->Init(place, price, false);
        Actors().tips.emplace_back(object);
        return *tip;
    }
};

TEST_F(Tips, ATapPaysOnceTheTipLeavesTheListAndItsCoinFlies) {
    TipGo& tip = LayTip(10201, BigDecimal(12));
    engine::Ref<engine::GameObject> object = &tip.gameObject();
    EXPECT_EQ(object->layer(), engine::LayerMask::NameToLayer("Tip"));
    EXPECT_EQ(Actors().GetTipByPlaceId(10201), &tip);
    const BigDecimal before = stage->CurrentCoin();
    tip.GetTip();
    tip.GetTip();
    EXPECT_EQ(stage->CurrentCoin(), before + BigDecimal(12)) << "paid once, at once";
    EXPECT_FALSE(object->GetComponent<widgets::BoxCollider>()->enabled());
    EXPECT_EQ(Actors().GetTipByPlaceId(10201), nullptr) << "a collected tip takes no more coins";
    EXPECT_EQ(flights->FXInfos().size(), 1u);
    world->Step();
    EXPECT_FALSE(object);
    EXPECT_TRUE(Actors().tips.empty());
    EXPECT_EQ(coins->main.hits, 0) << "the counter refreshes when the coin lands";
    world->RunUntil([&] { return coins->main.hits > 0; }, 600);
    EXPECT_EQ(coins->main.hits, 1);
    EXPECT_EQ(coins->shownCoin, before + BigDecimal(12));
}

TEST_F(Tips, WithoutAFlightTheCounterShowsTheCoinsAtOnce) {
    struct Case {
        bool offFx, hasMain;
        int refreshes;  // of the main screen, at once
    };
    for (const Case c : std::vector<Case>{{true, true, 2}, {false, false, 1}}) {
        flights->OffFx(c.offFx);
        coins->hasMain = c.hasMain;
        TipGo& tip = LayTip(10201, BigDecimal(7));
        const BigDecimal after = stage->CurrentCoin() + BigDecimal(7);
        const int refreshes = coins->mainRefreshes;
        tip.GetTip();
        EXPECT_EQ(coins->mainRefreshes, refreshes + c.refreshes) << c.offFx;
        EXPECT_EQ(coins->shownCoin, after) << c.offFx;
        EXPECT_TRUE(flights->FXInfos().empty());
        world->RunFrames(120);
        EXPECT_EQ(coins->main.hits, 0) << "no coin-hit effect follows";
    }
}

TEST_F(Tips, AtTheTapTheTipStepTheTipWaitsForTheTutorialsLead) {
    struct Case {
        bool hasPopup, shown;
        bool collected;
    };
    for (const Case c : std::vector<Case>{{false, false, false}, {true, false, false}, {true, true, true}}) {
        TutorialManager::Instance().SetTutorialStep(33);
        coins->hasPopup = c.hasPopup;
        coins->popup.shown = c.shown;
        TipGo& tip = LayTip(10203, BigDecimal(3));
        tip.GetTip();
        EXPECT_EQ(tip.IsCollected(), c.collected) << c.hasPopup << c.shown;
        EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), c.collected ? 34 : 33);
        world->Step();
    }
}

}  // namespace
