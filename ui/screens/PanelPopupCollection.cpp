/*
 * Builds the slots once, at the first opening, and afterwards only refreshes or rebinds them. Each
 * slot is bound with the level of the slot before it, so both Init and UpdateDatas walk the list
 * in order. The tutorial step decides whether a slot is highlighted, whether the buttons may close
 * the popup and whether closing moves the tutorial on.
 */
#include "ui/screens/PanelPopupCollection.h"

#include "core/helpers/GameObjectUtility.h"
#include "online/services/AccountManager.h"
#include "simulation/CollectionItem.h"
#include "simulation/CollectionManager.h"
#include "simulation/TutorialManager.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/FlyEffects.h"
#include "ui/screens/GridRows.h"
#include "ui/screens/PanelMain.h"

using Step = TutorialManager::eTutorialStep;

namespace {
bool AtStep(Step step) { return TutorialManager::Instance().GetTutorialStep() == static_cast<int>(step); }
}  // namespace

void PanelPopupCollection::Awake() {
    for (const auto& button : {buttonBack, buttonClose})
        GameObjectUtility::SafeSetClickEvent(button.get(), {this, [this](engine::GameObject* go) { OnClickFunction(go); }});
}

void PanelPopupCollection::OnIn(bool) {
    FlyEffects::Hold(this);
    if (is_inited)
        Refresh();
    else
        Init();
}

void PanelPopupCollection::OnOut(bool) { FlyEffects::Release(this); }

void PanelPopupCollection::Init() {
    is_inited = true;
    // The first slot gets 1 and each later one its predecessor's level: items at levels 3, 0 and 5
    // are initialised with 1, 3 and 0.
    int previousLevel = 1;
    for (const CollectionItem& item : CollectionManager::Instance().GetAllData()) {
        engine::GameObject* copy = GridRows::AddFromTemplate(SlotTemplate, gridTrans.get());
        SlotCollection* slot = copy ? copy->GetComponent<SlotCollection>() : nullptr;
        // An item without a slot is left out and does not change previousLevel, which matches the
        // walk in UpdateDatas.
        if (!slot) continue;
        slots.emplace_back(slot);
        slot->Init(item, previousLevel);
        previousLevel = item.level;
        // Remembers the button of the tip-rate item for Tutorial, which runs once all slots are in
        // place.
        if (AtStep(Step::eOpenCollection) &&
            item.type == static_cast<uint8_t>(CollectionManager::ConditionType::eTipRate))
            tempGo = slot->GetBtnEnableCollection();
    }
    if (!table && gridTrans) table = gridTrans->gameObject().GetComponent<widgets::Table>();
    if (table) table->Reposition();
    GameObjectUtility::SafeText(_labelCash.get(), std::to_string(AccountManager::Instance().Cash()));
    Tutorial();
}

void PanelPopupCollection::Refresh() {
    // Skips the work while hidden; OnIn calls this again at the next opening.
    if (!GameObjectUtility::IsSafeActive(this)) return;
    for (const auto& slot : slots)
        if (slot) slot->Refresh();
    GameObjectUtility::SafeText(_labelCash.get(), std::to_string(AccountManager::Instance().Cash()));
    if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>()) main->Refresh(true);
}

void PanelPopupCollection::UpdateDatas() {
    int previousLevel = 1;
    for (const auto& slot : slots) {
        if (!slot) continue;
        slot->UpdateData(previousLevel);
        // Read after UpdateData, so the next slot gets the level this one holds now, not the one
        // it had before.
        if (const CollectionItem* item = slot->curr_collection()) previousLevel = item->level;
        slot->Refresh();
    }
}

void PanelPopupCollection::Tutorial() {
    if (tempGo) TutorialManager::Instance().TutoscreenUpdate(tempGo.get(), true, true, 0.5f);
}

void PanelPopupCollection::Tutorial2() {
    if (AtStep(Step::eCloseCollection))
        TutorialManager::Instance().TutoscreenUpdate(buttonClose.get(), true, true, 0.1f);
}

void PanelPopupCollection::OnClickFunction(engine::GameObject* button) {
    if (button != buttonClose.get() && button != buttonBack.get()) return;
    // During these two steps both buttons do nothing. The check is only here, so a direct
    // PanelClose call still closes.
    if (AtStep(Step::eShowCollection) || AtStep(Step::eOpenCollection)) return;
    PanelClose();
}

void PanelPopupCollection::PanelClose() {
    if (AtStep(Step::eCloseCollection)) TutorialManager::Instance().SetTutorialStep(Step::eCreateTip, 0);
    OutNow(false);
}
