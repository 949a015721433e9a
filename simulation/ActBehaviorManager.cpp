#include "simulation/ActBehaviorManager.h"

#include <algorithm>

#include "simulation/Building.h"
#include "simulation/BuildingGroup.h"
#include "simulation/Stage.h"
#include "simulation/TipGo.h"

void ActBehaviorManager::Init(Stage* stage) {
    _stage = stage;
    if (stage)
        for (const engine::Ref<Building>& building : stage->Buildings())
            if (building && building->Type() == BuildingType::CookingTable &&
                building->State() == BuildingState::Activate && building->Group())
                AddMenu(building->Group()->ProducibleCookingID());
    Playing = true;
}

void ActBehaviorManager::AddMenu(int menuId) {
    if (std::find(_menuList.begin(), _menuList.end(), menuId) == _menuList.end()) _menuList.push_back(menuId);
}

void ActBehaviorManager::AddActor(CatType type) {
    if (spawnHook) spawnHook(*this, type);
}

TipGo* ActBehaviorManager::GetTipByPlaceId(int place_id) const {
    for (const engine::Ref<engine::GameObject>& object : tips)
        if (TipGo* tip = object ? object->GetComponent<TipGo>() : nullptr)
            if (tip->PlaceID() == place_id && !tip->IsCollected()) return tip;
    return nullptr;
}

void ActBehaviorManager::DeleteTip(const TipGo& tip) {
    const engine::GameObject* own = &tip.gameObject();
    std::erase_if(tips, [own](const engine::Ref<engine::GameObject>& object) { return !object || object.get() == own; });
}
