#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/engine/SubscriptionOwner.h"

namespace engine {

// A function kept across frames, optionally belonging to an owner object. Once the owner is
// destroyed it reads as empty and calling it does nothing (a result is value-initialised),
// so a handler that captures its owner's `this` is never called on a dead owner:
//   listener->onClick = {this, [this](engine::GameObject*) { Close(); }};
template <class Signature>
class OwnedFunction;

template <class R, class... A>
class OwnedFunction<R(A...)> {
public:
    OwnedFunction() = default;
    OwnedFunction(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, OwnedFunction> && std::is_invocable_r_v<R, F&, A...>)
    OwnedFunction(F&& f) : function_(std::forward<F>(f)) {}
    template <class F>
        requires std::is_invocable_r_v<R, F&, A...>
    OwnedFunction(const Object* owner, F&& f) : function_(std::forward<F>(f)), owner_(owner) {}

    explicit operator bool() const { return function_ && owner_.alive(); }
    // Whether it belonged to an owner that is gone: the holder may drop it.
    bool expired() const { return !owner_.alive(); }
    // Whether it belongs to `object` (a live object).
    bool IsOwnedBy(const Object* object) const { return owner_.IsOwnedBy(object); }

    R operator()(A... args) const {
        if (!*this) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return function_(std::forward<A>(args)...);
    }

private:
    std::function<R(A...)> function_;
    SubscriptionOwner owner_;
};

}  // namespace engine
