#include "platform/engine/World.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/Log.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/MethodName.h"
#include "platform/engine/ObjectCloner.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {
namespace {
World* s_current = nullptr;

// Lists kept over the run to reuse their storage, one set per level of nesting: a hook may
// activate or destroy another subtree, one level deeper. Leaving a level empties its lists.
template <class Lists>
class ListLevel {
public:
    ListLevel() {
        if (depth_ == pool_.size()) pool_.push_back(std::make_unique<Lists>());
        lists_ = pool_[depth_++].get();
    }
    ~ListLevel() {
        lists_->Clear();
        --depth_;
    }
    ListLevel(const ListLevel&) = delete;
    ListLevel& operator=(const ListLevel&) = delete;
    Lists& lists() { return *lists_; }

private:
    static inline std::vector<std::unique_ptr<Lists>> pool_;
    static inline size_t depth_ = 0;
    Lists* lists_;
};

// What an activation changes: activations happen every frame.
struct ActivationLists {
    std::vector<Ref<GameObject>> changed;
    std::vector<Ref<Behaviour>> behaviours;
    void Clear() {
        changed.clear();
        behaviours.clear();
    }
};
using ActivationLevel = ListLevel<ActivationLists>;

// What DestroyTree collects.
struct DestroyLists {
    std::vector<GameObject*> tree;
    std::vector<Behaviour*> behaviours;
    void Clear() {
        tree.clear();
        behaviours.clear();
    }
};

void SetSceneRecursive(GameObject& go, Scene* scene, void (*set)(GameObject&, Scene*)) {
    set(go, scene);
    for (const auto& child : go.children()) SetSceneRecursive(*child, scene, set);
}
}  // namespace

World::World(WorldOptions options) : options_(std::move(options)) {
    if (s_current) Log::Error("a second world was made while one exists; the new one becomes current");
    s_current = this;
    updates_.hook = Behaviour::kUpdate;
    lateUpdates_.hook = Behaviour::kLateUpdate;
    updates_.leaving.reserve(kFewLeaving);
    lateUpdates_.leaving.reserve(kFewLeaving);
    NoteHierarchyChanged();
    Template::ClearCache();
    EngineServices::Start(options_.services);
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    activeScene_ = scenes_.back().get();
}

World::~World() {
    if (!quit_) DestroyEverything();
    routines_.Clear();
    FreeDead();
    scenes_.clear();
    keptScene_.reset();
    ComponentIndex::Compact();
    if (!quit_) EngineServices::Shutdown();
    if (s_current == this) s_current = nullptr;
}

World& World::current() { return *s_current; }
bool World::exists() { return s_current != nullptr; }

// --- the frame ---

void World::Step() {
    EngineServices::BeginFrame(options_.frameStep);  // clocks, input, main-thread queue
    RunStarts();
    RunFrameHook(updates_, LifecycleEvent::Update);
    routines_.Step(Time::frameCount(), Time::timeAsDouble(), Time::realtimeSinceStartupAsDouble());
    RunDelayedCalls();
    RunFrameHook(lateUpdates_, LifecycleEvent::LateUpdate);
    EndOfFrame();
    EngineServices::EndFrame();  // changed preferences are written when due
}

void World::RunFrames(int frames) {
    for (int i = 0; i < frames && !quit_; ++i) Step();
}

void World::RunSeconds(float gameSeconds) {
    RunFrames(static_cast<int>(gameSeconds / options_.frameStep + 0.5f));
}

bool World::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !quit_; ++i) {
        Step();
        if (done()) return true;
    }
    return false;
}

void World::Dispatch(Behaviour& b, LifecycleEvent event, bool flag) {
    if (observer_) observer_(b, event);
    switch (event) {
        case LifecycleEvent::Awake: b.Awake(); break;
        case LifecycleEvent::OnEnable: b.OnEnable(); break;
        case LifecycleEvent::Start: b.Start(); break;
        case LifecycleEvent::Update: b.Update(); break;
        case LifecycleEvent::LateUpdate: b.LateUpdate(); break;
        case LifecycleEvent::OnDisable: b.OnDisable(); break;
        case LifecycleEvent::OnDestroy: b.OnDestroy(); break;
        case LifecycleEvent::OnApplicationPause: b.OnApplicationPause(flag); break;
        case LifecycleEvent::OnApplicationFocus: b.OnApplicationFocus(flag); break;
        case LifecycleEvent::OnApplicationQuit: b.OnApplicationQuit(); break;
    }
}

void World::RunStarts() {
    if (pendingStarts_.empty()) return;
    const int64_t frame = Time::frameCount();
    // Starts enabled during this frame (also by a Start) wait for the next one.
    startsDue_.swap(pendingStarts_);
    for (const PendingStart& p : startsDue_) {
        if (p.frame >= frame) {
            pendingStarts_.push_back(p);
            continue;
        }
        Behaviour* b = p.behaviour.get();
        if (!b || b->flags_.started || !b->isActiveAndEnabled()) continue;
        b->flags_.started = true;
        Dispatch(*b, LifecycleEvent::Start);
    }
    startsDue_.clear();
}

void World::MergeStepped(FrameHookList& hooks) {
    std::vector<Stepped>& list = hooks.list;
    std::vector<Stepped>& added = hooks.added;
    std::sort(added.begin(), added.end());
    if (list.empty() || list.back() < added.front()) {
        list.insert(list.end(), added.begin(), added.end());
    } else if (added.size() <= 4) {
        // A few (a behaviour that steps again, one enabled): each moves the list's tail once,
        // where a merge would copy and compare every entry.
        for (const Stepped& s : added) list.insert(std::upper_bound(list.begin(), list.end(), s), s);
    } else {
        hooks.merged.clear();
        // At least the list's own capacity, so the two buffers grow alike and a behaviour that
        // leaves the walk and comes back allocates nothing.
        hooks.merged.reserve(std::max(list.size() + added.size(), list.capacity()));
        std::merge(list.begin(), list.end(), added.begin(), added.end(), std::back_inserter(hooks.merged));
        list.swap(hooks.merged);
        hooks.merged.clear();
    }
    added.clear();
}

void World::CountHooked(FrameHookList& hooks, const FrameSteps& steps, int change) {
    if (steps.hooks & hooks.hook) hooks.hooked += static_cast<size_t>(change);
}

void World::MakeRoom(FrameHookList& hooks) {
    if (hooks.list.capacity() >= hooks.hooked) return;
    const size_t room = std::max(hooks.hooked, 2 * hooks.list.capacity());
    for (std::vector<Stepped>* buffer : {&hooks.list, &hooks.added, &hooks.joiners, &hooks.merged}) buffer->reserve(room);
}

void World::List(FrameHookList& hooks, Behaviour& b) {
    if (!(b.steps_->hooks & hooks.hook) || (b.listedHooks_ & hooks.hook) || !b.flags_.stepping) return;
    b.listedHooks_ |= hooks.hook;
    const Stepped entry{&b, hooks.hook == Behaviour::kUpdate ? b.steps_->update : b.steps_->lateUpdate, b.updateOrder_,
                        b.sequence_};
    hooks.added.push_back(entry);
    if (hooks.walking) hooks.stop = hooks.list.data();
}

void World::ListForFrameHooks(Behaviour& b) {
    List(updates_, b);
    List(lateUpdates_, b);
}

void World::NoteLeaving(FrameHookList& hooks, Behaviour& b) {
    if (!(b.listedHooks_ & hooks.hook)) return;
    if (hooks.leaving.size() < kFewLeaving) hooks.leaving.push_back(&b);
    else hooks.stale = true;
}

void World::DropInactive(FrameHookList& hooks) {
    // Drops one that is still out of its active state (and unmarks it as listed).
    auto inactive = [&hooks](const Stepped& s) {
        Behaviour* b = s.behaviour;
        if (!b->destroyed() && b->onEnableCalled_ && b->flags_.stepping) return false;
        b->listedHooks_ &= static_cast<uint8_t>(~hooks.hook);
        return true;
    };
    if (hooks.stale) {
        std::erase_if(hooks.list, inactive);
        std::erase_if(hooks.added, inactive);
    } else {
        // The list is sorted: each leaver is found by its place, not by a pass over all of it.
        for (Behaviour* b : hooks.leaving) {
            if (!(b->listedHooks_ & hooks.hook)) continue;  // it left twice and is dropped already
            const Stepped key{b, nullptr, b->updateOrder_, b->sequence_};
            if (!inactive(key)) continue;
            auto at = std::lower_bound(hooks.list.begin(), hooks.list.end(), key);
            if (at != hooks.list.end() && at->behaviour == b) hooks.list.erase(at);
            else std::erase_if(hooks.added, [b](const Stepped& s) { return s.behaviour == b; });
        }
    }
    hooks.leaving.clear();
    hooks.stale = false;
}

void World::RunFrameHook(FrameHookList& hooks, LifecycleEvent hook) {
    if (!hooks.added.empty()) MergeStepped(hooks);
    // Without an observer the hook is called straight (Stepped::step): the call Dispatch would make.
    if (observer_)
        WalkListed(hooks, [this, hook](const Stepped&, Behaviour& b) { Dispatch(b, hook); });
    else
        WalkListed(hooks, [](const Stepped& s, Behaviour& b) { s.step(b); });
}

template <class Visit>
void World::WalkListed(FrameHookList& hooks, Visit step) {
    // The list does not change during the walk. Behaviours listed meanwhile go to hooks.added
    // and stop the tight loops after the visit that listed them; the rest of the walk then takes
    // them in (WalkJoining).
    auto visit = [&step](const Stepped& s) {
        Behaviour* b = s.behaviour;
        if (b->stepsInWalk()) step(s, *b);
    };
    const Stepped* next = hooks.list.data();
    const Stepped* const end = next + hooks.list.size();
    // The behaviours lie far apart in memory: the walk asks for the ones a few places ahead
    // early, their start (the type's table) and their flags; the last few are visited without.
    constexpr ptrdiff_t kAhead = 4;
    const Stepped* const lastAsked = end - next > kAhead ? end - kAhead : next;
    hooks.walking = true;
    hooks.stop = lastAsked;
    while (next < hooks.stop) {
        const Behaviour* ahead = next[kAhead].behaviour;
        __builtin_prefetch(ahead);
        __builtin_prefetch(&ahead->flags_);
        visit(*next++);
    }
    if (hooks.stop == lastAsked) {
        hooks.stop = end;
        while (next < hooks.stop) visit(*next++);
    }
    if (hooks.stop != end) [[unlikely]] WalkJoining(hooks, next, visit);
    hooks.walking = false;
}

template <class Visit>
void World::WalkJoining(FrameHookList& hooks, const Stepped* next, Visit visit) {
    // Those listed behaviours that sort after the one visited join the walk in order
    // (hooks.joiners), each visited before the first entry of the list that sorts after it.
    const Stepped* const end = hooks.list.data() + hooks.list.size();
    std::vector<Stepped>& joiners = hooks.joiners;
    size_t nextJoiner = 0;
    size_t taken = 0;  // the entries of hooks.added looked at (it is empty when the walk starts)
    auto takeJoiners = [&hooks, &joiners, &taken](const Stepped& visited) {
        for (; taken < hooks.added.size(); ++taken) {
            const Stepped entry = hooks.added[taken];
            if (visited < entry) joiners.insert(std::upper_bound(joiners.begin(), joiners.end(), entry), entry);
        }
    };
    takeJoiners(next[-1]);
    for (;;) {
        hooks.stop = nextJoiner == joiners.size() ? end : std::upper_bound(next, end, joiners[nextJoiner]);
        while (next < hooks.stop) visit(*next++);
        if (taken < hooks.added.size()) {  // the last visit listed behaviours
            takeJoiners(next[-1]);
            continue;
        }
        // The waiting joiners that sort before the list's next entry (all of them at the end).
        while (nextJoiner < joiners.size() && (next == end || joiners[nextJoiner] < *next)) {
            const Stepped joiner = joiners[nextJoiner++];  // a copy: the joiners may move while it is visited
            visit(joiner);
            takeJoiners(joiner);
        }
        if (next == end) break;
    }
    joiners.clear();
}

void World::RunDelayedCalls() {
    if (delayedCalls_.empty()) return;
    const double now = Time::timeAsDouble();
    const size_t count = delayedCalls_.size();
    bool finished = false;
    for (size_t i = 0; i < count; ++i) {
        // Read by index each time: a call may schedule another and move the list.
        if (delayedCalls_[i].due > now || !delayedCalls_[i].target) continue;
        Ref<Behaviour> target = delayedCalls_[i].target;
        const MethodInfo* call = delayedCalls_[i].call;
        const uint32_t method = delayedCalls_[i].method;
        if (delayedCalls_[i].rate >= 0) {
            delayedCalls_[i].due += std::max(delayedCalls_[i].rate, static_cast<double>(options_.frameStep));
        } else {
            delayedCalls_[i].target = nullptr;
            --target->delayedCalls_;
            finished = true;
        }
        if (!call) {
            Log::Error("no operation '" + MethodName::Text(method) + "' to call on " + target->name());
            continue;
        }
        call->call(*target);
    }
    if (finished) std::erase_if(delayedCalls_, [](const DelayedCall& c) { return !c.target; });
}

void World::EndOfFrame() {
    if (!pendingDestroys_.empty()) {
        const double now = Time::timeAsDouble();
        destroysDue_.clear();
        std::erase_if(pendingDestroys_, [&](const PendingDestroy& d) {
            if (d.due > now) return false;
            destroysDue_.push_back(d.object);
            return true;
        });
        for (const Ref<Object>& ref : destroysDue_)
            if (Object* o = ref.get()) DestroyImmediate(*o);
        destroysDue_.clear();
    }
    FreeDead();

    if (requestedLoad_) {
        auto [name, mode] = *requestedLoad_;
        requestedLoad_.reset();
        LoadSceneNow(name, mode);
        FreeDead();
    }
    ComponentIndex::Compact();
}

void World::PruneLists() {
    if (listsDirty_) {
        std::erase_if(pendingStarts_, [](const PendingStart& p) { return !p.behaviour; });
        updates_.stale = lateUpdates_.stale = true;
        listsDirty_ = false;
    }
    // Most frames drop nothing: the check is made here, without the call.
    for (FrameHookList* hooks : {&updates_, &lateUpdates_})
        if (!hooks->leaving.empty() || hooks->stale) DropInactive(*hooks);
}

void World::FreeDead() {
    // The frame-hook lists first: they hold plain pointers to the behaviours about to go.
    PruneLists();
    // Never while a walk reads a list in place (a quit from a frame hook).
    if (attached_ && !updates_.walking && !lateUpdates_.walking) {
        MakeRoom(updates_);
        MakeRoom(lateUpdates_);
        attached_ = false;
    }
    // Objects first: a destroyed object may still name its unloaded scene.
    if (!graveyard_.empty()) graveyard_.clear();
    if (!deadScenes_.empty()) deadScenes_.clear();
}

// --- life cycle ---

void World::OnComponentAttached(Component& component, const FrameSteps& steps, int updateOrder) {
    Behaviour* b = component.asBehaviour_;
    if (!b) return;
    b->updateOrder_ = updateOrder;
    b->steps_ = &steps;
    b->sequence_ = ++attachedBehaviours_;
    // The destroyed behaviours' handles go only when the list is full, and it grows unless at
    // least half of it went: a frame that destroys objects does not walk every behaviour.
    if (behaviours_.size() == behaviours_.capacity() && !behaviours_.empty()) {
        std::erase_if(behaviours_, [](const Ref<Behaviour>& r) { return !r; });
        if (behaviours_.size() > behaviours_.capacity() / 2) behaviours_.reserve(2 * behaviours_.capacity());
    }
    behaviours_.emplace_back(b);
    CountHooked(updates_, steps, 1);
    CountHooked(lateUpdates_, steps, 1);
    attached_ = true;
    if (!component.gameObject().activeInHierarchy()) return;
    Ref<Behaviour> ref = b;
    b->awoken_ = true;
    Dispatch(*b, LifecycleEvent::Awake);
    if (ref && b->flags_.enabled && b->gameObject().activeInHierarchy() && !b->onEnableCalled_) CallEnable(*b);
}

void World::CallEnable(Behaviour& b) {
    b.onEnableCalled_ = true;
    ListForFrameHooks(b);
    if (!b.flags_.started) pendingStarts_.push_back({&b, Time::frameCount()});
    Dispatch(b, LifecycleEvent::OnEnable);
}

void World::CallDisable(Behaviour& b) {
    b.onEnableCalled_ = false;
    NoteLeaving(updates_, b);
    NoteLeaving(lateUpdates_, b);
    Dispatch(b, LifecycleEvent::OnDisable);
}

void World::SteppingChanged(Behaviour& b) {
    if (b.flags_.stepping) {
        ListForFrameHooks(b);
        return;
    }
    NoteLeaving(updates_, b);
    NoteLeaving(lateUpdates_, b);
}

void World::SetBehaviourEnabled(Behaviour& b, bool enabled) {
    if (b.flags_.enabled == enabled || b.destroyed()) return;
    b.flags_.enabled = enabled;
    if (!b.gameObject().activeInHierarchy()) return;
    if (enabled && !b.onEnableCalled_) CallEnable(b);
    else if (!enabled && b.onEnableCalled_) CallDisable(b);
}

void World::RefreshActive(GameObject& go) {
    ActivationLevel level;
    // First every flag of the subtree, then the calls, so that a hook sees the final state.
    std::vector<Ref<GameObject>>& changed = level.lists().changed;
    auto update = [&](auto& self, GameObject& g, bool parentActive) -> void {
        bool now = parentActive && g.activeSelf_ && !g.dying_;
        if (now == g.activeInHierarchy_) return;
        g.activeInHierarchy_ = now;
        for (const auto& c : g.components_)
            if (c->asBehaviour_) {
                c->asBehaviour_->flags_.objectActive = now;
            } else if (c->asCollider_ && !c->destroyed()) {
                if (now) ActiveColliders::Add(*c->asCollider_);
                else ActiveColliders::Remove(*c->asCollider_);
            }
        changed.emplace_back(&g);
        for (const auto& child : g.children_) self(self, *child, now);
    };
    bool parentActive = go.parent_ ? go.parent_->activeInHierarchy_ : go.scene_ != nullptr;
    update(update, go, parentActive);
    if (changed.empty()) return;
    NoteHierarchyTouched();

    std::vector<Ref<Behaviour>>& behaviours = level.lists().behaviours;
    for (const Ref<GameObject>& ref : changed) {
        GameObject* g = ref.get();
        if (!g) continue;
        behaviours.clear();
        for (const auto& c : g->components_)
            if (Behaviour* b = c->asBehaviour_; b && !b->dying_) behaviours.emplace_back(b);
        for (const Ref<Behaviour>& bref : behaviours) {
            Behaviour* b = bref.get();
            // A hook earlier in this walk may have changed the object's state again.
            if (!b || b->dying_) continue;
            if (g->activeInHierarchy_) {
                if (!b->awoken_) {
                    b->awoken_ = true;
                    Dispatch(*b, LifecycleEvent::Awake);
                }
                if (bref && b->flags_.enabled && g->activeInHierarchy_ && !b->onEnableCalled_) CallEnable(*b);
            } else {
                if (b->onEnableCalled_) CallDisable(*b);
                if (bref) routines_.StopAll(*b);
            }
        }
    }
}

// --- destruction ---

void World::Destroy(Object& object, float delay) {
    pendingDestroys_.push_back({&object, Time::timeAsDouble() + std::max(0.0f, delay)});
}

void World::DestroyImmediate(Object& object) {
    if (object.destroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) DestroyTree(*go);
    else if (auto* t = dynamic_cast<Transform*>(&object)) Log::Error("a transform cannot be destroyed: " + t->name());
    else if (auto* c = dynamic_cast<Component*>(&object)) DestroyComponent(*c);
}

void World::ReleaseComponent(Component& component) {
    if (const Behaviour* b = component.asBehaviour_; b && b->steps_) {
        CountHooked(updates_, *b->steps_, -1);
        CountHooked(lateUpdates_, *b->steps_, -1);
    }
    // A destroyed behaviour reads as on an inactive object: the frame walks pass it over with
    // the one check of its flags.
    if (component.asBehaviour_) component.asBehaviour_->flags_.objectActive = false;
    ComponentIndex::Remove(component);
    if (component.asCollider_) ActiveColliders::Remove(*component.asCollider_);
    ObjectSlots::Release(component);
}

void World::DestroyTree(GameObject& go) {
    if (go.dying_ || go.destroyed()) return;
    // Everything in the tree is marked dying and listed before the first call, so that a hook
    // destroying a part of it (a sibling, a child) neither skips nor repeats a call: the part
    // goes through the same passes. Objects and components added to the tree by the hooks
    // are collected in a further round. Memory stays until the end of the frame, so the raw
    // pointers stay valid.
    ListLevel<DestroyLists> level;
    std::vector<GameObject*>& tree = level.lists().tree;
    std::vector<Behaviour*>& behaviours = level.lists().behaviours;
    auto collect = [&](auto& self, GameObject& g) -> void {
        if (!g.dying_) {
            g.dying_ = true;
            tree.push_back(&g);
        }
        for (const auto& c : g.components_) {
            if (c->dying_) continue;
            c->dying_ = true;
            if (c->asBehaviour_) behaviours.push_back(c->asBehaviour_);
        }
        for (const auto& child : g.children_) self(self, *child);
    };
    size_t done = 0;
    collect(collect, go);
    while (done < behaviours.size()) {
        const size_t end = behaviours.size();
        for (size_t i = done; i < end; ++i) {
            Behaviour& b = *behaviours[i];
            if (b.onEnableCalled_) CallDisable(b);
            routines_.StopAll(b);
            CancelInvoke(b, std::nullopt);
        }
        for (size_t i = done; i < end; ++i)
            if (behaviours[i]->awoken_) Dispatch(*behaviours[i], LifecycleEvent::OnDestroy);
        done = end;
        collect(collect, go);
    }
    for (GameObject* g : tree) {
        g->activeInHierarchy_ = false;
        for (const auto& c : g->components_) ReleaseComponent(*c);
        names_.Remove(*g);
        ObjectSlots::Release(*g);
    }
    listsDirty_ = true;
    if (std::unique_ptr<GameObject> owned = Detach(go)) graveyard_.push_back(std::move(owned));
}

void World::DestroyComponent(Component& component) {
    if (component.dying_ || component.destroyed()) return;
    component.dying_ = true;
    if (Behaviour* b = component.asBehaviour_) {
        if (b->onEnableCalled_) CallDisable(*b);
        routines_.StopAll(*b);
        CancelInvoke(*b, std::nullopt);
        if (b->awoken_) Dispatch(*b, LifecycleEvent::OnDestroy);
        listsDirty_ = true;
    }
    if (component.destroyed()) return;  // its object was destroyed by one of the hooks
    ReleaseComponent(component);
    auto& list = component.gameObject().components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &component) {
            graveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

void World::DestroyEverything() {
    // Hooks may make new objects while the old ones go; those go too, within reason.
    for (int round = 0; round < 100; ++round) {
        bool any = false;
        auto destroyRoots = [&](Scene& scene) {
            for (GameObject* root : scene.GetRootGameObjects())
                if (!root->dying_) {
                    any = true;
                    DestroyTree(*root);
                }
        };
        for (size_t i = 0; i < scenes_.size(); ++i) destroyRoots(*scenes_[i]);
        if (keptScene_) destroyRoots(*keptScene_);
        if (!any) return;
    }
    Log::Error("objects kept being made while the world was torn down");
}

// --- hierarchy ---

std::unique_ptr<GameObject> World::Detach(GameObject& go) {
    NoteHierarchyChanged();
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (go.parent_) list = &go.parent_->children_;
    else if (go.scene_) list = &go.scene_->roots_;
    std::unique_ptr<GameObject> owned;
    if (list)
        for (auto it = list->begin(); it != list->end(); ++it)
            if (it->get() == &go) {
                owned = std::move(*it);
                list->erase(it);
                break;
            }
    go.LinkParent(nullptr);
    return owned;
}

void World::AddRoot(std::unique_ptr<GameObject> go, Scene* scene) {
    if (!scene) scene = activeScene_;
    GameObject& g = *go;
    SetSceneRecursive(g, scene, [](GameObject& o, Scene* s) { o.scene_ = s; });
    scene->roots_.push_back(std::move(go));
    NoteHierarchyChanged();
    RefreshActive(g);
}

void World::Reparent(GameObject& go, GameObject* parent) {
    if (parent == go.parent_ || go.dying_) return;
    if (parent && parent->transform().IsChildOf(go.transform())) {
        Log::Error("cannot move " + go.name() + " under its own descendant " + parent->name());
        return;
    }
    Scene* scene = parent ? parent->scene_ : (go.scene_ ? go.scene_ : activeScene_);
    std::unique_ptr<GameObject> owned = Detach(go);
    if (!owned) return;
    SetSceneRecursive(go, scene, [](GameObject& o, Scene* s) { o.scene_ = s; });
    if (parent) {
        go.LinkParent(parent);
        parent->children_.push_back(std::move(owned));
    } else {
        scene->roots_.push_back(std::move(owned));
    }
    go.transform().MarkWorldDirty();
    RefreshActive(go);
}

void World::FindObjectsNamed(std::string_view name, std::vector<GameObject*>& found) const {
    found.clear();
    for (GameObject* go : names_.Filed(std::hash<std::string_view>{}(name)))
        if (InWorld(*go) && go->name() == name) found.push_back(go);
    SortInWalkOrder(found);
}

void World::SortInWalkOrder(std::vector<GameObject*>& found) const {
    if (found.size() > 1)
        std::sort(found.begin(), found.end(), [this](const GameObject* a, const GameObject* b) { return ComesBefore(*a, *b); });
}

size_t World::SceneRank(const Scene* scene) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].get() == scene) return i;
    return scenes_.size();
}

bool World::ComesBefore(const GameObject& a, const GameObject& b) const {
    if (a.scene_ != b.scene_) return SceneRank(a.scene_) < SceneRank(b.scene_);
    auto depth = [](const GameObject* g) {
        int d = 0;
        for (; g->parent_; g = g->parent_) ++d;
        return d;
    };
    const int depthA = depth(&a);
    const int depthB = depth(&b);
    const GameObject* x = &a;
    const GameObject* y = &b;
    for (int d = depthA; d > depthB; --d) x = x->parent_;
    for (int d = depthB; d > depthA; --d) y = y->parent_;
    if (x == y) return depthA < depthB;  // an object comes before its descendants
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    // Siblings: whichever the list holds first.
    for (const auto& sibling : x->parent_ ? x->parent_->children_ : x->scene_->roots_) {
        if (sibling.get() == x) return true;
        if (sibling.get() == y) return false;
    }
    return false;
}

int World::SiblingIndex(const GameObject& go) const {
    const auto& list = go.parent_ ? go.parent_->children_ : go.scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &go) return static_cast<int>(i);
    return -1;
}

void World::MoveSibling(GameObject& go, int index) {
    auto& list = go.parent_ ? go.parent_->children_ : go.scene_->roots_;
    int from = SiblingIndex(go);
    if (from < 0) return;
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    std::unique_ptr<GameObject> owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    NoteHierarchyChanged();
}

void World::DontDestroyOnLoad(GameObject& go) {
    GameObject* root = &go;
    while (root->parent_) root = root->parent_;
    if (!keptScene_) keptScene_ = std::make_unique<Scene>("DontDestroyOnLoad");
    if (root->scene_ == keptScene_.get()) return;
    std::unique_ptr<GameObject> owned = Detach(*root);
    if (!owned) return;
    SetSceneRecursive(*root, keptScene_.get(), [](GameObject& o, Scene* s) { o.scene_ = s; });
    keptScene_->roots_.push_back(std::move(owned));
}

// --- templates and scenes ---

GameObject* World::Instantiate(const Json& tree, std::string_view source, Transform* parent, InstanceRoom room) {
    LoadContext ctx{LoadContext::Borrowed{source}};
    std::unique_ptr<GameObject> root = SceneBuilder::Build(tree, ctx, room);
    if (!root) return nullptr;
    ctx.ResolveAgainst(*root);
    return PlaceInstance(std::move(root), parent);
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
    std::unique_ptr<GameObject> root = ObjectCloner::Clone(original);
    return root ? PlaceInstance(std::move(root), parent) : nullptr;
}

GameObject* World::PlaceInstance(std::unique_ptr<GameObject> root, Transform* parent) {
    // The name is put together in a buffer kept over the run: only the name kept allocates.
    static std::string named;
    named.assign(root->name()).append(" (Clone)");
    root->SetName(named);
    GameObject* raw = root.get();
    if (parent) {
        Scene* scene = parent->gameObject().scene_;
        SetSceneRecursive(*raw, scene, [](GameObject& o, Scene* s) { o.scene_ = s; });
        raw->LinkParent(&parent->gameObject());
        parent->gameObject().children_.push_back(std::move(root));
        raw->transform().MarkWorldDirty();
        NoteHierarchyChanged();
        RefreshActive(*raw);
    } else {
        AddRoot(std::move(root), nullptr);
    }
    return raw->destroyed() ? nullptr : raw;
}

std::filesystem::path World::ScenePath(const std::filesystem::path& builtInData, std::string_view name) {
    return builtInData / "scenes" / (std::string(name) + ".json");
}

Scene* World::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    const std::filesystem::path path = ScenePath(Application::builtInDataPath(), name);
    std::optional<std::string> text = FileReader::ReadAll(path);
    if (!text) {
        Log::Error("scene not found: " + std::string(name) + " (" + path.string() + ")");
        return nullptr;
    }
    Json scene = ParseJson(*text);
    if (scene.is_discarded() || !scene.is_object()) {
        Log::Error("scene is not valid JSON: " + path.string());
        return nullptr;
    }
    return LoadSceneFromJson(name, scene, mode);
}

Scene* World::LoadSceneFromJson(std::string_view name, const Json& scene, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) UnloadAllBut(nullptr);
    scenes_.push_back(std::make_unique<Scene>(std::string(name)));
    Scene* loaded = scenes_.back().get();
    if (mode == LoadSceneMode::Single) activeScene_ = loaded;

    LoadContext ctx("scene " + std::string(name));
    if (mode == LoadSceneMode::Single) {
        if (auto it = scene.find("renderSettings"); it != scene.end()) RenderSettings::Apply(*it, ctx);
        else RenderSettings::Reset();
    }
    std::vector<std::unique_ptr<GameObject>> built;
    if (auto it = scene.find("objects"); it != scene.end() && it->is_array())
        for (const Json& node : *it)
            if (auto go = SceneBuilder::Build(node, ctx)) built.push_back(std::move(go));
    std::vector<GameObject*> roots;
    for (auto& go : built) roots.push_back(go.get());
    ctx.ResolveAgainst(roots);
    for (auto& go : built) {
        GameObject& g = *go;
        SetSceneRecursive(g, loaded, [](GameObject& o, Scene* s) { o.scene_ = s; });
        loaded->roots_.push_back(std::move(go));
    }
    for (GameObject* g : roots) {
        Ref<GameObject> ref = g;
        if (ref) RefreshActive(*g);
    }
    NoteHierarchyChanged();
    RaiseSceneLoaded(*loaded, mode);
    return loaded;
}

void World::UnloadAllBut(Scene* keep) {
    // Objects made by the hooks of the dying ones (in the scene being unloaded) go as well.
    for (int round = 0; round < 100; ++round) {
        bool any = false;
        for (size_t i = 0; i < scenes_.size(); ++i) {
            if (scenes_[i].get() == keep) continue;
            for (GameObject* root : scenes_[i]->GetRootGameObjects())
                if (!root->dying_) {
                    any = true;
                    DestroyTree(*root);
                }
        }
        if (!any) break;
    }
    // The destroyed objects are in the graveyard and may still name their scene: the scenes
    // are freed with them at the end of the frame.
    std::erase_if(scenes_, [&](std::unique_ptr<Scene>& s) {
        if (s.get() == keep) return false;
        for (auto& root : s->roots_) graveyard_.push_back(std::move(root));
        s->roots_.clear();
        deadScenes_.push_back(std::move(s));
        return true;
    });
    activeScene_ = keep;
}

void World::RequestSceneLoad(std::string_view name, LoadSceneMode mode) {
    requestedLoad_ = std::make_pair(std::string(name), mode);
}

World::ListenerId World::AddSceneLoadedListener(SceneLoadedListener listener, const Object* owner) {
    const ListenerId id = nextListenerId_++;
    sceneLoaded_.push_back({id, std::move(listener), Ref<Object>(const_cast<Object*>(owner)), owner != nullptr});
    return id;
}

void World::RemoveSceneLoadedListener(ListenerId id) {
    for (SceneLoadedEntry& e : sceneLoaded_)
        if (e.id == id) e.listener = nullptr;
}

void World::RaiseSceneLoaded(Scene& scene, LoadSceneMode mode) {
    std::erase_if(sceneLoaded_, [](const SceneLoadedEntry& e) { return !e.listener || (e.owned && !e.owner); });
    const ListenerId last = nextListenerId_;
    for (size_t i = 0; i < sceneLoaded_.size(); ++i) {
        if (sceneLoaded_[i].id >= last) break;  // added during this raise
        if (!sceneLoaded_[i].listener || (sceneLoaded_[i].owned && !sceneLoaded_[i].owner)) continue;
        // A copy: the listener may add or remove listeners and move the list.
        SceneLoadedListener call = sceneLoaded_[i].listener;
        call(scene, mode);
    }
}

// --- delayed calls and application events ---

void World::Invoke(Behaviour& target, std::string_view method, float delay, float rate) {
    // The name is resolved here, once; the call is looked up again only when due.
    const uint32_t id = MethodName::Intern(method);
    const TypeInfo* type = target.typeInfo();
    const MethodInfo* call = type ? type->FindMethod(id) : nullptr;
    delayedCalls_.push_back({&target, id, call, Time::timeAsDouble() + std::max(0.0f, delay), rate});
    ++target.delayedCalls_;
}

void World::CancelInvoke(Behaviour& target, std::optional<std::string_view> method) {
    // Most calls find nothing to cancel: the name is looked up only for a target with calls.
    if (target.delayedCalls_ == 0) return;
    const uint32_t id = method ? MethodName::Lookup(*method) : 0;
    if (method && id == 0) return;
    for (DelayedCall& c : delayedCalls_)
        if (c.target == &target && (!method || c.method == id)) {
            c.target = nullptr;
            --target.delayedCalls_;
        }
}

bool World::IsInvoking(const Behaviour& target, std::optional<std::string_view> method) const {
    if (target.delayedCalls_ == 0) return false;
    const uint32_t id = method ? MethodName::Lookup(*method) : 0;
    if (method && id == 0) return false;
    for (const DelayedCall& c : delayedCalls_)
        if (c.target == &target && (!method || c.method == id)) return true;
    return false;
}

void World::DispatchToAll(LifecycleEvent event, bool flag) {
    std::vector<Ref<Behaviour>> targets = behaviours_;
    for (const Ref<Behaviour>& ref : targets)
        if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled()) Dispatch(*b, event, flag);
}

void World::NotifyPause(bool paused) {
    DispatchToAll(LifecycleEvent::OnApplicationPause, paused);
    if (paused) EngineServices::Save();
}

void World::NotifyFocus(bool focused) {
    Application::SetFocused(focused);
    DispatchToAll(LifecycleEvent::OnApplicationFocus, focused);
}

void World::Quit() {
    if (quit_) return;
    quit_ = true;
    DispatchToAll(LifecycleEvent::OnApplicationQuit);
    // Written before the objects that keep something (the running stage) are gone.
    EngineServices::Save();
    DestroyEverything();
    routines_.Clear();
    FreeDead();
    EngineServices::Shutdown();
}

void DontDestroyOnLoad(GameObject* go) {
    if (IsAlive(go)) World::current().DontDestroyOnLoad(*go);
}

GameObject* Instantiate(const Template* tmpl, Transform* parent, InstanceRoom room) {
    if (!tmpl) return nullptr;
    return World::current().Instantiate(tmpl->tree(), tmpl->path(), parent, room);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!IsAlive(original)) return nullptr;
    return World::current().Instantiate(*original, parent);
}

}  // namespace engine
