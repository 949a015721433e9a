#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Callback.h"
#include "core/formatting/FormatArg.h"
#include "platform/engine/SubscriptionOwner.h"

// Term lookup in the current language, and per-component language-change callbacks.
class LocalizeUtility {
public:
    using LocalizeCallback = Callback<void()>;

    // The term's translation; empty for an empty term.
    static std::string Localize(const std::string& term);
    // The translation, or the term itself when the translation is empty (screens bound to
    // design data show something rather than nothing).
    static std::string LocalizeOrTerm(const std::string& term);
    // The same without a copy: the text held (the translation, or the term); good until the
    // sources or the current language change, or the term goes.
    static std::string_view LocalizeOrTermView(const std::string& term);
    // The translation used as a composite format with `args` in the number culture; empty for
    // an empty term, an empty translation or a failed format.
    static std::string LocalizeFormat(const std::string& term, std::span<const FormatArg> args);
    template <class... Args>
    static std::string LocalizeFormat(const std::string& term, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return LocalizeFormat(term, std::span<const FormatArg>(list));
    }

    // With is_add: calls `callback` now and keeps it (once) in the host's list. Without: empties
    // the host's list. A missing or destroyed host or, when adding, a missing callback does
    // nothing. A host's list is skipped and dropped once the host is destroyed.
    // The registry's handler is subscribed to the language-changed event exactly once.
    static void ObserveLocalizeEvent(const engine::Object* script, bool is_add, const LocalizeCallback& callback);
    // With is_add: calls `callback` now and subscribes it (once) to the language-changed event,
    // with the callback's owner as the subscription's owner. Without: unsubscribes it.
    static void ObserveLocalizeEvent(const LocalizeCallback& callback, bool is_add);
    // Calls every kept callback, host by host in registration order; run on a language change.
    static void OnLocalized();
    // Live hosts in the registry.
    static std::size_t HostCount();

private:
    using SubscriptionId = uint64_t;
    // Unsubscribes `callback`, and every callback whose owner is gone.
    static void Unsubscribe(const LocalizeCallback& callback);

    struct HostCallbacks {
        engine::SubscriptionOwner host;
        std::vector<LocalizeCallback> callbacks;
    };
    static std::vector<HostCallbacks>::iterator FindHost(const engine::Object* script);

    static inline std::vector<HostCallbacks> s_dicEventCallbacks;
    static inline SubscriptionId s_registrySubscription = 0;
    static inline std::vector<std::pair<LocalizeCallback, SubscriptionId>> s_subscriptions;
};
