#pragma once
#include <string>

// The interface language the game picks from the device: Korean for a Korean system
// language, English for every other.
class GameLanguage {
public:
    static std::string SystemLanguageCode();
    // Makes it the localisation package's current language.
    static void ApplySystemLanguage();
};
