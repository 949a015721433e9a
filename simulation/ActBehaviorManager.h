#pragma once
#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "refdata/CatType.h"
#include "simulation/TipFactory.h"

class Stage;
class TipGo;

// The actors of the running stage. For now it keeps the switch that gates behaviour and
// customer spawning and the list of dishes that can be ordered; actors are made through the
// spawn hook, which the actor feature installs (until then a request makes nothing).
class ActBehaviorManager {
public:
    // Called for every actor asked for; nothing is installed yet.
    static inline std::function<void(ActBehaviorManager&, CatType)> spawnHook;

    TipFactory tipFactory;
    // The tip objects lying on tables.
    std::vector<engine::Ref<engine::GameObject>> tips;
    // Behaviour trees advance and customers spawn only while true.
    bool Playing = false;

    // Opens the dishes of the stage's open cooking tables; Playing := true.
    void Init(Stage* stage);
    void Stop() { Playing = false; }
    void Resume() { Playing = true; }
    // Adds the dish to the orderable menu unless it is there.
    void AddMenu(int menuId);
    const std::vector<int>& MenuList() const { return _menuList; }
    void AddActor(CatType type);
    // Live cats of the kind take their saved speed.
    void UpdateSpeed(CatType /*type*/) {}
    // The first tip of that place still lying there (a collected one is passed over, so a
    // further tip in the frame of the tap is not lost with it); nothing when none.
    TipGo* GetTipByPlaceId(int place_id) const;
    // Drops the collected tip's own entry from the tip list (and entries whose object is gone).
    void DeleteTip(const TipGo& tip);
    // Every actor waiting for its model is ready (none waits yet).
    bool IsLoadedCheckActorComplete() const { return true; }

private:
    Stage* _stage = nullptr;
    std::vector<int> _menuList;
};
