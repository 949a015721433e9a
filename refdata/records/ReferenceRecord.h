#pragma once
// Declares a read-only reference record from one column list, so that the loader, the table
// packer and the tests share a single description of each table:
//
//   #define CREF_EXAMPLE_COLUMNS(COLUMN) COLUMN(std::int32_t, ExampleID) COLUMN(std::string, Name)
//   WHISK_REFERENCE_RECORD(CRefExample, CREF_EXAMPLE_COLUMNS)
//
// gives a class with one getter per column (ExampleID(), Name()), private members that start
// at their zero values (0, false, empty text), and Fields() listing the columns in order, the
// key first. Only the row reader (TableRow.h) fills a record, through Fields().
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/engine/Fields.h"
#include "refdata/TableField.h"

#define WHISK_RECORD_COLUMN_GETTER(Type, Name) \
    const Type& Name() const { return m_##Name; }
#define WHISK_RECORD_COLUMN_FIELD(Type, Name) , ::engine::F(#Name, &Self::m_##Name)
#define WHISK_RECORD_COLUMN_MEMBER(Type, Name) Type m_##Name{};

#define WHISK_REFERENCE_RECORD(ClassName, COLUMNS)                                             \
    class ClassName {                                                                          \
        using Self = ClassName;                                                                \
                                                                                               \
    public:                                                                                    \
        COLUMNS(WHISK_RECORD_COLUMN_GETTER)                                                    \
        static constexpr auto Fields() {                                                       \
            return ::engine::FieldList(std::tuple<>() COLUMNS(WHISK_RECORD_COLUMN_FIELD));     \
        }                                                                                      \
                                                                                               \
    private:                                                                                   \
        COLUMNS(WHISK_RECORD_COLUMN_MEMBER)                                                    \
    };
