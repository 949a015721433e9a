/*
 * Gives a dish object its order, icon and countdown. Init copies the material once and has
 * WearIcon put the picture on it, at once or when the request answers. It then sets lifeTime and
 * life, and hide starts the countdown: Update adds frame time to timer and, once that passes
 * lifeTime, takes one from life and destroys the object at zero. AddTime and Consume change the
 * same fields between frames.
 */
#include "simulation/FoodGo.h"

#include "content/versions/ResourceManager.h"
#include "core/singletons/CSingleton.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "refdata/CReferenceManager.h"
#include "simulation/PerfectFood.h"
#include "simulation/SpeechBubble.h"
#include "simulation/Stage.h"
#include "simulation/WayPoint.h"

namespace {

using YARQ::ReferenceTable::CReferenceManager;
using YARQ::ReferenceTable::References;

// The dish wears its icon on its own copy of the material.
void WearIcon(FoodGo& food, const ResourceManager::AssetPtr& texture) {
    if (!texture || !food.mat) return;
    food.mat->SetTexture("_MainTex", texture->name);
    if (engine::Renderer* renderer = food._renderer.get()) renderer->sharedMaterial = food.mat;
}

}  // namespace

engine::MaterialPtr FoodGo::FindMaterialInChildren(engine::GameObject& parent) {
    engine::Renderer* first = nullptr;
    parent.ForEachComponentInChildren<engine::Renderer>(
        [&](engine::Renderer& renderer) {
            // Keeps the first renderer that has a material; those without one are passed over.
            if (!first && renderer.sharedMaterial) first = &renderer;
        },
        true);
    if (!first) return nullptr;
    // Kept for WearIcon, which puts the dish's own material on this renderer.
    _renderer = first;
    return first->sharedMaterial;
}

void FoodGo::Init(const OrderPtr& value, bool is_eat, bool is_hide) {
    order = value;
    if (!mat)
        if (engine::MaterialPtr found = FindMaterialInChildren(gameObject())) mat = std::make_shared<engine::Material>(*found);
    if (mat && order)
        if (const auto* dish = References().FindRefCooking(order->menuID)) {
            const std::string& icon = dish->CookingAssetID();
            // A held icon is the answer a request would give at once, with no callback made; one
            // known to be missing would be answered empty at once, leaving the dish as it is.
            if (const ResourceManager::AssetPtr* held = ResourceManager::HeldAsset(icon))
                WearIcon(*this, *held);
            else if (!ResourceManager::KnownMissing(icon))
                // Owned by the dish: a late answer for a dish that is gone is dropped.
                ResourceManager::GetCookingIcon(
                    icon, ResourceManager::RequestCallback(
                              this, [this](bool, const std::string&, AssetEnum, const ResourceManager::AssetPtr& texture) {
                                  WearIcon(*this, texture);
                              }));
        }
    if (is_eat) {
        hide = true;
        const Stage* stage = Stage::Instance_noneCreate();
        // Without a stage the time is 0, so the dish goes on the first Update with a positive
        // frame time.
        lifeTime = stage ? stage->GetEatTime() : 0.0f;
    } else {
        if (!GetComponent<SpeechBubble>()) gameObject().AddComponent<SpeechBubble>();
        _perfectFood = GetComponent<PerfectFood>();
        if (PerfectFood* effect = _perfectFood.get()) effect->SetOrder(order);
        lifeTime = 1;
    }
    life = 1;
    if (is_hide) {
        engine::Transform& self = transform();
        for (int i = 0; i < self.childCount(); ++i) self.GetChild(i)->gameObject().SetActive(false);
        // Moves the dish from its parent to the grandparent, so it no longer hangs under the
        // marker; with no grandparent it stays where it is.
        if (engine::Transform* marker = self.parent())
            if (engine::Transform* above = marker->parent()) self.SetParent(above);
        hide = true;
    }
}

void FoodGo::SetWayPoint(WayPoint* wayPoint) { waypoint = wayPoint; }

WayPoint* FoodGo::GetWayPoint() const { return waypoint.get(); }

void FoodGo::AddTime(float time) {
    // A dish with a lifeTime of 5 that gets 5 more has a deadline of 10 and a life of 2; timer
    // keeps what has already run. A negative lifeTime counts as 0.
    lifeTime = time + std::max(lifeTime, 0.0f);
    ++life;
}

void FoodGo::Consume() {
    hide = true;
    lifeTime = 0;
}

void FoodGo::Update() {
    // hide is what lets time run: a dish waiting with it false does not age.
    if (!hide) return;
    timer += engine::Time::deltaTime();
    if (timer <= lifeTime) return;
    if (--life <= 0) {
        hide = false;
        engine::DestroyImmediate(&gameObject());
        return;
    }
    const Stage* stage = Stage::Instance_noneCreate();
    lifeTime = stage ? stage->GetEatTime() : 0.0f;
}
