#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/World.h"

// The shared workings of the four scene-component singleton bases: one static slot per T,
// found or created by Instance(), filled by the component's registration at its creation.
//   Base: the component base class (engine::Behaviour or MonoBehaviourObject).
//   KeepAcrossLoads: whether the registered instance survives scene loads.
template <class T, class Base, bool KeepAcrossLoads>
class SceneSingleton : public Base {
public:
    // The instance: the stored one when live, else the first active T in the loaded scenes,
    // else a new scene object "_<T>" carrying a new T. Never nothing. While no T exists at
    // all (the engine counts the components of each registered type) nothing is walked.
    static T& Instance() {
        engine::Ref<T>& slot = Slot();
        if (T* stored = slot.get()) return *stored;
        slot = engine::FindObjectOfType<T>();
        if (!slot) {
            engine::GameObject* go = engine::GameObject::Create("_" + engine::ShortTypeName<T>());
            T* created = go->template AddComponent<T>();
            if (!slot) slot = created;
        }
        return *slot.get();
    }

    // The stored instance, else the first active T (which is then stored), else nothing.
    static T* Instance_noneCreate() {
        engine::Ref<T>& slot = Slot();
        if (T* stored = slot.get()) return stored;
        slot = engine::FindObjectOfType<T>();
        return slot.get();
    }

    // The registration. A subclass that declares its own creation step replaces it.
    void Awake() override {
        engine::Ref<T>& slot = Slot();
        T* self = static_cast<T*>(this);
        if (!slot) {
            slot = self;
        } else if (slot.get() != self) {
            engine::DestroyImmediate(&this->gameObject());
            return;
        }
        if constexpr (KeepAcrossLoads) engine::DontDestroyOnLoad(&this->gameObject());
        OnAwake();
    }

protected:
    // A manager's start-up work, called once after its registration succeeded.
    virtual void OnAwake() {}

private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> slot;
        return slot;
    }
};
