/*
 * Keeps the preferences in memory in s_prefs and writes them to one JSON file on demand. Reset
 * must run first, since it sets the path and loads the file. Getters read the map through Find;
 * setters and deletes change it and mark it dirty when a write is needed. WriteChanges then turns
 * the map into text and replaces the file, clearing the mark on success. The shared state has no
 * lock, so calls from several threads need ordering by the caller.
 */
#include "platform/engine/PlayerPrefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/DamagedFile.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/JsonWriter.h"
#include "platform/engine/Log.h"
#include "platform/engine/SavePoint.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
    std::filesystem::path file;
    // The transparent std::less<> lets a string_view be looked up without building a std::string.
    // The map's order is also the order of the keys in the file.
    std::map<std::string, Value, std::less<>> entries;
    bool dirty = false;
    // Set when the file on disk could not be read or parsed, so that WriteChanges moves it aside
    // before writing a new one.
    bool fileDamaged = false;
};
PrefsState s_prefs;
// The text of the last write, kept so that the next is written in its room.
std::string s_text;

// Written to the file and required on load: with another number here, files already saved are
// treated as damaged.
constexpr int kFormat = 1;

// Reads one entry, {"int": n} / {"float": f} / {"string": s}; nothing when malformed.
std::optional<Value> ReadEntry(const Json& entry) {
    // Exactly one member is allowed, so the type of an entry is never ambiguous.
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const auto it = entry.begin();
    const std::string& type = it.key();
    const Json& value = it.value();
    if (type == "int" && value.is_number_integer()) {
        // Read as unsigned first: a value beyond the signed 64-bit range must not wrap into range.
        if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max()))
            return std::nullopt;
        // The lower bound matters for negative numbers: -3000000000 fits 64 bits but not an int,
        // and makes the entry malformed.
        const auto n = value.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return Value(static_cast<int>(n));
    }
    // Whole numbers are accepted too, so {"float": 2} loads as 2.0 and keeps its float type.
    if (type == "float" && value.is_number()) {
        // A value beyond the float range would become infinite, which the file cannot hold.
        const auto f = value.get<double>();
        if (std::abs(f) > std::numeric_limits<float>::max()) return std::nullopt;
        return Value(static_cast<float>(f));
    }
    if (type == "string" && value.is_string()) return Value(value.get<std::string>());
    return std::nullopt;
}

// The entries of a prefs file, or a reason why it cannot be read.
std::variant<std::map<std::string, Value, std::less<>>, std::string> ParseFile(const std::string& text) {
    const Json root = ParseJson(text);
    if (root.is_discarded()) return std::string("not valid JSON");
    // The order of the tests matters: operator[] on a const object needs the key to exist, so
    // contains comes first.
    if (!root.is_object() || !root.contains("entries") || !root["entries"].is_object())
        return std::string("no \"entries\" object");
    if (!root.contains("format") || root["format"] != kFormat) return std::string("unknown format");
    std::map<std::string, Value, std::less<>> entries;
    for (const auto& [key, entry] : root["entries"].items()) {
        std::optional<Value> value = ReadEntry(entry);
        // One malformed entry rejects the whole file. Loading the rest would let the next save
        // overwrite the file without the lost entry.
        if (!value) return "bad entry \"" + key + "\"";
        entries.emplace(key, std::move(*value));
    }
    return entries;
}

// The file's text, into s_text.
void Serialise() {
    JsonWriter out(s_text, 2);
    out.BeginObject();
    out.Key("format");
    out.Integer(kFormat);
    out.Key("entries");
    out.BeginObject();
    for (const auto& [key, value] : s_prefs.entries) {
        out.Key(key);
        out.BeginObject();
        if (const int* i = std::get_if<int>(&value)) {
            out.Key("int");
            out.Integer(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            out.Key("float");
            out.Float(*f);
        } else {
            out.Key("string");
            out.String(std::get<std::string>(value));
        }
        out.EndObject();
    }
    out.EndObject();
    out.EndObject();
    s_text += '\n';
}

// Expects a fresh state with the path set, as Reset leaves it. On failure the entries stay empty,
// and dirty stays false in all cases, so loading alone never causes a write.
void Load() {
    std::error_code ec;
    // With no file yet, the store simply starts empty and nothing is logged.
    if (!std::filesystem::exists(s_prefs.file, ec)) return;
    // A folder does not set fileDamaged, so a later save does not move it aside.
    if (std::filesystem::is_directory(s_prefs.file, ec)) {
        Log::Error("PlayerPrefs: " + s_prefs.file.string() +
                   " is a folder, not a preferences file; starting with empty preferences, which cannot be saved "
                   "until the folder is moved away");
        return;
    }
    const std::optional<std::string> text = FileReader::ReadAll(s_prefs.file);
    auto parsed = text ? ParseFile(*text) : std::string("cannot be read");
    if (auto* error = std::get_if<std::string>(&parsed)) {
        Log::Error("PlayerPrefs: " + s_prefs.file.string() + " is damaged (" + *error +
                   "); starting with empty preferences and keeping the file until the next save");
        s_prefs.fileDamaged = true;
        return;
    }
    s_prefs.entries = std::move(std::get<0>(parsed));
}

// Whether text is well-formed UTF-8, the only text a JSON file holds.
bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length; 0 marks bytes that cannot start one: stray
        // continuation bytes, C0, C1 and anything above F4. For C3 A9 the length is 2, and A9 must
        // then lie in 80 to BF.
        const size_t length = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            unsigned char low = 0x80, high = 0xBF;
            // After E0 and F0 the second byte has a higher minimum, which rejects overlong forms
            // such as E0 80 80. After F4 it has a lower maximum, which keeps code points up to
            // U+10FFFF.
            if (k == 1 && b == 0xE0) low = 0xA0;
            if (k == 1 && b == 0xED) high = 0x9F;  // no surrogates
            if (k == 1 && b == 0xF0) low = 0x90;
            if (k == 1 && b == 0xF4) high = 0x8F;
            if (next < low || next > high) return false;
        }
        i += length;
    }
    return true;
}

// Gives null both for a missing key and for a value of another type, which is how the getters fall
// back to the default in either case. The pointer leads into the map, so it must not be kept
// across a change to the entry.
template <class T>
const T* Find(std::string_view key) {
    const auto it = s_prefs.entries.find(key);
    return it == s_prefs.entries.end() ? nullptr : std::get_if<T>(&it->second);
}

// Whether the key and the text stored are UTF-8; the refusal is logged when not.
bool Storable(std::string_view key, std::string_view text) {
    if (IsUtf8(key) && IsUtf8(text)) return true;
    Log::Error("PlayerPrefs: refused to store text that is not UTF-8 under \"" + std::string(key) + "\"");
    return false;
}

void Store(std::string_view key, Value value) {
    const std::string* text = std::get_if<std::string>(&value);
    if (!Storable(key, text ? std::string_view(*text) : std::string_view())) return;
    const auto it = s_prefs.entries.find(key);
    if (it == s_prefs.entries.end()) {
        s_prefs.entries.emplace(std::string(key), std::move(value));
    } else {
        // Variants compare their type as well as their value: storing float 1 over int 1 counts as
        // a change, while storing int 1 again leaves dirty untouched.
        if (it->second == value) return;
        it->second = std::move(value);
    }
    s_prefs.dirty = true;
}

}  // namespace

void PlayerPrefs::Reset(const std::filesystem::path& dataFolder) {
    // Replaces the whole state, so changes not yet written are dropped along with the old entries
    // and flags.
    s_prefs = PrefsState{};
    s_prefs.file = dataFolder / FileName;
    Load();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Store(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // JSON has no form for NaN or infinity, so such a value must not reach the map.
    if (!std::isfinite(value)) {
        Log::Error("PlayerPrefs: refused to store a non-finite float under \"" + std::string(key) + "\"");
        return;
    }
    Store(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // A text stored under the key takes the new text in place, in the room it has.
    const auto it = s_prefs.entries.find(key);
    std::string* text = it == s_prefs.entries.end() ? nullptr : std::get_if<std::string>(&it->second);
    // A missing key or one holding a number goes through Store, which does its own checks and may
    // change the entry's type.
    if (!text) return Store(key, std::string(value));
    if (!Storable(key, value) || *text == value) return;
    text->assign(value);
    s_prefs.dirty = true;
}

bool PlayerPrefs::HasKey(std::string_view key) { return s_prefs.entries.find(key) != s_prefs.entries.end(); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    const auto it = s_prefs.entries.find(key);
    if (it == s_prefs.entries.end()) return;
    s_prefs.entries.erase(it);
    s_prefs.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    // Must be worked out before the clear. After a damaged file the map is already empty, yet the
    // deletion still has to be written, or the old file would remain.
    s_prefs.dirty = s_prefs.dirty || !s_prefs.entries.empty() || s_prefs.fileDamaged;
    s_prefs.entries.clear();
}

void PlayerPrefs::Save() { SavePoint::WriteNow(); }

void PlayerPrefs::WriteChanges() {
    // The path is empty until Reset has run, and then there is nowhere to write.
    if (!s_prefs.dirty || s_prefs.file.empty()) return;
    if (Application::isLocalDataSealed()) {
        // The entries stay readable in memory, but the pending mark is cleared, so these changes
        // are not held for a later round.
        s_prefs.dirty = false;
        return;
    }
    // This has to come before the write, which would replace the damaged file. Clearing the flag
    // keeps later rounds from moving a good file aside.
    if (s_prefs.fileDamaged) {
        std::string error;
        if (!DamagedFile::KeepAside(s_prefs.file, error)) Log::Error("PlayerPrefs: " + error);
        s_prefs.fileDamaged = false;
    }
    Serialise();
    std::string error;
    if (!AtomicFile::Write(s_prefs.file, s_text, error)) {
        Log::Error("PlayerPrefs: cannot save: " + error);
        return;
    }
    s_prefs.dirty = false;
}

bool PlayerPrefs::HasUnsavedChanges() { return s_prefs.dirty; }

}  // namespace engine
