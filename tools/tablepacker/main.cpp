// tablepacker TABLES_FOLDER ARCHIVE [ARCHIVE...]
// Packs the authored design tables into the reference-table archive, written to every ARCHIVE
// path. Reports each error as "file:line:column: message" and fails when there is any.
#include <cstdio>
#include <vector>

#include "tools/tablepacker/TablePacker.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TABLES_FOLDER ARCHIVE [ARCHIVE...]\n", argv[0]);
        return 2;
    }
    std::vector<std::filesystem::path> outputs(argv + 2, argv + argc);
    std::vector<tablepacker::PackError> errors = tablepacker::PackTables(argv[1], outputs);
    for (const tablepacker::PackError& error : errors) std::fprintf(stderr, "%s: error: %s\n", argv[0], error.ToString().c_str());
    return errors.empty() ? 0 : 1;
}
