/*
 * Brings a staff cat out of its box and into an idle round, where it looks for a rest, an order to
 * cook, a customer to attend and a cooked dish to carry. ActionIdle does one step per call, and a
 * step that finds work sets the next state and then its first step number. Work is claimed by
 * taking it off the shared lists of ActBehaviorManager at once, so another cat does not pick it
 * too. Claimed work is kept in myOrder, target or goFood. GetNearServer settles which of several
 * cats gets a job, and each cat asks only whether it is the one.
 */
#include "simulation/ActServer.h"

#include <algorithm>
#include <array>

#include "core/helpers/Utility.h"
#include "core/singletons/CSingleton.h"
#include "core/sound/AudioManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "refdata/CReferenceManager.h"
#include "core/numbers/TuningScale.h"
#include "simulation/CookingStageManger.h"
#include "simulation/FoodGo.h"
#include "simulation/PerfectFood.h"
#include "simulation/SpeechPanel.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"
#include "simulation/StageTimeline.h"
#include "simulation/TutorialManager.h"
#include "simulation/WayPoint.h"

namespace {

using YARQ::ReferenceTable::CReferenceManager;
using YARQ::ReferenceTable::References;
using Step = TutorialManager::eTutorialStep;

std::string_view SubName(ActServer::InBoxSub sub) { return sub == ActServer::InBoxSub::InBox ? "InBox" : "InBoxComplete"; }
// Indexed by the step number, like the tables below, so the order of the texts must match the
// order of the enum.
std::string_view SubName(ActServer::IdleSub sub) {
    static constexpr std::string_view names[] = {"Idle", "CheckWaitRest", "CheckWaitCook", "CheckFindCook", "CheckWaitOrder",
                                  "CheckWaitingCookPlace", "IdleCanSleep", "IdleGoToSleep", "IdleComplete"};
    return names[static_cast<int>(sub)];
}
std::string_view SubName(ActServer::RestSub sub) {
    static constexpr std::string_view names[] = {"SetRestPoint", "GoToRest", "Wait", "Rest", "RestComplete"};
    return names[static_cast<int>(sub)];
}
std::string_view SubName(ActServer::OrderSub sub) {
    static constexpr std::string_view names[] = {"SetCustomerPoint", "GoToCustomer", "Wait", "Order", "OrderComplete"};
    return names[static_cast<int>(sub)];
}
std::string_view SubName(ActServer::CookSub sub) {
    static constexpr std::string_view names[] = {"SetCookPoint", "GoToCook", "Cook", "SetWaitCookPoint", "GoToWaitCook", "CheckCook", "CookComplete"};
    return names[static_cast<int>(sub)];
}
std::string_view SubName(ActServer::ServeSub sub) {
    static constexpr std::string_view names[] = {"SetBringCookPoint", "GoToBringCook", "BringCook", "SetServePoint", "GoToServe", "Serve", "ServeComplete"};
    return names[static_cast<int>(sub)];
}

// The first descendant of that name, depth first.
engine::GameObject* Child(engine::GameObject& cat, const char* name) {
    engine::Transform* child = ::Utility::FindChildByName(&cat.transform(), name);
    return child ? &child->gameObject() : nullptr;
}

CookingStageManger* Markers() {
    Stage* stage = Stage::Instance_noneCreate();
    return stage ? stage->CookingStageManger() : nullptr;
}

// A cookID of -1 asks for a marker without regard to a dish. No stage or no marker manager reads
// as no free marker.
WayPoint* FreeMarker(WayPointType type, int cookID) {
    CookingStageManger* markers = Markers();
    return markers ? markers->FindUseAbleWayPoint(type, cookID) : nullptr;
}

// The first waiting order that the cat may cook and that has a free marker of that kind, where
// the cat is the nearest eligible one of `among`. Whether an order qualifies depends only on its
// dish, and nothing changes during the search, so each dish is tried at its first order only
// (the last few dishes remembered). Without any free marker of the kind no order qualifies.
OrderPtr FirstOrderToTake(const ActServer& cat, const ActBehaviorManager& manager, WayPointType marker,
                          ActBehaviorManager::ListType among) {
    if (manager.registedOrderRecipts.empty() || !FreeMarker(marker, -1)) return nullptr;
    // Holds the first eight different dishes that failed. With waiting dishes 5, 5, 7 the second 5
    // is skipped without a search. Once the array is full, further dishes are simply tried again
    // at each of their orders, which costs time but does not change the answer.
    std::array<int, 8> tried{};
    size_t triedCount = 0;
    for (const OrderPtr& order : manager.registedOrderRecipts) {
        const int dish = order->menuID;
        const auto triedEnd = tried.begin() + static_cast<std::ptrdiff_t>(triedCount);
        if (std::find(tried.begin(), triedEnd, dish) != triedEnd) continue;
        if (cat.IsMenuCanCook(dish)) {
            const WayPoint* place = FreeMarker(marker, dish);
            // Distance is measured from the marker where the work would be done. If another cat is
            // nearer, the dish counts as failed for this cat and the search goes on, so a later
            // order for another dish can still be its own.
            if (place && manager.GetNearServer(place->transform().position(), dish, among) == &cat) return order;
        }
        if (triedCount < tried.size()) tried[triedCount++] = dish;
    }
    return nullptr;
}

}  // namespace

// One overload for each step list, so a step number is stored together with the text of its own
// list.
void ActServer::SetSub(InBoxSub sub) { SetSubObject(static_cast<int>(sub), SubName(sub)); }
void ActServer::SetSub(IdleSub sub) { SetSubObject(static_cast<int>(sub), SubName(sub)); }
void ActServer::SetSub(RestSub sub) { SetSubObject(static_cast<int>(sub), SubName(sub)); }
void ActServer::SetSub(OrderSub sub) { SetSubObject(static_cast<int>(sub), SubName(sub)); }
void ActServer::SetSub(CookSub sub) { SetSubObject(static_cast<int>(sub), SubName(sub)); }
void ActServer::SetSub(ServeSub sub) { SetSubObject(static_cast<int>(sub), SubName(sub)); }

float ActServer::StaminaData(eEnergyType type) {
    const Stage* stage = Stage::Instance_noneCreate();
    // Handled before the row is read because its fallback differs: without a stage the rate is
    // NoTiredDebuffRate, while the other kinds answer 0 when there is no stage row.
    if (type == eEnergyType::eDebuff) return stage ? stage->GetTiredDebuffRate() : Stage::NoTiredDebuffRate;
    const auto* row = stage ? stage->RefStageData() : nullptr;
    if (!row) return 0;
    switch (type) {
        case eEnergyType::eRest: return static_cast<float>(row->Stamina_default());
        case eEnergyType::eOrder: return static_cast<float>(row->Stamina_receiveorder());
        case eEnergyType::eMove: return static_cast<float>(row->Stamina_move());
        case eEnergyType::eCook: return static_cast<float>(row->Stamina_cooking());
        case eEnergyType::eServe: return static_cast<float>(row->Stamina_serve());
        // Goes through the scale because it is a time, not an amount of stamina; ActionRest uses
        // it both for the rest icon and for the wait.
        case eEnergyType::eRestTime: return TuningScale::TenThousandths(row->Duration_rest());
        case eEnergyType::eDebuff: break;
    }
    return 0;
}

float ActServer::idleDeltaTime() { return engine::Time::deltaTime(); }

// Both numbers become float before the division: 3 of 12 gives 0.25, where whole numbers would
// give 0. A full value of 0 or less answers 0 instead of dividing.
float ActServer::GetStamianPer() const {
    const int full = defaultStamina();
    return full > 0 ? static_cast<float>(stamian) / static_cast<float>(full) : 0.0f;
}

float ActServer::kOrderTime() { return References().FindRefCommonConfigTenThousandths("OrderTimeSec", 0); }

// Looks up the parts that the box display switches on and off. A cat may lack some of them, so
// later uses test for null.
void ActServer::Awake() {
    _prepareObject = Child(gameObject(), "Prepare");
    if (_prepareObject) _prepareAnimation = _prepareObject->GetComponent<engine::Animation>();
    _catObject = Child(gameObject(), "Cat");
    _perfectFood = GetComponent<PerfectFood>();
    // Starts as true, so the cat does not step aside to sleep before its first rest; ActionRest
    // clears it.
    isSleepPos = true;
}

void ActServer::Init(int id_, CatType type) {
    Actor::Init(id_, type);
    // The customer taken or served, one at a time.
    target.reserve(1);
    SetStamina(defaultStamina());
    // The Master has no box to open and starts working at once. The others stay in the box until
    // TryIdle is called.
    if (type == CatType::Master) {
        SetState(State::Idle);
        SetSub(IdleSub::Idle);
    } else {
        SetState(State::InBox);
        SetSub(InBoxSub::InBox);
    }
}

// Each state change made here also sets the box display, so leaving InBox is enough to swap the
// box for the cat and to switch the collider off.
void ActServer::SetState(State value) {
    Actor::SetState(value);
    ShowBox(value == State::InBox);
}

void ActServer::ShowBox(bool boxed) {
    if (auto* collider = GetComponent<widgets::BoxCollider>()) collider->SetEnabled(boxed);
    // The box and the cat share one object and are never both switched on by this method.
    if (_prepareObject) _prepareObject->SetActive(boxed);
    if (_catObject) _catObject->SetActive(!boxed);
    SpeechPanel* panel = StageScreens::Current().SpeechBubbles();
    if (!boxed) {
        if (panel) panel->HidePrepareCat(*this);
        return;
    }
    if (engine::Animation* box = _prepareAnimation.get()) {
        // Looping is set before Play, so the closed box keeps moving until TryIdle plays the
        // opening clip.
        if (engine::AnimationState* idle = box->GetState("close idle")) idle->clip.loop = true;
        box->Play("close idle");
    }
    if (panel) panel->ShowPrepareCat(*this);
    TutorialManager& tutorial = TutorialManager::Instance();
    // Comes after the box object has been switched on, because these two tutorial steps are given
    // that object to show.
    const int step = tutorial.GetTutorialStep();
    if (step == static_cast<int>(Step::eClosePanelUpgrade)) tutorial.TutoscreenBackup(_prepareObject.get(), false, true);
    else if (step == static_cast<int>(Step::eTapAlbaBox)) tutorial.TutoscreenUpdate(_prepareObject.get(), false, false, 0.1f);
}

void ActServer::SetStamina(int value) {
    const int old = stamian;
    stamian = value;
    // The face changes only when the value crosses between zero and not zero: 5 to 3 leaves it
    // alone, 3 to 0 makes it Tired, 0 to 40 makes it Normal. A special face set by other code
    // therefore survives ordinary spending, but not a refill from 0.
    if ((value == 0) != (old == 0)) SetFace(value == 0 ? CatModel::FaceType::Tired : CatModel::FaceType::Normal, -1);
    UpdateSpeed();
}

void ActServer::ConsumeStamina(eEnergyType type) {
    if (type == eEnergyType::eRest) {
        SetStamina(defaultStamina());
    } else {
        const bool work = type == eEnergyType::eOrder || type == eEnergyType::eMove || type == eEnergyType::eCook ||
                          type == eEnergyType::eServe;
        const int cost = work ? static_cast<int>(StaminaData(type)) : 0;
        // Never goes below zero: with 3 left and a cost of 5 the result is 0. A cat already at 0
        // pays nothing more, and its face and speed are not set again.
        if (stamian > 0) SetStamina(std::max(0, stamian - cost));
    }
    emotion.Set(Emotion::eType::eTired, 1);
}

void ActServer::TryIdle() {
    // The state stays InBox until the coroutine ends, so the state test alone would let a second
    // call through; it would start a second coroutine and raise the saved count twice. _opening
    // closes that gap.
    if (_opening || state != State::InBox) return;
    _opening = true;
    if (auto* collider = GetComponent<widgets::BoxCollider>()) collider->SetEnabled(false);
    if (engine::Animation* box = _prepareAnimation.get()) box->Play("opening03");
    StartCoroutine(tryIdle());
    if (SpeechPanel* panel = StageScreens::Current().SpeechBubbles()) panel->HidePrepareCat(*this);
    // Counted as the opening begins, not when the cat appears. Init of the manager spawns staff
    // from the saved counts, so a change here also affects later stage loads. The Master is not
    // counted.
    if (catType == CatType::Chef || catType == CatType::Waiter)
        if (Stage* stage = Stage::Instance_noneCreate(); stage && stage->StageSaveData())
            stage->StageSaveData()->SetActiveServerCount(catType, stage->StageSaveData()->GetActiveServerCount(catType) + 1, true);
    PlayGameSound(static_cast<int>(CommonDefine::SoundTypes::BoxOpen));
    StageTimeline::WithCoins("box opened: " + gameObject().name());
}

engine::Routine ActServer::tryIdle() {
    // Both waits must end before the cat is shown: first the model has to be loaded, then the
    // opening clip has to finish. The second wait also ends when the animation object no longer
    // exists.
    co_await engine::WaitUntil([this] { return IsModelLoadComplete(); });
    co_await engine::WaitWhile([this] { return _prepareAnimation && _prepareAnimation->isPlaying(); });
    if (model) model->PlaySpawnFX();
    TutorialManager& tutorial = TutorialManager::Instance();
    const int step = tutorial.GetTutorialStep();
    // Either of the two steps that point at the box is answered by opening it, and both lead to
    // the same next step.
    if (step == static_cast<int>(Step::eClosePanelUpgrade) || step == static_cast<int>(Step::eTapAlbaBox))
        tutorial.SetTutorialStep(Step::eWait10Level, 0);
    // Nothing waits between this line and the end, so no other call can come in while the flag is
    // clear and the state is still InBox. SetState then hides the box and shows the cat.
    _opening = false;
    SetState(State::Idle);
    SetSub(IdleSub::Idle);
}

void ActServer::PlayGameSound(int sound, bool isLoop) const {
    AudioManager::Instance().PlaySound(static_cast<CommonDefine::SoundTypes>(sound), isLoop, 1);
}

// --- the box, idle and rest steps ------------------------------------------------------------

bool ActServer::ActionInBox() {
    if (state != State::InBox) return true;
    switch (static_cast<InBoxSub>(_SubObject)) {
        // Changes nothing while the box is closed; the way out is TryIdle, whose coroutine sets
        // the Idle state itself.
        case InBoxSub::InBox: return true;
        case InBoxSub::InBoxComplete:
            SetState(State::Idle);
            SetSub(IdleSub::Idle);
            return true;
    }
    return false;
}

// Expects an order that PopOrder has already taken off the waiting list, and empty hands. Leaving
// the idle list takes the cat out of the nearest-cat choice for further work. The step given
// decides whether it goes straight to a cooking place or to a waiting place first.
void ActServer::TakeOrder(const OrderPtr& order, State next, CookSub sub) {
    myOrder.push_back(order);
    order->state = Order::State::ResCook;
    RemoveList(ListType::eIdleServer);
    SetState(next);
    SetSub(sub);
}

// After the rest check the round goes from CheckWaitCook to CheckWaitOrder, CheckFindCook and
// CheckWaitingCookPlace, then back to CheckWaitOrder. A cat that may not serve on this stage skips
// CheckFindCook. The searching steps add the frame time to IdleTime, and once it reaches sleepTime
// the round passes through IdleCanSleep.
bool ActServer::ActionIdle() {
    if (state != State::Idle) return true;
    const float delta = idleDeltaTime();
    switch (static_cast<IdleSub>(_SubObject)) {
        case IdleSub::Idle:
            if (animator) animator->SetAniType(CatAnimator::AniType::Idle, false);
            SetUseWayPoint(nullptr);
            // Joined once: a second entry would outlive the first removal.
            RemoveList(ListType::eIdleServer);
            AddList(ListType::eIdleServer);
            IdleTime = 0;
            SetSub(IdleSub::CheckWaitRest);
            return false;
        case IdleSub::CheckWaitRest:
            // Stamina is tested only on entry from the Idle step; the later steps of the round do
            // not come back here.
            if (stamian != 0) {
                SetSub(IdleSub::CheckWaitCook);
                return false;
            }
            RemoveList(ListType::eIdleServer);
            SetState(State::Rest);
            SetSub(RestSub::SetRestPoint);
            return false;
        case IdleSub::CheckWaitCook: {
            IdleTime += delta;
            const OrderPtr o = IsCanCook();
            if (!o) {
                SetSub(IdleSub::CheckWaitOrder);
                return false;
            }
            // The cat's hands are tested before the order leaves the waiting list.
            ActBehaviorManager* manager = myOrder.empty() ? Manager() : nullptr;
            // PopOrder must succeed before the cat takes anything. When it fails, nothing has
            // changed and the step is tried again on the next call.
            if (!manager || !manager->PopOrder(o.get())) return false;
            TakeOrder(o, State::Cook, CookSub::SetCookPoint);
            return true;
        }
        case IdleSub::CheckWaitOrder: {
            IdleTime += delta;
            if (!IsCanServe()) {
                SetSub(IdleSub::CheckWaitingCookPlace);
                return false;
            }
            // Called for its effect: it drops a customer that no longer exists, so that
            // target.empty() below gives a true answer.
            Customer();
            Actor* c = GetFirstObject(ListType::eWaitOrder);
            // Only the head of the queue is considered, and only by the nearest idle cat. The
            // customer leaves the queue in the same call, so the next cat that asks sees the next
            // customer.
            if (target.empty() && c && c->state == State::Order && IsNearCustomer(c, ListType::eIdleServer)) {
                target.emplace_back(c);
                RemoveList(ListType::eIdleServer);
                RemoveList(ListType::eWaitOrder, &c->gameObject());
                SetSub(IdleSub::IdleComplete);
            } else if (!target.empty()) {
                RemoveList(ListType::eIdleServer);
                SetSub(IdleSub::IdleComplete);
            } else {
                SetSub(IdleSub::CheckFindCook);
            }
            return false;
        }
        case IdleSub::CheckFindCook: {
            IdleTime += delta;
            FoodGo* d = IsCanServe() ? GetFirstFood(ListType::eWaitServeBar) : nullptr;
            if (d && IsNearFood(d)) {
                // The cat remembers the dish and takes it off the bar's list in the same call;
                // from then on goFood is how it finds the dish.
                goFood = &d->gameObject();
                RemoveList(ListType::eWaitServeBar, &d->gameObject());
                RemoveList(ListType::eIdleServer);
                SetState(State::Serve);
                SetSub(ServeSub::SetBringCookPoint);
            } else {
                SetSub(IdleSub::CheckWaitingCookPlace);
            }
            return false;
        }
        case IdleSub::CheckWaitingCookPlace: {
            IdleTime += delta;
            ActBehaviorManager* manager = Manager();
            // A cooking place is tried before a waiting place, so the cat does not walk to a
            // waiting place when it could start cooking directly.
            const OrderPtr o = IsCanCook();
            if (o && myOrder.empty() && manager && manager->PopOrder(o.get())) {
                TakeOrder(o, State::Cook, CookSub::SetCookPoint);
                return true;
            }
            if (!o) SetSub(IdleTime >= sleepTime ? IdleSub::IdleCanSleep : IdleSub::CheckWaitOrder);
            const OrderPtr w = IsCanCookWait();
            if (!w) {
                SetSub(IdleTime >= sleepTime ? IdleSub::IdleCanSleep : IdleSub::CheckWaitOrder);
                return false;
            }
            if (!myOrder.empty() || !manager || !manager->PopOrder(w.get())) return false;
            // The order is already claimed although no cooking place is free for it yet: the cat
            // carries it to a waiting place.
            TakeOrder(w, State::Cook, CookSub::SetWaitCookPoint);
            return true;
        }
        case IdleSub::IdleCanSleep:
            // A lone cat has nobody to make room for, and one that has already stepped aside stays
            // put. IdleTime is not reset here, so later rounds come back to this step, and
            // isSleepPos is what keeps the cat from moving further each time.
            if (GetServerCount() < 2 || isSleepPos) {
                SetSub(IdleSub::CheckWaitCook);
                return false;
            }
            isSleepPos = true;
            {
                engine::Vector3 spot = transform().position();
                // The shift of 0.6 is larger than the 0.5 that GetSleepPos counts as a collision.
                // The cat is normally in the idle list itself, and with a smaller shift it would
                // collide with its own present position.
                spot.z -= 0.6f;
                Move(GetSleepPos(spot));
            }
            SetSub(IdleSub::IdleGoToSleep);
            return false;
        case IdleSub::IdleGoToSleep:
            if (IsMoveEnd()) SetSub(IdleSub::CheckWaitCook);
            return false;
        case IdleSub::IdleComplete:
            // The idle time starts again because the cat has found a customer; the step then hands
            // over to the Order state.
            IdleTime = 0;
            SetState(State::Order);
            SetSub(OrderSub::SetCustomerPoint);
            return true;
    }
    return false;
}

bool ActServer::ActionRest() {
    // Cleared on each call of the rest steps, so a rested cat begins a new idle time and may step
    // aside once more.
    IdleTime = 0;
    isSleepPos = false;
    switch (static_cast<RestSub>(_SubObject)) {
        case RestSub::SetRestPoint:
            if (WayPoint* p = FreeMarker(WayPointType::RestPlace, -1)) {
                // Removed before it is added, so the cat stands in the rest list once even if it
                // was there already.
                RemoveList(ListType::eRestServer);
                AddList(ListType::eRestServer);
                SetUseWayPoint(p);
                Move(p->transform().position());
                SetSub(RestSub::GoToRest);
                return false;
            }
            // No free rest place: the cat goes back to work although its stamina is 0. It enters
            // at CheckWaitCook and not at CheckWaitRest, which would send it straight back here on
            // each round.
            RemoveList(ListType::eRestServer);
            RemoveList(ListType::eIdleServer);
            AddList(ListType::eIdleServer);
            SetState(State::Idle);
            SetSub(IdleSub::CheckWaitCook);
            return true;
        case RestSub::GoToRest:
            if (IsMoveEnd()) {
                // The same time is used for the icon and for the wait, so the two are set to the
                // same length.
                const float t = StaminaData(eEnergyType::eRestTime);
                emotion.Set(Emotion::eType::eRest, t);
                SetFace(CatModel::FaceType::Resting, -1);
                SetWait(t);
                SetSub(RestSub::Wait);
            }
            return false;
        case RestSub::Wait:
            if (IsWait()) SetSub(RestSub::Rest);
            return false;
        case RestSub::Rest:
            emotion.Set(Emotion::eType::eRefresh, 2);
            // Must come before the Restored face: a refill from 0 makes SetStamina put on the
            // Normal face, which would otherwise replace it.
            SetStamina(defaultStamina());
            SetFace(CatModel::FaceType::Restored, 2);
            SetSub(RestSub::RestComplete);
            return true;
        case RestSub::RestComplete:
            SetState(State::Idle);
            RemoveList(ListType::eRestServer);
            // Begins at Idle and not at a later step, because that step puts the cat back on the
            // idle list it left when it went to rest.
            SetSub(IdleSub::Idle);
            return true;
    }
    return false;
}

// --- choices ---------------------------------------------------------------------------------

bool ActServer::IsMenuCanCook(int menuID) const {
    const auto* dish = References().FindRefCooking(menuID);
    if (!dish) return false;
    switch (catType) {
        case CatType::Master: return dish->IsManagerCooking();
        case CatType::Chef: return dish->IsChefCooking();
        case CatType::Waiter: return dish->IsAlbaCooking();
        default: return false;
    }
}

// Belongs to the stage, not to a dish. ActionIdle uses it to skip customers and cooked dishes for
// types that may only cook; with no stage row nobody serves.
bool ActServer::IsCanServe() const {
    const Stage* stage = Stage::Instance_noneCreate();
    const auto* row = stage ? stage->RefStageData() : nullptr;
    if (!row) return false;
    switch (catType) {
        case CatType::Master: return row->IsManagerServing();
        case CatType::Chef: return row->IsChefServing();
        case CatType::Waiter: return row->IsAlbaServing();
        default: return false;
    }
}

OrderPtr ActServer::IsCanCook() const {
    const ActBehaviorManager* manager = Manager();
    // No order waiting is the usual answer, and the queue's questions change nothing.
    if (!manager || manager->registedOrderRecipts.empty()) return nullptr;
    // Cats at the waiting places go first. While that list has a living head, any other cat gets
    // no order here, and the head is compared only with the cats of that list. When the list is
    // empty, the idle cats are compared with each other.
    const bool someoneWaits = !manager->IsListEmpty(ListType::eWaitCookServer);
    if (someoneWaits && !manager->IsFirstObject(ListType::eWaitCookServer, this)) return nullptr;
    return FirstOrderToTake(*this, *manager, WayPointType::Cooking,
                            someoneWaits ? ListType::eWaitCookServer : ListType::eIdleServer);
}

OrderPtr ActServer::IsCanCookWait() const {
    const ActBehaviorManager* manager = Manager();
    // Asks for a marker of the waiting kind and compares among the idle cats, without giving way
    // to those already waiting.
    return manager ? FirstOrderToTake(*this, *manager, WayPointType::CookingWait, ListType::eIdleServer) : nullptr;
}

// For a cat that already carries an order: it must head the waiting cats, and a cooking place for
// its own dish must be free. The test for empty hands has to stay before the marker search, which
// reads the first order.
bool ActServer::IsCanUseCook() const {
    const ActBehaviorManager* manager = Manager();
    return manager && manager->IsFirstObject(ListType::eWaitCookServer, this) && !myOrder.empty() &&
           FreeMarker(WayPointType::Cooking, myOrder.front()->menuID);
}

Actor* ActServer::GetFirstObject(ListType type) const {
    const ActBehaviorManager* manager = Manager();
    return manager ? manager->GetFirstObject<Actor>(type) : nullptr;
}

FoodGo* ActServer::GetFirstFood(ListType type) const {
    const ActBehaviorManager* manager = Manager();
    return manager ? manager->GetFirstObject<FoodGo>(type) : nullptr;
}

// The -1 stands in place of a dish, as taking an order does not depend on what the cat can cook.
bool ActServer::IsNearCustomer(const Actor* actor, ListType type) const {
    const ActBehaviorManager* manager = Manager();
    return actor && manager && manager->GetNearServer(actor, -1, type) == this;
}

bool ActServer::IsNearFood(const FoodGo* food) const {
    const ActBehaviorManager* manager = Manager();
    return food && manager &&
           manager->GetNearServer(food->transform().position(), -1, ListType::eWaitServeBar) == this;
}

// Finds a spot at least 0.5 away from the idle cats it collides with, moving the candidate as it
// goes through the list once. With pos at x 0, z 0 and idle cats at (0, 0) and (0.5, -0.2), the
// first moves the candidate to (0.5, -0.2) and the second to (1.0, -0.4). A free pos is returned
// unchanged.
engine::Vector3 ActServer::GetSleepPos(const engine::Vector3& pos) const {
    const ActBehaviorManager* manager = Manager();
    if (!manager) return pos;
    const ActBehaviorManager::ObjectList& idle = manager->idleServeres;
    auto collides = [](const engine::GameObject* object, const engine::Vector3& spot) {
        return object && engine::Vector3::Distance(object->transform().position(), spot) < 0.5f;
    };
    if (std::none_of(idle.begin(), idle.end(), [&](const auto& object) { return collides(object.get(), pos); })) return pos;
    engine::Vector3 candidate = pos;
    int moves = 0;
    for (const engine::Ref<engine::GameObject>& object : idle) {
        if (!collides(object.get(), candidate)) continue;
        // Up to four collisions shift the spot sideways along a slanting row. The fifth starts a
        // new row at the first x: from z -0.8 after four shifts it goes to x 0, z -1.5, and the
        // count begins again.
        if (++moves <= 4) {
            candidate.x += 0.5f;
            candidate.z -= 0.2f;
        } else {
            candidate.x = pos.x;
            candidate.z -= 0.7f;
            moves = 0;
        }
    }
    return candidate;
}

Actor* ActServer::Customer() {
    // A customer can be destroyed while the cat still refers to it, so the dead entry is removed
    // here instead of being returned. Testing the front is enough because the cat keeps one
    // customer at a time.
    if (!target.empty() && !target.front()) target.erase(target.begin());
    return target.empty() ? nullptr : target.front().get();
}

// Links places that belong together: given one marker, it returns the first marker of another kind
// in the same group, in the order the stage lists them. With freeOnly, places in use are passed
// over. No stage, no starting marker or no match gives null.
WayPoint* ActServer::GroupMarker(WayPointType type, const WayPoint* near, bool freeOnly) const {
    const Stage* stage = Stage::Instance_noneCreate();
    if (!stage || !near) return nullptr;
    for (const engine::Ref<WayPoint>& point : stage->FindWayPoints(type))
        if (point && point->IsSameGroup(near->GroupIndex()) && (!freeOnly || point->IsUseAble())) return point.get();
    return nullptr;
}
