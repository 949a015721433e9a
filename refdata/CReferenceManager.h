#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "refdata/CFileCompressor.h"
#include "refdata/InvariantNumber.h"
#include "refdata/OrderedDictionary.h"
#include "refdata/ReferenceRecords.h"
#include "refdata/ReferenceTableList.h"
#include "core/numbers/TuningScale.h"

namespace YARQ::ReferenceTable {

// Rows handed to a table's registration, and the dictionaries the manager keeps: a unique
// table maps each key to its record, a grouped table to the list of its records. Both
// enumerate in row order.
template <class Record>
using RecordList = std::vector<std::unique_ptr<Record>>;
template <class Record>
using UniqueTable = OrderedDictionary<RecordKey<Record>, std::unique_ptr<const Record>>;
template <class Record>
using GroupRows = std::vector<std::unique_ptr<const Record>>;
template <class Record>
using GroupedTable = OrderedDictionary<RecordKey<Record>, GroupRows<Record>>;

// Owns every design table once loaded from the reference-table archive, and answers lookups.
// Reached through References(). For each table RefX there are:
//   RegistRefX(rows)  replaces the table; false (table unchanged) for no rows, an absent row,
//                     or a key met twice in a unique table
//   FindRefX(key)     unique: the record or nullptr; grouped: the manager's own list of the
//                     key's rows (not a copy; sorting it sorts it for every reader) or nullptr
//   GetRefXs()        the whole dictionary, in row order
// Records stay in place and unchanged for the rest of the run: a table that is replaced (a
// second Load, or Reset before the built-in fallback) is retired, not freed, so a record or a
// group list taken from it keeps its address and its values for as long as the manager lives;
// lookups see the new table.
class CReferenceManager {
public:
    // Made, moved and ended in the .cpp: the dictionaries of every table are built and
    // destroyed there once, not in each file that reaches the manager.
    CReferenceManager();
    CReferenceManager(CReferenceManager&&);
    CReferenceManager& operator=(CReferenceManager&&);
    ~CReferenceManager();

    // Reads an archive and loads its tables in archive order; entries that name no table are
    // skipped without being decompressed. Stops at the first table that fails (a field that does not convert to its
    // column type, or rows its registration refuses): tables loaded before it keep their new
    // content, that table and later ones keep what they held. False also for a path whose
    // extension is not ".refs", for no bytes, and for an archive that cannot be read (then no
    // table changes). Nothing is logged; lastLoadError() tells why the last load failed.
    bool Load(const std::string& refsFilePath);
    bool Load(std::span<const std::uint8_t> bytesFileData);
    const std::string& lastLoadError() const { return m_lastLoadError; }
    // Empties every table for lookups, keeping the records alive (see above).
    void Reset();
    // Tables replaced so far and kept alive.
    std::size_t retiredTableCount() const { return m_retiredTables.size(); }
    // The entry names of the tables the last successful load read.
    const std::vector<std::string>& loadedTables() const { return m_loadedTables; }
    // Changes whenever a table is replaced or emptied, and differs between two managers, so a
    // value read from the tables can be kept until it changes (see CommonConfigValue).
    std::uint64_t version() const { return m_version; }

#define WHISK_DECLARE_UNIQUE_TABLE(Name)                                                \
    bool Regist##Name(RecordList<C##Name> objDatas);                                    \
    const C##Name* Find##Name(const RecordKey<C##Name>& key) const;                     \
    const UniqueTable<C##Name>& Get##Name##s() const { return m_Dic##Name; }
#define WHISK_DECLARE_GROUPED_TABLE(Name)                                               \
    bool Regist##Name(RecordList<C##Name> objDatas);                                    \
    GroupRows<C##Name>* Find##Name(const RecordKey<C##Name>& key);                      \
    const GroupedTable<C##Name>& Get##Name##s() const { return m_Dic##Name; }
    WHISK_REFERENCE_TABLES(WHISK_DECLARE_UNIQUE_TABLE, WHISK_DECLARE_GROUPED_TABLE)
#undef WHISK_DECLARE_UNIQUE_TABLE
#undef WHISK_DECLARE_GROUPED_TABLE

    // The one reader of the common configuration: key's value read as T (a whole number, a
    // decimal or text, in the invariant notation); nothing when the key is missing or its value
    // does not read completely as a T. DataManager::GetCommonConfig reads through it too.
    template <class T>
    std::optional<T> ReadCommonConfig(const std::string& key) const {
        const CRefCommonConfig* row = FindRefCommonConfig(key);
        return row ? ReadInvariant<T>(row->Value()) : std::nullopt;
    }
    // The same as a number, defaultValue when the key is missing or does not read.
    float FindRefCommonConfig(const std::string& key, float defaultValue) const {
        return ReadCommonConfig<float>(key).value_or(defaultValue);
    }
    int FindRefCommonConfig(const std::string& key, int defaultValue) const {
        return ReadCommonConfig<int>(key).value_or(defaultValue);
    }
    // A whole number in 1/10000 or in 1/1000000 as the value it stands for, in single precision
    // (refdata/TuningScale.h); defaultValue, in the table's units, when the key is missing or
    // does not read.
    float FindRefCommonConfigTenThousandths(const std::string& key, int defaultValue) const {
        return TuningScale::TenThousandths(FindRefCommonConfig(key, defaultValue));
    }
    float FindRefCommonConfigMillionths(const std::string& key, int defaultValue) const {
        return TuningScale::Millionths(FindRefCommonConfig(key, defaultValue));
    }

    // The score multiple of the last combo row (row order) with ComboMin <= comboCount <=
    // ComboMax, or 1.
    int FindComboBonus(int comboCount) const;

private:
    bool LoadTables(const YARQ::Engine::Utility::CFileCompressor::TableTexts& tables);
    // A replaced table, kept alive until the manager ends.
    struct RetiredTable {
        virtual ~RetiredTable() = default;
    };
    template <class Table>
    struct RetiredTableOf final : RetiredTable {
        explicit RetiredTableOf(Table&& retired) : table(std::move(retired)) {}
        Table table;
    };
    // Puts `table` in its place and keeps the table it replaces alive.
    template <class Table>
    void Replace(Table& table, Table fresh) {
        if (!table.empty()) m_retiredTables.push_back(std::make_unique<RetiredTableOf<Table>>(std::move(table)));
        table = std::move(fresh);
        m_version = NextVersion();
    }
    static std::uint64_t NextVersion() {
        static std::uint64_t versions = 0;
        return ++versions;
    }

#define WHISK_DECLARE_UNIQUE_FIELD(Name) UniqueTable<C##Name> m_Dic##Name;
#define WHISK_DECLARE_GROUPED_FIELD(Name) GroupedTable<C##Name> m_Dic##Name;
    WHISK_REFERENCE_TABLES(WHISK_DECLARE_UNIQUE_FIELD, WHISK_DECLARE_GROUPED_FIELD)
#undef WHISK_DECLARE_UNIQUE_FIELD
#undef WHISK_DECLARE_GROUPED_FIELD

    std::string m_lastLoadError;
    std::vector<std::unique_ptr<RetiredTable>> m_retiredTables;
    std::vector<std::string> m_loadedTables;
    std::uint64_t m_version = NextVersion();
};

// The process's manager: CSingleton<CReferenceManager>::Instance().
CReferenceManager& References();

}  // namespace YARQ::ReferenceTable
