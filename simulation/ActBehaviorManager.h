#pragma once
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "refdata/CatType.h"
#include "simulation/CatFactory.h"
#include "simulation/FoodFactory.h"
#include "simulation/Order.h"
#include "simulation/TipFactory.h"

class Actor;
class ActCustomer;
class OrderRecipt;
class Stage;
class TipGo;
class WayPoint;

// The actors of the running stage: it spawns them, keeps the queues through which customers
// and staff find each other (scene objects in joining order, the head first), the dishes that
// can be ordered and the orders waiting to be cooked. Playing gates every behaviour tree and
// customer spawning. Made by each stage load. See docs/actors.md.
class ActBehaviorManager {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
    using BigDecimal = ProjectQZR::Shared::BigDecimal;

    enum class ListType {
        eEnter = 0,
        eWaitTable = 1,
        eWaitOrder = 2,
        eWaitCook = 3,
        eIdleServer = 4,
        eOrderServer = 5,
        eWaitCookServer = 6,
        eCookServer = 7,
        eServeServer = 8,
        eWaitServeBar = 9,
        eTip = 10,
        eRestServer = 11,
    };

    // The last actor number and order receipt number given; they keep counting across stages.
    static inline int id = 0;
    static inline int orderIndex = 0;
    // Customers served to the last dish (their payments: Stage::EarnedCoins), and those who found
    // neither a seat nor a waiting place and left at once, over the run.
    static inline int servedCustomers = 0;
    static inline int turnedAwayCustomers = 0;

    CatFactory catFactory;
    FoodFactory foodFactory;
    TipFactory tipFactory;
    Stage* stage = nullptr;
    std::vector<OrderPtr> menuList;
    ObjectList customeres;
    ObjectList serveres;
    ObjectList enterCustomer;
    ObjectList waitTableCustomer;
    ObjectList waitOrderCustomer;
    ObjectList waitCookCustomer;
    std::vector<OrderPtr> registedOrderRecipts;
    std::vector<OrderPtr> completedCooks;
    ObjectList idleServeres;
    ObjectList orderServeres;
    ObjectList waitCookServeres;
    ObjectList cookServeres;
    ObjectList serveServeres;
    ObjectList waitCompletedCookds;
    ObjectList tips;
    ObjectList restServeres;
    bool Playing = false;
    std::vector<engine::Ref<Actor>> loadedCheckActors;

    ~ActBehaviorManager();

    // Spawns the staff by the saved counts and opens the dishes of the open cooking tables.
    void Init(Stage* stage);
    // Destroys every listed actor and dish at once and empties the lists (tips stay).
    void Reset();
    void Stop() { Playing = false; }
    void Resume() { Playing = true; }
    bool IsCanOrderMenu() const { return !menuList.empty(); }
    void AddMenu(int menuId);
    // The dish ids of menuList in order.
    std::vector<int> MenuList() const;
    Actor* AddActor(CatType type);
    // The actor leaves its marker and every list, and is destroyed at once.
    void DestoryActor(Actor* obj);

    bool AddList(ListType type, engine::GameObject* object);
    bool RemoveList(ListType type, engine::GameObject* object);
    bool IsListEmpty(ListType type) const;
    // Asked every frame by each cat that waits in a queue.
    bool IsFirstObject(ListType type, const engine::Component* obj) const {
        return engine::IsAlive(obj) && FirstAlive(type) == &obj->gameObject();
    }
    // The head of the list: its first entry whose object still exists (a gone one never blocks
    // the queue).
    engine::GameObject* FirstAlive(ListType type) const {
        if (const ObjectList* list = GetListByType(type))
            for (const engine::Ref<engine::GameObject>& entry : *list)
                if (engine::GameObject* object = entry.get()) return object;
        return nullptr;
    }
    template <class T>
    T* GetFirstObject(ListType type) const {
        engine::GameObject* head = FirstAlive(type);
        return head ? head->GetComponent<T>() : nullptr;
    }
    ObjectList* GetListByType(ListType type) {
        return const_cast<ObjectList*>(static_cast<const ActBehaviorManager*>(this)->GetListByType(type));
    }
    const ObjectList* GetListByType(ListType type) const {
        switch (type) {
            case ListType::eEnter: return &enterCustomer;
            case ListType::eWaitTable: return &waitTableCustomer;
            case ListType::eWaitOrder: return &waitOrderCustomer;
            case ListType::eWaitCook: return &waitCookCustomer;
            case ListType::eIdleServer: return &idleServeres;
            case ListType::eOrderServer: return &orderServeres;
            case ListType::eWaitCookServer: return &waitCookServeres;
            case ListType::eCookServer: return &cookServeres;
            case ListType::eServeServer: return &serveServeres;
            case ListType::eWaitServeBar: return &waitCompletedCookds;
            case ListType::eTip: return &tips;
            case ListType::eRestServer: return &restServeres;
        }
        return nullptr;
    }

    Actor* GetNearServer(const Actor* customer, int can_cook_menuId, ListType type) const;
    Actor* GetNearServer(const engine::Vector3& target, int can_cook_menuId, ListType type) const;

    std::shared_ptr<OrderRecipt> CreateOrder();
    void PushOrderes(const OrderRecipt* recipt);
    bool PopOrder(const Order* obj);
    bool PushCook(const OrderPtr& obj);
    std::vector<OrderPtr> GetOrders(int min, int max) const;
    ActCustomer* TargetToServe(const Order* obj) const;
    // Hands a cooked dish to the first waiting customer that still lacks it.
    bool ToServeCook(const OrderPtr& obj);
    bool ToServeCook(const OrderPtr& obj, ActCustomer* customer);
    bool PutCookGo(const OrderPtr& obj, WayPoint* wayPoint, bool is_eat, bool is_hide, Actor* actor);

    // A tip at the table of the customer on trans: added to the tip lying on the table's tip
    // marker (false), else a new tip object there (true; false when none can be made). The tip
    // is kept under the marker's linked building, whatever building the seat links (place_id).
    bool PutTipGo(int place_id, const BigDecimal& price, engine::Transform* trans, bool is_hide);
    // The first free tip marker of the table of the customer on trans; nothing when none.
    WayPoint* TipWayPoint(const engine::Transform* trans) const;
    // The first tip of that place still lying there (a collected one is passed over, so a
    // further tip in the frame of the tap is not lost with it); nothing when none.
    TipGo* GetTipByPlaceId(int place_id) const;
    // Drops the collected tip's own entry from the tip list (and entries whose object is gone).
    void DeleteTip(const TipGo& tip);

    void UpdateSpeed(CatType catType);
    bool IsLoadedCheckActorComplete() const;

private:
    void SpawnStaff(CatType type);
};
