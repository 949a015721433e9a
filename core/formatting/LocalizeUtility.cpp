/*
 * Looks up terms in LocalizationManager and runs callbacks when the language changes. Callbacks
 * given with a host are kept in s_dicEventCallbacks and run by OnLocalized through one shared
 * subscription; those without a host get a subscription each, remembered in s_subscriptions.
 * Either way the callback also runs once on being added. Destroyed hosts are not removed at once
 * but swept out when the list is next used.
 */
#include "core/formatting/LocalizeUtility.h"

#include <algorithm>

#include "core/formatting/TextFormat.h"
#include "core/helpers/UIUtility.h"
#include "platform/localization/LocalizationManager.h"

std::string LocalizeUtility::Localize(const std::string& term) {
    if (term.empty()) return {};
    return LocalizationManager::GetTranslation(term);
}

std::string LocalizeUtility::LocalizeOrTerm(const std::string& term) { return std::string(LocalizeOrTermView(term)); }

std::string_view LocalizeUtility::LocalizeOrTermView(const std::string& term) {
    if (term.empty()) return term;
    const std::string* translation = LocalizationManager::FindTranslation(term);
    return translation && !translation->empty() ? std::string_view(*translation) : std::string_view(term);
}

std::string LocalizeUtility::LocalizeFormat(const std::string& term, std::span<const FormatArg> args) {
    const std::string translation = Localize(term);
    if (translation.empty()) return {};
    return TextFormat::Format(translation, args, UIUtility::CultureInfo()).value_or(std::string());
}

// The sweep can move or erase entries, so an iterator from an earlier call must not be used after
// this one.
std::vector<LocalizeUtility::HostCallbacks>::iterator LocalizeUtility::FindHost(const engine::Object* script) {
    std::erase_if(s_dicEventCallbacks, [](const HostCallbacks& e) { return !e.host.alive(); });
    return std::find_if(s_dicEventCallbacks.begin(), s_dicEventCallbacks.end(),
                        [&](const HostCallbacks& e) { return e.host.IsOwnedBy(script); });
}

void LocalizeUtility::ObserveLocalizeEvent(const engine::Object* script, bool is_add, const LocalizeCallback& callback) {
    if (!engine::IsAlive(script)) return;
    auto entry = FindHost(script);
    if (!is_add) {
        // Empties the whole list, whichever callback was passed. The entry itself stays, so
        // HostCount still counts the host.
        if (entry != s_dicEventCallbacks.end()) entry->callbacks.clear();
        return;
    }
    if (!callback) return;
    // The entry is made before the callback runs, so its absence afterwards means that the host
    // was destroyed meanwhile.
    if (entry == s_dicEventCallbacks.end()) s_dicEventCallbacks.push_back({engine::SubscriptionOwner(script), {}});
    callback();
    // The callback may have registered further hosts or destroyed this one: look again.
    entry = FindHost(script);
    if (entry == s_dicEventCallbacks.end()) return;
    auto& list = entry->callbacks;
    // Adding the same callback again runs it again but does not store it twice.
    if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(callback);
    auto& event = LocalizationManager::OnLocalizeEvent();
    // The old subscription goes before the new one is made, so repeated calls leave one handler.
    // An id of 0 means none has been made yet.
    if (s_registrySubscription) event.Remove(s_registrySubscription);
    s_registrySubscription = event.Add(&LocalizeUtility::OnLocalized);
}

void LocalizeUtility::ObserveLocalizeEvent(const LocalizeCallback& callback, bool is_add) {
    if (!callback) return;
    // Dropping an earlier subscription first makes a repeated add replace it and not double it.
    Unsubscribe(callback);
    if (!is_add) return;
    callback();
    if (!callback) return;  // its owner went while it ran
    s_subscriptions.emplace_back(callback,
                                 LocalizationManager::OnLocalizeEvent().Add([callback] { callback(); }, callback.owner()));
}

void LocalizeUtility::Unsubscribe(const LocalizeCallback& callback) {
    std::erase_if(s_subscriptions, [&](const auto& s) {
        if (!(s.first == callback) && !s.first.expired()) return false;
        // Done inside the predicate so that the event and this list lose the subscription
        // together.
        LocalizationManager::OnLocalizeEvent().Remove(s.second);
        return true;
    });
}

void LocalizeUtility::OnLocalized() {
    std::erase_if(s_dicEventCallbacks, [](const HostCallbacks& e) { return !e.host.alive(); });
    // A snapshot: callbacks that change the registry take effect from the next change on. A
    // host destroyed meanwhile is skipped.
    const auto snapshot = s_dicEventCallbacks;
    for (const HostCallbacks& entry : snapshot)
        for (const LocalizeCallback& callback : entry.callbacks)
            if (entry.host.alive()) callback();
}

std::size_t LocalizeUtility::HostCount() {
    std::erase_if(s_dicEventCallbacks, [](const HostCallbacks& e) { return !e.host.alive(); });
    return s_dicEventCallbacks.size();
}
