/*
 * Converts authored text tables to the archive's row format, checks them, and publishes the
 * archive. ConvertAuthoredTable handles one file: it matches the header with the registered table,
 * then splits, checks and rejoins each row. PackTables runs it over a folder, and goes on to write
 * staging files, compress them and load the result back only when no table had an error. The
 * outputs are replaced last, so a failure before that step leaves the previous ones as they were.
 */
#include "tools/tablepacker/TablePacker.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/engine/FileReader.h"
#include "refdata/CFileCompressor.h"
#include "refdata/CReferenceManager.h"
#include "refdata/ReferenceTables.h"
#include "refdata/TableRow.h"

namespace tablepacker {

namespace fs = std::filesystem;
using YARQ::Engine::Utility::CFileCompressor;
namespace ref = YARQ::ReferenceTable;

namespace {

// The text is a view into the line it was split from, so it must not be used after the next line
// is read into that string.
struct AuthoredField {
    std::string_view text;
    int column = 0;  // 1-based character column where the field's text starts
};

// Reports through leading how many characters were cut from the front, which SplitAuthoredLine
// needs for the column number. A carriage return is cut at the end only, so files with Windows
// line ends read the same.
std::string_view TrimBlank(std::string_view text, std::size_t& leading) {
    leading = 0;
    while (leading < text.size() && (text[leading] == ' ' || text[leading] == '\t')) ++leading;
    text.remove_prefix(leading);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Cuts the line at every bar and keeps empty fields, so "a||b" gives three and a line without a
// bar gives one. In "1 | Soup" the second field starts at index 3 with one blank, so its column is
// 3 + 1 + 1 = 5. There is no escape: a bar cannot be part of a field.
std::vector<AuthoredField> SplitAuthoredLine(std::string_view line) {
    std::vector<AuthoredField> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = line.find('|', start);
        std::string_view raw = line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        std::size_t leading = 0;
        std::string_view text = TrimBlank(raw, leading);
        fields.push_back({text, static_cast<int>(start + leading + 1)});
        if (bar == std::string_view::npos) return fields;
        start = bar + 1;
    }
}

// The "#" counts only as the first non-blank character; later in a line it is ordinary data.
bool IsSkipped(std::string_view line) {
    std::size_t leading = 0;
    std::string_view text = TrimBlank(line, leading);
    return text.empty() || text.front() == '#';
}

std::string JoinNames(const std::vector<std::string_view>& names) {
    std::string out;
    for (std::string_view name : names) out += (out.empty() ? "" : " | ") + std::string(name);
    return out;
}

// The file's text without a leading byte-order mark.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::optional<std::string> text = engine::FileReader::ReadAll(file);
    // Left in place, the mark would become part of the first column name and the header would not
    // match.
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

}  // namespace

std::string PackError::ToString() const {
    std::string out = file;
    if (line > 0) out += ":" + std::to_string(line);
    if (column > 0) out += ":" + std::to_string(column);
    return out + ": " + message;
}

std::vector<PackError> ConvertAuthoredTable(const fs::path& file, PackedTable& out) {
    std::vector<PackError> errors;
    const std::string fileName = file.string();
    auto fail = [&](int line, int column, std::string message) {
        errors.push_back({fileName, line, column, std::move(message)});
    };

    out.entryName = "Ref" + file.stem().string();
    const ref::ReferenceTableInfo* table = ref::FindReferenceTable(out.entryName);
    if (!table) {
        fail(0, 0, "no table is named " + out.entryName);
        return errors;
    }
    std::optional<std::string> content = ReadFile(file);
    if (!content) {
        fail(0, 0, "cannot be read");
        return errors;
    }
    const std::vector<std::string_view>& columns = table->columns();

    std::istringstream lines(*content);
    std::string line;
    int lineNumber = 0;
    bool headerSeen = false;
    std::map<std::string, int> keyLines;
    std::vector<std::string> rows;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (IsSkipped(line)) continue;
        std::vector<AuthoredField> fields = SplitAuthoredLine(line);
        if (!headerSeen) {
            headerSeen = true;
            std::vector<std::string_view> names;
            for (const AuthoredField& field : fields) names.push_back(field.text);
            // Names and order must both match, since rows are matched to columns by position
            // alone. A wrong header ends the conversion, as errors for the rows below it would
            // mean little.
            if (names != columns)
                fail(lineNumber, 1, "the header must name the columns of " + out.entryName + ": " + JoinNames(columns));
            if (!errors.empty()) return errors;
            continue;
        }
        // The loop below indexes columns with the field's position, so the counts must agree
        // first.
        if (fields.size() != columns.size()) {
            fail(lineNumber, 1,
                 "the row has " + std::to_string(fields.size()) + " fields, the table " + std::to_string(columns.size()));
            continue;
        }
        std::string row;
        bool usable = true;
        for (std::size_t j = 0; j < fields.size(); ++j) {
            std::string_view text = fields[j].text;
            // These are the archive's field and row separators; inside a field they would split
            // the row in the wrong place.
            if (text.find(';') != std::string_view::npos || text.find("##") != std::string_view::npos) {
                fail(lineNumber, fields[j].column,
                     "column " + std::string(columns[j]) + ": a field cannot hold \";\" or \"##\"");
                // The loop goes on after this, so every bad field of the row is reported.
                usable = false;
            }
            if (j > 0) row += ref::kFieldSeparator;
            row += text;
        }
        if (!usable) continue;
        std::string key;
        // Has the table's own reader parse the joined row, which also yields the key. The error's
        // column indexes fields, leading back to the position in the authored line.
        if (auto fieldError = table->readRow(row, key)) {
            fail(lineNumber, fields[fieldError->column].column,
                 "column " + std::string(fieldError->columnName) + " (" + std::string(fieldError->columnType) +
                     "): cannot read \"" + fieldError->field + "\"");
            continue;
        }
        if (!table->grouped) {
            auto [at, added] = keyLines.emplace(key, lineNumber);
            if (!added) {
                fail(lineNumber, fields[0].column,
                     "the key " + key + " is already used on line " + std::to_string(at->second));
                continue;
            }
        }
        rows.push_back(std::move(row));
    }
    // The lack of rows is reported only when there is no other error, since rejected rows already
    // explain it.
    if (!headerSeen) fail(0, 0, "has no header line");
    else if (rows.empty() && errors.empty()) fail(0, 0, "has no rows");
    out.text.clear();
    for (const std::string& row : rows) {
        if (!out.text.empty()) out.text += ref::kRowSeparator;
        out.text += row;
    }
    return errors;
}

// Converts all files before deciding, so one run shows the errors of every table. An empty folder
// is an error too, not an empty archive.
std::vector<PackError> PackTables(const fs::path& tablesFolder, const std::vector<fs::path>& outputs) {
    std::vector<PackError> errors;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(tablesFolder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    if (ec) return {{tablesFolder.string(), 0, 0, "cannot list the folder: " + ec.message()}};
    std::sort(files.begin(), files.end());
    if (files.empty()) return {{tablesFolder.string(), 0, 0, "holds no table"}};

    std::vector<PackedTable> tables;
    for (const fs::path& file : files) {
        PackedTable table;
        std::vector<PackError> fileErrors = ConvertAuthoredTable(file, table);
        errors.insert(errors.end(), fileErrors.begin(), fileErrors.end());
        tables.push_back(std::move(table));
    }
    // Without outputs the call is a check of the tables only; the code below needs at least the
    // first path.
    if (!errors.empty() || outputs.empty()) return errors;

    // concat adds to the whole file name, so "x.refs" gives "x.refs.staging" beside the first
    // output, and the extension is not replaced.
    const fs::path staging = fs::path(outputs.front()).concat(".staging");
    try {
        // Clears what an interrupted run may have left, which would otherwise lie among the new
        // entries.
        fs::remove_all(staging);
        fs::create_directories(staging);
        for (const PackedTable& table : tables) {
            // Binary mode keeps the bytes unchanged on every platform. The stream closes at the
            // end of each round, before the folder is compressed.
            std::ofstream out(staging / (table.entryName + ".ref"), std::ios::binary);
            out << table.text;
            if (!out) throw std::runtime_error("cannot write " + (staging / (table.entryName + ".ref")).string());
        }
        const fs::path archive = fs::path(outputs.front()).concat(".new");
        fs::create_directories(archive.parent_path());
        CFileCompressor::CompressFiles(staging.string(), archive.string());
        fs::remove_all(staging);

        // Reads the archive from disk and loads it as reference tables; only then are the outputs
        // overwritten.
        std::optional<std::string> packed = ReadFile(archive);
        ref::CReferenceManager check;
        if (!packed || !check.Load(std::span<const std::uint8_t>(
                           reinterpret_cast<const std::uint8_t*>(packed->data()), packed->size()))) {
            errors.push_back({archive.string(), 0, 0, "the packed archive does not load: " + check.lastLoadError()});
            fs::remove(archive);
            return errors;
        }
        for (const fs::path& output : outputs) {
            fs::create_directories(output.parent_path());
            fs::copy_file(archive, output, fs::copy_options::overwrite_existing);
        }
        fs::remove(archive);
    } catch (const std::exception& failure) {
        // This overload reports through ec instead of throwing, so cleaning up cannot hide the
        // failure being handled.
        fs::remove_all(staging, ec);
        errors.push_back({outputs.front().string(), 0, 0, failure.what()});
    }
    return errors;
}

}  // namespace tablepacker
