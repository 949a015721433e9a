/*
 * Holds what the cats have in common: state, walking, a countdown, the held marker and access to
 * the manager's lists. Init creates the model and animator and looks up the path component;
 * methods that use these check for them first. Move starts a walk, and the path's arrival callback
 * sets the flag that the work states poll. List calls go through the current stage's manager and
 * answer as empty or false when there is none.
 */
#include "simulation/Actor.h"

#include "content/versions/ResourceManager.h"
#include "core/singletons/CSingleton.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "refdata/CReferenceManager.h"
#include "simulation/ActCustomer.h"
#include "simulation/CollectionManager.h"
#include "simulation/Stage.h"
#include "simulation/WayPoint.h"

namespace {

using YARQ::ReferenceTable::CReferenceManager;
using YARQ::ReferenceTable::References;

// A type without a key gets null, and UpdateSpeed then uses the stage's speed unscaled.
const char* SpeedKey(CatType type) {
    switch (type) {
        case CatType::Master: return "ManagerSpeed";
        case CatType::Chef: return "ChefSpeed";
        case CatType::Waiter: return "AlbaSpeed";
        case CatType::Customer: return "CustomerSpeed";
        default: return nullptr;
    }
}

}  // namespace

Actor::~Actor() = default;

ActBehaviorManager* Actor::Manager() {
    Stage* stage = Stage::Instance_noneCreate();
    return stage ? stage->ActBehaviorManager() : nullptr;
}

void Actor::SetState(State value) {
    state = value;
    _MainObject = static_cast<int>(value);
}

void Actor::Init(int id_, CatType type) {
    id = id_;
    catType = type;
    model.emplace(gameObject(), type);
    emotion.Set(Emotion::eType::eNone, 1);
    // The animator is given the model's address, so the model has to be created first.
    animator.emplace(&*model, GetComponent<ActCustomer>() != nullptr);
    aiPath = GetComponent<CatAIPath>();
    UpdateSpeed();
}

void Actor::Move(const engine::Vector3& pos) {
    if (animator) animator->SetAniType(CatAnimator::AniType::Move, false);
    // Cleared before the new destination is set, so the end of an earlier walk isn't taken for the
    // end of this one. Without a path component it stays false.
    moveEnd = false;
    if (CatAIPath* path = aiPath.get()) {
        path->SetDestination(pos);
        path->onArrive = [this] { OnArrive(); };
    }
}

void Actor::OnArrive() {
    moveEnd = true;
    if (animator) {
        animator->_aniType = CatAnimator::AniType::Idle;
        animator->_dontSleep = false;
        // Customers keep the idle time they have gathered; staff start again from zero.
        if (catType != CatType::Customer) animator->_idleTime = 0;
    }
}

void Actor::SetWait(float wait) {
    waitTime = wait;
    // Never zero, because WaitTime divides by it. A wait of 0 gives 0 / 1, which is 0.
    maxWaitTime = wait > 0 ? wait : 1;
}

bool Actor::IsWait() {
    // Each call takes off one frame's time, so two calls in a frame would halve the wait. With
    // frames of 0.1, a wait of 0.25 ends on the third call.
    waitTime -= engine::Time::deltaTime();
    return waitTime <= 0;
}

bool Actor::IsOrderedPoint() const {
    const WayPoint* point = useWayPoint.get();
    return point && point->Type() == WayPointType::Order;
}

void Actor::UpdateSpeed() {
    CatAIPath* path = aiPath.get();
    if (!path) return;
    const Stage* stage = Stage::Instance_noneCreate();
    float s = stage ? stage->GetSpeed(catType) : 1.0f;
    if (const char* key = SpeedKey(catType)) {
        const float a = catType == CatType::Customer
                            ? CollectionManager::Instance().GetAddedValue(CollectionManager::ConditionType::eCustomerSpeed) / 100
                            : 0.0f;
        // The collection bonus is a percentage added to the configured factor, not multiplied with
        // it. For a customer with a bonus of 20, a factor of 1 and a stage speed of 2, the result
        // is 2 * (0.2 + 1) = 2.4.
        s *= a + References().FindRefCommonConfigTenThousandths(key, 10000);
    }
    path->maxSpeed = s;
}

void Actor::SetUseWayPoint(WayPoint* wayPoint) {
    // The old marker is freed before the new one is claimed. In the reverse order, setting the
    // marker already held would leave it marked as free.
    if (WayPoint* held = useWayPoint.get()) held->SetUse(false);
    useWayPoint = wayPoint;
    if (wayPoint) wayPoint->SetUse(true);
}

WayPoint* Actor::GetUseWayPoint() const { return useWayPoint.get(); }

engine::Transform* Actor::GetUseWayPointTrans() const {
    WayPoint* point = useWayPoint.get();
    return point ? &point->transform() : nullptr;
}

bool Actor::IsListEmpty(ListType type) const {
    // Without a manager the list counts as empty, so callers find no work in it.
    const ActBehaviorManager* manager = Manager();
    return !manager || manager->IsListEmpty(type);
}

bool Actor::IsFirstObject(ListType type, const Actor* actor) const {
    const ActBehaviorManager* manager = Manager();
    // A null actor means this cat.
    return manager && manager->IsFirstObject(type, actor ? actor : this);
}

bool Actor::AddList(ListType type, engine::GameObject* object) {
    ActBehaviorManager* manager = Manager();
    return manager && manager->AddList(type, object ? object : &gameObject());
}

bool Actor::RemoveList(ListType type, engine::GameObject* object) {
    ActBehaviorManager* manager = Manager();
    return manager && manager->RemoveList(type, object ? object : &gameObject());
}

const ActBehaviorManager::ObjectList* Actor::GetList(ListType type) const {
    ActBehaviorManager* manager = Manager();
    return manager ? manager->GetListByType(type) : nullptr;
}

int Actor::GetServerCount() const {
    const ActBehaviorManager* manager = Manager();
    return manager ? static_cast<int>(manager->serveres.size()) : 0;
}

void Actor::SetCook(int menuId) {
    if (!model) return;
    if (menuId == -1) {
        model->SetCooking("-1");
        return;
    }
    const auto* dish = References().FindRefCooking(menuId);
    // A menu id without a row leaves the model showing what it showed before.
    if (!dish) return;
    const std::string& asset = dish->CookingAssetID();
    // A held icon answers at once: the dish is carried without a callback made.
    if (ResourceManager::HeldAsset(asset)) return model->SetCooking(asset);
    // Owned by the cat: a late answer for a cat that is gone is dropped.
    ResourceManager::GetCookingIcon(asset, ResourceManager::RequestCallback(
                                               this, [this, asset](bool, const std::string&, AssetEnum,
                                                                   const ResourceManager::AssetPtr&) {
                                                   if (model) model->SetCooking(asset);
                                               }));
}

void Actor::SetLeft(bool value) {
    if (model) model->SetLeft(value);
}

void Actor::PlayLevelUPFX() {
    if (model) model->PlayLevelUpFX();
}

void Actor::Update() {
    const float delta = engine::Time::deltaTime();
    if (model) model->Update(delta);
    if (animator) animator->Update(delta);
    _Update();
}

// Frees the held marker, which would otherwise stay in use after the cat is gone.
void Actor::OnDestroy() { SetUseWayPoint(nullptr); }
