#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The packer of the design tables: reads the authored tables of a folder and writes the
// reference-table archive.
//
// Authored form: one table a file, named after the table without its "Ref" prefix and with
// ".txt" (Stage.txt holds the table RefStage). Lines whose first non-blank character is "#"
// and blank lines are skipped. The first other line names the columns, separated by "|", and
// must list the record's columns in order; every further line is one row, its fields separated
// by "|" and trimmed of spaces and tabs.
//
// Archive form: one entry "Ref<Table>.ref" per file, rows joined by "##", fields by ";".
namespace tablepacker {

struct PackError {
    std::string file;  // as given (the folder joined with the file name)
    int line = 0;      // 1-based; 0 when the error concerns the whole file
    int column = 0;    // 1-based character column of the field; 0 when none
    std::string message;

    std::string ToString() const;  // "file:line:column: message"
};

// The archive text of one authored table (entry name "Ref" + stem), or the errors found in it.
struct PackedTable {
    std::string entryName;
    std::string text;
};
std::vector<PackError> ConvertAuthoredTable(const std::filesystem::path& file, PackedTable& out);

// Converts every ".txt" file of tablesFolder (in name order), checks each row against its
// record's columns, writes the archive to every output path, and loads it back to check it.
// Returns the errors; nothing is written when there are any.
std::vector<PackError> PackTables(const std::filesystem::path& tablesFolder,
                                  const std::vector<std::filesystem::path>& outputs);

}  // namespace tablepacker
