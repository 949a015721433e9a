#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/DateTime.h"

namespace YARQ::ReferenceTable {

// A field that does not convert to its column's type.
struct FieldError {
    std::size_t column = 0;  // 0-based column index
    std::string_view columnName;
    std::string_view columnType;
    std::string field;
};

// Converts one field of a table row to its column type; false when the field does not convert.
// Numbers follow the invariant notation (InvariantNumber.h); a bool is a whole number in the int
// range, 0 false and anything else true; a text column takes the field exactly as it stands;
// a date-time takes the invariant culture's forms: "yyyy-M-d" or "yyyy/M/d" (month and day of
// one or two digits), or "M/d/yyyy", optionally followed by a space or "T" and "H:mm",
// "H:mm:ss" or "H:mm:ss.fffffff" (hour of one or two digits) with an optional "AM"/"PM", and
// an optional "Z" (UTC; otherwise the kind is unspecified).
bool ParseTableField(std::string_view field, std::int32_t& out);
bool ParseTableField(std::string_view field, std::int64_t& out);
bool ParseTableField(std::string_view field, std::int16_t& out);
bool ParseTableField(std::string_view field, std::uint8_t& out);
bool ParseTableField(std::string_view field, bool& out);
bool ParseTableField(std::string_view field, std::string& out);
bool ParseTableField(std::string_view field, engine::DateTime& out);

// The name of a column type as the table tools report it ("int", "byte", "date-time", ...).
template <class T>
constexpr std::string_view TableFieldTypeName();

template <> constexpr std::string_view TableFieldTypeName<std::int32_t>() { return "int"; }
template <> constexpr std::string_view TableFieldTypeName<std::int64_t>() { return "long"; }
template <> constexpr std::string_view TableFieldTypeName<std::int16_t>() { return "short"; }
template <> constexpr std::string_view TableFieldTypeName<std::uint8_t>() { return "byte"; }
template <> constexpr std::string_view TableFieldTypeName<bool>() { return "bool"; }
template <> constexpr std::string_view TableFieldTypeName<std::string>() { return "text"; }
template <> constexpr std::string_view TableFieldTypeName<engine::DateTime>() { return "date-time"; }

}  // namespace YARQ::ReferenceTable
