#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineServices.h"
#include "platform/engine/InstanceRoom.h"
#include "platform/engine/JsonFwd.h"
#include "platform/engine/LifecycleEvent.h"
#include "platform/engine/NameIndex.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"

namespace engine {

class Behaviour;
struct FrameSteps;
class Component;
class GameObject;
class Template;
class Transform;
struct MethodInfo;

struct WorldOptions {
    ServicesOptions services;
    float frameStep = 1.0f / 60.0f;
};

// The running engine: the loaded scenes, the frame loop and the engine's own queues. There
// is one current world; tests make a fresh one each. See docs/engine.md for the frame order.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool exists();

    // Runs one frame (docs/engine.md lists its steps in order).
    void Step();
    void RunFrames(int frames);
    void RunSeconds(float gameSeconds);
    // Runs frames until `done` holds (checked after each frame) or `maxFrames` have run;
    // returns whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    // Loads a scene now, outside the frame (the first scene of a run, or a test fixture).
    Scene* LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // The file of a named scene in a built-in data folder.
    static std::filesystem::path ScenePath(const std::filesystem::path& builtInData, std::string_view name);
    // Loads a scene from a JSON tree now (tests and tools).
    Scene* LoadSceneFromJson(std::string_view name, const Json& scene, LoadSceneMode mode);
    // A scene load applied at the end of the current frame; the last request wins.
    void RequestSceneLoad(std::string_view name, LoadSceneMode mode);

    Scene* activeScene() const { return activeScene_; }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

    using SceneLoadedListener = std::function<void(Scene&, LoadSceneMode)>;
    using ListenerId = uint64_t;
    // Called after each scene load, in the order added. With an owner (an engine object) the
    // listener belongs to it: once the owner is destroyed it is dropped, never called. One
    // removed during a load is not called any more; one added meanwhile runs from the next.
    ListenerId AddSceneLoadedListener(SceneLoadedListener listener, const Object* owner = nullptr);
    void RemoveSceneLoadedListener(ListenerId id);

    // Application events, dispatched to every behaviour whose object is active.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    // The quit path: OnApplicationQuit on every active behaviour, then every object is
    // destroyed (OnDisable, OnDestroy) while the services still run (isPlaying() is true,
    // preferences set there are saved), then the services shut down. The world must not be
    // stepped afterwards.
    void Quit();

    // Every life-cycle call goes through here (see LifecycleEvent). `flag` is the argument of
    // OnApplicationPause/OnApplicationFocus.
    void Dispatch(Behaviour& behaviour, LifecycleEvent event, bool flag = false);
    // Sees every dispatched call just before it is made (tests record the order with it).
    using LifecycleObserver = std::function<void(const Behaviour&, LifecycleEvent)>;
    void SetLifecycleObserver(LifecycleObserver observer) { observer_ = std::move(observer); }

    // Changes whenever an object is added, removed, renamed, reordered, moved or changes its
    // active state (and when a world is made), so a cache of finds by name knows when to look
    // again. Never repeats within a process.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    // Changes whenever an object is added, removed, renamed to another name, reordered or moved
    // (and when a world is made), not when one changes its active state: what a find by name
    // over every object, inactive ones too, depends on. Never repeats within a process.
    static uint64_t namesVersion() { return namesVersion_; }
    static void NoteHierarchyChanged() {
        ++hierarchyVersion_;
        ++namesVersion_;
    }
    // An object changed its active state or was given the name it has.
    static void NoteHierarchyTouched() { ++hierarchyVersion_; }

    const WorldOptions& options() const { return options_; }
    RoutineScheduler& routines() { return routines_; }

    // --- engine internals used by GameObject, Transform, Behaviour and the loader ---
    void Destroy(Object& object, float delay);
    void DestroyImmediate(Object& object);
    void DontDestroyOnLoad(GameObject& go);
    void Reparent(GameObject& go, GameObject* parent);
    int SiblingIndex(const GameObject& go) const;
    void MoveSibling(GameObject& go, int index);
    GameObject* Instantiate(const Json& tree, std::string_view source, Transform* parent, InstanceRoom room = {});
    GameObject* Instantiate(const GameObject& original, Transform* parent);
    void AddRoot(std::unique_ptr<GameObject> go, Scene* scene);
    void RefreshActive(GameObject& go);
    void OnComponentAttached(Component& component, const FrameSteps& steps, int updateOrder);
    void SetBehaviourEnabled(Behaviour& behaviour, bool enabled);
    // Lists or drops an enabled behaviour whose SetStepping changed.
    void SteppingChanged(Behaviour& behaviour);
    void Invoke(Behaviour& target, std::string_view method, float delay, float rate);
    void CancelInvoke(Behaviour& target, std::optional<std::string_view> method);
    bool IsInvoking(const Behaviour& target, std::optional<std::string_view> method) const;
    template <class Fn>
    void ForEachObject(bool includeInactive, Fn&& fn) const;
    // The first object, in the order of ForEachObject, for which `match` holds; the walk stops there.
    template <class Fn>
    GameObject* FindObject(bool includeInactive, Fn&& match) const;
    // Every object named `name`, inactive ones too, in the order of ForEachObject, into `found`
    // (cleared first); found through the name index, without a walk.
    void FindObjectsNamed(std::string_view name, std::vector<GameObject*>& found) const;
    // Every object whose name passes `test`, inactive ones too, in the order of ForEachObject,
    // into `found` (cleared first); found through the name index, which asks `test` once for
    // each name in it instead of once for each object of the world.
    template <class Test>
    void FindObjectsNamedLike(Test&& test, std::vector<GameObject*>& found) const;
    // Whether `a` comes before `b` in the order of ForEachObject (both in a loaded scene).
    bool ComesBefore(const GameObject& a, const GameObject& b) const;
    NameIndex& names() { return names_; }

private:
    // Names a new instance tree "... (Clone)" and adds it under `parent` or as a root.
    GameObject* PlaceInstance(std::unique_ptr<GameObject> root, Transform* parent);
    struct PendingStart {
        Ref<Behaviour> behaviour;
        int64_t frame;
    };
    struct PendingDestroy {
        Ref<Object> object;
        double due;
    };
    struct DelayedCall {
        Ref<Behaviour> target;
        uint32_t method;          // MethodName id
        const MethodInfo* call;   // resolved when scheduled; nullptr: the target has none
        double due;
        double rate;  // below 0: once
    };
    // A behaviour in the Update or LateUpdate list, sorted by order, ties in creation order
    // (`sequence` counts the behaviours attached). A plain pointer, read without a handle's
    // look-up: a destroyed behaviour leaves the lists before its memory is freed (FreeDead).
    struct Stepped {
        Behaviour* behaviour;
        void (*step)(Behaviour&);  // its type's Update or LateUpdate (FrameSteps)
        int order;
        uint64_t sequence;
        bool operator<(const Stepped& other) const {
            return order != other.order ? order < other.order : sequence < other.sequence;
        }
    };
    // The behaviours one frame hook visits. Only those enabled on an active object (and
    // stepping) are listed: one is listed when it is enabled (OnEnable) and dropped at the end
    // of a frame in which it left that state, so a frame costs by the active behaviours, not by every object in the
    // world. The walk checks each again when it comes to it, so one switched off meanwhile is
    // passed over; one listed while the walk runs is visited in it when it sorts after the one
    // being visited, as a walk over every behaviour would visit it (`joiners`).
    struct FrameHookList {
        std::vector<Stepped> list;
        std::vector<Stepped> added;    // listed since the last walk; merged before the next one
        std::vector<Stepped> joiners;  // listed during the walk, after the one being visited
        std::vector<Stepped> merged;   // storage of the merge, kept to reuse
        // The behaviours alive whose type has the hook: the most any of the four can hold. Each
        // gets room for them all at the end of the frame that attached them (MakeRoom; never
        // during a walk, which reads the list in place), so a behaviour that starts stepping in
        // play allocates nothing.
        size_t hooked = 0;
        // During the walk, the entry of `list` before which its tight loop stops next (the end,
        // or the place of a waiting joiner). A behaviour listed meanwhile sets it to the list's
        // start, which the walk has passed, so the loop stops after the visit that listed it.
        const Stepped* stop = nullptr;
        // The listed behaviours that left their active state in this frame, each looked up at
        // its end (at most kFewLeaving; more check the whole list: `stale`). Its room is reserved.
        std::vector<Behaviour*> leaving;
        bool walking = false;
        bool stale = false;            // every listed behaviour is to be checked
        uint8_t hook = 0;              // Behaviour::kUpdate or kLateUpdate
    };
    struct SceneLoadedEntry {
        ListenerId id;
        SceneLoadedListener listener;
        Ref<Object> owner;
        bool owned;
    };

    void RunStarts();
    void RunFrameHook(FrameHookList& hooks, LifecycleEvent hook);
    // Visits the listed behaviours in order, joiners included, and steps those that run.
    template <class Visit>
    void WalkListed(FrameHookList& hooks, Visit step);
    // The rest of a walk from `next` after the visit before it listed behaviours.
    template <class Visit>
    [[gnu::noinline]] void WalkJoining(FrameHookList& hooks, const Stepped* next, Visit visit);
    static void MergeStepped(FrameHookList& hooks);
    static void CountHooked(FrameHookList& hooks, const FrameSteps& steps, int change);
    static void MakeRoom(FrameHookList& hooks);
    void ListForFrameHooks(Behaviour& b);
    static void List(FrameHookList& hooks, Behaviour& b);
    static constexpr size_t kFewLeaving = 8;
    static void NoteLeaving(FrameHookList& hooks, Behaviour& b);
    static void DropInactive(FrameHookList& hooks);
    void PruneLists();
    void RunDelayedCalls();
    void EndOfFrame();
    void FreeDead();
    void CallEnable(Behaviour& b);
    void CallDisable(Behaviour& b);
    void DestroyTree(GameObject& go);
    void DestroyComponent(Component& component);
    void DestroyEverything();
    void ReleaseComponent(Component& component);
    std::unique_ptr<GameObject> Detach(GameObject& go);
    void UnloadAllBut(Scene* keep);
    void DispatchToAll(LifecycleEvent event, bool flag = false);
    void RaiseSceneLoaded(Scene& scene, LoadSceneMode mode);
    template <class Fn>
    static bool Walk(GameObject& go, bool includeInactive, Fn&& stop);
    // The place of a scene in the order of the walks (the kept scene last).
    size_t SceneRank(const Scene* scene) const;
    // Whether a filed object is in the world: in a scene (not still being built) and not destroyed.
    static bool InWorld(const GameObject& go);
    // Puts objects found through the name index in the order of ForEachObject.
    void SortInWalkOrder(std::vector<GameObject*>& found) const;

    WorldOptions options_;
    NameIndex names_;  // before the scenes: objects freed with them leave it
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::unique_ptr<Scene> keptScene_;  // objects kept across scene loads
    // Every behaviour, in creation order, for the application events (destroyed ones read as
    // missing until the list is next full).
    std::vector<Ref<Behaviour>> behaviours_;
    FrameHookList updates_;
    FrameHookList lateUpdates_;
    uint64_t attachedBehaviours_ = 0;
    std::vector<PendingStart> pendingStarts_;
    std::vector<PendingStart> startsDue_;  // kept to reuse its storage
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<Ref<Object>> destroysDue_;  // kept to reuse its storage
    std::vector<DelayedCall> delayedCalls_;
    // Destroyed objects and unloaded scenes, freed at the end of the frame.
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;
    std::vector<SceneLoadedEntry> sceneLoaded_;
    ListenerId nextListenerId_ = 1;
    std::optional<std::pair<std::string, LoadSceneMode>> requestedLoad_;
    RoutineScheduler routines_;
    LifecycleObserver observer_;
    static inline uint64_t hierarchyVersion_ = 0;
    static inline uint64_t namesVersion_ = 0;
    bool listsDirty_ = false;  // a behaviour was destroyed: drop dead handles from the lists
    bool attached_ = false;    // a behaviour was attached: the frame-hook lists get room at the frame's end
    bool quit_ = false;
};

// --- the engine's free functions, on the current world ---
inline void Destroy(Object* object, float delay = 0) {
    if (IsAlive(object)) World::current().Destroy(*object, delay);
}
inline void DestroyImmediate(Object* object) {
    if (IsAlive(object)) World::current().DestroyImmediate(*object);
}
void DontDestroyOnLoad(GameObject* go);
// A copy of the template under `parent` (nullptr: a root of the active scene), named like the
// template with " (Clone)"; nullptr when the template is missing. `room` is made on the copy's
// root for the components and children its maker adds at once.
GameObject* Instantiate(const Template* tmpl, Transform* parent = nullptr, InstanceRoom room = {});
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

// The first object of type T (subclasses match) across the loaded scenes, in load order and
// depth-first; only objects active in the hierarchy unless includeInactive.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "platform/engine/World.inl"
