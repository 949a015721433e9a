/*
 * Tests reading table archives into named texts, unpacking them to disk and packing a folder into
 * one. Most cases build a zip in memory with MakeZip, hand it to ExtractToDataStrings and compare
 * the returned tables; cases that need files work inside a TempFolder. Failures show as a false
 * return, with an error text where the caller passes a string for it. CompressFiles is checked by
 * reading its archive back, so packing and reading must agree on how entries are named.
 */
#include <gtest/gtest.h>

#include "refdata/CFileCompressor.h"
#include "refdata/TextDecoder.h"
#include "tests/refdata/ArchiveFixture.h"

using YARQ::Engine::Utility::CFileCompressor;
using namespace testing_refdata;

namespace {

// Copies the tables into a vector of pairs, so that one comparison checks names, texts and their
// order together.
std::vector<std::pair<std::string, std::string>> Entries(const CFileCompressor::TableTexts& tables) {
    return {tables.begin(), tables.end()};
}

// Builds the string from a byte list because a plain literal would end at its first zero byte, and
// the UTF-16 and UTF-32 cases are full of them.
std::string Bytes(std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

TEST(CFileCompressor, ReadsEntriesInArchiveOrderNamedWithoutFolderAndLastExtension) {
    // The folder entry "tables/" yields no table, and "deep/" is dropped from its file's name.
    // Only the last extension goes, so "Ref.Stage.ref" becomes "Ref.Stage", and names differing in
    // case stay separate tables.
    auto archive = MakeZip({{"RefStage.ref", "1001;A"},
                            {"tables/", ""},
                            {"deep/RefCat.ref", "1;x"},
                            {"Ref.Stage.ref", "a"},
                            {"refstage.ref", "lower"},
                            {"NoExtension", "plain", false}});
    CFileCompressor::TableTexts tables;
    ASSERT_TRUE(CFileCompressor::ExtractToDataStrings(archive, tables));
    EXPECT_EQ(Entries(tables), (std::vector<std::pair<std::string, std::string>>{{"RefStage", "1001;A"},
                                                                               {"RefCat", "1;x"},
                                                                               {"Ref.Stage", "a"},
                                                                               {"refstage", "lower"},
                                                                               {"NoExtension", "plain"}}));
}

TEST(CFileCompressor, TwoEntriesWithOneEntryNameFail) {
    // Both paths shorten to "RefStage" once the folder is dropped. The read fails rather than
    // letting one text replace the other.
    auto archive = MakeZip({{"a/RefStage.ref", "1"}, {"b/RefStage.ref", "2"}});
    CFileCompressor::TableTexts tables;
    EXPECT_FALSE(CFileCompressor::ExtractToDataStrings(archive, tables));
}

TEST(CFileCompressor, AnArchiveWithoutEntriesReadsEmpty) {
    CFileCompressor::TableTexts tables;
    // A successful read replaces what the container held, even when the archive brings nothing to
    // put there.
    tables.Add("stale", "left from before");
    EXPECT_TRUE(CFileCompressor::ExtractToDataStrings(MakeZip({}), tables));
    EXPECT_TRUE(tables.empty());
}

TEST(CFileCompressor, BadSourcesFailWithoutThrowing) {
    CFileCompressor::TableTexts tables;
    std::string error;
    EXPECT_FALSE(CFileCompressor::ExtractToDataStrings(std::span<const std::uint8_t>{}, tables, &error));
    EXPECT_FALSE(error.empty());
    const std::string notZip = "this is not a zip archive at all";
    EXPECT_FALSE(CFileCompressor::ExtractToDataStrings(
        std::span(reinterpret_cast<const std::uint8_t*>(notZip.data()), notZip.size()), tables));
    // A zip keeps its directory at the end, so cutting the file in half loses the list of entries.
    auto truncated = MakeZip({{"RefStage.ref", "1001;A"}});
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(CFileCompressor::ExtractToDataStrings(truncated, tables));
    EXPECT_FALSE(CFileCompressor::ExtractToDataStrings("/no/such/archive.refs", tables));
}

TEST(CFileCompressor, EveryWrongPasswordFailsTheReadEvenWhenItPassesTheCheckByte) {
    // The traditional encryption checks one byte of the password first, so about one wrong
    // password in 256 gets through to the data; the checksum at the end must catch those.
    const std::string text(400, 'x');
    // With 600 different passwords, about two (600 / 256) should pass the check byte, so the
    // checksum path is very likely to be exercised. Text and password both change with each round.
    int failed = 0;
    for (int i = 0; i < 600; ++i) {
        auto archive = MakeZip({{"RefStage.ref", text + std::to_string(i)}}, "wrong password " + std::to_string(i));
        CFileCompressor::TableTexts tables;
        if (!CFileCompressor::ExtractToDataStrings(archive, tables)) ++failed;
    }
    EXPECT_EQ(failed, 600);
}

TEST(CFileCompressor, ADamagedEntryFailsTheRead) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += std::to_string(i * 7919) + ";";
    auto archive = MakeZip({{"RefCat.ref", "1;fine"}, {"RefStage.ref", text}});
    // Flip a byte in the middle of the second entry's data.
    std::size_t second = std::string_view(reinterpret_cast<const char*>(archive.data()), archive.size()).find("RefStage.ref");
    ASSERT_NE(second, std::string::npos);
    // The search stops at the first byte of the entry's name, which is 12 bytes long. The
    // remaining offset moves past the name and into the stored data, leaving the name itself
    // intact.
    archive[second + 12 + 12 + 40] ^= 0x5A;
    CFileCompressor::TableTexts tables;
    EXPECT_FALSE(CFileCompressor::ExtractToDataStrings(archive, tables));
}

TEST(CFileCompressor, ByteOrderMarksSelectTheEncodingAndAreDropped) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The four-byte mark FF FE 00 00 begins with the two-byte mark FF FE, so the longer one must
    // be tried first or "A" would be read as UTF-16. The pair D83D DE00 has to join into one
    // four-byte UTF-8 character. Without a mark the bytes are taken as UTF-8, and a stray FF or a
    // cut-off C3 each turns into the replacement character EF BF BD. Literals are split after a
    // mark because a hex escape would swallow a following digit such as "1".
    const Case cases[] = {
        {"\xEF\xBB\xBF" "1;caf\xC3\xA9", "1;caf\xC3\xA9"},
        {Bytes({0xFF, 0xFE, '1', 0, ';', 0, 0xE9, 0}), "1;\xC3\xA9"},
        {Bytes({0xFE, 0xFF, 0, '1', 0, ';', 0xD8, 0x3D, 0xDE, 0x00}), "1;\xF0\x9F\x98\x80"},
        {Bytes({0xFF, 0xFE, 0, 0, 'A', 0, 0, 0}), "A"},
        {Bytes({0, 0, 0xFE, 0xFF, 0, 0, 0, 'B'}), "B"},
        {"no mark", "no mark"},
        {Bytes({'a', 0xFF, 'b', 0xC3}), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(YARQ::ReferenceTable::DecodeTableText(bytes), c.text);
    }
    CFileCompressor::TableTexts tables;
    // The same decoding must happen inside the archive read, otherwise the mark would stick to the
    // first field, "1001".
    ASSERT_TRUE(CFileCompressor::ExtractToDataStrings(MakeZip({{"RefStage.ref", "\xEF\xBB\xBF" "1001;A"}}), tables));
    EXPECT_EQ(*tables.Find("RefStage"), "1001;A");
}

TEST(CFileCompressor, CompressFilesPacksTableAndServerFilesOfTheFolderOnly) {
    TempFolder folder;
    // Extensions are matched by exact case, so "REFSTAGE.REF" is left out along with "notes.txt",
    // and subfolders are not entered. That leaves three of the six files.
    for (const char* name : {"RefStage.ref", "Data.sch", "tool.dll", "notes.txt", "REFSTAGE.REF", "sub/RefCat.ref"})
        folder.Write(std::string("in/") + name, std::string("content of ") + name);
    const std::string archivePath = (folder.path() / "out.refs").string();
    ASSERT_TRUE(CFileCompressor::CompressFiles((folder.path() / "in").string(), archivePath));

    CFileCompressor::TableTexts tables;
    ASSERT_TRUE(CFileCompressor::ExtractToDataStrings(archivePath, tables));
    EXPECT_EQ(tables.size(), 3u);
    EXPECT_EQ(*tables.Find("RefStage"), "content of RefStage.ref");
    EXPECT_EQ(*tables.Find("Data"), "content of Data.sch");
    EXPECT_EQ(*tables.Find("tool"), "content of tool.dll");
}

TEST(CFileCompressor, CompressingAnEmptyFolderFailsAndLeavesAnEmptyArchive) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "empty");
    const std::string archivePath = (folder.path() / "out.refs").string();
    // The false return does not mean that no file was written: the archive exists and reads back
    // as a valid one with no tables.
    EXPECT_FALSE(CFileCompressor::CompressFiles((folder.path() / "empty").string(), archivePath));
    CFileCompressor::TableTexts tables;
    EXPECT_TRUE(CFileCompressor::ExtractToDataStrings(archivePath, tables));
    EXPECT_TRUE(tables.empty());
}

TEST(CFileCompressor, ExtractToTextFilesWritesDecodedTextsAndDeletesTheArchive) {
    TempFolder folder;
    const auto archivePath = folder.path() / "tables.refs";
    auto archive = MakeZip({{"RefStage.ref", "\xEF\xBB\xBF" "1001;A"}});
    // The temporary stream closes at the end of this statement, so the archive is complete on disk
    // before it is extracted.
    std::ofstream(archivePath, std::ios::binary).write(reinterpret_cast<const char*>(archive.data()), archive.size());
    std::filesystem::create_directories(folder.path() / "out");
    ASSERT_TRUE(CFileCompressor::ExtractToTextFiles(archivePath.string(), (folder.path() / "out").string()));
    EXPECT_FALSE(std::filesystem::exists(archivePath));
    auto written = ReadBytes(folder.path() / "out/RefStage.ref");
    EXPECT_EQ(std::string(written.begin(), written.end()), "1001;A");
    // The successful extraction above deleted the archive, so a second attempt on the same path
    // has no source and fails.
    EXPECT_FALSE(CFileCompressor::ExtractToFiles(archivePath.string(), (folder.path() / "out").string()));
}

TEST(CFileCompressor, ServerBuildFilesAreKnownByTheirExactExtension) {
    EXPECT_FALSE(CFileCompressor::_IsServerBuildFile(""));
    EXPECT_TRUE(CFileCompressor::_IsServerBuildFile("tool.dll"));
    EXPECT_TRUE(CFileCompressor::_IsServerBuildFile("game.exe"));
    EXPECT_TRUE(CFileCompressor::_IsServerBuildFile("x.pdb"));
    EXPECT_TRUE(CFileCompressor::_IsServerBuildFile("save.dat"));
    // The comparison is case-sensitive and needs the dot, so neither "x.DLL" nor a file simply
    // called "dll" counts.
    EXPECT_FALSE(CFileCompressor::_IsServerBuildFile("x.DLL"));
    EXPECT_FALSE(CFileCompressor::_IsServerBuildFile("dll"));
}

TEST(CFileCompressor, AnEntryThatUnpacksBeyondTheCapFailsTheRead) {
    // The second text is one byte over the cap. The entry before it is fine, yet the whole read
    // fails, and the error names the entry at fault.
    auto archive = MakeZip({{"RefCat.ref", "1;fine"}, {"RefStage.ref", std::string(CFileCompressor::kMaxEntryBytes + 1, '0')}});
    CFileCompressor::TableTexts tables;
    std::string error;
    EXPECT_FALSE(CFileCompressor::ExtractToDataStrings(archive, tables, &error));
    EXPECT_NE(error.find("RefStage.ref unpacks to more than"), std::string::npos) << error;
}
