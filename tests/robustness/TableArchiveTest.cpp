#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "refdata/CFileCompressor.h"
#include "refdata/CReferenceManager.h"
#include "refdata/ReferenceTables.h"
#include "tests/robustness/Mutator.h"
#include "platform/engine/DataFolders.h"

using YARQ::Engine::Utility::CFileCompressor;
using YARQ::ReferenceTable::CReferenceManager;
using YARQ::ReferenceTable::ReferenceTables;

namespace {

std::vector<std::uint8_t> BuiltInArchive() {
    std::ifstream in(engine::DataFolders::Generated() / "resources/Data/table.bytes", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian fields of a zip record.
void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A consistent zip with one stored entry whose 64-bit size record claims `claimedSize` bytes,
// with the given general-purpose flags.
std::vector<std::uint8_t> ZipClaimingSize(std::uint64_t claimedSize, std::uint16_t flags = 0) {
    const std::string name = "RefStage.ref", content = "1;2;3";
    const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(content.data()), content.size()));
    auto header = [&](std::vector<std::uint8_t>& out, bool central) {
        Put(out, central ? 0x02014b50 : 0x04034b50, 4);
        if (central) Put(out, 45, 2);
        Put(out, 45, 2), Put(out, flags, 2), Put(out, 0, 2), Put(out, 0, 2), Put(out, 0x21, 2), Put(out, crc, 4);
        Put(out, 0xFFFFFFFF, 4), Put(out, 0xFFFFFFFF, 4), Put(out, name.size(), 2), Put(out, 20, 2);
        if (central) Put(out, 0, 2), Put(out, 0, 2), Put(out, 0, 2), Put(out, 0, 4), Put(out, 0, 4);
        out.insert(out.end(), name.begin(), name.end());
        Put(out, 1, 2), Put(out, 16, 2), Put(out, claimedSize, 8), Put(out, content.size(), 8);
    };
    std::vector<std::uint8_t> local, central, zip;
    header(local, false);
    local.insert(local.end(), content.begin(), content.end());
    header(central, true);
    zip = local;
    zip.insert(zip.end(), central.begin(), central.end());
    Put(zip, 0x06054b50, 4), Put(zip, 0, 4), Put(zip, 1, 2), Put(zip, 1, 2), Put(zip, central.size(), 4);
    Put(zip, local.size(), 4), Put(zip, 0, 2);
    return zip;
}

}  // namespace

// An entry claiming an absurd size (a damaged or hostile archive) is read for what it holds,
// not allocated for what it claims.
TEST(TableArchiveRobustness, AnEntryClaimingAHugeSizeIsNotAllocatedForIt) {
    CFileCompressor::TableTexts tables;
    std::string error;
    if (!CFileCompressor::ExtractToDataStrings(ZipClaimingSize(0x7000000000000000), tables, &error)) {
        EXPECT_FALSE(error.empty());
    }
    ASSERT_TRUE(CFileCompressor::ExtractToDataStrings(ZipClaimingSize(5), tables, &error)) << error;
    EXPECT_EQ(tables.Find("RefStage") ? *tables.Find("RefStage") : "", "1;2;3");
}

// An entry under an encryption the reader cannot undo (here the strong-encryption flag) is
// refused before it is opened; libzip's own refusal leaks memory.
TEST(TableArchiveRobustness, AnEntryUnderAnUnsupportedEncryptionIsRefused) {
    CFileCompressor::TableTexts tables;
    std::string error;
    EXPECT_FALSE(CFileCompressor::ExtractToDataStrings(ZipClaimingSize(5, 0x41), tables, &error));
    EXPECT_NE(error.find("does not support"), std::string::npos) << error;
}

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
