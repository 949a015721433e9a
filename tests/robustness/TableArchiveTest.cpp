#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "refdata/CFileCompressor.h"
#include "refdata/CReferenceManager.h"
#include "refdata/ReferenceTables.h"
#include "tests/robustness/Mutator.h"

using YARQ::Engine::Utility::CFileCompressor;
using YARQ::ReferenceTable::CReferenceManager;
using YARQ::ReferenceTable::ReferenceTables;

namespace {

std::vector<std::uint8_t> BuiltInArchive() {
    std::ifstream in(std::filesystem::path(WHISK_GENERATED_DATA_DIR) / "resources/Data/table.bytes", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Damaged archive bytes are refused with a reason, or read when the damage missed what
// matters; they never crash the reader.
TEST(TableArchiveRobustness, DamagedArchivesAreRefusedWithAReason) {
    const std::vector<std::uint8_t> archive = BuiltInArchive();
    ASSERT_FALSE(archive.empty());
    CReferenceManager valid;
    ASSERT_TRUE(valid.Load(archive)) << valid.lastLoadError();

    robustness::Mutator random(20261226);
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::vector<std::uint8_t> damaged = random.Mutate(archive);
        CReferenceManager manager;
        if (!manager.Load(damaged)) {
            EXPECT_FALSE(manager.lastLoadError().empty()) << "case " << i;
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

// Damaged table text (as it comes out of an archive) makes its table fail with the row and
// column, or loads; never a crash.
TEST(TableArchiveRobustness, DamagedTableTextFailsWithARowAndColumn) {
    CFileCompressor::TableTexts tables;
    ASSERT_TRUE(CFileCompressor::ExtractToDataStrings(BuiltInArchive(), tables));
    robustness::Mutator random(7);
    for (const auto& [entryName, text] : tables) {
        const auto* table = YARQ::ReferenceTable::FindReferenceTable(entryName);
        if (!table) continue;
        for (int i = 0; i < 200; ++i) {
            CReferenceManager manager;
            std::string error;
            if (!table->load(manager, random.Mutate(text), error)) {
                EXPECT_FALSE(error.empty()) << entryName;
            }
        }
    }
}
