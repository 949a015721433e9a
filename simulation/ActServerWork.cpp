// The three work states of a staff cat: taking an order, cooking and serving.
#include "core/numbers/TuningScale.h"
#include "core/singletons/CSingleton.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "refdata/CommonConfigValue.h"
#include "simulation/ActCustomer.h"
#include "simulation/ActServer.h"
#include "simulation/CookingStageManger.h"
#include "simulation/FoodGo.h"
#include "simulation/OrderRecipt.h"
#include "simulation/PerfectFood.h"
#include "simulation/Stage.h"
#include "simulation/TutorialManager.h"
#include "simulation/WayPoint.h"
#include "simulation/WayPointCooking.h"

namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;

using YARQ::ReferenceTable::CommonConfigValue;

// Applied only to orders with isSpecial set, and passed through TuningScale::Millionths before it
// multiplies the price. For other orders it isn't read.
const CommonConfigValue<int> kPerfectCookingRevenueMultiple("PerfectCookingRevenueMultiple", 0);

// Gives null without a stage, without its markers or when no marker is found. The steps that call
// it then return false and keep their sub-state, so the search is repeated on the next call.
WayPoint* FreeMarker(WayPointType type, int cookID) {
    Stage* stage = Stage::Instance_noneCreate();
    CookingStageManger* markers = stage ? stage->CookingStageManger() : nullptr;
    return markers ? markers->FindUseAbleWayPoint(type, cookID) : nullptr;
}

}  // namespace

// Runs one sub-step per call, from SetCustomerPoint to OrderComplete. The customer is read anew
// from target[0] each time, because it can vanish between two calls. The order belongs to the
// guest and the manager's lists afterwards: this cat keeps nothing of it in myOrder.
bool ActServer::ActionOrder() {
    IdleTime = 0;
    isSleepPos = false;
    Actor* customer = Customer();
    const auto sub = static_cast<OrderSub>(_SubObject);
    // OrderComplete is exempt because the Order step has already erased the customer from target.
    // Without the exemption a finished order would be treated as an abandoned one.
    if (!customer && sub != OrderSub::OrderComplete) {
        // The customer left before its order was taken: the cat looks for work again.
        RemoveList(ListType::eOrderServer);
        SetState(State::Idle);
        SetSub(IdleSub::Idle);
        return true;
    }
    switch (sub) {
        case OrderSub::SetCustomerPoint:
            // Only a free marker will do, since the cat is about to claim it. SetUseWayPoint then
            // releases whichever marker it held before.
            if (WayPoint* p = GroupMarker(WayPointType::Ordered, customer->GetUseWayPoint(), true)) {
                RemoveList(ListType::eOrderServer);
                AddList(ListType::eOrderServer);
                SetUseWayPoint(p);
                Move(p->transform().position());
                SetSub(OrderSub::GoToCustomer);
            } else if (IsOrderedPoint()) {
                // No free marker was found, but the cat already holds one of type Order, so it
                // takes the order from there. This skips the walk, its stamina cost and the wait.
                RemoveList(ListType::eOrderServer);
                AddList(ListType::eOrderServer);
                SetSub(OrderSub::Order);
            } else {
                SetState(State::Idle);
                SetSub(IdleSub::Idle);
            }
            return false;
        case OrderSub::GoToCustomer:
            if (IsMoveEnd()) {
                // The cost of the walk is taken before IsTired is asked, so a walk that uses up
                // the last stamina already lengthens this wait. With an order time of 2 and a
                // tired factor of 1.5, the cat waits 3.
                ConsumeStamina(eEnergyType::eMove);
                float t = kOrderTime();
                if (IsTired()) t *= StaminaData(eEnergyType::eDebuff);
                SetWait(t);
                if (animator) animator->SetAniType(CatAnimator::AniType::Idle, true);
                if (animator) animator->_idleTime = 0;
                if (auto* guest = dynamic_cast<ActCustomer*>(customer)) guest->watingTime(0);
                SetSub(OrderSub::Wait);
            }
            return false;
        case OrderSub::Wait:
            // IsWait counts the time down and turns true once it has run out, so it must be called
            // once per frame.
            if (IsWait()) SetSub(OrderSub::Order);
            return false;
        case OrderSub::Order: {
            ActBehaviorManager* manager = Manager();
            auto* guest = dynamic_cast<ActCustomer*>(customer);
            std::shared_ptr<OrderRecipt> recipt = manager ? manager->CreateOrder() : nullptr;
            // Checked before the guest, the lists or target are touched. On failure the cat stays
            // in this sub-step and asks for an order again on the next call.
            if (!guest || !recipt || recipt->orders.empty()) return false;
            guest->orderRecipt = recipt;
            manager->PushOrderes(recipt.get());
            guest->AddList(ListType::eWaitCook);
            // The customer now waits in eWaitCook and this cat lets go of it. The erase is valid
            // because a non-null customer came from target[0].
            target.erase(target.begin());
            ConsumeStamina(eEnergyType::eOrder);
            // The voice is chosen by adding a random offset to Cat_Order_01, so the order sounds
            // need consecutive numbers in SoundTypes.
            PlayGameSound(static_cast<int>(CommonDefine::SoundTypes::Cat_Order_01) + engine::Random::Range(0, 6));
            SetSub(OrderSub::OrderComplete);
            return false;
        }
        case OrderSub::OrderComplete: {
            TutorialManager& tutorial = TutorialManager::Instance();
            // Only an order finished while the tutorial is at eStart moves it on. Later orders
            // leave the step alone.
            if (tutorial.GetTutorialStep() == static_cast<int>(TutorialManager::eTutorialStep::eStart))
                tutorial.SetTutorialStep(TutorialManager::eTutorialStep::eFirstOrder, 0);
            if (animator) animator->SetAniType(CatAnimator::AniType::Idle, false);
            SetState(State::Idle);
            RemoveList(ListType::eOrderServer);
            SetSub(IdleSub::Idle);
            return true;
        }
    }
    return false;
}

// Works on the front of myOrder. The direct route is SetCookPoint, GoToCook, Cook, CookComplete;
// the waiting route goes through SetWaitCookPoint, GoToWaitCook and CheckCook, then joins the
// direct one at SetCookPoint. The order stays in myOrder at the end, because ActionServe carries
// it on.
bool ActServer::ActionCook() {
    IdleTime = 0;
    isSleepPos = false;
    Order* order = myOrder.empty() ? nullptr : myOrder.front().get();
    switch (static_cast<CookSub>(_SubObject)) {
        case CookSub::SetCookPoint: {
            WayPoint* p = order ? FreeMarker(WayPointType::Cooking, order->menuID) : nullptr;
            if (!p) return false;
            // The side is only remembered here. SetLeft applies it when cooking starts, so the cat
            // doesn't turn while it is still walking.
            if (auto* cooking = dynamic_cast<WayPointCooking*>(p)) is_left = cooking->isLeft;
            RemoveList(ListType::eCookServer);
            AddList(ListType::eCookServer);
            SetUseWayPoint(p);
            Move(p->transform().position());
            SetSub(CookSub::GoToCook);
            return false;
        }
        case CookSub::GoToCook:
            if (IsMoveEnd()) {
                ConsumeStamina(eEnergyType::eMove);
                SetSub(CookSub::Cook);
            }
            return false;
        case CookSub::Cook:
            if (!order) return false;
            // The order's own state drives this step, and the cat's sub-state stays at Cook
            // through ResCook and Cook. Each call in state Cook advances the order once through
            // Cooking.
            switch (order->state) {
                case Order::State::Ordered: SetSub(CookSub::CookComplete); break;
                case Order::State::ResCook:
                    SetLeft(is_left);
                    if (animator) animator->SetAniType(CatAnimator::AniType::Cooking, false);
                    PlayGameSound(static_cast<int>(CommonDefine::SoundTypes::Cook_Boil));
                    // Tiredness is handed over once, at the start. The stamina for this dish is
                    // taken only at CookEnd, so it counts for later work and not for this dish.
                    order->CookStart(catType, IsTired());
                    break;
                case Order::State::Cook: order->Cooking(); break;
                case Order::State::CookEnd:
                    // A cat that cooked facing the other way is turned back, which restores the
                    // value is_left starts with.
                    if (!is_left) {
                        is_left = true;
                        SetLeft(true);
                    }
                    if (animator) animator->SetAniType(CatAnimator::AniType::Idle, false);
                    ConsumeStamina(eEnergyType::eCook);
                    SetSub(CookSub::CookComplete);
                    break;
                default: break;
            }
            return false;
        case CookSub::SetWaitCookPoint: {
            WayPoint* p = order ? FreeMarker(WayPointType::CookingWait, order->menuID) : nullptr;
            if (!p) return false;
            RemoveList(ListType::eWaitCookServer);
            AddList(ListType::eWaitCookServer);
            SetUseWayPoint(p);
            Move(p->transform().position());
            SetSub(CookSub::GoToWaitCook);
            return false;
        }
        case CookSub::GoToWaitCook:
            // Unlike the walk to the cooking place, this one costs no stamina.
            if (IsMoveEnd()) SetSub(CookSub::CheckCook);
            return false;
        case CookSub::CheckCook:
            // The waiting marker stays held after this step. It is released when SetCookPoint
            // finds a cooking marker and SetUseWayPoint swaps the two.
            if (IsCanUseCook()) {
                RemoveList(ListType::eWaitCookServer);
                SetSub(CookSub::SetCookPoint);
            }
            return false;
        case CookSub::CookComplete:
            // The price is fixed when the dish is done, from the stage's price at that moment. A
            // special dish with a menu price of 200 and a multiple that comes out as 2 is stored
            // at 400.
            if (order) {
                const Stage* stage = Stage::Instance_noneCreate();
                BigDecimal price = stage ? stage->GetMenuPrice(order->menuID) : BigDecimal();
                if (order->isSpecial)
                    price = price * BigDecimal(TuningScale::Millionths(kPerfectCookingRevenueMultiple.Get()));
                order->price = price;
                SetCook(order->menuID);
                if (PerfectFood* effect = _perfectFood.get()) effect->SetOrder(myOrder.front());
            }
            PlayGameSound(static_cast<int>(CommonDefine::SoundTypes::Cook_Finish));
            RemoveList(ListType::eCookServer);
            SetState(State::Serve);
            // The dish is already in the cat's hands, so serving begins past the three sub-steps
            // that fetch one from the bar.
            SetSub(ServeSub::SetServePoint);
            return true;
    }
    return false;
}

// There are two ways in: a dish to fetch starts at SetBringCookPoint with goFood set, and a dish
// this cat cooked starts at SetServePoint with its order in myOrder. Both end at a customer or,
// when IsCanServe says no, on a placement marker.
bool ActServer::ActionServe() {
    IdleTime = 0;
    isSleepPos = false;
    ActBehaviorManager* manager = Manager();
    const auto sub = static_cast<ServeSub>(_SubObject);
    const bool bringing = sub == ServeSub::SetBringCookPoint || sub == ServeSub::GoToBringCook || sub == ServeSub::BringCook;
    // Only these three sub-steps need goFood, and they use it without a further check. Later it
    // may rightly be null, as with a dish the cat cooked itself.
    if (bringing && !goFood) {
        // The dish this cat went for is gone: it looks for work again.
        SetState(State::Idle);
        SetSub(IdleSub::Idle);
        return true;
    }
    switch (sub) {
        case ServeSub::SetBringCookPoint: {
            FoodGo* food = goFood->GetComponent<FoodGo>();
            const WayPoint* m = food ? food->GetWayPoint() : nullptr;
            // The marker is only a place to walk to and isn't claimed, so one in use is accepted.
            // Without any, the cat walks to the dish itself.
            const WayPoint* p = GroupMarker(WayPointType::Placement, m, false);
            Move(p ? p->transform().position() : goFood->transform().position());
            SetSub(ServeSub::GoToBringCook);
            return false;
        }
        case ServeSub::GoToBringCook:
            if (IsMoveEnd()) {
                ConsumeStamina(eEnergyType::eMove);
                SetSub(ServeSub::BringCook);
            }
            return false;
        case ServeSub::BringCook: {
            FoodGo* food = goFood->GetComponent<FoodGo>();
            // A cat carries one dish at a time, so its hands must be empty. Nothing has been
            // changed yet when this fails.
            if (!food || !food->order || !myOrder.empty()) return false;
            myOrder.push_back(food->order);
            SetCook(food->order->menuID);
            if (PerfectFood* effect = _perfectFood.get()) effect->SetOrder(food->order);
            // The dish leaves the waiting list and is hidden, not destroyed. goFood keeps pointing
            // to it until the hand-over in Serve.
            RemoveList(ListType::eWaitServeBar, goFood.get());
            goFood->SetActive(false);
            SetSub(ServeSub::SetServePoint);
            return false;
        }
        case ServeSub::SetServePoint: {
            if (myOrder.empty()) return false;
            WayPoint* p = nullptr;
            if (IsCanServe()) {
                // A customer already in target is kept. Customer() drops one that is gone, and
                // then the manager is asked who should get this order.
                if (!Customer() && manager)
                    if (ActCustomer* c = manager->TargetToServe(myOrder.front().get())) target.emplace_back(c);
                Actor* customer = Customer();
                if (!customer) return false;
                // A marker in use is accepted here, unlike when the order is taken.
                p = GroupMarker(WayPointType::Ordered, customer->GetUseWayPoint(), false);
                if (!p) return false;
                RemoveList(ListType::eServeServer);
                AddList(ListType::eServeServer);
            } else {
                p = FreeMarker(WayPointType::CookingDropoff, -1);
                if (!p) return false;
            }
            SetUseWayPoint(p);
            Move(p->transform().position());
            SetSub(ServeSub::GoToServe);
            return false;
        }
        case ServeSub::GoToServe:
            if (IsMoveEnd()) {
                ConsumeStamina(eEnergyType::eMove);
                SetSub(ServeSub::Serve);
            }
            return false;
        case ServeSub::Serve: {
            // The flag stops a nested call from handing over the same dish again while the manager
            // is still at work on it.
            if (is_serving || myOrder.empty() || !manager) return false;
            is_serving = true;
            bool handed = false;
            // Asked again on arrival, since the answer may have changed during the walk.
            if (IsCanServe()) {
                handed = manager->ToServeCook(myOrder.front());
            } else {
                WayPoint* placement = GroupMarker(WayPointType::Placement, GetUseWayPoint(), false);
                handed = placement && manager->PutCookGo(myOrder.front(), placement, false, false, nullptr);
            }
            // When the hand-over fails, the order, the marker and the target are kept and the next
            // call tries again. The marker is released only now because the placement lookup above
            // starts from it.
            if (handed) {
                SetUseWayPoint(nullptr);
                if (!target.empty()) target.erase(target.begin());
                myOrder.erase(myOrder.begin());
                SetCook(-1);
                if (PerfectFood* effect = _perfectFood.get()) effect->SetOrder(nullptr);
                if (goFood) engine::DestroyImmediate(goFood.get());
                goFood = nullptr;
                ConsumeStamina(eEnergyType::eServe);
                SetSub(ServeSub::ServeComplete);
            }
            is_serving = false;
            return false;
        }
        case ServeSub::ServeComplete:
            // Runs for both endings, although only a cat that went to a customer was added to this
            // list.
            RemoveList(ListType::eServeServer);
            SetState(State::Idle);
            SetSub(IdleSub::Idle);
            return true;
    }
    return false;
}
