#pragma once
#include <map>
#include <string>

// The localisation package: translated terms of the current language.
class LocalizationManager {
public:
    // The term's translation in the current language; empty when there is none.
    static std::string GetTranslation(const std::string& term);
    static std::string CurrentLanguage();
    static void SetCurrentLanguage(const std::string& language);

    // Replaces the terms of one language (the importer's and the tests' entry).
    static void SetTranslations(const std::string& language, std::map<std::string, std::string> terms);
};
