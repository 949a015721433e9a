/*
 * Binds each table's entry name to functions instantiated for its record type, so that code
 * holding only a name and a text can load a table. LoadTable reads all rows before it calls the
 * manager's Regist method, so a field that does not read leaves that table untouched. The entries
 * are generated from WHISK_REFERENCE_TABLES and searched by name.
 */
#include "refdata/ReferenceTables.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <type_traits>

#include "refdata/CReferenceManager.h"
#include "refdata/TableRow.h"

namespace YARQ::ReferenceTable {

namespace {

// Keys other than text are written as numbers; an enum key appears as its underlying value.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>)
        return key;
    else
        return std::to_string(static_cast<long long>(key));
}

// The record is only a means to check the row and get its key; keyText is set only on success.
template <class Record>
std::optional<FieldError> ReadRow(std::string_view row, std::string& keyText) {
    Record record;
    if (auto error = ReadRecordRow(row, record)) return error;
    keyText = KeyText(RecordKeyOf(record));
    return std::nullopt;
}

// Reads every row of a table's text with readRow, in order; false with the error at the first
// row that does not read. The same for every table, so compiled once.
bool ReadRows(std::string_view text, std::string& error,
              const std::function<std::optional<FieldError>(std::string_view row)>& readRow) {
    // Rows and columns are reported counting from 1: a bad first field in the third row gives "row
    // 3, column 1".
    std::size_t rowNumber = 0;
    for (std::string_view row : SplitTableRows(text)) {
        ++rowNumber;
        if (auto fieldError = readRow(row)) {
            error = "row " + std::to_string(rowNumber) + ", column " + std::to_string(fieldError->column + 1) + " (" +
                    std::string(fieldError->columnName) + ", " + std::string(fieldError->columnType) +
                    "): cannot read \"" + fieldError->field + "\"";
            return false;
        }
    }
    return true;
}

// Regist is a template argument, so each table gets a plain function whose address fits in the
// table below.
template <class Record, auto Regist>
bool LoadTable(CReferenceManager& manager, std::string_view text, std::string& error) {
    RecordList<Record> rows;
    const bool read = ReadRows(text, error, [&rows](std::string_view row) {
        auto record = std::make_unique<Record>();
        auto fieldError = ReadRecordRow(row, *record);
        if (!fieldError) rows.push_back(std::move(record));
        return fieldError;
    });
    if (!read) return false;
    if (!(manager.*Regist)(std::move(rows))) {
        error = "its rows were refused (a key appears twice)";
        return false;
    }
    return true;
}

// The entry name is the record class without its leading C: RefStage goes with CRefStage and
// RegistRefStage. The trailing comma separates the entries once the list is expanded.
#define WHISK_UNIQUE_TABLE_INFO(Name) \
    ReferenceTableInfo{#Name, false, &RecordColumnNames<C##Name>, &ReadRow<C##Name>, &LoadTable<C##Name, &CReferenceManager::Regist##Name>},
#define WHISK_GROUPED_TABLE_INFO(Name) \
    ReferenceTableInfo{#Name, true, &RecordColumnNames<C##Name>, &ReadRow<C##Name>, &LoadTable<C##Name, &CReferenceManager::Regist##Name>},
// The order comes from WHISK_REFERENCE_TABLES. A name added out of order can be missed by the
// binary search, and LoadTables would then skip its entry as unknown.
const ReferenceTableInfo kTables[] = {WHISK_REFERENCE_TABLES(WHISK_UNIQUE_TABLE_INFO, WHISK_GROUPED_TABLE_INFO)};
#undef WHISK_UNIQUE_TABLE_INFO
#undef WHISK_GROUPED_TABLE_INFO

}  // namespace

std::span<const ReferenceTableInfo> ReferenceTables() { return kTables; }

const ReferenceTableInfo* FindReferenceTable(std::string_view entryName) {
    // kTables is in alphabetical order of entry names.
    auto it = std::lower_bound(std::begin(kTables), std::end(kTables), entryName,
                               [](const ReferenceTableInfo& table, std::string_view name) { return table.entryName < name; });
    // lower_bound gives the first name not less than the one asked for, which may be a different
    // name, so equality is still checked.
    return it != std::end(kTables) && it->entryName == entryName ? &*it : nullptr;
}

}  // namespace YARQ::ReferenceTable
