#pragma once
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "core/FormatArg.h"

// Term lookup in the current language, and per-component language-change callbacks.
class LocalizeUtility {
public:
    using LocalizeCallback = Callback<void()>;

    // The term's translation; empty for an empty term.
    static std::string Localize(const std::string& term);
    // The translation used as a composite format with `args` in the number culture; empty for
    // an empty term, an empty translation or a failed format.
    static std::string LocalizeFormat(const std::string& term, std::span<const FormatArg> args);
    template <class... Args>
    static std::string LocalizeFormat(const std::string& term, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return LocalizeFormat(term, std::span<const FormatArg>(list));
    }

    // With is_add: calls `callback` now and keeps it (once) in the host's list. Without: empties
    // the host's list. A missing host or, when adding, a missing callback does nothing.
    static void ObserveLocalizeEvent(const void* script, bool is_add, const LocalizeCallback& callback);
    // Calls every kept callback, host by host in registration order; run on a language change.
    static void OnLocalized();

private:
    static inline std::vector<std::pair<const void*, std::vector<LocalizeCallback>>> s_dicEventCallbacks;
};
