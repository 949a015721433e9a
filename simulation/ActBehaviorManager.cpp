/*
 * Runs the cats, orders, dishes and tips of one stage. Init clears the old state, then spawns the
 * master and the saved staff and collects the dishes that active cooking tables can make. AddActor
 * enters each cat in a list by kind, and AddList and RemoveList move it between the queues that
 * the search methods walk. An order is built from the menu by CreateOrder, registered by
 * PushOrderes and taken off by PopOrder; its dish is then matched to a customer in
 * waitCookCustomer and placed in the scene by PutCookGo. Queue order matters, since the first
 * match in a list wins.
 */
#include "simulation/ActBehaviorManager.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/ListRandom.h"
#include "core/singletons/CSingleton.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "refdata/CReferenceManager.h"
#include "simulation/ActCustomer.h"
#include "simulation/ActServer.h"
#include "simulation/Building.h"
#include "simulation/BuildingGroup.h"
#include "simulation/FoodGo.h"
#include "simulation/OrderRecipt.h"
#include "simulation/Stage.h"
#include "simulation/StageUpgradeType.h"
#include "simulation/TipGo.h"
#include "simulation/WayPoint.h"

namespace {

using YARQ::ReferenceTable::CReferenceManager;
using YARQ::ReferenceTable::References;

// The most cats of the kind the stage can have: its start count and every hire upgrade it offers.
int MostStaff(const Stage& stage, CatType type) {
    // A kind other than Chef starts from AlbaCount. Each offer in the stage's upgrade group whose
    // effect is a CatSpawn for this kind then adds its ConditionValue1 divided by 1000000,
    // fractions dropped: a start count of 1 and offers of 1000000 and 2000000 give 1 + 1 + 2 = 4.
    // Without a stage row the answer is 0, so SpawnStaff creates nobody.
    const auto* row = stage.RefStageData();
    if (!row) return 0;
    int most = type == CatType::Chef ? row->ChefCount() : row->AlbaCount();
    for (const auto& [key, offer] : References().GetRefRestUpgradeGroups()) {
        if (offer->Group() != row->RestUpgradeGroup()) continue;
        const auto* effect = References().FindRefRestUpgrade(offer->RestUpgrade());
        if (effect && effect->ConditionType() == static_cast<int>(StageUpgradeType::CatSpawn) &&
            effect->ConditionValue2() == static_cast<int>(type))
            most += static_cast<int>(effect->ConditionValue1() / 1000000);
    }
    return most;
}

// Erases the first entry for the object and keeps the others in order, which the queues rely on.
// An object that is not in the list changes nothing.
void Remove(ActBehaviorManager::ObjectList& list, const engine::GameObject* object) {
    auto it = std::find_if(list.begin(), list.end(), [&](const engine::Ref<engine::GameObject>& entry) { return entry.get() == object; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

ActBehaviorManager::~ActBehaviorManager() = default;

void ActBehaviorManager::Init(Stage* stage_) {
    Reset();
    stage = stage_;
    if (::StageSaveData* save = stage ? stage->StageSaveData() : nullptr)
        for (CatType type : {CatType::Master, CatType::Chef, CatType::Waiter, CatType::Customer}) {
            // Written as a negated test so that NaN is caught along with zero and negative speeds;
            // isfinite adds infinity. This loop only logs and leaves the save as it is.
            const float speed = save->GetCatSpeed(type);
            if (!(speed > 0) || !std::isfinite(speed))
                engine::Log::Warning("stage save: " + std::string(CatTypeName(type)) + " speed read as 1");
        }
    if (Actor* master = AddActor(CatType::Master)) loadedCheckActors.emplace_back(master);
    if (stage) {
        // SpawnStaff dereferences stage without a check, so it may only be called once stage is
        // set.
        SpawnStaff(CatType::Chef);
        SpawnStaff(CatType::Waiter);
        for (const engine::Ref<Building>& building : stage->Buildings())
            if (building && building->Type() == BuildingType::CookingTable &&
                building->State() == BuildingState::Activate && building->Group())
                AddMenu(building->Group()->ProducibleCookingID());
    }
    // Set last, after the cats and the menu are in place.
    Playing = true;
}

void ActBehaviorManager::SpawnStaff(CatType type) {
    ::StageSaveData* save = stage->StageSaveData();
    if (!save) return;
    const int most = MostStaff(*stage, type);
    const int saved = save->GetServerCount(type);
    // The saved numbers are limited in two steps: the count to what the stage can offer, then the
    // active part to that count. With most 3, a save of 5 cats and 4 active becomes 3 and 3;
    // negative values become 0.
    const int count = std::clamp(saved, 0, most);
    const int active = std::clamp(save->GetActiveServerCount(type), 0, count);
    if (count != saved || active != save->GetActiveServerCount(type))
        engine::Log::Warning("stage save: " + std::string(CatTypeName(type)) + " count " + std::to_string(saved) +
                             " read as " + std::to_string(count) + ", active " + std::to_string(active));
    for (int i = 0; i < count; ++i) {
        Actor* actor = AddActor(type);
        if (!actor) continue;
        loadedCheckActors.emplace_back(actor);
        // The first active cats start idle and the rest stay boxed: count 3 and active 2 give
        // Idle, Idle, InBox. SetState is skipped when the cat already has the wanted state, while
        // the sub object is set either way.
        const Actor::State wanted = i < active ? Actor::State::Idle : Actor::State::InBox;
        if (actor->state != wanted) actor->SetState(wanted);
        actor->SetSubObject(0, i < active ? "Idle" : "InBox");
    }
}

// Destroys every cat and waiting dish in the lists, then drops the menu and the orders. The id and
// orderIndex counters are not restarted, so numbers go on rising across stages.
void ActBehaviorManager::Reset() {
    // Copies first: destroying an actor takes it out of the lists being walked.
    for (ObjectList* list : {&customeres, &serveres, &enterCustomer, &waitTableCustomer, &waitOrderCustomer,
                             &waitCookCustomer, &idleServeres, &orderServeres, &waitCookServeres, &cookServeres,
                             &serveServeres, &waitCompletedCookds, &restServeres}) {
        const ObjectList copy = std::move(*list);
        list->clear();
        for (const engine::Ref<engine::GameObject>& object : copy) engine::DestroyImmediate(object.get());
    }
    menuList.clear();
    registedOrderRecipts.clear();
    completedCooks.clear();
}

// A dish is listed once even if several tables produce it, so each dish has a single entry in the
// draw made by GetOrders.
void ActBehaviorManager::AddMenu(int menuId) {
    for (const OrderPtr& menu : menuList)
        if (menu->menuID == menuId) return;
    menuList.push_back(std::make_shared<Order>(menuId, 1));
}

std::vector<int> ActBehaviorManager::MenuList() const {
    std::vector<int> ids;
    for (const OrderPtr& menu : menuList) ids.push_back(menu->menuID);
    return ids;
}

// Returns null without a stage or when the factory makes nothing, and then no id is used up.
// Everything but a customer, the master included, goes into serveres. The actor's own Init runs
// last, when its object has been placed, named and listed.
Actor* ActBehaviorManager::AddActor(CatType type) {
    if (!stage) return nullptr;
    Actor* actor = catFactory.AddActor(type, stage->StageObjectParent());
    if (!actor) return nullptr;
    ++id;
    engine::GameObject& object = actor->gameObject();
    stage->SpawnCat(&object, type);
    object.SetName(std::string(CatTypeName(type)) + "_" + std::to_string(id));
    const bool customer = type == CatType::Customer;
    ObjectList& kind = customer ? customeres : serveres;
    kind.emplace_back(&object);
    // An actor stands in each queue of its kind once at most: the queues get room for all of the
    // kind whenever its own list grows, so joining a queue in play allocates nothing.
    const auto reserve = [&kind](std::initializer_list<ObjectList*> queues) {
        // Compares capacities, not sizes, so the queues grow only when the kind's list has
        // reallocated: if that list goes from room for 4 to room for 8, each queue is raised to 8
        // as well.
        for (ObjectList* queue : queues)
            if (queue->capacity() < kind.capacity()) queue->reserve(kind.capacity());
    };
    if (customer) reserve({&enterCustomer, &waitTableCustomer, &waitOrderCustomer, &waitCookCustomer});
    else reserve({&idleServeres, &orderServeres, &waitCookServeres, &cookServeres, &serveServeres, &restServeres});
    actor->Init(id, type);
    return actor;
}

// The way point is released and the cat leaves its lists while it still exists; only then is the
// object destroyed. waitCompletedCookds is not walked because it holds dishes, not cats.
void ActBehaviorManager::DestoryActor(Actor* obj) {
    if (!engine::IsAlive(obj)) return;
    engine::GameObject& object = obj->gameObject();
    obj->SetUseWayPoint(nullptr);
    for (ObjectList* list : {&customeres, &serveres, &enterCustomer, &waitTableCustomer, &waitOrderCustomer,
                             &waitCookCustomer, &idleServeres, &orderServeres, &waitCookServeres, &cookServeres,
                             &serveServeres, &restServeres})
        Remove(*list, &object);
    engine::DestroyImmediate(&object);
}

// Appends without looking for an earlier entry. The caller must keep an object to one entry per
// queue, because RemoveList and DestoryActor take out only one.
bool ActBehaviorManager::AddList(ListType type, engine::GameObject* object) {
    ObjectList* list = GetListByType(type);
    if (!engine::IsAlive(object) || !list) return false;
    list->emplace_back(object);
    return true;
}

// Unlike AddList this accepts an object that is no longer alive, so it can still be taken out.
// True means the list exists, not that the object was in it.
bool ActBehaviorManager::RemoveList(ListType type, engine::GameObject* object) {
    ObjectList* list = GetListByType(type);
    if (!object || !list) return false;
    Remove(*list, object);
    return true;
}

bool ActBehaviorManager::IsListEmpty(ListType type) const { return FirstAlive(type) == nullptr; }

Actor* ActBehaviorManager::GetNearServer(const Actor* customer, int can_cook_menuId, ListType type) const {
    if (!engine::IsAlive(customer)) return nullptr;
    return GetNearServer(customer->transform().position(), can_cook_menuId, type);
}

// A negative can_cook_menuId asks for a cat that can serve and carries no food; zero or more asks
// for one that can cook that dish. List types other than the two named here search all of
// serveres. Null means that nobody qualifies.
Actor* ActBehaviorManager::GetNearServer(const engine::Vector3& target, int can_cook_menuId, ListType type) const {
    const ObjectList& candidates = type == ListType::eIdleServer       ? idleServeres
                                   : type == ListType::eWaitCookServer ? waitCookServeres
                                                                       : serveres;
    ActServer* nearest = nullptr;
    float best = 0;
    for (const engine::Ref<engine::GameObject>& object : candidates) {
        ActServer* server = object ? object->GetComponent<ActServer>() : nullptr;
        if (!server) continue;
        // A cat still in its box works for nobody (a box by the bar would hold a dish for ever).
        if (server->state == Actor::State::InBox) continue;
        const bool eligible = can_cook_menuId < 0 ? server->IsCanServe() && !server->goFood
                                                  : server->IsMenuCanCook(can_cook_menuId);
        if (!eligible) continue;
        const float distance = engine::Vector3::Distance(server->transform().position(), target);
        // The strict comparison leaves a tie with the earlier cat: distances 5, 3, 3 pick the
        // second. The null test lets the first eligible cat in whatever its distance.
        if (!nearest || distance < best) {
            nearest = server;
            best = distance;
        }
    }
    return nearest;
}

std::shared_ptr<OrderRecipt> ActBehaviorManager::CreateOrder() {
    const auto* row = stage ? stage->RefStageData() : nullptr;
    if (!row) return nullptr;
    ++orderIndex;
    // The upper bound is passed one past the largest count: OrderMin 1 and OrderMax 3 call
    // GetOrders(1, 4).
    return std::make_shared<OrderRecipt>(orderIndex, GetOrders(row->OrderMin(), row->OrderMax() + 1));
}

// Draws one dish and repeats it for the whole order: a count of 3 and dish 7 give three separate
// Order objects for dish 7, each with its own state. An empty menu falls back to the stage's
// default dish, or 0 without a stage.
std::vector<OrderPtr> ActBehaviorManager::GetOrders(int min, int max) const {
    const int count = engine::Random::Range(min, max);
    int dish = 0;
    if (menuList.empty()) {
        dish = stage ? stage->GetDefaultMenu() : 0;
    } else {
        const int k = ShuffleRandom::ListRandom::GetRandomInt("GetOrders", 1, 0, static_cast<int>(menuList.size()));
        dish = menuList[static_cast<size_t>(k)]->menuID;
    }
    std::vector<OrderPtr> orders;
    // A negative count must not reach the cast, where it would turn into a huge size; the loop
    // below then adds nothing.
    orders.reserve(static_cast<size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i) orders.push_back(std::make_shared<Order>(dish, 1));
    return orders;
}

void ActBehaviorManager::PushOrderes(const OrderRecipt* recipt) {
    if (!recipt) return;
    for (const OrderPtr& order : recipt->orders) {
        order->state = Order::State::Ordered;
        // The registered entry is the same object the recipt holds, so a change of its state shows
        // in both.
        registedOrderRecipts.push_back(order);
    }
}

// Matches by dish, not by object, and takes the earliest: with dishes 3, 5, 3 registered, popping
// a 3 leaves 5, 3. False means no such dish was registered.
bool ActBehaviorManager::PopOrder(const Order* obj) {
    if (!obj) return false;
    auto it = std::find_if(registedOrderRecipts.begin(), registedOrderRecipts.end(),
                           [&](const OrderPtr& order) { return order->menuID == obj->menuID; });
    if (it == registedOrderRecipts.end()) return false;
    registedOrderRecipts.erase(it);
    return true;
}

bool ActBehaviorManager::PushCook(const OrderPtr& obj) {
    if (!obj) return false;
    completedCooks.push_back(obj);
    return true;
}

// Only looks up the first waiting customer whose recipt still answers for this dish; neither the
// recipt nor the queue is changed.
ActCustomer* ActBehaviorManager::TargetToServe(const Order* obj) const {
    if (!obj) return nullptr;
    for (const engine::Ref<engine::GameObject>& object : waitCookCustomer) {
        ActCustomer* customer = object ? object->GetComponent<ActCustomer>() : nullptr;
        if (customer && customer->orderRecipt && customer->orderRecipt->IsMenuNonCount(obj->menuID)) return customer;
    }
    return nullptr;
}

bool ActBehaviorManager::ToServeCook(const OrderPtr& obj) {
    if (!obj) return false;
    for (const engine::Ref<engine::GameObject>& object : waitCookCustomer) {
        ActCustomer* customer = object ? object->GetComponent<ActCustomer>() : nullptr;
        // PushCook on the recipt is the delivery itself, not just a test. Once it returns true the
        // dish has been taken, so the search must end with this customer.
        if (!customer || !customer->orderRecipt || !customer->orderRecipt->PushCook(*obj)) continue;
        const WayPoint* seat = customer->GetUseWayPoint();
        // The dish is shown at the first usable tip point of the seat's group. Finding none does
        // not undo the delivery, and the method still returns true.
        if (seat && stage)
            for (const engine::Ref<WayPoint>& tip : stage->FindWayPoints(WayPointType::Tip))
                if (tip && tip->IsUseAble() && tip->IsSameGroup(seat->GroupIndex())) {
                    PutCookGo(obj, tip.get(), true, false, customer);
                    break;
                }
        return true;
    }
    return false;
}

// Plays the coin effect for the dish's price before the recipt consumes it; the result is whatever
// Consume reports.
bool ActBehaviorManager::ToServeCook(const OrderPtr& obj, ActCustomer* customer) {
    if (!obj || !customer || !customer->orderRecipt) return false;
    customer->CoinFX(obj->PayForFood());
    return customer->orderRecipt->Consume(obj->menuID);
}

WayPoint* ActBehaviorManager::TipWayPoint(const engine::Transform* trans) const {
    const ActCustomer* customer = trans ? trans->gameObject().GetComponent<ActCustomer>() : nullptr;
    const WayPoint* seat = customer ? customer->GetUseWayPoint() : nullptr;
    if (!seat || !stage) return nullptr;
    for (const engine::Ref<WayPoint>& tip : stage->FindWayPoints(WayPointType::Tip))
        if (tip && tip->IsUseAble() && tip->IsSameGroup(seat->GroupIndex())) return tip.get();
    return nullptr;
}

// The place comes from the building linked to the tip point near the customer's seat, not from the
// first argument. True means a new tip object was made; false is also the answer when a tip
// already lying there just had its price set.
bool ActBehaviorManager::PutTipGo(int /*place_id*/, const BigDecimal& price, engine::Transform* trans, bool is_hide) {
    WayPoint* marker = TipWayPoint(trans);
    if (!marker) return false;
    const int place = marker->LinkedBuildingID();
    if (TipGo* lying = GetTipByPlaceId(place)) {
        lying->SetPrice(price);
        return false;
    }
    engine::GameObject* made = tipFactory.AddTipObject(&marker->transform());
    TipGo* tip = made ? made->AddComponent<TipGo>() : nullptr;
    if (!tip) return false;
    tip->Init(place, price, is_hide);
    // A hidden tip stays out of the list, so GetTipByPlaceId does not find it and a later tip for
    // that place gets its own object.
    if (!is_hide) tips.emplace_back(made);
    return true;
}

TipGo* ActBehaviorManager::GetTipByPlaceId(int place_id) const {
    // Collected tips are passed over, so a new tip can be laid at a place while the old one is
    // still listed.
    for (const engine::Ref<engine::GameObject>& object : tips)
        if (TipGo* tip = object ? object->GetComponent<TipGo>() : nullptr)
            if (tip->PlaceID() == place_id && !tip->IsCollected()) return tip;
    return nullptr;
}

void ActBehaviorManager::DeleteTip(const TipGo& tip) {
    const engine::GameObject* own = &tip.gameObject();
    // Drops empty entries along with the given tip. The tip's object is not destroyed here.
    std::erase_if(tips, [own](const engine::Ref<engine::GameObject>& object) { return !object || object.get() == own; });
}

// A customer who already has food on the table keeps that object and gets more eating time instead
// of a second one. With a null actor, or one that is not a customer, the cast gives null and a new
// dish object is made.
bool ActBehaviorManager::PutCookGo(const OrderPtr& obj, WayPoint* wayPoint, bool is_eat, bool is_hide, Actor* actor) {
    if (!obj || !engine::IsAlive(wayPoint)) return false;
    auto* customer = dynamic_cast<ActCustomer*>(actor);
    FoodGo* food = customer && customer->targetFood ? customer->targetFood->GetComponent<FoodGo>() : nullptr;
    const bool reused = food != nullptr;
    if (!reused) {
        engine::GameObject* made = foodFactory.AddFoodObject(obj->menuID, &wayPoint->transform());
        if (!made) return false;
        food = made->AddComponent<FoodGo>();
        if (!food) return false;
        // Remembered so that the next dish for this customer takes the reuse path.
        if (customer) customer->targetFood = made;
    }
    food->SetWayPoint(wayPoint);
    if (reused) food->AddTime(stage ? stage->GetEatTime() : 0.0f);
    else food->Init(obj, is_eat, is_hide);
    // Only a dish that is neither being eaten nor hidden joins the waiting list.
    if (!is_eat && !is_hide) waitCompletedCookds.emplace_back(&food->gameObject());
    return true;
}

void ActBehaviorManager::UpdateSpeed(CatType catType) {
    for (const engine::Ref<engine::GameObject>& object : catType == CatType::Customer ? customeres : serveres) {
        Actor* actor = object ? object->GetComponent<Actor>() : nullptr;
        // serveres mixes several kinds, so the kind is checked again to keep an upgrade for chefs
        // from touching waiters.
        if (!actor || actor->catType != catType) continue;
        actor->UpdateSpeed();
        actor->PlayLevelUPFX();
    }
}

// Entries that have become null are skipped, so a missing cat cannot hold up loading; an empty
// list counts as complete.
bool ActBehaviorManager::IsLoadedCheckActorComplete() const {
    for (const engine::Ref<Actor>& actor : loadedCheckActors)
        if (actor && !actor->IsModelLoadComplete()) return false;
    return true;
}
