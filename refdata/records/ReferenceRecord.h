#pragma once
// Declares a read-only reference record from one column list, so that the loader, the table
// packer and the tests share a single description of each table:
//
//   #define CREF_EXAMPLE_COLUMNS(COLUMN) COLUMN(std::int32_t, ExampleID) COLUMN(std::string, Name)
//   WHISK_REFERENCE_RECORD(CRefExample, CREF_EXAMPLE_COLUMNS)
//
// gives a class with one getter per column (ExampleID(), Name()), the key's type (Key, the
// first column's) and value (KeyColumn()), private members that start at their zero values (0, false, empty text),
// and Fields() listing the columns in order, the key first. Only the row reader (TableRow.h) fills a record, through Fields(). Fields() is a
// template (of the record, itself by default) so that the compiler builds the list only in the
// files that read rows, not in every file that names a record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/engine/FieldsFwd.h"
#include "refdata/TableField.h"

namespace YARQ::ReferenceTable::detail {
// The first of the column types (the key's), named without building the field list; the
// leading type stands for the comma the column list starts with.
template <class Leading, class First, class... Rest>
struct FirstColumn {
    using Type = First;
};
// The first of the column values (the key's), likewise.
template <class First, class... Rest>
constexpr const First& FirstValue(std::nullptr_t, const First& first, const Rest&...) {
    return first;
}
}  // namespace YARQ::ReferenceTable::detail

namespace YARQ::ReferenceTable {
// The type of a record's key: its first column.
template <class Record>
using RecordKey = typename Record::Key;
// The key of a record: the value of its first column, read without building the field list.
template <class Record>
const RecordKey<Record>& RecordKeyOf(const Record& record) {
    return record.KeyColumn();
}
}  // namespace YARQ::ReferenceTable

#define WHISK_RECORD_COLUMN_GETTER(Type, Name) \
    const Type& Name() const { return m_##Name; }
#define WHISK_RECORD_COLUMN_FIELD(Type, Name) , ::engine::F(#Name, &Record::m_##Name)
#define WHISK_RECORD_COLUMN_TYPE(Type, Name) , Type
#define WHISK_RECORD_COLUMN_MEMBER(Type, Name) Type m_##Name{};
#define WHISK_RECORD_COLUMN_VALUE(Type, Name) , m_##Name

#define WHISK_REFERENCE_RECORD(ClassName, COLUMNS)                                             \
    class ClassName {                                                                          \
    public:                                                                                    \
        using Key = ::YARQ::ReferenceTable::detail::FirstColumn<void COLUMNS(WHISK_RECORD_COLUMN_TYPE)>::Type; \
        COLUMNS(WHISK_RECORD_COLUMN_GETTER)                                                    \
        const Key& KeyColumn() const {                                                         \
            return ::YARQ::ReferenceTable::detail::FirstValue(nullptr COLUMNS(WHISK_RECORD_COLUMN_VALUE)); \
        }                                                                                      \
        template <class Record = ClassName>                                                    \
        static constexpr auto Fields() {                                                       \
            return ::engine::FieldList(std::tuple<>() COLUMNS(WHISK_RECORD_COLUMN_FIELD));     \
        }                                                                                      \
                                                                                               \
    private:                                                                                   \
        COLUMNS(WHISK_RECORD_COLUMN_MEMBER)                                                    \
    };
