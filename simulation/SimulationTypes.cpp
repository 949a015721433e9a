/*
 * Enters the simulation's types in two registries by name: behaviour tree tasks in TaskRegistry,
 * and components with their parent type in TypeRegistry. In between it gives the push
 * notifications a way to ask about tutorial progress. Everything happens in one function that
 * keeps no state of its own, so it has to run before anything looks these names up. Plain data
 * classes such as Order and OrderRecipt have no entry here.
 */
#include "simulation/SimulationTypes.h"

#include "online/services/PushManager.h"
#include "platform/behavior/TaskRegistration.h"
#include "platform/engine/TypeRegistration.h"
#include "simulation/ActCustomer.h"
#include "simulation/AdIncomeBoostClock.h"
#include "simulation/ActServer.h"
#include "simulation/ActorStateTask.h"
#include "simulation/Building.h"
#include "simulation/BuildingCookingTable.h"
#include "simulation/BuildingMenu.h"
#include "simulation/BuildingOrderChair.h"
#include "simulation/BuildingOrderTable.h"
#include "simulation/BuildingRestPlace.h"
#include "simulation/CameraManager.h"
#include "simulation/CatAIPath.h"
#include "simulation/FXMoveManager.h"
#include "simulation/FoodGo.h"
#include "simulation/GameConfigManager.h"
#include "simulation/MenuIcon.h"
#include "simulation/PerfectFood.h"
#include "simulation/PromotionManager.h"
#include "simulation/ScreenRotationManager.h"
#include "simulation/Server.h"
#include "simulation/SpeechBubble.h"
#include "simulation/Stage.h"
#include "simulation/StageBackground.h"
#include "simulation/StageSaveFlusher.h"
#include "simulation/TipGo.h"
#include "simulation/TutorialManager.h"
#include "simulation/WayPoint.h"
#include "simulation/WayPointCooking.h"
#include "simulation/WayPointCookingChefSpawn.h"
#include "simulation/WayPointCookingDropoff.h"
#include "simulation/WayPointCookingMasterSpawn.h"
#include "simulation/WayPointCookingPickup.h"
#include "simulation/WayPointCookingWait.h"
#include "simulation/WayPointCookingWaiterSpawn.h"
#include "simulation/WayPointEmployeeSpawn.h"
#include "simulation/WayPointGuestEnter.h"
#include "simulation/WayPointGuestExit.h"
#include "simulation/WayPointGuestMove.h"
#include "simulation/WayPointOrder.h"
#include "simulation/WayPointOrderWait.h"
#include "simulation/WayPointOrdered.h"
#include "simulation/WayPointPlacement.h"
#include "simulation/WayPointRestPlace.h"
#include "simulation/WayPointServing.h"
#include "simulation/WayPointTip.h"
#include "simulation/aActionNone.h"
#include "simulation/aCheckState.h"
#include "simulation/eAIPlaying.h"

// Nothing here guards against a second call; what a repeated name does is up to the registries.
// Each name is written out as a string and matches the spelling of its C++ type, so renaming a
// class does not rename its entry. A new component or task needs both its header above and a line
// below.
void RegisterSimulationTypes() {
    // Tasks take only the type and its name, with no parent, unlike the component entries further
    // down.
    behavior::TaskRegistry::Register<aActionNone>("aActionNone");
    behavior::TaskRegistry::Register<aActionInBox>("aActionInBox");
    behavior::TaskRegistry::Register<aActionIdle>("aActionIdle");
    behavior::TaskRegistry::Register<aActionRest>("aActionRest");
    behavior::TaskRegistry::Register<aActionOrder>("aActionOrder");
    behavior::TaskRegistry::Register<aActionCook>("aActionCook");
    behavior::TaskRegistry::Register<aActionServe>("aActionServe");
    behavior::TaskRegistry::Register<aActionOut>("aActionOut");
    // This task tests an actor state, the kind of value a SharedState variable holds, whereas the
    // entries above it are actions.
    behavior::TaskRegistry::Register<aCheckState>("aCheckState");
    behavior::TaskRegistry::Register<eAIPlaying>("eAIPlaying");
    // The second template argument is the parent type. Actor goes in as a Behaviour, and the
    // customer and both staff classes then name Actor, which gives the registry the chain from
    // ActServer through Actor to Behaviour. If a class gets a different base, its argument here
    // has to change with it.
    engine::TypeRegistry::Register<Actor, engine::Behaviour>("Actor");
    engine::TypeRegistry::Register<ActCustomer, Actor>("ActCustomer");
    engine::TypeRegistry::Register<ActServer, Actor>("ActServer");
    // Server is registered next to ActServer as a sibling under Actor; neither derives from the
    // other in these entries.
    engine::TypeRegistry::Register<Server, Actor>("Server");
    // The notifications read the tutorial through the services' hook.
    PushManager::InstallGameFacts({[] {
                                       // The lambda captures nothing and fetches the
                                       // TutorialManager only when it is called, so installing the
                                       // hook does not touch the tutorial and each question gets
                                       // the current answer.
                                       return TutorialManager::Instance().IsTutorialStep(
                                           TutorialManager::eTutorialStep::eChapter2Complete);
                                   },
                                   nullptr});
    engine::TypeRegistry::Register<Building, engine::Behaviour>("Building");
    // The parent here comes from the pathfinding library and has no entry of its own in this
    // function.
    engine::TypeRegistry::Register<CatAIPath, pathfinding::AIPath>("CatAIPath");
    engine::TypeRegistry::Register<FoodGo, engine::Behaviour>("FoodGo");
    engine::TypeRegistry::Register<PerfectFood, engine::Behaviour>("PerfectFood");
    engine::TypeRegistry::Register<SpeechBubble, engine::Behaviour>("SpeechBubble");
    // The building kinds hang directly under Building, except the chair, whose parent is the order
    // table.
    engine::TypeRegistry::Register<BuildingCookingTable, Building>("BuildingCookingTable");
    engine::TypeRegistry::Register<BuildingMenu, Building>("BuildingMenu");
    // The chair is entered one line before its parent BuildingOrderTable, so this list is not
    // sorted parents first and must not be read as if it were.
    engine::TypeRegistry::Register<BuildingOrderChair, BuildingOrderTable>("BuildingOrderChair");
    engine::TypeRegistry::Register<BuildingOrderTable, Building>("BuildingOrderTable");
    engine::TypeRegistry::Register<BuildingRestPlace, Building>("BuildingRestPlace");
    engine::TypeRegistry::Register<CameraManager, engine::Behaviour>("CameraManager");
    engine::TypeRegistry::Register<AdIncomeBoostClock, engine::Behaviour>("AdIncomeBoostClock");
    // For the singletons the parent is the MonoSingleton template instantiated with the class
    // itself. Each therefore has a parent type of its own, and two singletons share no registered
    // parent at that level.
    engine::TypeRegistry::Register<FXMoveManager, MonoSingleton<FXMoveManager>>("FXMoveManager");
    engine::TypeRegistry::Register<GameConfigManager, MonoSingleton<GameConfigManager>>("GameConfigManager");
    engine::TypeRegistry::Register<MenuIcon, engine::Behaviour>("MenuIcon");
    engine::TypeRegistry::Register<PromotionManager, engine::Behaviour>("PromotionManager");
    engine::TypeRegistry::Register<ScreenRotationManager, MonoSingleton<ScreenRotationManager>>("ScreenRotationManager");
    // Stage follows the same singleton pattern, while its background and save flusher beside it
    // are ordinary Behaviours.
    engine::TypeRegistry::Register<Stage, MonoSingleton<Stage>>("Stage");
    engine::TypeRegistry::Register<StageBackground, engine::Behaviour>("StageBackground");
    engine::TypeRegistry::Register<StageSaveFlusher, engine::Behaviour>("StageSaveFlusher");
    engine::TypeRegistry::Register<TipGo, engine::Behaviour>("TipGo");
    // The base way point comes first, and the specific kinds after it all name it directly as
    // their parent.
    engine::TypeRegistry::Register<WayPoint, engine::Behaviour>("WayPoint");
    engine::TypeRegistry::Register<WayPointCooking, WayPoint>("WayPointCooking");
    // Although its name extends WayPointCooking, this kind is a direct child of WayPoint, like the
    // other cooking points below. A search for WayPointCooking by parent type would not find them.
    engine::TypeRegistry::Register<WayPointCookingChefSpawn, WayPoint>("WayPointCookingChefSpawn");
    engine::TypeRegistry::Register<WayPointCookingDropoff, WayPoint>("WayPointCookingDropoff");
    engine::TypeRegistry::Register<WayPointCookingMasterSpawn, WayPoint>("WayPointCookingMasterSpawn");
    engine::TypeRegistry::Register<WayPointCookingPickup, WayPoint>("WayPointCookingPickup");
    engine::TypeRegistry::Register<WayPointCookingWait, WayPoint>("WayPointCookingWait");
    engine::TypeRegistry::Register<WayPointCookingWaiterSpawn, WayPoint>("WayPointCookingWaiterSpawn");
    engine::TypeRegistry::Register<WayPointEmployeeSpawn, WayPoint>("WayPointEmployeeSpawn");
    engine::TypeRegistry::Register<WayPointGuestEnter, WayPoint>("WayPointGuestEnter");
    engine::TypeRegistry::Register<WayPointGuestExit, WayPoint>("WayPointGuestExit");
    engine::TypeRegistry::Register<WayPointGuestMove, WayPoint>("WayPointGuestMove");
    engine::TypeRegistry::Register<WayPointOrder, WayPoint>("WayPointOrder");
    engine::TypeRegistry::Register<WayPointOrderWait, WayPoint>("WayPointOrderWait");
    engine::TypeRegistry::Register<WayPointOrdered, WayPoint>("WayPointOrdered");
    engine::TypeRegistry::Register<WayPointPlacement, WayPoint>("WayPointPlacement");
    engine::TypeRegistry::Register<WayPointRestPlace, WayPoint>("WayPointRestPlace");
    engine::TypeRegistry::Register<WayPointServing, WayPoint>("WayPointServing");
    engine::TypeRegistry::Register<WayPointTip, WayPoint>("WayPointTip");
}
