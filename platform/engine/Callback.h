#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/SubscriptionOwner.h"

// A callback that can be compared, so that a subscriber can later remove the very callback it
// added. Two callbacks are equal when they call the same operation on the same target:
//   Callback<void()>::Of<&Panel::Refresh>(this) == Callback<void()>::Of<&Panel::Refresh>(this)
// A callback made from a lambda or another callable is equal only to its own copies.
// An empty callback is false and equal to every other empty one.
//
// A member callback whose target is an engine object is owned by it: once the object is
// destroyed the callback reads as false and is never called. A target that is not an engine
// object is a plain value whose holder removes its callbacks before it goes (it is never
// checked). A lambda that captures an object's `this` is given that object as its owner:
//   Callback<void()>(this, [this] { Refresh(); })
// Once the owner is destroyed the callback reads as false and calling it does nothing (a
// result is value-initialised), so a list holding it skips it and may drop it.
template <class Signature>
class Callback;

template <class R, class... A>
class Callback<R(A...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    // A callable object (lambda, function object, function pointer).
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_r_v<R, F&, A...>)
    Callback(F&& f) {
        Store(std::forward<F>(f));
    }
    // A callable object belonging to `owner`.
    template <class F>
        requires std::is_invocable_r_v<R, F&, A...>
    Callback(const engine::Object* owner, F&& f) {
        if (Store(std::forward<F>(f))) owner_ = engine::SubscriptionOwner(owner);
    }

    // The member operation `Method` on `target`, owned by it.
    template <auto Method, class T>
    static Callback Of(T* target) {
        Callback c;
        if (target == nullptr) return c;
        c.target_ = const_cast<void*>(static_cast<const void*>(target));
        if constexpr (std::is_base_of_v<engine::Object, T>) c.owner_ = engine::SubscriptionOwner(target);
        c.invoke_ = [](void* t, A... args) -> R {
            return (static_cast<T*>(t)->*Method)(std::forward<A>(args)...);
        };
        return c;
    }

    // The free function `Function`; equal to every other callback of the same function.
    template <auto Function>
    static Callback Of() {
        Callback c;
        c.invoke_ = [](void*, A... args) -> R { return Function(std::forward<A>(args)...); };
        return c;
    }

    explicit operator bool() const { return invoke_ != nullptr && owner_.alive(); }
    // Whether it belonged to an owner that is gone.
    bool expired() const { return !owner_.alive(); }
    // The live owner, or nullptr.
    engine::Object* owner() const { return owner_.get(); }

    R operator()(A... args) const {
        if (!*this) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return invoke_(target_, std::forward<A>(args)...);
    }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.invoke_ == b.invoke_ && a.target_ == b.target_;
    }

private:
    template <class F>
    bool Store(F&& f) {
        using Stored = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Stored>) {
            if (f == nullptr) return false;
        }
        auto state = std::make_shared<Stored>(std::forward<F>(f));
        target_ = state.get();
        state_ = std::move(state);
        invoke_ = [](void* target, A... args) -> R {
            return (*static_cast<Stored*>(target))(std::forward<A>(args)...);
        };
        return true;
    }

    using Invoker = R (*)(void*, A...);
    Invoker invoke_ = nullptr;
    void* target_ = nullptr;
    std::shared_ptr<void> state_;  // keeps a stored callable alive
    engine::SubscriptionOwner owner_;
};
