/*
 * Builds the bonus items from the collection table and the account's saved levels, and answers
 * value queries by searching them by kind. A purchase goes through SetLevelById, which saves the
 * new level, opens the following item, updates the popup and then passes the bonus on to the
 * running game. Gem changes reach the popup through the callback set in Init.
 */
#include "simulation/CollectionManager.h"

#include "online/services/AccountManager.h"
#include "platform/engine/Log.h"
#include "refdata/CReferenceManager.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/CollectionScreen.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"

void CollectionManager::Init() {
    // The manager is looked up at each call without being created, so a gem change does nothing
    // when no manager exists.
    AccountManager::cashChanged = [] {
        if (CollectionManager* manager = CollectionManager::Instance_noneCreate()) manager->CheckCollection();
    };
    // Emptied first so that a second Init does not double the items. Pointers obtained from
    // GetData do not survive this.
    collectionItems.clear();
    const auto& references = YARQ::ReferenceTable::References();
    for (const auto& [key, row] : references.GetRefCollections()) collectionItems.emplace_back(*row);
    AccountManager& account = AccountManager::Instance();
    for (CollectionItem& item : collectionItems) {
        int level = account.GetCollection(item.id);
        if (level > item.maxLevel) {
            engine::Log::Warning("collection item " + std::to_string(item.id) + ": saved level " +
                                 std::to_string(level) + " is above its highest, " + std::to_string(item.maxLevel));
            level = item.maxLevel;
        } else if (level < -1) {
            engine::Log::Warning("collection item " + std::to_string(item.id) + ": saved level " +
                                 std::to_string(level) + " is not a level; read as 0");
            level = 0;
        }
        item.SetLevel(level);
    }
}

// The pointer leads into collectionItems and holds only until the list is rebuilt.
CollectionItem* CollectionManager::GetData(ConditionType type) {
    for (CollectionItem& item : collectionItems)
        if (item.type == static_cast<std::uint8_t>(type)) return &item;
    return nullptr;
}

float CollectionManager::GetValue(ConditionType type) {
    const CollectionItem* item = GetData(type);
    return item ? item->GetValue() : 0.0f;
}

float CollectionManager::GetAddedValue(ConditionType type) {
    const CollectionItem* item = GetData(type);
    return item ? item->GetAddedValue() : 0.0f;
}

void CollectionManager::SetLevelById(int id) {
    CollectionItem* raised = nullptr;
    for (size_t i = 0; i < collectionItems.size(); ++i) {
        CollectionItem& item = collectionItems[i];
        if (item.id != id) continue;
        if (item.level < item.maxLevel) {
            item.SetLevel(item.level + 1);
            raised = &item;
        }
        // Runs even when this item was already at its highest level. Only a negative level is
        // changed, so bought levels are kept: raising the first item from 0 to 1 turns a second
        // item at -1 into 0. The last item has no follower.
        if (i + 1 < collectionItems.size() && collectionItems[i + 1].level < 0) collectionItems[i + 1].SetLevel(0);
        break;
    }
    // The levels must be set by now, because the popup re-reads its items here.
    if (CollectionScreen* popup = StageScreens::Current().Collection()) popup->UpdateDatas();
    if (raised) ApplyAbility(*raised);
}

void CollectionManager::ApplyAbility(const CollectionItem& item) {
    // Only bonuses that need a push are listed; the other kinds take effect when their value is
    // next asked for.
    switch (static_cast<ConditionType>(item.type)) {
        case ConditionType::eAdIncomeBoost:
        case ConditionType::eAdIncomeBoostTime:
            StageScreens::Current().BoostBonusChanged();
            break;
        case ConditionType::eCustomerSpeed:
            if (Stage* stage = Stage::Instance_noneCreate())
                if (::ActBehaviorManager* actors = stage->ActBehaviorManager()) actors->UpdateSpeed(CatType::Customer);
            break;
        default:
            break;
    }
}

void CollectionManager::CheckCollection() { Refresh(); }

void CollectionManager::Refresh() {
    if (CollectionScreen* popup = StageScreens::Current().Collection()) popup->Refresh();
}
