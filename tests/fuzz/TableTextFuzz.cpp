// One reference table's text, as an archive entry holds it: the first byte picks the table,
// the rest is split into rows and fields, read into records and registered.
#include <string>

#include "refdata/CReferenceManager.h"
#include "refdata/ReferenceTables.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    using namespace YARQ::ReferenceTable;
    if (size == 0) return 0;
    const auto tables = ReferenceTables();
    const ReferenceTableInfo& table = tables[data[0] % tables.size()];
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    CReferenceManager manager;
    std::string error;
    (void)table.load(manager, text, error);
    std::string key;
    (void)table.readRow(text.substr(0, text.find("##")), key);
    return 0;
}
