#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/LanguageChangedEvent.h"
#include "platform/localization/LanguageData.h"
#include "platform/localization/LanguageSource.h"

// The localisation package: sources of terms, the current language, term lookup and the
// language-changed event. Process-wide, main thread only. On first use it loads the built-in
// source from "<built-in data>/localization/Localization.csv"; the current language is then
// the first language of the first source. Rules in docs/localization.md.
class LocalizationManager {
public:
    using Parameters = std::map<std::string, std::string, std::less<>>;
    using LanguageChangedEvent = localization::LanguageChangedEvent;
    using LanguageData = localization::LanguageData;
    using LanguageSource = localization::LanguageSource;

    static constexpr const char* BuiltInFile = "localization/Localization.csv";

    // The sources, searched in order; the first is the built-in one.
    static std::vector<LanguageSource>& Sources();
    // Reloads the built-in source from its file, dropping what was imported into it since.
    static void UpdateSources();

    // The term's translation in the current language; empty when no source has the term.
    static std::string GetTranslation(std::string_view term);
    // The same with every "{[NAME]}" replaced by the parameter NAME (unknown names stay).
    static std::string GetTranslation(std::string_view term, const Parameters& parameters);
    // Nothing when no source has the term; the (possibly empty) translation otherwise.
    static std::optional<std::string> TryGetTranslation(std::string_view term);
    // The same without a copy: the text held, or nullptr when no source has the term; good
    // until the sources or the current language change.
    static const std::string* FindTranslation(std::string_view term);
    static std::string ApplyParameters(std::string text, const Parameters& parameters);

    // The current language's name ("English") and code ("en").
    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    // Selects a language by name or code (letter case ignored). A change raises the
    // language-changed event; an unknown language is refused with a warning (false).
    static bool SetCurrentLanguage(std::string_view nameOrCode);
    static bool HasLanguage(std::string_view nameOrCode);
    // Replaces one language's column of the first source (added when no source has it) by
    // these terms: each listed term gets its text, every other term of the source an empty one.
    static void SetTranslations(std::string_view nameOrCode, const std::map<std::string, std::string>& terms);
    // Every language of every source, each name once, in source order.
    static std::vector<LanguageData> GetAllLanguages();

    // Raised after the current language changed, and by LocalizeAll (after an import).
    static LanguageChangedEvent& OnLocalizeEvent();
    static void LocalizeAll();

    // Back to the state of the first use: the built-in source, its first language and no
    // listeners (tests).
    static void Reset();
};
