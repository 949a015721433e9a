#include "platform/widgets/UICamera.h"
#include "platform/engine/Ref.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <utility>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/ComponentIndex.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/HitWitness.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace widgets {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

// Every enabled UI camera, in the order they were enabled, and handles of destroyed ones.
std::vector<Ref<UICamera>>& CameraList() {
    static std::vector<Ref<UICamera>> cameras;
    return cameras;
}

// Every enabled UI camera, in the order they were enabled.
std::vector<Ref<UICamera>>& Cameras() {
    std::vector<Ref<UICamera>>& cameras = CameraList();
    std::erase_if(cameras, [](const Ref<UICamera>& c) { return !c; });
    return cameras;
}

// The widget depth a collider is drawn at: its own widget's, else the highest below it.
int WidgetDepthOf(const GameObject& go) {
    if (const Widget* w = go.GetComponent<Widget>()) return w->depth;
    int depth = INT_MIN;
    go.ForEachComponentInChildren<Widget>([&](const Widget& w) { depth = std::max(depth, w.depth); });
    return depth == INT_MIN ? 0 : depth;
}

// The chain of objects from the root of the tree down to `go`, into `chain`.
void ChainFromRoot(const GameObject& go, std::vector<const GameObject*>& chain) {
    chain.clear();
    for (const GameObject* g = &go; g; g = g->parent()) chain.push_back(g);
    std::reverse(chain.begin(), chain.end());
}

size_t PlaceAmong(const auto& list, const void* item) {
    size_t i = 0;
    while (i < list.size() && static_cast<const void*>(list[i].get()) != item) ++i;
    return i;
}

// Whether collider `a` comes before `b` in a depth-first, pre-order walk of their tree (two on
// one object: in the order of its components).
bool EarlierInTree(const BoxCollider& a, const BoxCollider& b) {
    // Kept to reuse their storage; ties between hits are rare, but a hit test costs no allocation.
    static std::vector<const GameObject*> chainA, chainB;
    ChainFromRoot(a.gameObject(), chainA);
    ChainFromRoot(b.gameObject(), chainB);
    size_t level = 0;
    while (level < chainA.size() && level < chainB.size() && chainA[level] == chainB[level]) ++level;
    if (level == chainA.size() && level == chainB.size())
        return PlaceAmong(a.gameObject().components(), &a) < PlaceAmong(a.gameObject().components(), &b);
    if (level == chainA.size() || level == chainB.size()) return level == chainA.size();  // an ancestor first
    if (level == 0) return false;  // different trees: never asked
    const auto& siblings = chainA[level - 1]->children();
    return PlaceAmong(siblings, chainA[level]) < PlaceAmong(siblings, chainB[level]);
}

// Bit for bit the same value (floats of equal bits compute alike; NaN included).
bool BitsEqual(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

}  // namespace

void UICamera::OnEnable() { Cameras().push_back(this); }

void UICamera::OnDisable() {
    std::erase_if(Cameras(), [this](const Ref<UICamera>& c) { return c.get() == this; });
    touches_.clear();
}

bool UICamera::isDragging() {
    for (const Ref<UICamera>& c : Cameras())
        for (const auto& [id, t] : c->touches_)
            if (t.dragging) return true;
    return false;
}

GameObject* UICamera::PressedBy(int fingerId) {
    for (const Ref<UICamera>& c : Cameras())
        if (const auto it = c->touches_.find(fingerId); it != c->touches_.end()) return it->second.pressed.get();
    return nullptr;
}

GameObject* UICamera::RaycastOwn(Vector2 screen) const {
    const Camera* cam = camera();
    if (!cam) return nullptr;
    const Camera::Ray ray = cam->ScreenPointToRay(screen);
    const engine::Transform* tree = transform().root();
    // Only the colliders in play are tried; the winner is the highest (panel depth, widget
    // depth), on a tie the later one in the tree.
    const BoxCollider* best = nullptr;
    std::pair<int, int> bestKey{INT_MIN, INT_MIN};
    const Panel* panel = nullptr;
    for (engine::Collider* c : engine::ActiveColliders::List()) {
        const auto* collider = static_cast<const BoxCollider*>(c);  // the one kind tested
        if (!Takes(*collider, ray, *tree, panel)) continue;
        const std::pair<int, int> key{panel ? panel->depth : 0, WidgetDepthOf(collider->gameObject())};
        if (!best || key > bestKey || (key == bestKey && EarlierInTree(*best, *collider))) {
            bestKey = key;
            best = collider;
        }
    }
    return best ? &best->gameObject() : nullptr;
}

bool UICamera::Takes(const BoxCollider& collider, const Camera::Ray& ray, const engine::Transform& tree,
                     const Panel*& panel) const {
    if (!collider.enabled() || (eventReceiverMask & (1 << collider.gameObject().layer())) == 0) return false;
    const std::optional<Vector3> hit = collider.AreaHit(ray);
    if (!hit || &collider.treeRoot() != &tree) return false;
    panel = collider.panel();
    return !panel || panel->IsVisible(*hit);
}

bool UICamera::AnyHit(Vector2 screen, HitWitness& witness) {
    if (Holds(witness, screen)) return true;
    const std::vector<engine::Collider*>& colliders = engine::ActiveColliders::List();
    const auto takes = [&](const Ref<UICamera>& c, const Camera& cam, size_t slot, const Camera::Ray& ray,
                           const engine::Transform& tree) {
        const Panel* panel = nullptr;
        if (!c->Takes(*static_cast<const BoxCollider*>(colliders[slot]), ray, tree, panel)) return false;
        Record(witness, c, slot, cam, screen);
        return true;
    };
    // Any camera in any order: only whether one answers counts.
    for (const Ref<UICamera>& ref : Cameras()) {
        const UICamera& c = *ref;
        const Camera* cam = c.camera();
        if (!cam) continue;
        const Camera::Ray ray = cam->ScreenPointToRay(screen);
        const engine::Transform& tree = *c.transform().root();
        // The list holds live colliders only: the witness, if still in its place, is tried first
        // and not again.
        const size_t last = witness.slot_;
        const bool retried = witness.camera_.Refers(&c) && last < colliders.size() &&
                             colliders[last]->sequence() == witness.sequence_;
        if (retried && takes(ref, *cam, last, ray, tree)) return true;
        for (size_t slot = 0; slot < colliders.size(); ++slot)
            if ((!retried || slot != last) && takes(ref, *cam, slot, ray, tree)) return true;
    }
    return false;
}

void UICamera::Record(HitWitness& witness, const Ref<UICamera>& camera, size_t slot, const Camera& lens,
                      Vector2 screen) {
    const auto& collider = *static_cast<const BoxCollider*>(engine::ActiveColliders::List()[slot]);
    witness.camera_ = camera;
    witness.sequence_ = collider.sequence();
    witness.slot_ = slot;
    witness.point_ = Camera::PointBits(screen);
    witness.components_ = engine::ComponentIndex::version();
    witness.lens_ = &lens;
    witness.view_ = lens.view();
    witness.receiverMask_ = camera->eventReceiverMask;
    witness.layer_ = collider.gameObject().layer();
    witness.placedAt_ = collider.transform().worldVersion();
    witness.center_ = collider.center;
    witness.size_ = collider.size;
    witness.widget_ = collider.size.x > 0 && collider.size.y > 0 ? nullptr : collider.GetComponent<Widget>();
    if (witness.widget_) {
        witness.width_ = witness.widget_->width;
        witness.height_ = witness.widget_->height;
        witness.pivot_ = witness.widget_->pivot;
    }
    witness.panelCount_ = 0;
    for (const Panel* p = collider.panel(); p; p = p->parentPanel()) {
        if (witness.panelCount_ == HitWitness::MaxPanels) {
            witness.proven_ = false;
            return;
        }
        witness.panels_[witness.panelCount_++] = {p, p->clipping, p->baseClipRegion, p->clipOffset, p->clipSoftness};
    }
    witness.proven_ = true;
}

bool UICamera::Holds(const HitWitness& witness, Vector2 screen) {
    if (!witness.proven_ || witness.point_ != Camera::PointBits(screen)) return false;
    // The collider still listed at its place: alive, on an object active in the hierarchy.
    const std::vector<engine::Collider*>& colliders = engine::ActiveColliders::List();
    if (witness.slot_ >= colliders.size() || colliders[witness.slot_]->sequence() != witness.sequence_) return false;
    const auto& collider = *static_cast<const BoxCollider*>(colliders[witness.slot_]);
    // No component came or went: the camera's lens, the collider's widget and the panels above
    // it (as long as it sits where it sat, which its world version tells) are the same objects.
    if (engine::ComponentIndex::version() != witness.components_) return false;
    const UICamera* c = witness.camera_.get();
    if (const auto& cameras = CameraList(); !c || std::ranges::find(cameras, witness.camera_) == cameras.end())
        return false;
    if (!(witness.lens_->view() == witness.view_) || c->eventReceiverMask != witness.receiverMask_) return false;
    // The collider's world version holds its place, turn and scale, the tree it is in and those
    // of every object above it (the panels' too).
    if (!collider.enabled() || collider.gameObject().layer() != witness.layer_ ||
        collider.transform().worldVersion() != witness.placedAt_ || !engine::SameBits(collider.center, witness.center_) ||
        !engine::SameBits(collider.size, witness.size_))
        return false;
    if (const Widget* w = witness.widget_; w && (!BitsEqual(w->width, witness.width_) ||
                                                 !BitsEqual(w->height, witness.height_) || w->pivot != witness.pivot_))
        return false;
    for (size_t i = 0; i < witness.panelCount_; ++i) {
        const HitWitness::PanelClip& clip = witness.panels_[i];
        const Panel& p = *clip.panel;
        if (p.clipping != clip.clipping) return false;
        if (p.clipping != Panel::Clipping::None &&
            (!engine::SameBits(p.baseClipRegion, clip.baseClipRegion) || !engine::SameBits(p.clipOffset, clip.clipOffset) ||
             !engine::SameBits(p.clipSoftness, clip.clipSoftness)))
            return false;
    }
    return true;
}

GameObject* UICamera::Raycast(Vector2 screen) {
    // Kept to reuse its storage: a hit test runs for every touch and every look of the player.
    static std::vector<UICamera*> ordered;
    ordered.clear();
    // Deepest first, cameras of one depth in list order; put in place one by one, since a
    // stable sort would ask for a buffer of its own on every call.
    for (const Ref<UICamera>& c : Cameras()) {
        if (!c->camera()) continue;
        const auto place = std::upper_bound(ordered.begin(), ordered.end(), c.get(), [](const UICamera* a, const UICamera* b) {
            return a->camera()->depth > b->camera()->depth;
        });
        ordered.insert(place, c.get());
    }
    for (const UICamera* c : ordered)
        if (GameObject* hit = c->RaycastOwn(screen)) return hit;
    return nullptr;
}

std::optional<Vector2> UICamera::ScreenPointOf(const GameObject& go) {
    const Camera* cam = nullptr;
    for (const engine::Transform* t = &go.transform(); t && !cam; t = t->parent()) cam = t->GetComponent<Camera>();
    if (!cam) cam = Camera::main();
    if (!cam) return std::nullopt;
    Vector3 world = go.transform().position();
    if (const Widget* w = go.GetComponent<Widget>()) world = w->worldCenter();
    else if (const BoxCollider* b = go.GetComponent<BoxCollider>()) world = go.transform().TransformPoint(b->center);
    return static_cast<Vector2>(cam->WorldToScreenPoint(world));
}

void UICamera::Notify(GameObject* go, const std::function<void(TouchReceiver&)>& event) {
    if (!engine::IsAlive(go)) return;
    Ref<GameObject> target = go;
    std::vector<Ref<engine::Component>> receivers;
    for (const auto& c : go->components())
        if (!c->destroyed() && dynamic_cast<TouchReceiver*>(c.get())) receivers.push_back(c.get());
    for (const Ref<engine::Component>& r : receivers) {
        if (!target || !target->activeInHierarchy()) return;
        engine::Component* c = r.get();
        if (!c) continue;
        if (const auto* b = dynamic_cast<engine::Behaviour*>(c); b && !b->enabled()) continue;
        event(*dynamic_cast<TouchReceiver*>(c));
    }
}

void UICamera::Select(GameObject* go) {
    if (s_selected.get() == go) return;
    GameObject* previous = s_selected.get();
    s_selected = go;
    if (previous) Notify(previous, [](TouchReceiver& r) { r.OnSelect(false); });
    if (go) Notify(go, [](TouchReceiver& r) { r.OnSelect(true); });
}

void UICamera::Began(int id, Vector2 position) {
    GameObject* hit = Raycast(position);
    touches_[id] = TouchState{hit, hit, position, position, false};
    if (!hit) return;
    Notify(hit, [](TouchReceiver& r) { r.OnPress(true); });
    Select(hit);
}

void UICamera::Moved(int id, Vector2 position) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    TouchState& t = it->second;
    const Vector2 delta = position - t.last;
    t.last = position;
    GameObject* pressed = t.pressed.get();
    if (!pressed) return;
    if (!t.dragging) {
        if ((position - t.start).magnitude() < dragThreshold) return;
        t.dragging = true;
        Notify(pressed, [](TouchReceiver& r) { r.OnDragStart(); });
    }
    Notify(t.pressed.get(), [delta](TouchReceiver& r) { r.OnDrag(delta); });
    GameObject* over = Raycast(position);
    if (over != t.over.get()) {
        Ref<GameObject> dragged = t.pressed;
        if (GameObject* left = t.over.get())
            Notify(left, [&](TouchReceiver& r) { r.OnDragOut(dragged.get()); });
        t.over = over;
        if (over) Notify(over, [&](TouchReceiver& r) { r.OnDragOver(dragged.get()); });
    }
}

void UICamera::Ended(int id, bool canceled) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    const TouchState t = it->second;
    touches_.erase(it);
    GameObject* pressed = t.pressed.get();
    if (!pressed) return;
    Notify(pressed, [](TouchReceiver& r) { r.OnPress(false); });
    if (t.dragging) Notify(t.pressed.get(), [](TouchReceiver& r) { r.OnDragEnd(); });
    else if (!canceled && Raycast(t.last) == t.pressed.get())
        Notify(t.pressed.get(), [](TouchReceiver& r) { r.OnClick(); });
}

void UICamera::Update() {
    if (engine::Input::touchCount() == 0) return;
    const auto& cameras = Cameras();
    if (cameras.empty() || cameras.front().get() != this) return;
    Ref<UICamera> self = this;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        s_current = this;
        s_touchId = touch.fingerId;
        s_touchPosition = touch.position;
        switch (touch.phase) {
            case engine::TouchPhase::Began: Began(touch.fingerId, touch.position); break;
            case engine::TouchPhase::Moved: Moved(touch.fingerId, touch.position); break;
            case engine::TouchPhase::Stationary: break;
            case engine::TouchPhase::Ended: Ended(touch.fingerId, false); break;
            case engine::TouchPhase::Canceled: Ended(touch.fingerId, true); break;
        }
        if (!self) break;
    }
    s_current = nullptr;
    s_touchId = -1;
}

}  // namespace widgets
