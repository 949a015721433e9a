// The words and effects of restaurant upgrades, on the first built-in stage.
#include <gtest/gtest.h>

#include <functional>

#include "core/formatting/CultureInfo.h"
#include "core/formatting/LocalizeUtility.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "refdata/CatType.h"
#include "simulation/StageUpgradeManager.h"
#include "tests/screens/ScreensWorld.h"
#include "ui/screens/UpgradeEffectText.h"

namespace screens_test {
namespace {

// Both helpers read the stage that Load() fills, so they work only after a successful load. A
// missing row ends in a thrown logic_error carrying the id, which GoogleTest reports as a failure
// of the running test.
class UpgradeEffects : public ScreensWorld {
public:
    // Scans the offers group by group and returns the first whose GroupRowID matches. The caller
    // gets a reference rather than a copy, so the upgrade data has to stay in place while it is
    // used.
    const StageUpgradeInfo& Upgrade(int offerID) {
        for (const auto& entry : stage->StageUpgradeManager()->StageUpgradeGroupInfos())
            for (const StageUpgradeInfo& info : entry.second.StageUpgradeInfos())
                if (info.GroupRowID() == offerID) return info;
        throw std::logic_error("no offer " + std::to_string(offerID));
    }
    BuildingGroup& GroupOfDish(int dish) {
        for (const auto& entry : stage->BuildingGroups())
            if (entry.second->ProducibleCookingID() == dish) return *entry.second;
        throw std::logic_error("no dish " + std::to_string(dish));
    }
};

// Applies one offer per kind and reads the value it should move just before and just after. The
// effects pile up on the same loaded stage, so each row's "before" also proves that the earlier
// rows left its value alone.
TEST_F(UpgradeEffects, EachKindChangesWhatItNames) {
    ASSERT_TRUE(Load(1001));
    struct Case {
        int offer;
        std::function<double(UpgradeEffects&)> measure;
        double before, after;
    };
    auto& save = *stage->StageSaveData();
    // The waiter and customer counts come from the loaded stage, so the expected values are built
    // from them. They must be read before the first ApplyEffect, or the baseline would already
    // include an upgrade.
    const int waiters = save.GetServerCount(CatType::Waiter);
    const int customers = save._startCustomerCount;
    // The lambdas read the live value on each call instead of storing it. Order matters a little:
    // 100107 raises the price of dish 101 to 1.5 before 100111 runs, and the total price multiple
    // must still read 1 at that point.
    const Case cases[] = {
        {100101, [&](UpgradeEffects&) { return save.GetServerCount(CatType::Waiter); }, double(waiters), waiters + 1.0},
        {100103, [&](UpgradeEffects&) { return save.GetCatSpeed(CatType::Waiter); }, 1, 1.2},
        {100106, [](UpgradeEffects& t) { return t.GroupOfDish(101).CurrentCookingTimeMultiple(); }, 1, 0.8},
        {100107, [](UpgradeEffects& t) { return t.GroupOfDish(101).CrrentCookingSellPriceMultiple(); }, 1, 1.5},
        {100111, [&](UpgradeEffects&) { return stage->CurrentTotalCookingSellPriceMultiple(); }, 1, 1.2},
        {100108, [&](UpgradeEffects&) { return save._startCustomerCount; }, double(customers), customers + 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        EXPECT_NEAR(c.measure(*this), c.before, 1e-6);
        UpgradeEffectText::ApplyEffect(Upgrade(c.offer));
        EXPECT_NEAR(c.measure(*this), c.after, 1e-6);
    }
    EXPECT_NEAR(GroupOfDish(102).CurrentCookingTimeMultiple(), 1, 1e-6) << "a dish upgrade touches its dish only";
}

TEST_F(UpgradeEffects, TextsFollowTheLanguageAndFallBackToTheTerm) {
    ASSERT_TRUE(Load(1001));
    EXPECT_EQ(UpgradeEffectText::Title(Upgrade(100101)), "Hire a waiter");
    EXPECT_EQ(UpgradeEffectText::Description(Upgrade(100108)), "4 more customers come") << "customers: the count";
    EXPECT_EQ(UpgradeEffectText::Description(Upgrade(100106)), "Cooking time x0.8") << "others: the factor";
    // The language is set through a static call and is not tied to this fixture, so it goes back
    // to "en" before the English texts expected further down.
    LocalizationManager::SetCurrentLanguage("ko");
    EXPECT_EQ(UpgradeEffectText::Title(Upgrade(100101)), "종업원 고용");
    LocalizationManager::SetCurrentLanguage("en");
    EXPECT_EQ(LocalizeUtility::LocalizeOrTerm("No_Such_Term"), "No_Such_Term");

    struct Mark {
        StageUpgradeType type;
        std::string sprite;
    };
    // An empty sprite name means the kind has no mark; both price kinds share one icon.
    for (const Mark& m : {Mark{StageUpgradeType::CookingTime, "Icon_Ugrade_TimeUp"},
                          Mark{StageUpgradeType::CookingPrice, "Icon_Ugrade_CoinUp"},
                          Mark{StageUpgradeType::TotalCookingPrice, "Icon_Ugrade_CoinUp"},
                          Mark{StageUpgradeType::CatSpawn, ""}, Mark{StageUpgradeType::CustomerSpawn, ""}})
        EXPECT_EQ(UpgradeEffectText::TypeMarkSprite(m.type), m.sprite);

    auto* row = engine::GameObject::Create("Row");
    auto* title = engine::GameObject::Create("Title", &row->transform())->AddComponent<widgets::Label>();
    auto* desc = engine::GameObject::Create("Desc", &row->transform())->AddComponent<widgets::Label>();
    auto* mark = engine::GameObject::Create("Mark", &row->transform())->AddComponent<widgets::Sprite>();
    // The two null slots show that Bind works with a row that lacks those widgets.
    const UpgradeEffectText::Widgets widgets{title, desc, nullptr, nullptr, mark};
    // The same object goes into each Bind below, so text kept by one call is there for the next to
    // reuse or replace.
    UpgradeEffectText::KeptDescription kept;
    UpgradeEffectText::Bind(Upgrade(100106), widgets, row, kept);
    EXPECT_EQ(title->text, "Faster Tuna Onigiri");
    EXPECT_EQ(desc->text, "Cooking time x0.8");
    EXPECT_TRUE(mark->gameObject().activeSelf());
    EXPECT_EQ(mark->spriteName, "Icon_Ugrade_TimeUp");
    // Rebinds the row whose mark was just shown, so the mark has to be switched off actively;
    // leaving it untouched would show the icon of the previous upgrade.
    UpgradeEffectText::Bind(Upgrade(100101), widgets, row, kept);
    EXPECT_FALSE(mark->gameObject().activeSelf()) << "kinds without a mark hide it";

    // A description kept from the last binding is made again for another upgrade, another
    // language or another number culture.
    for (const int offer : {100106, 100108}) {
        SCOPED_TRACE(offer);
        // Going back to "en" checks that the Korean text is dropped as well. The step from the
        // first offer to the second keeps "en", so there only the offer tells the two texts apart.
        for (const char* language : {"en", "ko", "en"}) {
            LocalizationManager::SetCurrentLanguage(language);
            UpgradeEffectText::Bind(Upgrade(offer), widgets, row, kept);
            EXPECT_EQ(desc->text, UpgradeEffectText::Description(Upgrade(offer))) << language;
        }
    }
    // Fills the kept text under the old culture first. The next Bind then differs in the culture
    // alone, and text reused by mistake would still read x0.8 instead of x0,8.
    UpgradeEffectText::Bind(Upgrade(100106), widgets, row, kept);
    CultureInfo::SetCurrent("de-DE");
    UpgradeEffectText::Bind(Upgrade(100106), widgets, row, kept);
    EXPECT_EQ(desc->text, "Cooking time x0,8");
    CultureInfo::SetCurrent("en-US");
}

}  // namespace
}  // namespace screens_test
