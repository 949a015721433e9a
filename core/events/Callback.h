#pragma once
#include <memory>
#include <utility>

// A callback that can be compared, so that a subscriber can later remove the very callback it
// added. Two callbacks are equal when they call the same operation on the same target:
//   Callback<void()>::Of<&Panel::Refresh>(this) == Callback<void()>::Of<&Panel::Refresh>(this)
// A callback made from a lambda or another callable is equal only to its own copies.
// An empty callback is false and equal to every other empty one. The target of a member
// callback must outlive the callback (unsubscribe before the target goes).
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
        using Stored = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Stored>) {
            if (f == nullptr) return;
        }
        auto state = std::make_shared<Stored>(std::forward<F>(f));
        target_ = state.get();
        state_ = std::move(state);
        invoke_ = [](void* target, A... args) -> R {
            return (*static_cast<Stored*>(target))(std::forward<A>(args)...);
        };
    }

    // The member operation `Method` on `target`.
    template <auto Method, class T>
    static Callback Of(T* target) {
        Callback c;
        if (target == nullptr) return c;
        c.target_ = const_cast<void*>(static_cast<const void*>(target));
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

    explicit operator bool() const { return invoke_ != nullptr; }
    R operator()(A... args) const { return invoke_(target_, std::forward<A>(args)...); }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.invoke_ == b.invoke_ && a.target_ == b.target_;
    }

private:
    using Invoker = R (*)(void*, A...);
    Invoker invoke_ = nullptr;
    void* target_ = nullptr;
    std::shared_ptr<void> state_;  // keeps a stored callable alive
};
