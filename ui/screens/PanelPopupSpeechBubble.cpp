/*
 * Runs the overlay that holds speech bubbles and the markers for buildings and cats. Bubbles are
 * pooled: a target's bubble is looked up through the caller's slot and then through a map, and
 * failing both, a ready bubble is taken over or a new one is cloned. The pool and the list of
 * target ids share an index, and the map's values are such indexes, so pool entries are not
 * removed or reordered. Markers are not pooled: they are cloned when shown, destroyed when hidden,
 * and swept on update once their subject has gone.
 */
#include "ui/screens/PanelPopupSpeechBubble.h"

#include "core/helpers/GameObjectUtility.h"
#include "platform/engine/World.h"
#include "simulation/Actor.h"
#include "simulation/Building.h"
#include "simulation/TutorialManager.h"
#include "ui/screens/TransformUtility.h"

namespace {

// What a marker follows has gone: its building, or the cat it was bound to.
bool FollowsNothing(const PrepareBuilding& marker) { return !marker.MarkedBuilding(); }
bool FollowsNothing(const PrepareCat& marker) { return !marker.Target(); }

// A copy of a template object under the root, at its origin, shown.
engine::GameObject* CloneUnder(const engine::GameObject& source, engine::Transform* root) {
    engine::GameObject* clone = engine::Instantiate(&source, root);
    TransformUtility::Reset(clone->transform(), TransformUtility::Space::Self, false);
    // Awake switches the templates off, so a copy has to be switched on.
    clone->SetActive(true);
    return clone;
}

// Tells the caller's slot, when it keeps one, how the call left the bubble it found, or that it
// found none.
void Settle(SpeechTarget target, SpeechSlot::Call call, const BtnSpeechBubble* bubble) {
    // The slot gets the address of the bubble's Changes, or null when no bubble was found. A
    // caller without a slot is skipped.
    if (target.held) target.held->Settle(call, bubble ? &bubble->Changes() : nullptr);
}

// A show call that found no bubble to show leaves the caller's slot unsettled.
void SettleShown(SpeechTarget target, const BtnSpeechBubble* bubble) {
    if (!bubble) {
        if (target.held) target.held->Unsettle(SpeechSlot::Speech);
        return;
    }
    Settle(target, SpeechSlot::Speech, bubble);
}

}  // namespace

void PanelPopupSpeechBubble::Awake() {
    UIPopupPanel::Awake();
    GameObjectUtility::SafeSetActive(btnSpeechBubbleSrc, false);
    GameObjectUtility::SafeSetActive(baseObejctPrepareBuilding, false);
    GameObjectUtility::SafeSetActive(baseObejctPrepareCat, false);
}

engine::Transform* PanelPopupSpeechBubble::Root() {
    // Without a root of its own, the overlay puts its copies directly under the panel.
    return speechBubbleRoot ? speechBubbleRoot.get() : &transform();
}

// Called on the show paths for bubbles and markers; hide and gauge calls leave a closed panel
// closed.
void PanelPopupSpeechBubble::ShowPanel() {
    if (!gameObject().activeSelf()) SetActive(true);
}

// --- bubbles ----------------------------------------------------------------------------------

BtnSpeechBubble* PanelPopupSpeechBubble::FindSpeechBubble(SpeechTarget target) const {
    // The slot is a shortcut past the map. Its bubble may have passed to another target since, so
    // it is accepted only if it still has this one.
    if (target.held) {
        // Only this overlay fills the slot, always with one of its bubbles.
        auto* held = static_cast<BtnSpeechBubble*>(target.held->bubble.get());
        if (held && held->IsSameTarget(&target.object)) return held;
    }
    const auto found = bubbleOfTarget.find(target.object.instanceId());
    if (found == bubbleOfTarget.end()) return nullptr;
    BtnSpeechBubble* bubble = speechBubbleList[found->second].get();
    // A map entry can outlast the pairing it records, so the bubble itself must confirm the target
    // before it is returned.
    if (!bubble || !bubble->IsSameTarget(&target.object)) return nullptr;
    // Refills the slot, so the next call for this target can skip the map.
    if (target.held) target.held->bubble = bubble;
    return bubble;
}

BtnSpeechBubble* PanelPopupSpeechBubble::GetSpeechBubble(size_t* index) {
    // The ready bubble with the lowest index is reused; the pool grows only when none is ready.
    for (size_t i = 0; i < speechBubbleList.size(); ++i)
        if (BtnSpeechBubble* bubble = speechBubbleList[i].get(); bubble && bubble->isReady()) {
            if (index) *index = i;
            return bubble;
        }
    const engine::GameObject* source = btnSpeechBubbleSrc.get();
    if (!source) return nullptr;
    engine::GameObject* clone = CloneUnder(*source, Root());
    BtnSpeechBubble* bubble = clone->GetComponent<BtnSpeechBubble>();
    if (!bubble) {
        // No list holds this copy yet, so it would stay under the root unless it is destroyed
        // here.
        engine::DestroyImmediate(clone);
        return nullptr;
    }
    // CloneUnder leaves its copy shown. It is hidden again here, and ShownBubble does not activate
    // a newly assigned bubble itself.
    clone->SetActive(false);
    // Read before the push, so with three bubbles in the pool the new one gets index 3. Both lists
    // then grow together; a target id of 0 means that the bubble has not been assigned yet.
    if (index) *index = speechBubbleList.size();
    speechBubbleList.emplace_back(bubble);
    targetOfBubble.push_back(0);
    return bubble;
}

BtnSpeechBubble* PanelPopupSpeechBubble::ShownBubble(SpeechTarget target, bool& isNew) {
    // Finds or assigns the target's bubble. isNew tells the caller to bind it with an Init call
    // instead of just updating its content; it is also true when null is returned, so the pointer
    // has to be tested first.
    ShowPanel();
    if (BtnSpeechBubble* bubble = FindSpeechBubble(target)) {
        isNew = false;
        if (!bubble->gameObject().activeSelf()) bubble->gameObject().SetActive(true);
        return bubble;
    }
    isNew = true;
    size_t index = 0;
    BtnSpeechBubble* bubble = GetSpeechBubble(&index);
    if (!bubble) return nullptr;
    // The caller gives the bubble this target; the one it followed before no longer finds it,
    // and its entry is reused for the new target, so that a bubble changing hands allocates
    // nothing.
    decltype(bubbleOfTarget)::node_type entry;
    if (const uint64_t previous = targetOfBubble[index]) {
        const auto listed = bubbleOfTarget.find(previous);
        // The old target's entry is taken only while it still points at this bubble. Say bubble 1
        // served target 7, which later moved to bubble 0: entry 7 now reads 0, and it must stay
        // when bubble 1 passes to target 9, or target 7 would lose its bubble.
        if (listed != bubbleOfTarget.end() && listed->second == index) entry = bubbleOfTarget.extract(listed);
    }
    const uint64_t id = target.object.instanceId();
    targetOfBubble[index] = id;
    // A target that had another bubble before may still have an entry, which is simply pointed at
    // the new index. If a bubble returns to its own former target, that entry was extracted just
    // above, so the search misses and the node goes back in under the same key.
    if (const auto listed = bubbleOfTarget.find(id); listed != bubbleOfTarget.end()) {
        listed->second = index;
    } else if (entry) {
        // A map key can be changed only while its node is outside the map, hence extract, edit and
        // insert.
        entry.key() = id;
        entry.mapped() = index;
        bubbleOfTarget.insert(std::move(entry));
    } else {
        bubbleOfTarget.emplace(id, index);
    }
    if (target.held) target.held->bubble = bubble;
    return bubble;
}

// The ShowSpeech overloads share one pattern: get the bubble, bind and fill it if it is new or
// update it if it already has this target, then settle the caller's slot. The map entry exists
// before the binding, but lookups accept it only once the bubble reports the target.
void PanelPopupSpeechBubble::ShowSpeech(SpeechTarget target, Emotion::eType type) {
    bool isNew = false;
    BtnSpeechBubble* bubble = ShownBubble(target, isNew);
    if (bubble) {
        if (isNew)
            bubble->InitHeart(&target.object, type);
        else
            bubble->SpeechHeart(type);
    }
    SettleShown(target, bubble);
}

void PanelPopupSpeechBubble::ShowSpeech(SpeechTarget target, const BigDecimal& price, bool isTired, bool special) {
    bool isNew = false;
    BtnSpeechBubble* bubble = ShownBubble(target, isNew);
    if (bubble) {
        if (isNew)
            bubble->Init(&target.object, price, isTired, special);
        else
            bubble->UpdateSpeech(price, isTired, special);
    }
    SettleShown(target, bubble);
}

void PanelPopupSpeechBubble::ShowSpeech(SpeechTarget target, bool isTired, Emotion::eType type, float time) {
    bool isNew = false;
    BtnSpeechBubble* bubble = ShownBubble(target, isNew);
    if (bubble) {
        // UpdateSpeech takes the time first and the tired flag last, the reverse of Init's order.
        if (isNew)
            bubble->Init(&target.object, isTired, type, time);
        else
            bubble->UpdateSpeech(time, type, isTired);
    }
    SettleShown(target, bubble);
}

void PanelPopupSpeechBubble::ShowSpeech(SpeechTarget target, const std::string& msg, const std::string& icon,
                                        float time, float waitingTime) {
    bool isNew = false;
    BtnSpeechBubble* bubble = ShownBubble(target, isNew);
    if (bubble) {
        if (isNew)
            bubble->Init(&target.object, msg, icon, time, waitingTime);
        else
            bubble->UpdateSpeech(msg, icon, time, waitingTime);
    }
    SettleShown(target, bubble);
}

// The bubble keeps its place in the pool and its map entry, so a later show may find it again.
// Unlike a show, a hide that finds no bubble is still settled, as there is nothing left to hide.
void PanelPopupSpeechBubble::HideSpeech(SpeechTarget target) {
    BtnSpeechBubble* bubble = FindSpeechBubble(target);
    if (bubble) bubble->Hide(bubble->ForStaff());
    Settle(target, SpeechSlot::Speech, bubble);
}

// Works on an existing bubble and does not create one. The gauge is drawn for staff bubbles only,
// but the slot is settled in every case.
void PanelPopupSpeechBubble::ShowGague(SpeechTarget target, float per) {
    BtnSpeechBubble* bubble = FindSpeechBubble(target);
    if (bubble && bubble->ForStaff()) bubble->ShowGague(per);
    Settle(target, SpeechSlot::Gauge, bubble);
}

void PanelPopupSpeechBubble::HideGague(SpeechTarget target) {
    BtnSpeechBubble* bubble = FindSpeechBubble(target);
    if (bubble && bubble->ForStaff()) bubble->HideGague();
    Settle(target, SpeechSlot::Gauge, bubble);
}

// --- markers ----------------------------------------------------------------------------------

void PanelPopupSpeechBubble::ShowPrepareBuilding(Building& building) {
    ShowPanel();
    // Removes an earlier marker first, so a building has at most one. This happens even when there
    // is no template to make a new one from.
    HidePrepareBuilding(building);
    const PrepareBuilding* source = baseObejctPrepareBuilding.get();
    if (!source) return;
    engine::GameObject* clone = CloneUnder(source->gameObject(), Root());
    TutorialManager& tutorial = TutorialManager::Instance();
    // In this tutorial step the new marker itself is handed to the tutorial screen as its target.
    if (tutorial.GetTutorialStep() == static_cast<int>(TutorialManager::eTutorialStep::eTapBuildingBox))
        tutorial.TutoscreenUpdate(clone, true, false, 0.1f);
    PrepareBuilding* marker = clone->GetComponent<PrepareBuilding>();
    marker->Init(building);
    prepareBuildings[building.ID()] = engine::Ref<PrepareBuilding>(marker);
}

void PanelPopupSpeechBubble::HidePrepareBuilding(Building& building) {
    auto found = prepareBuildings.find(building.ID());
    if (found == prepareBuildings.end()) return;
    if (PrepareBuilding* marker = found->second.get()) engine::DestroyImmediate(&marker->gameObject());
    // The entry goes even if the marker object has already been destroyed and its reference is
    // empty.
    prepareBuildings.erase(found);
}

void PanelPopupSpeechBubble::ShowPrepareCat(Actor& actor) {
    ShowPanel();
    HidePrepareCat(actor);
    const PrepareCat* source = baseObejctPrepareCat.get();
    if (!source) return;
    engine::GameObject* clone = CloneUnder(source->gameObject(), Root());
    PrepareCat* marker = clone->GetComponent<PrepareCat>();
    // The marker is bound to the cat's game object, while the map below is keyed by the actor's
    // id.
    marker->Init(&actor.gameObject());
    prepareCats[actor.id] = engine::Ref<PrepareCat>(marker);
}

void PanelPopupSpeechBubble::HidePrepareCat(Actor& actor) {
    auto found = prepareCats.find(actor.id);
    if (found == prepareCats.end()) return;
    if (PrepareCat* marker = found->second.get()) engine::DestroyImmediate(&marker->gameObject());
    prepareCats.erase(found);
}

// Null means either that no marker is listed or that its object has gone while the entry remains.
PrepareBuilding* PanelPopupSpeechBubble::BuildingMarker(int buildingID) const {
    auto found = prepareBuildings.find(buildingID);
    return found == prepareBuildings.end() ? nullptr : found->second.get();
}

PrepareCat* PanelPopupSpeechBubble::CatMarker(int actorID) const {
    auto found = prepareCats.find(actorID);
    return found == prepareCats.end() ? nullptr : found->second.get();
}

void PanelPopupSpeechBubble::CloseAllSpeechBubble() {
    // Bubbles are just hidden and stay in the pool for reuse, whereas the markers are destroyed
    // and their maps emptied.
    for (const engine::Ref<BtnSpeechBubble>& bubble : speechBubbleList)
        if (bubble) bubble->Hide(false);
    for (auto& entry : prepareBuildings)
        if (entry.second) engine::DestroyImmediate(&entry.second->gameObject());
    prepareBuildings.clear();
    for (auto& entry : prepareCats)
        if (entry.second) engine::DestroyImmediate(&entry.second->gameObject());
    prepareCats.clear();
}

// Drops two kinds of entry: those whose marker object has already gone, and those whose marker
// remains but follows nothing, in which case the object is destroyed too. The FollowsNothing
// overloads let one loop serve both maps.
template <class Marker>
void PanelPopupSpeechBubble::DropGoneMarkers(std::map<int, engine::Ref<Marker>>& markers) {
    for (auto it = markers.begin(); it != markers.end();) {
        Marker* marker = it->second.get();
        if (marker && !FollowsNothing(*marker)) {
            ++it;
            continue;
        }
        if (marker) engine::DestroyImmediate(&marker->gameObject());
        // Erasing returns the next entry, so the loop steps forward itself only past markers it
        // keeps.
        it = markers.erase(it);
    }
}

void PanelPopupSpeechBubble::OnUpdate() {
    // A building or cat can disappear without a hide call; this sweep then removes its marker on
    // the next update.
    DropGoneMarkers(prepareBuildings);
    DropGoneMarkers(prepareCats);
}
