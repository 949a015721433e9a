/*
 * Splits the text in one pass over its characters, with a flag telling whether the current one
 * lies inside quotes. Two local lambdas close fields and rows, and the result is either all the
 * rows or one error.
 */
#include "platform/localization/CsvReader.h"

namespace localization {

std::variant<std::vector<CsvReader::Row>, CsvReader::Error> CsvReader::Parse(std::string_view text, char separator) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool quoted = false;      // inside a quoted part
    bool rowStarted = false;  // the current row has content (so an empty last line adds nothing)
    int line = 1;
    int quoteLine = 0;

    auto endField = [&] {
        // A moved-from string has an unspecified value, so it is cleared before the next field is
        // built in it.
        row.push_back(std::move(field));
        field.clear();
    };
    auto endRow = [&] {
        // Closing the last field here gives every row at least one field; a blank line becomes a
        // row with one empty field.
        endField();
        rows.push_back(std::move(row));
        row.clear();
        rowStarted = false;
    };

    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                // A line break inside a field is kept as "\n", whichever way the file wrote it.
            } else {
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        // A quote opens a quoted part anywhere in a field, not just at its start: ab"c,d" reads as
        // the single field abc,d.
        if (c == '"') {
            quoted = true;
            quoteLine = line;
            rowStarted = true;
        } else if (c == separator) {
            endField();
            rowStarted = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++line;
            endRow();
        } else {
            field += c;
            rowStarted = true;
        }
    }
    if (quoted) return Error{"a quoted field opened on line " + std::to_string(quoteLine) + " is never closed"};
    // Text without a final line break still yields its last row: "a," ends as two fields, the
    // second one empty.
    if (rowStarted || !field.empty()) endRow();
    return rows;
}

}  // namespace localization
