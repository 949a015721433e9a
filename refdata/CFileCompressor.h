#pragma once
#include <cstdint>
#include <functional>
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
    // Which entries to read, by entry name; an empty filter reads every entry.
    using EntryFilter = std::function<bool(std::string_view entryName)>;

    // Caps on what reading an archive may decompress, well above any real table archive, so
    // that a small archive claiming or holding huge contents (a zip bomb) is refused instead
    // of filling the memory.
    struct Limits {
        std::uint64_t entryBytes = 256ull << 20;    // one entry
        std::uint64_t archiveBytes = 1024ull << 20;  // every entry read, together
    };
    static Limits limits();
    // Replaces the caps (tests, tools); answers the ones replaced.
    static Limits SetLimits(Limits limits);

    // Reads every file entry of the archive that the filter takes. The dictionary is emptied
    // first; on false it holds the tables read so far and must not be used. False for a
    // missing or unreadable file, bytes that are not a zip (no bytes included), an entry that
    // does not decrypt or fails its checksum, an entry or archive past the limits, and two
    // entries with the same entry name. When error is given it receives the reason.
    static bool ExtractToDataStrings(const std::string& compressFilePath, TableTexts& dicRefTableDataString,
                                     std::string* error = nullptr, const EntryFilter& filter = {});
    static bool ExtractToDataStrings(std::span<const std::uint8_t> datas, TableTexts& dicRefTableDataString,
                                     std::string* error = nullptr, const EntryFilter& filter = {});

    // Packs the files directly inside folderPath whose extension is exactly ".ref" or ".sch",
    // or a server build file, into a new archive at compressFilePath (replacing it). False,
    // leaving an empty archive, when the folder holds no file. Input and output errors throw
    // std::runtime_error; a partly written archive then stays.
    static bool CompressFiles(const std::string& folderPath, const std::string& compressFilePath);

    // Unpack every file entry into extractPath joined with the entry's full name (the folders
    // must exist), then delete the archive. ExtractToTextFiles decodes each entry as table
    // text and writes it as UTF-8 without a byte-order mark; ExtractToFiles copies the bytes.
    // Any failure returns false and keeps the archive: a file that is not a readable zip, and
    // an entry whose name would leave extractPath (an absolute name, or a ".." part), which is
    // refused before anything is written.
    static bool ExtractToTextFiles(const std::string& compressFilePath, const std::string& extractPath);
    static bool ExtractToFiles(const std::string& compressFilePath, const std::string& extractPath);

    // True when the file name's extension (with its dot, compared exactly) is a server build
    // extension; false for an empty name.
    static bool _IsServerBuildFile(std::string_view fileName);

    static inline const std::vector<std::string> m_ServerBuildFileExtensions{".dll", ".exe", ".pdb", ".dat"};
};

}  // namespace YARQ::Engine::Utility
