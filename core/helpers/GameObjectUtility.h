#pragma once
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/formatting/FormatArg.h"
#include "core/singletons/MonoBehaviourObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/EventListener.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"

// Null-safe activation tests and switches. A missing target (nothing, or an object the engine
// has destroyed) makes a switch do nothing and a test answer false. Targets are a scene object
// or any component (its scene object is meant); a MonoBehaviourObject is switched through its
// virtual SetActive.
class GameObjectUtility {
public:
    // The target's own active flag (true under an inactive parent).
    template <class T>
    static bool IsSafeActive(T* target) {
        if (!engine::IsAlive(target)) return false;
        if constexpr (std::is_base_of_v<MonoBehaviourObject, T>)
            return target->_activeSelf();
        else
            return ObjectOf(*target).activeSelf();
    }
    template <class T>
    static bool IsSafeActive(const engine::Ref<T>& target) {
        return IsSafeActive(target.get());
    }
    static bool IsSafeActvie(const engine::Ref<engine::Transform>& tr) { return IsSafeActive(tr.get()); }

    template <class T>
    static void SafeSetActive(T* target, bool isActive) {
        if (!engine::IsAlive(target)) return;
        if constexpr (std::is_base_of_v<MonoBehaviourObject, T>)
            target->SetActive(isActive);
        else
            ObjectOf(*target).SetActive(isActive);
    }
    template <class T>
    static void SafeSetActive(const engine::Ref<T>& target, bool isActive) {
        SafeSetActive(target.get(), isActive);
    }

    // --- widgets and their touch handlers -------------------------------------------------
    // Each Safe...Event setter replaces the one handler of its kind on the target's object's
    // event listener (made when missing); an empty handler clears it.
    using ObjectHandler = widgets::EventListener::ObjectHandler;
    using FlagHandler = widgets::EventListener::FlagHandler;
    using DragHandler = widgets::EventListener::DragHandler;

    template <class T>
    static void SafeSetClickEvent(T* btn, ObjectHandler callback) { SetHandler(btn, &Listener::onClick, std::move(callback)); }
    template <class T>
    static void SafeSetDragEvent(T* btn, DragHandler callback) { SetHandler(btn, &Listener::onDrag, std::move(callback)); }
    template <class T>
    static void SafeSetDragStartEvent(T* btn, ObjectHandler callback) {
        SetHandler(btn, &Listener::onDragStart, std::move(callback));
    }
    template <class T>
    static void SafeSetDragEndEvent(T* btn, ObjectHandler callback) {
        SetHandler(btn, &Listener::onDragEnd, std::move(callback));
    }
    template <class T>
    static void SafeSetDragOverEvent(T* btn, ObjectHandler callback) {
        SetHandler(btn, &Listener::onDragOver, std::move(callback));
    }
    template <class T>
    static void SafeSetDragOutEvent(T* btn, ObjectHandler callback) {
        SetHandler(btn, &Listener::onDragOut, std::move(callback));
    }
    template <class T>
    static void SafeSetPressEvent(T* btn, FlagHandler callback) { SetHandler(btn, &Listener::onPress, std::move(callback)); }
    template <class T>
    static void SafeSetHoverEvent(T* btn, FlagHandler callback) { SetHandler(btn, &Listener::onHover, std::move(callback)); }
    // Replaces the click handler by `callback` (its owner kept); the touch-lock flag has no
    // effect.
    static void OnClick(engine::GameObject* go, ObjectHandler callback, bool ignoreTouchLock = false);

    static void SafeSetFOV(widgets::Camera* cam, float fov);
    static void SafeText(widgets::Label* label, std::string_view text);
    // The label shows Utility::SafeStringFormat(msg, objs); nothing is formatted without a label.
    static void SafeTextFormat(widgets::Label* label, std::string_view msg, std::span<const FormatArg> objs);
    template <class... Args>
    static void SafeTextFormat(widgets::Label* label, std::string_view msg, const Args&... objs) {
        if (!engine::IsAlive(label)) return;
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(objs)...};
        SafeTextFormat(label, msg, std::span<const FormatArg>(list));
    }
    static void SafeValue(widgets::ProgressBar* progressBar, float value);
    // Nothing as well for an empty texture name.
    static void SafeMainTexture(widgets::Texture* texture, std::string_view mainTexture);
    static void SafeSpriteName(widgets::Sprite* sprite, std::string_view name);

private:
    using Listener = widgets::EventListener;
    template <class T, class Handler>
    static void SetHandler(T* target, Handler Listener::*slot, Handler handler) {
        if (engine::IsAlive(target)) Listener::Get(&ObjectOf(*target))->*slot = std::move(handler);
    }
    static engine::GameObject& ObjectOf(engine::GameObject& go) { return go; }
    static engine::GameObject& ObjectOf(engine::Component& component) { return component.gameObject(); }
};
