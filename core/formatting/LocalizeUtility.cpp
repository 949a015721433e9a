#include "core/formatting/LocalizeUtility.h"

#include <algorithm>

#include "core/formatting/TextFormat.h"
#include "core/helpers/UIUtility.h"
#include "platform/localization/LocalizationManager.h"

std::string LocalizeUtility::Localize(const std::string& term) {
    if (term.empty()) return {};
    return LocalizationManager::GetTranslation(term);
}

std::string LocalizeUtility::LocalizeFormat(const std::string& term, std::span<const FormatArg> args) {
    const std::string translation = Localize(term);
    if (translation.empty()) return {};
    return TextFormat::Format(translation, args, UIUtility::CultureInfo()).value_or(std::string());
}

void LocalizeUtility::ObserveLocalizeEvent(const void* script, bool is_add, const LocalizeCallback& callback) {
    if (!script) return;
    auto entry = std::find_if(s_dicEventCallbacks.begin(), s_dicEventCallbacks.end(),
                              [&](const auto& e) { return e.first == script; });
    if (!is_add) {
        if (entry != s_dicEventCallbacks.end()) entry->second.clear();
        return;
    }
    if (!callback) return;
    if (entry == s_dicEventCallbacks.end()) entry = s_dicEventCallbacks.insert(entry, {script, {}});
    callback();
    // The callback may have registered further hosts: find this host's entry again.
    entry = std::find_if(s_dicEventCallbacks.begin(), s_dicEventCallbacks.end(),
                         [&](const auto& e) { return e.first == script; });
    auto& list = entry->second;
    if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(callback);
    auto& event = LocalizationManager::OnLocalizeEvent();
    if (s_registrySubscription) event.Remove(s_registrySubscription);
    s_registrySubscription = event.Add(&LocalizeUtility::OnLocalized);
}

void LocalizeUtility::ObserveLocalizeEvent(const LocalizeCallback& callback, bool is_add) {
    if (!callback) return;
    Unsubscribe(callback);
    if (!is_add) return;
    callback();
    s_subscriptions.emplace_back(callback, LocalizationManager::OnLocalizeEvent().Add([callback] { callback(); }));
}

void LocalizeUtility::Unsubscribe(const LocalizeCallback& callback) {
    std::erase_if(s_subscriptions, [&](const auto& s) {
        if (!(s.first == callback)) return false;
        LocalizationManager::OnLocalizeEvent().Remove(s.second);
        return true;
    });
}

void LocalizeUtility::OnLocalized() {
    // A snapshot: callbacks that change the registry take effect from the next change on.
    const auto snapshot = s_dicEventCallbacks;
    for (const auto& [script, callbacks] : snapshot)
        for (const LocalizeCallback& callback : callbacks) callback();
}
