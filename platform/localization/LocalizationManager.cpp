#include "platform/localization/LocalizationManager.h"

namespace {

struct State {
    std::string language = "en";
    std::map<std::string, std::map<std::string, std::string>> terms;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

std::string LocalizationManager::GetTranslation(const std::string& term) {
    const auto language = state().terms.find(state().language);
    if (language == state().terms.end()) return {};
    const auto found = language->second.find(term);
    return found == language->second.end() ? std::string() : found->second;
}

std::string LocalizationManager::CurrentLanguage() { return state().language; }

void LocalizationManager::SetCurrentLanguage(const std::string& language) { state().language = language; }

void LocalizationManager::SetTranslations(const std::string& language, std::map<std::string, std::string> terms) {
    state().terms[language] = std::move(terms);
}
