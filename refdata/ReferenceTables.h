#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "refdata/TableField.h"

namespace YARQ::ReferenceTable {

class CReferenceManager;

// What the loader and the table tools know of one table: its entry name, its columns, how to
// read one of its rows and how to load a whole table text into the manager.
struct ReferenceTableInfo {
    std::string_view entryName;  // "RefStage": the archive entry; the record class is "C" + entryName
    bool grouped;
    const std::vector<std::string_view>& (*columns)();
    // Reads one row into a scratch record; gives the first field that does not convert, or
    // nothing and the row's key as text.
    std::optional<FieldError> (*readRow)(std::string_view row, std::string& keyText);
    // Splits the text into rows, reads them and registers them; false with a reason on failure.
    bool (*load)(CReferenceManager& manager, std::string_view text, std::string& error);
};

// All tables, in the manager's (alphabetical) order.
std::span<const ReferenceTableInfo> ReferenceTables();
// The table of an entry name, or nullptr when the name names no table.
const ReferenceTableInfo* FindReferenceTable(std::string_view entryName);

}  // namespace YARQ::ReferenceTable
