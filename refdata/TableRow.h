#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/engine/Fields.h"
#include "refdata/TableField.h"
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table text layout: rows separated by "##" and by nothing else, fields by ";". Every piece
// between separators counts, an empty one included; there is no quoting or escaping.
inline constexpr std::string_view kRowSeparator = "##";
inline constexpr char kFieldSeparator = ';';

std::vector<std::string_view> SplitTableRows(std::string_view text);
std::vector<std::string_view> SplitTableFields(std::string_view row);

// The column names of a record, in declaration order.
template <engine::Reflected Record>
const std::vector<std::string_view>& RecordColumnNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        engine::VisitFieldDescriptors<Record>([&](const auto& field) { out.push_back(field.name); });
        return out;
    }();
    return names;
}

// Column j of a row into one field, unless an earlier column failed or the row has no column
// j; a value that does not convert sets `error`. One function per member type, so that a
// record's reader is one call per field.
template <class Member>
void ReadTableColumn(const std::vector<std::string_view>& fields, std::size_t j, std::string_view name, Member& member,
                     std::optional<FieldError>& error) {
    if (error || j >= fields.size()) return;
    if (!ParseTableField(fields[j], member))
        error = FieldError{j, name, TableFieldTypeName<Member>(), std::string(fields[j])};
}

// Fills a record from one row: field j goes to column j while both exist; columns past the
// last field keep their zero values and fields past the last column are ignored. Returns the
// first field that does not convert, or nothing on success.
template <engine::Reflected Record>
std::optional<FieldError> ReadRecordRow(std::string_view row, Record& record) {
    std::vector<std::string_view> fields = SplitTableFields(row);
    std::optional<FieldError> error;
    engine::VisitFieldsIndexed(record, [&](std::size_t j, std::string_view name, auto& member) {
        ReadTableColumn(fields, j, name, member, error);
    });
    return error;
}

}  // namespace YARQ::ReferenceTable
