#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/singletons/Singleton.h"
#include "refdata/InvariantNumber.h"

// Loads the reference tables once per run and reads common-configuration values typed.
// Reached through Singleton<DataManager>::Instance().
class DataManager : public Singleton<DataManager> {
public:
    using ArchiveBytes = std::optional<std::vector<std::uint8_t>>;

    // The archive the game loads by default: the cached archive of the current version, else
    // the built-in "Data/table". Content delivery installs its own source; until then the
    // built-in archive is used.
    // onRejected runs when the archive the source gave does not load, so that the source can
    // drop it (a cached download is removed and fetched again at the next start).
    static void SetCacheDataSource(std::function<ArchiveBytes()> source, std::function<void()> onRejected = nullptr);

    // The tables (entry names) an archive must hold to be used; one that lacks any is refused
    // like a damaged one. By default the tables the game is built on.
    static void SetRequiredTables(std::vector<std::string> entryNames);
    static const std::vector<std::string>& RequiredTables();
    static const std::vector<std::string>& DefaultRequiredTables();

    // Load the tables once per run (later calls do nothing), from the cache data source or
    // from the given bytes. An archive that is missing or does not load is reported in the log
    // and the built-in archive ("Data/table", then "table") is loaded in its place, so the game
    // never goes on without tables while a built-in archive exists.
    void Load();
    void Load(std::span<const std::uint8_t> bytesFileData);
    void ReferenceManagerLoad();
    bool IsLoadTable() const { return m_isLoadTable; }
    void Clear() { m_isLoadTable = false; }
    void LoadData() {}

    // The common-configuration value of key converted to T (int, float or std::string); the
    // zero value of T (0, or the empty text) when the key is missing or does not convert.
    template <class T>
    T GetCommonConfig(const std::string& _key) const {
        T value{};
        GetCommonConfig(_key, value);
        return value;
    }
    // The same, answering whether the key exists (true with the zero value for a value that
    // does not convert).
    template <class T>
    bool GetCommonConfig(const std::string& _key, T& value) const {
        const std::string* text = FindCommonConfigValue(_key);
        value = text ? ToType<T>(*text) : T{};
        return text != nullptr;
    }

    // value read as T in the invariant notation (for text: the text itself); T's zero value
    // when it does not convert.
    template <class T>
    static T ToType(std::string_view value) {
        return YARQ::ReferenceTable::ReadInvariant<T>(value).value_or(T{});
    }

private:
    const std::string* FindCommonConfigValue(const std::string& key) const;
    // Loads one archive into the reference manager; false (with the reason logged) on failure.
    static bool LoadArchive(std::span<const std::uint8_t> bytes, std::string_view what);
    static void LoadBuiltInFallback();

    bool m_isLoadTable = false;
};
