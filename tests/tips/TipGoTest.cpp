/*
 * Tests collecting a tip that lies on a table. LayTip builds the object, initialises it and enters
 * it in the actors' list, which GetTipByPlaceId searches. A tap through GetTip pays at once, and
 * the next world step destroys the object and drops its entry.
 */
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
        // Init gives the tip its place and price before it enters the list, so a search by place
        // never meets a blank one.
        tip->Init(place, price, false);
        Actors().tips.emplace_back(object);
        return *tip;
    }
};

TEST_F(Tips, ATapPaysOnceTheTipLeavesTheListAndTheScreensAreToldWhereItsCoinsWereEarned) {
    TipGo& tip = LayTip(10201, BigDecimal(12));
    // The object and its position are noted before the tap, because the tip itself is gone after
    // the step.
    engine::Ref<engine::GameObject> object = &tip.gameObject();
    const engine::Vector3 at = tip.transform().position();
    EXPECT_EQ(object->layer(), engine::LayerMask::NameToLayer("Tip"));
    EXPECT_EQ(Actors().GetTipByPlaceId(10201), &tip);
    const BigDecimal before = stage->CurrentCoin();
    tip.GetTip();
    // The second tap falls in the same frame, while the object still exists, and must pay nothing.
    tip.GetTip();
    EXPECT_EQ(stage->CurrentCoin(), before + BigDecimal(12)) << "paid once, at once";
    EXPECT_FALSE(object->GetComponent<widgets::BoxCollider>()->enabled());
    EXPECT_EQ(Actors().GetTipByPlaceId(10201), nullptr) << "a collected tip takes no more coins";
    ASSERT_EQ(coins->coinsEarnedAt.size(), 1u) << "told once";
    EXPECT_EQ(coins->coinsEarnedAt.front(), at);
    EXPECT_EQ(coins->shownCoin, before + BigDecimal(12)) << "the coins are in the balance before the screens are told";
    world->Step();
    EXPECT_FALSE(object);
    EXPECT_TRUE(Actors().tips.empty());
}

TEST_F(Tips, AtTheTapTheTipStepTheTipWaitsForTheTutorialsLead) {
    struct Case {
        bool hasPopup, shown;
        bool collected;
    };
    // A popup that exists but is not shown still holds the tip back. Only the shown one lets the
    // tap collect, and that moves the tutorial from 33 to 34.
    for (const Case c : std::vector<Case>{{false, false, false}, {true, false, false}, {true, true, true}}) {
        TutorialManager::Instance().SetTutorialStep(33);
        coins->hasPopup = c.hasPopup;
        coins->popup.shown = c.shown;
        // A tip that was not collected stays in the list, so the checks use this reference and not
        // a search by place.
        TipGo& tip = LayTip(10203, BigDecimal(3));
        tip.GetTip();
        EXPECT_EQ(tip.IsCollected(), c.collected) << c.hasPopup << c.shown;
        EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), c.collected ? 34 : 33);
        world->Step();
    }
}

}  // namespace
