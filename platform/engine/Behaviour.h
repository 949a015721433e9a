#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace engine {

class Behaviour;

// How the frame walks step a type: which frame hooks it overrides, and a call of each straight
// to the type's own (the call its virtual one makes: a component is always made as the type it is
// attached as). One constant per type, kFrameStepsOf<T>.
struct FrameSteps {
    uint8_t hooks = 0;
    void (*update)(Behaviour&) = nullptr;
    void (*lateUpdate)(Behaviour&) = nullptr;
};

// A component the engine calls: life-cycle hooks, the frame steps, routines and delayed calls.
// The order of the calls is documented in docs/engine.md.
class Behaviour : public Component {
public:
    bool enabled() const { return flags_.enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return flags_.enabled && flags_.objectActive; }

    // Life-cycle hooks, called by the engine only.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Routines run on this component until they finish, are stopped, or this component's
    // scene object is deactivated or destroyed. Starting one on an inactive object does
    // nothing and returns an empty handle.
    Coroutine StartCoroutine(Routine routine);
    Coroutine StartCoroutine(std::string_view name, Routine routine);
    void StopCoroutine(Coroutine coroutine);
    // Stops every running routine started under this name.
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    // Whether the routine started with this handle still runs (it has not returned, been
    // stopped, or ended with its host).
    bool IsCoroutineRunning(Coroutine coroutine) const;

    // Delayed calls of an operation listed in the type's Methods() table, on the scaled clock.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Which frame hooks a type overrides, so that the frame loop visits only those.
    enum Hooks : uint8_t { kUpdate = 1, kLateUpdate = 2 };

protected:
    // Whether the frame hooks run (true unless the behaviour says otherwise). A behaviour with
    // nothing to do per frame for a while (an audio source that is not playing) leaves the
    // Update and LateUpdate walks, and comes back in its place when it has work again.
    void SetStepping(bool stepping);

private:
    friend class GameObject;
    friend class ObjectCloner;
    friend class SceneBuilder;
    friend class World;
    // What decides whether the frame walks step it, side by side so that the walk reads it in one
    // load (stepsInWalk()). A destroyed behaviour reads as on an inactive object.
    struct StepFlags {
        bool enabled = true;
        bool started = false;
        bool objectActive = false;  // its object's activeInHierarchy(), kept by the world for the walks
        bool stepping = true;
    };
    static_assert(sizeof(StepFlags) == sizeof(uint32_t));
    bool stepsInWalk() const {
        return std::bit_cast<uint32_t>(flags_) == std::bit_cast<uint32_t>(StepFlags{true, true, true, true});
    }
    alignas(uint32_t) StepFlags flags_;
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    uint8_t listedHooks_ = 0;  // the frame hooks whose lists hold it (World::FrameHookList)
    const FrameSteps* steps_ = nullptr;  // its type's, set when it is attached
    int updateOrder_ = 0;
    uint64_t sequence_ = 0;    // its place among the behaviours attached, for the frame order
    uint32_t delayedCalls_ = 0;  // its delayed calls waiting in the world, so a cancel with none returns at once
};

using MonoBehaviour = Behaviour;

template <class T>
constexpr uint8_t HooksOf() {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        uint8_t hooks = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) hooks |= Behaviour::kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
            hooks |= Behaviour::kLateUpdate;
        return hooks;
    } else {
        return 0;
    }
}

template <class T>
void StepUpdate(Behaviour& b) {
    static_cast<T&>(b).T::Update();
}
template <class T>
void StepLateUpdate(Behaviour& b) {
    static_cast<T&>(b).T::LateUpdate();
}

template <class T>
constexpr FrameSteps FrameStepsOf() {
    FrameSteps steps{HooksOf<T>()};
    if constexpr ((HooksOf<T>() & Behaviour::kUpdate) != 0) steps.update = &StepUpdate<T>;
    if constexpr ((HooksOf<T>() & Behaviour::kLateUpdate) != 0) steps.lateUpdate = &StepLateUpdate<T>;
    return steps;
}
template <class T>
inline constexpr FrameSteps kFrameStepsOf = FrameStepsOf<T>();

// The type's place in the Update/LateUpdate order: `static constexpr int UpdateOrder = N;`
// on the class (lower steps first, ties in creation order), else 0.
template <class T>
constexpr int UpdateOrderOf() {
    if constexpr (requires { T::UpdateOrder; }) return static_cast<int>(T::UpdateOrder);
    else return 0;
}

}  // namespace engine
