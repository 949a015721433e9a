/*
 * Rows are gathered into a fresh dictionary, and only one that took every row replaces the
 * dictionary in use, so a refused table leaves lookups as they were. Both Load overloads unpack an
 * archive into texts by entry name and pass them to LoadTables, which finds each table's
 * description and calls its load function; that function comes back to the Regist method defined
 * here. Regist and Reset both go through Replace, which retires the old dictionary and moves the
 * version on. Nothing here takes a lock, so a load must not overlap lookups on another thread.
 */
#include "refdata/CReferenceManager.h"

#include <filesystem>
#include <optional>

#include "core/singletons/CSingleton.h"
#include "refdata/InvariantNumber.h"
#include "refdata/ReferenceTables.h"

namespace YARQ::ReferenceTable {

using YARQ::Engine::Utility::CFileCompressor;

namespace {

// Consumes rows even when it fails: with keys 1, 2, 1 the third Add returns false, and the records
// already moved are destroyed with fresh.
template <class Record>
std::optional<UniqueTable<Record>> UniqueFrom(RecordList<Record>& rows) {
    if (rows.empty()) return std::nullopt;
    UniqueTable<Record> fresh;
    for (auto& row : rows) {
        if (!row) return std::nullopt;
        // The key is taken before the record is moved away; reading it inside the Add call would
        // depend on the order in which the arguments are evaluated.
        RecordKey<Record> key = RecordKeyOf(*row);
        if (!fresh.Add(std::move(key), std::unique_ptr<const Record>(std::move(row)))) return std::nullopt;
    }
    return fresh;
}

template <class Record>
std::optional<GroupedTable<Record>> GroupedFrom(RecordList<Record>& rows) {
    if (rows.empty()) return std::nullopt;
    GroupedTable<Record> fresh;
    for (auto& row : rows) {
        if (!row) return std::nullopt;
        RecordKey<Record> key = RecordKeyOf(*row);
        // A repeated key extends its group: keys 5, 7, 5 give group 5 two rows and group 7 one,
        // with group 5 enumerated first.
        fresh[key].push_back(std::unique_ptr<const Record>(std::move(row)));
    }
    return fresh;
}

bool NamesATable(std::string_view entryName) { return FindReferenceTable(entryName) != nullptr; }

}  // namespace

// When the build fails, Replace is not reached, so neither the version nor the retired list
// changes.
#define WHISK_DEFINE_UNIQUE_TABLE(Name)                                                        \
    bool CReferenceManager::Regist##Name(RecordList<C##Name> objDatas) {                       \
        auto fresh = UniqueFrom(objDatas);                                                     \
        if (fresh) Replace(m_Dic##Name, std::move(*fresh));                                    \
        return fresh.has_value();                                                              \
    }                                                                                          \
    const C##Name* CReferenceManager::Find##Name(const RecordKey<C##Name>& key) const {        \
        const auto* found = m_Dic##Name.Find(key);                                             \
        return found ? found->get() : nullptr;                                                 \
    }
#define WHISK_DEFINE_GROUPED_TABLE(Name)                                                       \
    bool CReferenceManager::Regist##Name(RecordList<C##Name> objDatas) {                       \
        auto fresh = GroupedFrom(objDatas);                                                    \
        if (fresh) Replace(m_Dic##Name, std::move(*fresh));                                    \
        return fresh.has_value();                                                              \
    }                                                                                          \
    GroupRows<C##Name>* CReferenceManager::Find##Name(const RecordKey<C##Name>& key) {         \
        return m_Dic##Name.Find(key);                                                          \
    }
WHISK_REFERENCE_TABLES(WHISK_DEFINE_UNIQUE_TABLE, WHISK_DEFINE_GROUPED_TABLE)
#undef WHISK_DEFINE_UNIQUE_TABLE
#undef WHISK_DEFINE_GROUPED_TABLE

CReferenceManager& References() { return YARQ::Engine::Utility::CSingleton<CReferenceManager>::Instance(); }

CReferenceManager::CReferenceManager() = default;
CReferenceManager::CReferenceManager(CReferenceManager&&) = default;
CReferenceManager& CReferenceManager::operator=(CReferenceManager&&) = default;
CReferenceManager::~CReferenceManager() = default;

// The version moves once for each table, even one that was already empty. The list behind
// loadedTables() is left alone until the next LoadTables.
void CReferenceManager::Reset() {
#define WHISK_RESET_TABLE(Name) Replace(m_Dic##Name, {});
    WHISK_REFERENCE_TABLES(WHISK_RESET_TABLE, WHISK_RESET_TABLE)
#undef WHISK_RESET_TABLE
}

bool CReferenceManager::Load(const std::string& refsFilePath) {
    // The comparison is exact and case-sensitive: "a.refs" passes, while "a.REFS" and a bare
    // "table" are refused before the file is opened.
    if (std::filesystem::path(refsFilePath).extension() != ".refs") {
        m_lastLoadError = "not a table archive (the extension must be .refs): " + refsFilePath;
        return false;
    }
    CFileCompressor::TableTexts tables;
    if (!CFileCompressor::ExtractToDataStrings(refsFilePath, tables, &m_lastLoadError, NamesATable)) return false;
    return LoadTables(tables);
}

bool CReferenceManager::Load(std::span<const std::uint8_t> bytesFileData) {
    if (bytesFileData.empty()) {
        m_lastLoadError = "no archive bytes";
        return false;
    }
    CFileCompressor::TableTexts tables;
    if (!CFileCompressor::ExtractToDataStrings(bytesFileData, tables, &m_lastLoadError, NamesATable)) return false;
    return LoadTables(tables);
}

bool CReferenceManager::LoadTables(const CFileCompressor::TableTexts& tables) {
    // Cleared first and again on failure, so the list is either complete or empty. If the second
    // of three tables fails, the first has already been replaced but is not listed.
    m_loadedTables.clear();
    for (const auto& [entryName, text] : tables) {
        const ReferenceTableInfo* table = FindReferenceTable(entryName);
        if (!table) continue;
        std::string error;
        if (!table->load(*this, text, error)) {
            m_lastLoadError = "table " + entryName + ": " + error;
            m_loadedTables.clear();
            return false;
        }
        m_loadedTables.push_back(entryName);
    }
    m_lastLoadError.clear();
    return true;
}

int CReferenceManager::FindComboBonus(int comboCount) const {
    int result = 1;
    for (const auto& [id, combo] : m_DicRefCombo)
        if (combo->ComboMin() <= comboCount && comboCount <= combo->ComboMax()) result = combo->ScoreMultiple();
    return result;
}

}  // namespace YARQ::ReferenceTable
