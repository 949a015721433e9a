#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The key-value preferences store: each key holds one int, float or string, kept with its
// type. A missing key answers the default, which is distinct from a stored 0 (HasKey);
// asking a key for another type than it holds also answers the default.
//
// Stored in "<data>/prefs.json", loaded by Reset at World start and written atomically
// (temporary file, then rename) when something changed, in the rounds of SavePoint,
// together with everything else the game keeps, so that a killed process loses at most the
// last round's spacing of changes:
//   {"format": 1, "entries": {"Volume": {"float": 0.5}, "Stage": {"int": 3}, "Name": {"string": "x"}}}
// A damaged file (a float entry beyond the float range is a bad entry) is logged as an error
// and gives an empty store; the file stays as it is until the next write, which
// first keeps it aside (DamagedFile: "prefs.json.damaged", then numbered copies).
class PlayerPrefs {
public:
    static constexpr const char* FileName = "prefs.json";

    static void Reset(const std::filesystem::path& dataFolder);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // A NaN or infinite value cannot be stored; it is refused with a log error.
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // The file holds only UTF-8: a key or text that is not UTF-8 is refused with a log error.
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes now what the game keeps: a round of SavePoint, so the host's record and the saves
    // go with the preferences.
    static void Save();
    // Writes the store when it changed since the last load or save (SavePoint's rounds). A
    // failed write is logged and retried at the next round.
    static void WriteChanges();
    // Something changed since the last load or save.
    static bool HasUnsavedChanges();
};

}  // namespace engine
