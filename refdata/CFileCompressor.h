#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "refdata/OrderedDictionary.h"

namespace YARQ::Engine::Utility {

// Writes and reads the reference-table archive: a zip whose entries are deflated and
// encrypted with the traditional PKWARE encryption under the archive password (unencrypted
// entries are read as they are). The game only reads (ExtractToDataStrings); the packer writes.
class CFileCompressor {
public:
    // Entry name (file name without folder part and last extension) to table text, in the
    // order of the archive's central directory.
    using TableTexts = OrderedDictionary<std::string, std::string>;

    // Reads every file entry of the archive. The dictionary is emptied first; on false it
    // holds the tables read so far and must not be used. False for a missing or unreadable
    // file, bytes that are not a zip (no bytes included), an entry that does not decrypt or
    // fails its checksum, and two entries with the same entry name. When error is given it
    // receives the reason.
    // An entry that unpacks to more than this, or an archive to more than kMaxArchiveBytes,
    // fails the read (a damaged or hostile archive must not exhaust memory).
    static constexpr std::size_t kMaxEntryBytes = 32u << 20;
    static constexpr std::size_t kMaxArchiveBytes = 128u << 20;

    static bool ExtractToDataStrings(const std::string& compressFilePath, TableTexts& dicRefTableDataString,
                                     std::string* error = nullptr);
    static bool ExtractToDataStrings(std::span<const std::uint8_t> datas, TableTexts& dicRefTableDataString,
                                     std::string* error = nullptr);

    // Packs the files directly inside folderPath whose extension is exactly ".ref" or ".sch",
    // or a server build file, into a new archive at compressFilePath (replacing it). False,
    // leaving an empty archive, when the folder holds no file. Input and output errors throw
    // std::runtime_error; a partly written archive then stays.
    static bool CompressFiles(const std::string& folderPath, const std::string& compressFilePath);

    // Unpack every file entry into extractPath joined with the entry's full name (the folders
    // must exist), then delete the archive. ExtractToTextFiles decodes each entry as table
    // text and writes it as UTF-8 without a byte-order mark; ExtractToFiles copies the bytes.
    // Any failure returns false and keeps the archive.
    static bool ExtractToTextFiles(const std::string& compressFilePath, const std::string& extractPath);
    static bool ExtractToFiles(const std::string& compressFilePath, const std::string& extractPath);

    // True when the file name's extension (with its dot, compared exactly) is a server build
    // extension; false for an empty name.
    static bool _IsServerBuildFile(std::string_view fileName);

    static inline const std::vector<std::string> m_ServerBuildFileExtensions{".dll", ".exe", ".pdb", ".dat"};
};

}  // namespace YARQ::Engine::Utility
