// The collection popup over the built-in collection table (nine items, first price 30 gems).
#include <gtest/gtest.h>

#include "simulation/CollectionItem.h"
#include "simulation/CollectionManager.h"
#include "tests/popups/PopupWorld.h"
#include "ui/screens/PanelPopupCollection.h"

namespace popups_test {
namespace {

class CollectionPopup : public PopupWorld {
protected:
    // A popup must be open before this is called. An index past the end throws, which fails the
    // test instead of reading foreign memory.
    SlotCollection& Slot(size_t index) { return *popup->Slots().at(index); }
    // Counts from 0 in table order, whereas SetLevelById takes ids: id 1 is index 0 here.
    static int Level(size_t index) { return CollectionManager::Instance().GetAllData().at(index).level; }
    PanelPopupCollection* popup = nullptr;
};

TEST_F(CollectionPopup, AFreshAccountCanBuyOnlyTheFirstItemAndBuyingUnlocksTheNext) {
    SetGems(30);
    popup = Open<PanelPopupCollection>();
    ASSERT_EQ(popup->Slots().size(), 9u);
    EXPECT_EQ(popup->_labelCash->text, "30");
    EXPECT_TRUE(Shown(Slot(0).lableDesc.get()));
    EXPECT_EQ(Slot(0).lablePrice->text, "30");
    EXPECT_TRUE(Shown(Slot(0).buttonBuy)) << "exactly as many gems as the price";
    EXPECT_FALSE(Shown(Slot(1).lableDesc.get()));
    EXPECT_FALSE(Shown(Slot(1).buttonBuy));

    // The price of 30 takes all the gems, so the popup must show three changes at once: the new
    // balance, the first item's next price out of reach, and the second item opened for view. The
    // third stays closed, since a purchase opens one item ahead.
    Click(Slot(0).buttonBuy);
    EXPECT_EQ(AccountManager::Instance().Cash(), 0);
    EXPECT_EQ(Level(0), 1);
    EXPECT_EQ(Slot(0).lableLevel->text, "Level 1");
    EXPECT_FALSE(Shown(Slot(0).goLock));
    EXPECT_EQ(popup->_labelCash->text, "0");
    EXPECT_TRUE(Shown(Slot(0).buttonDisable)) << "the next level costs 20 gems";
    EXPECT_TRUE(Shown(Slot(1).lableDesc.get())) << "the second item now shows its first-level value";
    EXPECT_EQ(Slot(1).lableStat->text, "Unlock");
    EXPECT_FALSE(Shown(Slot(2).lableDesc.get()));
}

TEST_F(CollectionPopup, AGemChangeRefreshesTheOpenPopupAndTheHighestLevelShowsNoPrice) {
    popup = Open<PanelPopupCollection>();
    EXPECT_TRUE(Shown(Slot(0).buttonDisable));
    // The popup is not opened again: the change of gems alone has to update its label and turn the
    // disabled button into a buy button.
    SetGems(100);
    EXPECT_EQ(popup->_labelCash->text, "100");
    EXPECT_TRUE(Shown(Slot(0).buttonBuy));
    // Each call raises the item by one level, so ten take it from 0 to 10, the highest. There the
    // Max button replaces both the buy and the disabled one, even with gems left.
    for (int i = 0; i < 10; ++i) CollectionManager::Instance().SetLevelById(1);
    EXPECT_EQ(Level(0), 10);
    EXPECT_TRUE(Shown(Slot(0).buttonMax));
    EXPECT_EQ(Slot(0).lablePrice->text, "");
    EXPECT_FALSE(Shown(Slot(0).buttonBuy));
    EXPECT_FALSE(Shown(Slot(0).buttonDisable));
}

TEST_F(CollectionPopup, TheTutorialKeepsThePopupOpenUntilItsPurchase) {
    SetGems(30);
    // At this step both ways of closing are blocked. The purchase moves the tutorial to 31, which
    // frees the close button, and closing moves it on to 32.
    SetStep(30);
    popup = Open<PanelPopupCollection>();
    Click(popup->buttonClose);
    Click(popup->buttonBack);
    EXPECT_TRUE(Shown(popup)) << "closing is ignored at step 30";
    Click(Slot(0).buttonBuy);
    EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), 31);
    Click(popup->buttonClose);
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), 32);
}

}  // namespace
}  // namespace popups_test
