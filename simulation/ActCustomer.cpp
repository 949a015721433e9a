/*
 * Runs a customer as a machine of small steps: `_SubObject` holds a step number, and its meaning
 * depends on the Action method that reads it. A step that cannot go on yet returns false and
 * leaves the number alone, so the next call asks again. A state change is therefore followed by
 * SetSub, or the old number would be read as a step of the new state. Customers meet each other
 * and the staff through the queues of ActBehaviorManager, and they reserve places by holding
 * markers. The receipt arrives from outside through SetOrder, and the wait for the order ends when
 * it is there.
 */
#include "simulation/ActCustomer.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/widgets/BoxCollider.h"
#include "refdata/DataManager.h"
#include "core/numbers/TuningScale.h"
#include "simulation/CollectionManager.h"
#include "simulation/CookingStageManger.h"
#include "simulation/FoodGo.h"
#include "simulation/OrderRecipt.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"
#include "simulation/TutorialManager.h"
#include "simulation/WayPoint.h"

namespace {

// The step number indexes the table, so the texts must stay in the order of the enum; a step added
// in the middle needs its text at the same position.
std::string_view SubName(ActCustomer::IdleSub sub) {
    static constexpr std::string_view names[] = {"SetWayPoint", "GoToWayPoint", "CheckTable", "CheckWaitTable",
                                  "GoToTable", "GoToWaitTable", "WaitTable", "IdleComplete"};
    return names[static_cast<int>(sub)];
}
std::string_view SubName(ActCustomer::OrderSub sub) { return sub == ActCustomer::OrderSub::WaitOrder ? "WaitOrder" : "OrderComplete"; }
std::string_view SubName(ActCustomer::CookSub sub) {
    static constexpr std::string_view names[] = {"WaitCook", "Eat", "EatComplete", "CookComplete"};
    return names[static_cast<int>(sub)];
}
std::string_view SubName(ActCustomer::OutSub sub) {
    static constexpr std::string_view names[] = {"SetWayPoint", "GoToOutPoint", "Destory", "OutComplete"};
    return names[static_cast<int>(sub)];
}

// No stage and no marker manager give the same answer as no free marker, so callers need only one
// test for null.
WayPoint* FreeMarker(const Stage* stage, WayPointType type) {
    const CookingStageManger* markers = stage ? stage->CookingStageManger() : nullptr;
    return markers ? markers->FindUseAbleWayPoint(type, -1) : nullptr;
}
WayPoint* FreeMarker(WayPointType type) { return FreeMarker(Stage::Instance_noneCreate(), type); }

// Unlike FreeMarker this also finds markers that are in use. ActionOut needs the difference: a
// held exit is worth waiting for, a kind the stage does not have is not. Entries whose object is
// gone do not count.
bool StageHas(WayPointType type) {
    const Stage* stage = Stage::Instance_noneCreate();
    if (!stage) return false;
    for (const engine::Ref<WayPoint>& point : stage->FindWayPoints(type))
        if (point) return true;
    return false;
}

}  // namespace

// The enum type selects the SubName overload, so the number and its text cannot come from
// different step lists.
template <class Sub>
void ActCustomer::SetSub(Sub sub) {
    SetSubObject(static_cast<int>(sub), SubName(sub));
}

void ActCustomer::watingTime(float value) { watingTime(value, Stage::BoredomSeconds(Stage::Instance_noneCreate())); }

// The face follows the value on each call, so setting the time back to 0 also clears the bored
// look. With a boredom time of 20, a value of 19.9 still shows Normal and 20 shows Bored.
void ActCustomer::watingTime(float value, float boredSeconds) {
    _watingTime = value;
    SetFace(value >= boredSeconds ? CatModel::FaceType::Bored : CatModel::FaceType::Normal, -1);
}

// Leaves the customer in State::None, where the Action steps have not begun; _Update starts them
// once the model has loaded.
void ActCustomer::Init(int id_, CatType type) {
    Actor::Init(id_, type);
    if (auto* collider = GetComponent<widgets::BoxCollider>()) collider->SetEnabled(false);
    SetState(State::None);
}

// Acts only in State::None and leaves it at once, so the start happens once. SetIdleTest puts the
// customer back into None and so makes it begin again.
void ActCustomer::_Update() {
    if (state == State::None && model && model->IsLoadComplete()) {
        SetState(State::Idle);
        SetSub(IdleSub::SetWayPoint);
    }
}

// Finds the marker first and changes nothing when there is none. ActionIdle ignores the answer
// because it has tested FreeMarker for the same kind just before.
bool ActCustomer::GoTo(WayPointType type) {
    WayPoint* point = FreeMarker(type);
    if (!point) return false;
    SetUseWayPoint(point);
    Move(point->transform().position());
    return true;
}

bool ActCustomer::ActionIdle() {
    if (state != State::Idle) return true;
    const float delta = engine::Time::deltaTime();
    switch (static_cast<IdleSub>(_SubObject)) {
        case IdleSub::SetWayPoint:
            // Tested before joining the entry queue: this step repeats until a marker is free, and
            // joining first would enter the customer again on each try.
            if (!FreeMarker(WayPointType::GuestMove)) return false;
            AddList(ListType::eEnter);
            GoTo(WayPointType::GuestMove);
            SetSub(IdleSub::GoToWayPoint);
            return false;
        case IdleSub::GoToWayPoint:
            if (IsMoveEnd()) SetSub(IdleSub::CheckTable);
            return false;
        case IdleSub::CheckTable:
            // Only the head of the entry queue may choose. It stays in the queue through both
            // check steps, so those behind it cannot overtake while it decides.
            if (!IsFirstObject(ListType::eEnter)) return false;
            // A free seat alone is not enough. While somebody stands in eWaitTable the newcomer is
            // sent on to a waiting place, so a seat goes first to those who already wait.
            if (IsListEmpty(ListType::eWaitTable) && FreeMarker(WayPointType::Order)) {
                RemoveList(ListType::eEnter);
                GoTo(WayPointType::Order);
                SetSub(IdleSub::GoToTable);
            } else {
                SetSub(IdleSub::CheckWaitTable);
            }
            return false;
        case IdleSub::CheckWaitTable:
            if (!IsFirstObject(ListType::eEnter)) return false;
            if (FreeMarker(WayPointType::OrderWait)) {
                RemoveList(ListType::eEnter);
                AddList(ListType::eWaitTable);
                GoTo(WayPointType::OrderWait);
                SetSub(IdleSub::GoToWaitTable);
                return false;
            }
            // The emotion is more than a picture: ActionOut reads eDisappoint to choose the way
            // out. The customer still heads eEnter here and leaves that queue in the first step of
            // ActionOut.
            emotion.Set(Emotion::eType::eDisappoint, 1);
            ++ActBehaviorManager::turnedAwayCustomers;
            SetState(State::GoOut);
            SetSub(OutSub::SetWayPoint);
            return true;
        case IdleSub::GoToTable:
            if (IsMoveEnd()) SetSub(IdleSub::IdleComplete);
            return false;
        case IdleSub::GoToWaitTable:
            if (IsMoveEnd()) SetSub(IdleSub::WaitTable);
            return false;
        case IdleSub::WaitTable: {
            // One reading of the stage serves the wait and the question for a seat.
            const Stage* stage = Stage::Instance_noneCreate();
            watingTime(_watingTime + delta, Stage::BoredomSeconds(stage));
            // Neither question has an effect; the kept free seat answers first, as while customers
            // wait there mostly is none.
            if (FreeMarker(stage, WayPointType::Order) && IsFirstObject(ListType::eWaitTable)) {
                RemoveList(ListType::eWaitTable);
                GoTo(WayPointType::Order);
                // The wait for a seat ends here, so the later wait for the order counts from zero
                // and the bored face goes.
                watingTime(0);
                SetSub(IdleSub::GoToTable);
            }
            return false;
        }
        case IdleSub::IdleComplete:
            // The state is set before the customer joins eWaitOrder, because a server takes the
            // head of that queue only when its state is Order.
            SetState(State::Order);
            AddList(ListType::eWaitOrder);
            SetSub(OrderSub::WaitOrder);
            return true;
    }
    return false;
}

bool ActCustomer::ActionOrder() {
    switch (static_cast<OrderSub>(_SubObject)) {
        case OrderSub::WaitOrder:
            watingTime(_watingTime + engine::Time::deltaTime());
            if (orderRecipt) SetSub(OrderSub::OrderComplete);
            return false;
        case OrderSub::OrderComplete:
            watingTime(0);
            SetState(State::Cook);
            SetSub(CookSub::WaitCook);
            return true;
    }
    return true;
}

bool ActCustomer::ActionCook() {
    switch (static_cast<CookSub>(_SubObject)) {
        case CookSub::WaitCook:
            // Without a receipt the step neither moves on nor lets the waiting time grow.
            if (!orderRecipt) return false;
            watingTime(_watingTime + engine::Time::deltaTime());
            // Asked before ServeComplete, so a dish that can be eaten is eaten and paid first.
            // Each dish runs through WaitCook, Eat and EatComplete and back to WaitCook; the
            // customer leaves the loop when no dish can be eaten and the receipt reports itself
            // served.
            if (orderRecipt->IsCanEat()) {
                watingTime(0);
                orderRecipt->EatStart();
                SetSub(CookSub::Eat);
            } else if (orderRecipt->ServeComplete()) {
                watingTime(0);
                SetSub(CookSub::CookComplete);
            }
            return false;
        case CookSub::Eat:
            if (orderRecipt && orderRecipt->EatComplete()) SetSub(CookSub::EatComplete);
            return false;
        case CookSub::EatComplete: {
            // A pointer of its own keeps the dish alive while the receipt consumes it and drops
            // its target. With no target the payment is skipped and the loop still goes on.
            const OrderPtr eaten = orderRecipt ? orderRecipt->target : nullptr;
            if (eaten) {
                const BigDecimal price = eaten->PayForFood();
                BigDecimal whole = price;
                // Each payment is rounded up by itself, not the sum: two dishes at 12.3 count 13
                // each, 26 in all, where rounding 24.6 once would give 25. CoinFX still gets the
                // unrounded price.
                whole.Ceiling();
                paidCoins += whole;
                ++eatenDishes;
                CoinFX(price);
                orderRecipt->Consume(eaten->menuID);
                orderRecipt->target = nullptr;
            }
            if (targetFood)
                if (FoodGo* food = targetFood->GetComponent<FoodGo>()) food->Consume();
            SetSub(CookSub::WaitCook);
            return false;
        }
        case CookSub::CookComplete: {
            RemoveList(ListType::eWaitCook);
            SetState(State::GoOut);
            emotion.Set(Emotion::eType::eHappy, 1);
            SetFace(CatModel::FaceType::Satisfied, -1);
            std::optional<BigDecimal> tip;
            // The base of the tip is the receipt's lastPrice, not the sum in paidCoins. Without a
            // seat or a receipt the tip stays empty and the log text leaves it out.
            if (WayPoint* seat = GetUseWayPoint(); seat && orderRecipt)
                tip = PutTip(seat->LinkedBuildingID(), orderRecipt->lastPrice, &transform());
            // Put together in a text kept over the run: a customer served makes no string.
            static std::string served;
            served.assign(gameObject().name())
                .append(" served: ")
                .append(std::to_string(eatenDishes))
                .append(eatenDishes == 1 ? " dish" : " dishes")
                .append(", paid ")
                .append(paidCoins.ToPlainString())
                .append(" coins");
            if (tip) served.append(", tip ").append(tip->ToPlainString());
            engine::Log::Info(served);
            ++ActBehaviorManager::servedCustomers;
            SetSub(OutSub::SetWayPoint);
            return true;
        }
    }
    return false;
}

bool ActCustomer::ActionOut() {
    switch (static_cast<OutSub>(_SubObject)) {
        case OutSub::SetWayPoint: {
            // Matters for a customer that was turned away: it still heads the entry queue, and
            // those behind it cannot choose until it is gone.
            RemoveList(ListType::eEnter);
            const bool disappointed = emotion.iconType == Emotion::eType::eDisappoint;
            const WayPointType way = disappointed ? WayPointType::GuestEnter : WayPointType::GuestExit;
            // A stage without that marker removes the customer where it stands; a held one is
            // waited for.
            if (!StageHas(way)) {
                SetSub(OutSub::Destory);
                return false;
            }
            WayPoint* point = FreeMarker(way);
            if (!point) return false;
            // A disappointed customer walks to the GuestEnter marker without holding it, so it
            // does not block the entrance; a satisfied one holds its exit marker.
            if (disappointed) {
                Move(point->transform().position());
                SetFace(CatModel::FaceType::Disappointed, -1);
            } else {
                SetUseWayPoint(point);
                Move(point->transform().position());
            }
            SetSub(OutSub::GoToOutPoint);
            return false;
        }
        case OutSub::GoToOutPoint:
            if (IsMoveEnd()) SetSub(OutSub::Destory);
            return false;
        case OutSub::Destory:
            // Set before the call because DestoryActor destroys this object at once; no member may
            // be touched after it.
            SetSub(OutSub::OutComplete);
            if (ActBehaviorManager* manager = Manager()) manager->DestoryActor(this);
            return false;
        case OutSub::OutComplete: return true;
    }
    return true;
}

void ActCustomer::CoinFX(const BigDecimal& price) {
    StageScreens::Current().CoinsEarnedAt(transform().position());
    WayPoint* seat = GetUseWayPoint();
    ActBehaviorManager* manager = Manager();
    const Stage* stage = Stage::Instance_noneCreate();
    if (!seat || !manager || !stage) return;
    // An order made just for show: it borrows the stage's default menu, carries the price and goes
    // into no order list.
    auto display = std::make_shared<Order>(stage->GetDefaultMenu(), 1);
    display->price = price;
    manager->PutCookGo(display, seat, false, true, nullptr);
}

std::optional<ActCustomer::BigDecimal> ActCustomer::PutTip(int place_id, const BigDecimal& price,
                                                           engine::Transform* trans) {
    using Step = TutorialManager::eTutorialStep;
    using Kind = CollectionManager::ConditionType;
    TutorialManager& tutorial = TutorialManager::Instance();
    const int step = tutorial.GetTutorialStep();
    const bool tutorialTip = step == static_cast<int>(Step::eCreateTip);
    if (!tutorialTip && step < static_cast<int>(Step::eChapter2Complete)) return std::nullopt;
    int multiple = 0;
    static const std::string multipleKey = "TipDefaultMultiple";
    if (!DataManager::Instance().GetCommonConfig(multipleKey, multiple)) return std::nullopt;
    CollectionManager& collection = CollectionManager::Instance();
    const float rate = collection.GetValue(Kind::eTipRate);
    const float value = collection.GetValue(Kind::eTipValue);
    const float draw = engine::Random::Range(0.0f, 100.0f);
    // The chance must be greater than the draw: a rate of 30 tips at a draw of 29.9 but not at 30,
    // and a rate of 0 never does. The tutorial tip ignores the draw.
    if (!tutorialTip && !(rate > draw)) return std::nullopt;
    if (tutorialTip) tutorial.SetTutorialStep(Step::eTabTip, 0);
    // For a price of 200, a multiple of 500000 and a value of 150 this is 200 x 0.5 x 1.5 = 150.
    const BigDecimal tip = price * BigDecimal(TuningScale::Millionths(multiple)) * BigDecimal(value / 100.0f);
    ActBehaviorManager* manager = Manager();
    if (!manager) return std::nullopt;
    if (manager->PutTipGo(place_id, tip, trans, false)) return tip;
    // Not a new tip: either it joined the one lying at the table, or no tip could be laid.
    const WayPoint* marker = manager->TipWayPoint(trans);
    // Looked up by the marker's building and not by place_id, since that is the key under which
    // PutTipGo keeps the tip.
    if (marker && manager->GetTipByPlaceId(marker->LinkedBuildingID())) return tip;
    return std::nullopt;
}
