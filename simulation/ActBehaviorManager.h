#pragma once
#include <functional>
#include <vector>

#include "refdata/CatType.h"

class Stage;

// The actors of the running stage. For now it keeps the switch that gates behaviour and
// customer spawning and the list of dishes that can be ordered; actors are made through the
// spawn hook, which the actor feature installs (until then a request makes nothing).
class ActBehaviorManager {
public:
    // Called for every actor asked for; nothing is installed yet.
    static inline std::function<void(ActBehaviorManager&, CatType)> spawnHook;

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
    // Every actor waiting for its model is ready (none waits yet).
    bool IsLoadedCheckActorComplete() const { return true; }

private:
    Stage* _stage = nullptr;
    std::vector<int> _menuList;
};
