#pragma once
#include <type_traits>
#include <utility>

#include "platform/engine/Animation.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Vector4.h"

// Null-safe helpers shared by every subsystem.
class ExtensionFunction {
public:
    // Calls `callback` with `args` when it is present; when it is empty, nothing happens and a
    // callback with a result gives that type's default value. A failure of the callback
    // itself passes on to the caller.
    template <class F, class... A>
    static auto SafeInvoke(const F& callback, A&&... args) -> std::invoke_result_t<const F&, A...> {
        using R = std::invoke_result_t<const F&, A...>;
        if (!callback) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return callback(std::forward<A>(args)...);
    }

    // Copies of a vector with one component replaced (X, Y, Z, W) or increased (AddX, ...).
    static engine::Vector2 X(engine::Vector2 v, float value) { return v.x = value, v; }
    static engine::Vector2 Y(engine::Vector2 v, float value) { return v.y = value, v; }
    static engine::Vector3 X(engine::Vector3 v, float value) { return v.x = value, v; }
    static engine::Vector3 Y(engine::Vector3 v, float value) { return v.y = value, v; }
    static engine::Vector3 Z(engine::Vector3 v, float value) { return v.z = value, v; }
    static engine::Vector4 X(engine::Vector4 v, float value) { return v.x = value, v; }
    static engine::Vector4 Y(engine::Vector4 v, float value) { return v.y = value, v; }
    static engine::Vector4 Z(engine::Vector4 v, float value) { return v.z = value, v; }
    static engine::Vector4 W(engine::Vector4 v, float value) { return v.w = value, v; }
    static engine::Vector2 AddX(engine::Vector2 v, float value) { return v.x += value, v; }
    static engine::Vector2 AddY(engine::Vector2 v, float value) { return v.y += value, v; }
    static engine::Vector3 AddX(engine::Vector3 v, float value) { return v.x += value, v; }
    static engine::Vector3 AddY(engine::Vector3 v, float value) { return v.y += value, v; }
    static engine::Vector3 AddZ(engine::Vector3 v, float value) { return v.z += value, v; }
    static engine::Vector4 AddX(engine::Vector4 v, float value) { return v.x += value, v; }
    static engine::Vector4 AddY(engine::Vector4 v, float value) { return v.y += value, v; }
    static engine::Vector4 AddZ(engine::Vector4 v, float value) { return v.z += value, v; }
    static engine::Vector4 AddW(engine::Vector4 v, float value) { return v.w += value, v; }

    // The same minute of the same day, with seconds and fractions zero and no kind.
    static engine::DateTime RemoveSeconds(engine::DateTime date) {
        return engine::DateTime(date.year(), date.month(), date.day(), date.hour(), date.minute(), 0);
    }

    // Whether the clip-animation component holds a clip of that name; `anim` must be present.
    static bool HasClip(const engine::Animation& anim, std::string_view clip) { return anim.GetClip(clip) != nullptr; }
};
