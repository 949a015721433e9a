/*
 * Shows one collection item and sells its next level for gems. The slot keeps only the item's id
 * and looks the item up on each use. Init runs UpdateData first, which fills the texts and sets
 * is_active, then Refresh, which picks the buy or the disabled button from the gem balance;
 * Refresh shows neither while is_active is false, so the order matters. A click checks the
 * conditions again, pays, raises the level and refreshes the main screen.
 */
#include "ui/screens/SlotCollection.h"

#include "core/formatting/LocalizeUtility.h"
#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/Utility.h"
#include "online/services/AccountManager.h"
#include "simulation/CollectionItem.h"
#include "simulation/CollectionManager.h"
#include "simulation/StageTimeline.h"
#include "simulation/TutorialManager.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/PanelPopupCollection.h"

using Step = TutorialManager::eTutorialStep;

void SlotCollection::Awake() {
    GameObjectUtility::SafeSetClickEvent(buttonBuy.get(), {this, [this](engine::GameObject* go) { OnClickFunction(go); }});
}

CollectionItem* SlotCollection::curr_collection() const {
    // The id starts at 0, so a separate flag tells an unbound slot from one bound to an item whose
    // id is 0.
    if (!m_bound) return nullptr;
    for (CollectionItem& item : CollectionManager::Instance().GetAllData())
        if (item.id == m_itemID) return &item;
    return nullptr;
}

void SlotCollection::Init(const CollectionItem& item, int previousLevel) {
    m_itemID = item.id;
    m_bound = true;
    UpdateData(previousLevel);
    Refresh();
}

void SlotCollection::SetDesc(const std::string& text) { GameObjectUtility::SafeText(lableDesc.get(), text); }

void SlotCollection::UpdateData(int previousLevel) {
    const CollectionItem* item = curr_collection();
    if (!item) return;
    const int level = item->level;
    GameObjectUtility::SafeSpriteName(spriteIcon.get(), item->asset_name);
    if (level <= 0) {
        for (const auto& hidden : {lableLevel.get(), lableStat.get(), lableDesc.get()})
            GameObjectUtility::SafeSetActive(hidden, false);
        GameObjectUtility::SafeSetActive(buttonBuy, false);
        GameObjectUtility::SafeSetActive(buttonMax, false);
        if (spriteIcon) spriteIcon->SetEnabled(false);
    }
    // A negative level ends here, before the lock, the price labels and the disabled button are
    // touched.
    if (level < 0) return;
    if (level > 0) {
        GameObjectUtility::SafeSetActive(goLock, false);
        GameObjectUtility::SafeSetActive(lableLevel.get(), true);
        GameObjectUtility::SafeTextFormat(lableLevel.get(), "Level {0}", level);
        if (spriteIcon) spriteIcon->SetEnabled(true);
    }
    // An item at level 0 opens once the item before it has a level. With previousLevel 1 and level
    // 0, the description hidden above is shown again with its default value and the slot becomes
    // buyable; with both at 0 it stays hidden and inactive.
    if (previousLevel > 0 || level > 0) {
        GameObjectUtility::SafeSetActive(lableDesc.get(), true);
        SetDesc(Utility::SafeStringFormat(LocalizeUtility::LocalizeOrTerm(item->description),
                                          level <= 0 ? item->GetDescDefaultValue() : item->GetValue()));
        GameObjectUtility::SafeSetActive(lableStat.get(), true);
        GameObjectUtility::SafeText(lableStat.get(), item->GetNextValueString());
        is_active = true;
    }
    // Stays empty at the highest level, so that the labels below drop any price they showed
    // before.
    std::string price;
    if (level == item->maxLevel) {
        GameObjectUtility::SafeSetActive(buttonBuy, false);
        GameObjectUtility::SafeSetActive(buttonDisable, false);
        GameObjectUtility::SafeSetActive(buttonMax, true);
    } else {
        GameObjectUtility::SafeSetActive(buttonMax, false);
        // A price of zero or less is shown as free.
        price = item->GetPrice() <= 0 ? LocalizeUtility::Localize("Tutorial_FreeBtn") : std::to_string(item->GetPrice());
    }
    for (const auto& label : {lablePrice.get(), lablePriceDisable.get()}) {
        GameObjectUtility::SafeSetActive(label, true);
        GameObjectUtility::SafeText(label, price);
    }
}

void SlotCollection::Refresh() {
    const CollectionItem* item = curr_collection();
    if (item && is_active && item->level < item->maxLevel) {
        // A balance equal to the price is enough: 30 gems against a price of 30 show the buy
        // button.
        const bool shortOfGems = AccountManager::Instance().Cash() < item->GetPrice();
        GameObjectUtility::SafeSetActive(buttonDisable, shortOfGems);
        GameObjectUtility::SafeSetActive(buttonBuy, !shortOfGems);
    } else {
        // Reached for a missing item, an inactive slot or the highest level. The maximum marker is
        // left alone, since UpdateData controls it.
        GameObjectUtility::SafeSetActive(buttonDisable, false);
        GameObjectUtility::SafeSetActive(buttonBuy, false);
    }
}

void SlotCollection::OnClickFunction(engine::GameObject* button) {
    const CollectionItem* item = curr_collection();
    // Tested again at the click, because the level may have changed since Refresh last set the
    // buttons; the balance is compared again below for the same reason.
    if (button != buttonBuy.get() || !item || !is_active || item->level >= item->maxLevel) return;
    // Read before the level goes up, so that the payment and the timeline entry use the same price
    // even if the next level costs more.
    const int64_t price = item->GetPrice();
    AccountManager& account = AccountManager::Instance();
    if (price > account.Cash()) return;
    const int id = item->id;
    account.DecreaseCash(price);
    CollectionManager::Instance().SetLevelById(id);
    StageTimeline::WithGems("collection level bought: item " + std::to_string(id) + " to level " +
                            std::to_string(item->level) + " for " + std::to_string(price) + " gems");
    TutorialManager& tutorial = TutorialManager::Instance();
    // Only the step is tested, not the item, so the purchase of any item completes this part of
    // the tutorial.
    if (tutorial.GetTutorialStep() == static_cast<int>(Step::eOpenCollection)) {
        tutorial.TutoScreenInit();
        tutorial.SetTutorialStep(Step::eCloseCollection, 0);
        if (PanelPopupCollection* popup = PrefabManager::Instance().Get<PanelPopupCollection>()) popup->Tutorial2();
    }
    if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>()) main->Refresh(true);
}
