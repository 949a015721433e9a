#pragma once
#include <type_traits>
#include <utility>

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
};
