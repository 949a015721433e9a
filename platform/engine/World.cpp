#include "platform/engine/World.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/Log.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {
namespace {
World* s_current = nullptr;

void SetSceneRecursive(GameObject& go, Scene* scene, void (*set)(GameObject&, Scene*)) {
    set(go, scene);
    for (const auto& child : go.children()) SetSceneRecursive(*child, scene, set);
}
}  // namespace

World::World(WorldOptions options) : options_(std::move(options)) {
    if (s_current) Log::Error("a second world was made while one exists; the new one becomes current");
    s_current = this;
    Template::ClearCache();
    EngineServices::Start(options_.services);
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    activeScene_ = scenes_.back().get();
}

World::~World() {
    for (auto& scene : scenes_) {
        auto roots = scene->GetRootGameObjects();
        for (GameObject* root : roots) DestroyTree(*root);
    }
    if (keptScene_)
        for (GameObject* root : keptScene_->GetRootGameObjects()) DestroyTree(*root);
    routines_.Clear();
    graveyard_.clear();
    scenes_.clear();
    keptScene_.reset();
    if (!quit_) EngineServices::Shutdown();
    if (s_current == this) s_current = nullptr;
}

World& World::current() { return *s_current; }
bool World::exists() { return s_current != nullptr; }

// --- the frame ---

void World::Step() {
    EngineServices::BeginFrame(options_.frameStep);  // clocks, input, main-thread queue
    RunStarts();
    RunFrameHook(updates_, &Behaviour::Update);
    routines_.Step(Time::frameCount(), Time::time(), Time::realtimeSinceStartup());
    RunDelayedCalls();
    RunFrameHook(lateUpdates_, &Behaviour::LateUpdate);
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

void World::RunStarts() {
    const int64_t frame = Time::frameCount();
    std::vector<PendingStart> due;
    std::vector<PendingStart> later;
    for (PendingStart& p : pendingStarts_) (p.frame < frame ? due : later).push_back(std::move(p));
    pendingStarts_ = std::move(later);
    for (PendingStart& p : due) {
        Behaviour* b = p.behaviour.get();
        if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        b->Start();
    }
}

void World::RunFrameHook(std::vector<Ref<Behaviour>>& list, void (Behaviour::*hook)()) {
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i].get();
        if (b && b->started_ && b->enabled_ && b->gameObject().activeInHierarchy()) (b->*hook)();
    }
}

void World::RunDelayedCalls() {
    const double now = Time::time();
    const size_t count = delayedCalls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (delayedCalls_[i].due > now || !delayedCalls_[i].target) continue;
        Ref<Behaviour> target = delayedCalls_[i].target;
        std::string method = delayedCalls_[i].method;
        if (delayedCalls_[i].rate >= 0) delayedCalls_[i].due += std::max(delayedCalls_[i].rate, options_.frameStep);
        else delayedCalls_[i].target = nullptr;
        const TypeInfo* type = target->typeInfo();
        const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
        if (!m) {
            Log::Error("no operation '" + method + "' to call on " + target->name());
            continue;
        }
        m->call(*target);
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& c) { return !c.target; });
}

void World::EndOfFrame() {
    const double now = Time::time();
    std::vector<Ref<Object>> due;
    std::erase_if(pendingDestroys_, [&](const PendingDestroy& d) {
        if (d.due > now) return false;
        due.push_back(d.object);
        return true;
    });
    for (const Ref<Object>& ref : due)
        if (Object* o = ref.get()) DestroyImmediate(*o);
    graveyard_.clear();

    if (requestedLoad_) {
        auto [name, mode] = *requestedLoad_;
        requestedLoad_.reset();
        LoadSceneNow(name, mode);
        graveyard_.clear();
    }
    auto dead = [](const Ref<Behaviour>& r) { return !r; };
    std::erase_if(behaviours_, dead);
    std::erase_if(updates_, dead);
    std::erase_if(lateUpdates_, dead);
}

// --- life cycle ---

void World::OnComponentAttached(Component& component, uint8_t hooks) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    behaviours_.emplace_back(b);
    if (hooks & Behaviour::kUpdate) updates_.emplace_back(b);
    if (hooks & Behaviour::kLateUpdate) lateUpdates_.emplace_back(b);
    if (!component.gameObject().activeInHierarchy()) return;
    Ref<Behaviour> ref = b;
    b->awoken_ = true;
    b->Awake();
    if (ref && b->enabled_ && b->gameObject().activeInHierarchy() && !b->onEnableCalled_) CallEnable(*b);
}

void World::CallEnable(Behaviour& b) {
    b.onEnableCalled_ = true;
    if (!b.started_) pendingStarts_.push_back({&b, Time::frameCount()});
    b.OnEnable();
}

void World::CallDisable(Behaviour& b) {
    b.onEnableCalled_ = false;
    b.OnDisable();
}

void World::SetBehaviourEnabled(Behaviour& b, bool enabled) {
    if (b.enabled_ == enabled || b.destroyed()) return;
    b.enabled_ = enabled;
    if (!b.gameObject().activeInHierarchy()) return;
    if (enabled && !b.onEnableCalled_) CallEnable(b);
    else if (!enabled && b.onEnableCalled_) CallDisable(b);
}

void World::RefreshActive(GameObject& go) {
    // First every flag of the subtree, then the calls, so that a hook sees the final state.
    std::vector<Ref<GameObject>> changed;
    auto update = [&](auto& self, GameObject& g, bool parentActive) -> void {
        bool now = parentActive && g.activeSelf_ && !g.dying_;
        if (now == g.activeInHierarchy_) return;
        g.activeInHierarchy_ = now;
        changed.emplace_back(&g);
        for (const auto& child : g.children_) self(self, *child, now);
    };
    bool parentActive = go.parent_ ? go.parent_->activeInHierarchy_ : go.scene_ != nullptr;
    update(update, go, parentActive);

    for (const Ref<GameObject>& ref : changed) {
        GameObject* g = ref.get();
        if (!g) continue;
        std::vector<Ref<Behaviour>> behaviours;
        for (const auto& c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->destroyed()) behaviours.emplace_back(b);
        for (const Ref<Behaviour>& bref : behaviours) {
            Behaviour* b = bref.get();
            if (!b) continue;
            if (g->activeInHierarchy_) {
                if (!b->awoken_) {
                    b->awoken_ = true;
                    b->Awake();
                }
                if (bref && b->enabled_ && g->activeInHierarchy_ && !b->onEnableCalled_) CallEnable(*b);
            } else {
                if (b->onEnableCalled_) CallDisable(*b);
                if (bref) routines_.StopAll(*b);
            }
        }
    }
}

// --- destruction ---

void World::Destroy(Object& object, float delay) {
    pendingDestroys_.push_back({&object, Time::time() + std::max(0.0f, delay)});
}

void World::DestroyImmediate(Object& object) {
    if (object.destroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) DestroyTree(*go);
    else if (auto* t = dynamic_cast<Transform*>(&object)) Log::Error("a transform cannot be destroyed: " + t->name());
    else if (auto* c = dynamic_cast<Component*>(&object)) DestroyComponent(*c);
}

void World::DestroyTree(GameObject& go) {
    if (go.dying_ || go.destroyed()) return;
    std::vector<GameObject*> tree;
    auto collect = [&](auto& self, GameObject& g) -> void {
        g.dying_ = true;
        tree.push_back(&g);
        for (const auto& child : g.children_) self(self, *child);
    };
    collect(collect, go);
    // Memory stays until the end of the frame, so the raw pointers above stay valid.
    auto forEachBehaviour = [&](auto&& fn) {
        for (GameObject* g : tree)
            for (size_t i = 0; i < g->components_.size(); ++i)
                if (auto* b = dynamic_cast<Behaviour*>(g->components_[i].get()); b && !b->destroyed()) fn(*b);
    };
    forEachBehaviour([&](Behaviour& b) {
        if (b.onEnableCalled_) CallDisable(b);
        routines_.StopAll(b);
        CancelInvoke(b, std::nullopt);
    });
    forEachBehaviour([&](Behaviour& b) {
        if (b.awoken_) b.OnDestroy();
    });
    for (GameObject* g : tree) {
        g->activeInHierarchy_ = false;
        for (const auto& c : g->components_) ObjectSlots::Release(*c);
        ObjectSlots::Release(*g);
    }
    if (std::unique_ptr<GameObject> owned = Detach(go)) graveyard_.push_back(std::move(owned));
}

void World::DestroyComponent(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        if (b->onEnableCalled_) CallDisable(*b);
        routines_.StopAll(*b);
        CancelInvoke(*b, std::nullopt);
        if (b->awoken_ && !b->destroyed()) b->OnDestroy();
    }
    if (component.destroyed()) return;
    ObjectSlots::Release(component);
    auto& list = component.gameObject().components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &component) {
            graveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

// --- hierarchy ---

std::unique_ptr<GameObject> World::Detach(GameObject& go) {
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
    go.parent_ = nullptr;
    return owned;
}

void World::AddRoot(std::unique_ptr<GameObject> go, Scene* scene) {
    if (!scene) scene = activeScene_;
    GameObject& g = *go;
    SetSceneRecursive(g, scene, [](GameObject& o, Scene* s) { o.scene_ = s; });
    scene->roots_.push_back(std::move(go));
    RefreshActive(g);
}

void World::Reparent(GameObject& go, GameObject* parent) {
    if (parent == go.parent_) return;
    if (parent && parent->transform().IsChildOf(go.transform())) {
        Log::Error("cannot move " + go.name() + " under its own descendant " + parent->name());
        return;
    }
    Scene* scene = parent ? parent->scene_ : (go.scene_ ? go.scene_ : activeScene_);
    std::unique_ptr<GameObject> owned = Detach(go);
    if (!owned) return;
    SetSceneRecursive(go, scene, [](GameObject& o, Scene* s) { o.scene_ = s; });
    if (parent) {
        go.parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        scene->roots_.push_back(std::move(owned));
    }
    RefreshActive(go);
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

GameObject* World::Instantiate(const Json& tree, std::string_view source, Transform* parent) {
    LoadContext ctx{std::string(source)};
    std::unique_ptr<GameObject> root = SceneBuilder::Build(tree, ctx);
    if (!root) return nullptr;
    ctx.ResolveAgainst({root.get()});
    root->SetName(root->name() + " (Clone)");
    GameObject* raw = root.get();
    if (parent) {
        Scene* scene = parent->gameObject().scene_;
        SetSceneRecursive(*raw, scene, [](GameObject& o, Scene* s) { o.scene_ = s; });
        raw->parent_ = &parent->gameObject();
        parent->gameObject().children_.push_back(std::move(root));
        RefreshActive(*raw);
    } else {
        AddRoot(std::move(root), nullptr);
    }
    return raw->destroyed() ? nullptr : raw;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
    SaveContext ctx{&original};
    Json tree = SceneBuilder::Serialize(original, ctx);
    return Instantiate(tree, "copy of " + original.name(), parent);
}

Scene* World::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    std::string path = Application::builtInDataPath() + "/scenes/" + std::string(name) + ".json";
    std::optional<std::string> text = FileReader::ReadAll(path);
    if (!text) {
        Log::Error("scene not found: " + std::string(name) + " (" + path + ")");
        return nullptr;
    }
    Json scene = ParseJson(*text);
    if (scene.is_discarded() || !scene.is_object()) {
        Log::Error("scene is not valid JSON: " + path);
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
    auto listeners = sceneLoaded_;
    for (auto& listener : listeners) listener(*loaded, mode);
    return loaded;
}

void World::UnloadAllBut(Scene* keep) {
    for (auto& scene : scenes_) {
        if (scene.get() == keep) continue;
        for (GameObject* root : scene->GetRootGameObjects()) DestroyTree(*root);
    }
    // The destroyed objects move to the graveyard; their scenes can go now.
    std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) {
        if (s.get() == keep) return false;
        for (auto& root : s->roots_) graveyard_.push_back(std::move(root));
        return true;
    });
    activeScene_ = keep;
}

void World::RequestSceneLoad(std::string_view name, LoadSceneMode mode) {
    requestedLoad_ = std::make_pair(std::string(name), mode);
}

void World::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    sceneLoaded_.push_back(std::move(listener));
}

// --- delayed calls and application events ---

void World::Invoke(Behaviour& target, std::string_view method, float delay, float rate) {
    delayedCalls_.push_back({&target, std::string(method), Time::time() + std::max(0.0f, delay), rate});
}

void World::CancelInvoke(const Behaviour& target, std::optional<std::string_view> method) {
    for (DelayedCall& c : delayedCalls_)
        if (c.target == &target && (!method || c.method == *method)) c.target = nullptr;
}

bool World::IsInvoking(const Behaviour& target, std::optional<std::string_view> method) const {
    for (const DelayedCall& c : delayedCalls_)
        if (c.target == &target && (!method || c.method == *method)) return true;
    return false;
}

void World::DispatchToAll(const std::function<void(Behaviour&)>& call) {
    std::vector<Ref<Behaviour>> targets = behaviours_;
    for (const Ref<Behaviour>& ref : targets)
        if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled()) call(*b);
}

void World::NotifyPause(bool paused) {
    DispatchToAll([paused](Behaviour& b) { b.OnApplicationPause(paused); });
    if (paused) EngineServices::Pause();
}

void World::NotifyFocus(bool focused) {
    Application::SetFocused(focused);
    DispatchToAll([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void World::Quit() {
    if (quit_) return;
    DispatchToAll([](Behaviour& b) { b.OnApplicationQuit(); });
    EngineServices::Shutdown();
    quit_ = true;
}

void DontDestroyOnLoad(GameObject* go) {
    if (IsAlive(go)) World::current().DontDestroyOnLoad(*go);
}

GameObject* Instantiate(const Template* tmpl, Transform* parent) {
    if (!tmpl) return nullptr;
    return World::current().Instantiate(tmpl->tree(), tmpl->path(), parent);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!IsAlive(original)) return nullptr;
    return World::current().Instantiate(*original, parent);
}

}  // namespace engine
