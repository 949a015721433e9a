#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineServices.h"
#include "platform/engine/JsonFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Template;
class Transform;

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
    // Loads a scene from a JSON tree now (tests and tools).
    Scene* LoadSceneFromJson(std::string_view name, const Json& scene, LoadSceneMode mode);
    // A scene load applied at the end of the current frame; the last request wins.
    void RequestSceneLoad(std::string_view name, LoadSceneMode mode);

    Scene* activeScene() const { return activeScene_; }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    void AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);

    // Application events, dispatched to every behaviour whose object is active.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    // Calls OnApplicationQuit on every active behaviour, then shuts the services down
    // (preferences saved). The world must not be stepped afterwards.
    void Quit();

    const WorldOptions& options() const { return options_; }
    RoutineScheduler& routines() { return routines_; }

    // --- engine internals used by GameObject, Transform, Behaviour and the loader ---
    void Destroy(Object& object, float delay);
    void DestroyImmediate(Object& object);
    void DontDestroyOnLoad(GameObject& go);
    void Reparent(GameObject& go, GameObject* parent);
    int SiblingIndex(const GameObject& go) const;
    void MoveSibling(GameObject& go, int index);
    GameObject* Instantiate(const Json& tree, std::string_view source, Transform* parent);
    GameObject* Instantiate(const GameObject& original, Transform* parent);
    void AddRoot(std::unique_ptr<GameObject> go, Scene* scene);
    void RefreshActive(GameObject& go);
    void OnComponentAttached(Component& component, uint8_t hooks);
    void SetBehaviourEnabled(Behaviour& behaviour, bool enabled);
    void Invoke(Behaviour& target, std::string_view method, float delay, float rate);
    void CancelInvoke(const Behaviour& target, std::optional<std::string_view> method);
    bool IsInvoking(const Behaviour& target, std::optional<std::string_view> method) const;
    template <class Fn>
    void ForEachObject(bool includeInactive, Fn&& fn) const;

private:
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
        std::string method;
        double due;
        float rate;  // below 0: once
    };

    void RunStarts();
    void RunFrameHook(std::vector<Ref<Behaviour>>& list, void (Behaviour::*hook)());
    void RunDelayedCalls();
    void EndOfFrame();
    void CallEnable(Behaviour& b);
    void CallDisable(Behaviour& b);
    void DestroyTree(GameObject& go);
    void DestroyComponent(Component& component);
    std::unique_ptr<GameObject> Detach(GameObject& go);
    Scene* SceneFor(GameObject& go) const;
    void UnloadAllBut(Scene* keep);
    void DispatchToAll(const std::function<void(Behaviour&)>& call);
    template <class Fn>
    static void Walk(GameObject& go, bool includeInactive, Fn&& fn);

    WorldOptions options_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::unique_ptr<Scene> keptScene_;  // objects kept across scene loads
    std::vector<Ref<Behaviour>> behaviours_;
    std::vector<Ref<Behaviour>> updates_;
    std::vector<Ref<Behaviour>> lateUpdates_;
    std::vector<PendingStart> pendingStarts_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::function<void(Scene&, LoadSceneMode)>> sceneLoaded_;
    std::optional<std::pair<std::string, LoadSceneMode>> requestedLoad_;
    RoutineScheduler routines_;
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
// template with " (Clone)"; nullptr when the template is missing.
GameObject* Instantiate(const Template* tmpl, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

// The first object of type T (subclasses match) across the loaded scenes, in load order and
// depth-first; only objects active in the hierarchy unless includeInactive.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "platform/engine/World.inl"
