/*
 * Serves translated terms from one process-wide state: the list of sources, the current language
 * and the language-changed event. Calls that need terms or languages go through `loaded()`, which
 * imports the built-in file once and settles on a current language. A lookup walks the sources in
 * order and finds the current language's column by name in each source. Changes made through
 * `SetTranslations` or `UpdateSources` settle the language again but raise no event, so listeners
 * hear of them through `LocalizeAll`.
 */
#include "platform/localization/LocalizationManager.h"


#include "platform/engine/Application.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"

using localization::LanguageChangedEvent;
using localization::LanguageData;
using localization::LanguageSource;

namespace {

struct State {
    bool loaded = false;
    std::vector<LanguageSource> sources;
    LanguageData current;
    LanguageChangedEvent event;
};

State& state() {
    static State s;
    return s;
}

// Reads `state()` without loading, so callers load first. The first source with a match supplies
// both name and code.
std::optional<LanguageData> FindLanguage(std::string_view nameOrCode) {
    for (const LanguageSource& source : state().sources)
        if (int i = source.LanguageIndex(nameOrCode); i >= 0) return source.languages()[static_cast<size_t>(i)];
    return std::nullopt;
}

void LoadBuiltIn(LanguageSource& source) {
    const std::string path = engine::Application::builtInDataPath() + "/" + LocalizationManager::BuiltInFile;
    std::optional<std::string> text = engine::FileReader::ReadAll(path);
    if (!text) {
        engine::Log::Error("localisation: the built-in file " + path + " is missing");
        // A missing file empties the source, whereas a failed import leaves its former content,
        // since `Import` changes nothing on error.
        source.Clear();
        return;
    }
    if (auto error = source.Import(*text, LanguageSource::ImportMode::Replace))
        engine::Log::Error("localisation: " + path + ": " + *error);
}

// Keeps the current language when a source still has it, else takes the first one.
void SettleCurrentLanguage() {
    State& s = state();
    if (auto found = FindLanguage(s.current.name)) {
        // Copied again because the reloaded source may give the same name another code.
        s.current = *found;
        return;
    }
    s.current = {};
    for (const LanguageSource& source : s.sources)
        if (!source.languages().empty()) {
            s.current = source.languages().front();
            return;
        }
}

State& loaded() {
    State& s = state();
    if (!s.loaded) {
        // Set before the work, so a nested call gets the state instead of starting a second load.
        s.loaded = true;
        // `UpdateSources` and `SetTranslations` call `front()` untested, so whoever edits the list
        // through `Sources()` must keep at least one element.
        s.sources.resize(1);
        LoadBuiltIn(s.sources.front());
        SettleCurrentLanguage();
    }
    return s;
}

}  // namespace

std::vector<LanguageSource>& LocalizationManager::Sources() { return loaded().sources; }

void LocalizationManager::UpdateSources() {
    State& s = loaded();
    LoadBuiltIn(s.sources.front());
    SettleCurrentLanguage();
}

std::optional<std::string> LocalizationManager::TryGetTranslation(std::string_view term) {
    const std::string* text = FindTranslation(term);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

const std::string* LocalizationManager::FindTranslation(std::string_view term) {
    State& s = loaded();
    // The column is looked up per source, as the same language may stand at another index in each.
    // The first source with the term ends the search, even with an empty text.
    for (const LanguageSource& source : s.sources)
        if (const std::string* text = source.FindTranslation(term, source.LanguageIndex(s.current.name))) return text;
    return nullptr;
}

std::string LocalizationManager::GetTranslation(std::string_view term) {
    return TryGetTranslation(term).value_or(std::string());
}

std::string LocalizationManager::GetTranslation(std::string_view term, const Parameters& parameters) {
    return ApplyParameters(GetTranslation(term), parameters);
}

// With NAME = "you", "Hi {[NAME]}!" has `open` 3 and `close` 9, the name is the 4 characters from
// 5, and copying resumes at 11, giving "Hi you!". Inserted values are not searched for further
// parameters.
std::string LocalizationManager::ApplyParameters(std::string text, const Parameters& parameters) {
    std::string out;
    size_t pos = 0;
    while (true) {
        size_t open = text.find("{[", pos);
        size_t close = open == std::string::npos ? std::string::npos : text.find("]}", open + 2);
        if (close == std::string::npos) break;
        out.append(text, pos, open - pos);
        auto it = parameters.find(std::string_view(text).substr(open + 2, close - open - 2));
        if (it != parameters.end()) out += it->second;
        else out.append(text, open, close + 2 - open);
        pos = close + 2;
    }
    // Also copies an opening "{[" that has no closing "]}", unchanged.
    out.append(text, pos, std::string::npos);
    return out;
}

std::string LocalizationManager::CurrentLanguage() { return loaded().current.name; }

std::string LocalizationManager::CurrentLanguageCode() { return loaded().current.code; }

bool LocalizationManager::SetCurrentLanguage(std::string_view nameOrCode) {
    State& s = loaded();
    std::optional<LanguageData> found = FindLanguage(nameOrCode);
    if (!found) {
        engine::Log::Warning("localisation: no source has the language \"" + std::string(nameOrCode) + "\"");
        return false;
    }
    // Names are compared, so choosing the current language by its code raises no event.
    if (found->name == s.current.name) return true;
    // Stored before the event, so listeners that look up terms already get the new language.
    s.current = *found;
    s.event.Raise();
    return true;
}

bool LocalizationManager::HasLanguage(std::string_view nameOrCode) {
    loaded();
    return FindLanguage(nameOrCode).has_value();
}

std::vector<LanguageData> LocalizationManager::GetAllLanguages() {
    std::vector<LanguageData> all;
    for (const LanguageSource& source : loaded().sources)
        for (const LanguageData& l : source.languages()) {
            bool seen = false;
            for (const LanguageData& a : all) seen = seen || a.name == l.name;
            if (!seen) all.push_back(l);
        }
    return all;
}

void LocalizationManager::SetTranslations(std::string_view nameOrCode, const std::map<std::string, std::string>& terms) {
    State& s = loaded();
    // An unknown language takes the given text as both name and code. A known one keeps its own
    // pair, so "en" does not become a second column beside "English".
    LanguageData language{std::string(nameOrCode), std::string(nameOrCode)};
    if (auto found = FindLanguage(nameOrCode)) language = *found;
    s.sources.front().SetLanguageTerms(language, terms);
    SettleCurrentLanguage();
}

// Does not load, so listeners can be added before the built-in file is read.
LanguageChangedEvent& LocalizationManager::OnLocalizeEvent() { return state().event; }

void LocalizationManager::LocalizeAll() {
    loaded();
    state().event.Raise();
}

void LocalizationManager::Reset() {
    State& s = state();
    s.loaded = false;
    s.sources.clear();
    s.current = {};
    s.event.Clear();
}
