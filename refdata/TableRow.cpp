/*
 * Cuts table text into rows and a row into fields without copying: the returned views point into
 * the caller's text, which must outlive them. Both functions return one piece more than the
 * separators they find, so even empty input yields one empty piece.
 */
#include "refdata/TableRow.h"

namespace YARQ::ReferenceTable {

std::vector<std::string_view> SplitTableRows(std::string_view text) {
    std::vector<std::string_view> rows;
    for (;;) {
        std::size_t at = text.find(kRowSeparator);
        // When no separator is left, at is npos and substr returns the whole remainder, so the
        // last piece is stored before the loop ends.
        rows.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return rows;
        // Matching runs from the left without overlap: "a###b" gives "a" and "#b".
        text.remove_prefix(at + kRowSeparator.size());
    }
}

// Empty pieces keep their place, so later columns do not shift: "1;;3;" gives "1", "", "3" and "".
std::vector<std::string_view> SplitTableFields(std::string_view row) {
    std::vector<std::string_view> fields;
    for (;;) {
        std::size_t at = row.find(kFieldSeparator);
        fields.push_back(row.substr(0, at));
        if (at == std::string_view::npos) return fields;
        row.remove_prefix(at + 1);
    }
}

}  // namespace YARQ::ReferenceTable
