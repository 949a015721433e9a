/*
 * Packs reference files into an encrypted zip and unpacks such archives to memory or to disk,
 * using libzip. Both reading routes open a source, from a path or from bytes, pass it through
 * OpenArchive, which sets the password, and then walk the entries in ForEachFileEntry, where a
 * visitor decides what becomes of each content. Readers report failure by returning false, while
 * packing throws. Ownership of libzip objects changes hands at several calls, so the release steps
 * depend on whether the call before them succeeded.
 */
#include "refdata/CFileCompressor.h"

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "refdata/TableArchivePassword.h"
#include "refdata/TextDecoder.h"

namespace YARQ::Engine::Utility {

namespace fs = std::filesystem;

namespace {

// zip_discard frees the archive without writing pending changes. An exception during packing
// therefore drops the unfinished archive, and only an explicit zip_close writes one.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Room made for an entry's content before reading it.
constexpr zip_uint64_t kMaxSizeHint = 1 << 20;

// Callers may pass no error string; the text is then dropped.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string ZipErrorText(zip_error_t* error) { return zip_error_strerror(error); }

// Accepts both slash kinds, since entry names may come from tools on other platforms. A path
// without a slash is returned whole. The result is a view into the argument and must not outlive
// it.
std::string_view FileNameOf(std::string_view path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The result keeps its dot: "a.b.ref" gives ".ref", and a name without a dot gives an empty view.
// Pass a bare file name, because a dot in a folder part would be found too.
std::string_view ExtensionOf(std::string_view fileName) {
    std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : fileName.substr(dot);
}

// The entry name of an archive entry: its file name without folder part and last extension.
std::string EntryName(std::string_view fullName) {
    // Only the last extension goes: "x/items.v2.ref" becomes "items.v2". Entries that differ only
    // in folder or last extension, such as "items.ref" and "items.sch", end up with the same name.
    std::string_view file = FileNameOf(fullName);
    std::size_t dot = file.rfind('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

// Takes over the source in either outcome: on success the archive owns it, on failure it is freed
// here. Callers must not free it themselves.
ZipHandle OpenArchive(zip_source_t* source, std::string* error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    // ZIP_CHECKCONS makes libzip run stricter consistency checks on the archive's structure while
    // opening it.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive) {
        // The text has to be built before zip_error_fini releases the error's data.
        SetError(error, "not a readable zip archive: " + ZipErrorText(&zipError));
        zip_error_fini(&zipError);
        zip_source_free(source);
        return nullptr;
    }
    zip_error_fini(&zipError);
    // Set once for the whole archive, so entries are opened later without passing a password.
    // libzip keeps its own copy, which lets the temporary string go.
    zip_set_default_password(archive, std::string(TableArchivePassword()).c_str());
    return ZipHandle(archive);
}

ZipHandle OpenArchiveBytes(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        SetError(error, "no archive bytes");
        return nullptr;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 tells libzip not to free the buffer. The bytes are not copied, so they must stay alive
    // and unchanged until the archive handle is gone; here that is within the caller's
    // ExtractToDataStrings call.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    zip_error_fini(&zipError);
    if (!source) {
        SetError(error, "cannot read the archive bytes");
        return nullptr;
    }
    return OpenArchive(source, error);
}

ZipHandle OpenArchiveFile(const std::string& path, std::string* error) {
    std::error_code ec;
    // file_size returns the largest value, not 0, when it fails, so the error code is tested as
    // well. Missing, empty and non-regular files share one message.
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) == 0 || ec) {
        SetError(error, "no archive file at " + path);
        return nullptr;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // Start 0 and length -1 mean the whole file.
    zip_source_t* source = zip_source_file_create(path.c_str(), 0, -1, &zipError);
    if (!source) {
        SetError(error, "cannot open " + path + ": " + ZipErrorText(&zipError));
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    return OpenArchive(source, error);
}

// Calls visit(full entry name, content) for every file entry in central-directory order,
// decrypting and checking each entry's checksum; stops at the first failure.
bool ForEachFileEntry(zip_t* archive, std::string* error,
                      const std::function<bool(const std::string&, std::vector<std::uint8_t>&)>& visit) {
    zip_int64_t count = zip_get_num_entries(archive, 0);
    // Counts unpacked bytes over all entries, whereas content.size() covers only the current one;
    // the two limits need separate counts.
    std::size_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            SetError(error, "entry " + std::to_string(i) + " cannot be read");
            return false;
        }
        std::string name = stat.name;
        if (!name.empty() && name.back() == '/') continue;  // a folder
        // Checked here rather than left to opening the entry, which fails the same way but
        // leaks memory inside libzip.
        if (((stat.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(stat.comp_method, 0)) ||
            ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && !zip_encryption_method_supported(stat.encryption_method, 0))) {
            SetError(error, "entry " + name + " uses a compression or encryption method the reader does not support");
            return false;
        }
        std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0));
        if (!file) {
            SetError(error, "entry " + name + " cannot be opened: " + zip_strerror(archive));
            return false;
        }
        std::vector<std::uint8_t> content;
        // The size an entry claims is only a hint: a damaged archive may claim any size.
        if (stat.valid & ZIP_STAT_SIZE) content.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>(stat.size, kMaxSizeHint)));
        std::uint8_t buffer[16384];
        for (;;) {
            // Reading must continue until 0 is returned, because libzip compares the checksum when
            // it reaches the end of the entry. Stopping at the claimed size could miss a mismatch.
            zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
            if (read < 0) {
                SetError(error, "entry " + name + " is damaged or the password is wrong: " +
                                    zip_error_strerror(zip_file_get_error(file.get())));
                return false;
            }
            if (read == 0) break;
            total += static_cast<std::size_t>(read);
            // Tested before the block is appended, so content never grows past its limit. An entry
            // of exactly 32 MiB passes after 2048 full blocks of 16384 bytes; one more byte fails.
            if (content.size() + static_cast<std::size_t>(read) > CFileCompressor::kMaxEntryBytes ||
                total > CFileCompressor::kMaxArchiveBytes) {
                // If both limits are exceeded at once, the message names the entry limit.
                SetError(error, "entry " + name + " unpacks to more than " +
                                    std::to_string(content.size() + static_cast<std::size_t>(read) > CFileCompressor::kMaxEntryBytes
                                                       ? CFileCompressor::kMaxEntryBytes
                                                       : CFileCompressor::kMaxArchiveBytes) +
                                    " bytes");
                return false;
            }
            content.insert(content.end(), buffer, buffer + read);
        }
        // The visitor sees an entry only after it was read completely. When it returns false,
        // setting the error text is its own job.
        if (!visit(name, content)) return false;
    }
    return true;
}

bool ReadTables(ZipHandle archive, CFileCompressor::TableTexts& tables, std::string* error) {
    // The opener has already filled in the reason, so the error is left as it is.
    if (!archive) return false;
    return ForEachFileEntry(archive.get(), error, [&](const std::string& fullName, std::vector<std::uint8_t>& content) {
        std::string name = EntryName(fullName);
        // Add refuses a name that is already present, which turns a duplicate into a failure
        // instead of a silent replacement.
        if (!tables.Add(name, YARQ::ReferenceTable::DecodeTableText(content))) {
            SetError(error, "two entries have the entry name " + name);
            return false;
        }
        return true;
    });
}

// Replaces an existing file. Parent folders are not created, so a missing one makes the open fail.
bool WriteFile(const fs::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

bool Extract(const std::string& compressFilePath, const std::string& extractPath, bool asText) {
    // The archive handle is a temporary that lives until the end of this statement, so the archive
    // is closed before it is removed below. Files written before a failing entry stay on disk.
    bool ok = ForEachFileEntry(OpenArchiveFile(compressFilePath, nullptr).get(), nullptr,
                               [&](const std::string& fullName, std::vector<std::uint8_t>& content) {
                                   fs::path target = fs::path(extractPath) / fullName;
                                   if (!asText) return WriteFile(target, content.data(), content.size());
                                   std::string text = YARQ::ReferenceTable::DecodeTableText(content);
                                   return WriteFile(target, text.data(), text.size());
                               });
    if (!ok) return false;
    std::error_code ec;
    return fs::remove(compressFilePath, ec) && !ec;
}

// The 22-byte end record of a zip archive without entries.
constexpr std::uint8_t kEmptyArchive[22] = {0x50, 0x4B, 0x05, 0x06};

// Used by CompressFiles alone; the reading functions return false instead.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

}  // namespace

bool CFileCompressor::ExtractToDataStrings(const std::string& compressFilePath, TableTexts& dicRefTableDataString,
                                           std::string* error) {
    // Cleared before opening, so a failed open leaves no tables from an earlier call.
    dicRefTableDataString.clear();
    return ReadTables(OpenArchiveFile(compressFilePath, error), dicRefTableDataString, error);
}

bool CFileCompressor::ExtractToDataStrings(std::span<const std::uint8_t> datas, TableTexts& dicRefTableDataString,
                                           std::string* error) {
    dicRefTableDataString.clear();
    return ReadTables(OpenArchiveBytes(datas, error), dicRefTableDataString, error);
}

bool CFileCompressor::CompressFiles(const std::string& folderPath, const std::string& compressFilePath) {
    // Collects every regular file whatever its extension, since the false result depends on the
    // folder having no file at all; the extension filter comes later. Subfolders are not entered.
    // The listing order is unspecified, and the entries are added in that order.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folderPath))
        if (entry.is_regular_file()) files.push_back(entry.path());

    if (files.empty()) {
        if (!WriteFile(compressFilePath, kEmptyArchive, sizeof kEmptyArchive)) Fail("cannot write " + compressFilePath);
        return false;
    }

    int openError = 0;
    zip_t* archive = zip_open(compressFilePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (!archive) Fail("cannot create " + compressFilePath);
    ZipHandle guard(archive);
    const std::string password(TableArchivePassword());
    std::size_t added = 0;
    for (const fs::path& file : files) {
        std::string name = file.filename().string();
        std::string_view extension = ExtensionOf(name);
        if (extension != ".ref" && extension != ".sch" && !_IsServerBuildFile(name)) continue;
        // libzip reads the file's content only in zip_close, so the files must stay in place and
        // unchanged until then.
        zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
        if (!source) Fail("cannot read " + file.string() + ": " + zip_strerror(archive));
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // zip_file_add takes the source over only on success; after a failure it still belongs
            // to this function.
            zip_source_free(source);
            Fail("cannot add " + name + ": " + zip_strerror(archive));
        }
        auto at = static_cast<zip_uint64_t>(index);
        // Converts from the file clock to the system clock, as the entry's time is set as a time_t
        // in whole seconds.
        auto modified = fs::file_time_type::clock::to_sys(fs::last_write_time(file));
        // Level 9 is deflate's strongest. These calls only record settings; compression and
        // encryption take place in zip_close.
        if (zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_encryption(archive, at, ZIP_EM_TRAD_PKWARE, password.c_str()) != 0 ||
            zip_file_set_mtime(archive, at, std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(modified)), 0) != 0)
            Fail("cannot set up the entry " + name + ": " + zip_strerror(archive));
        ++added;
    }
    // The folder had files, but none passed the filter. Unlike the case of a folder without files,
    // this returns true.
    if (added == 0) {
        // libzip writes no file for an archive without entries.
        guard.reset();
        if (!WriteFile(compressFilePath, kEmptyArchive, sizeof kEmptyArchive)) Fail("cannot write " + compressFilePath);
        return true;
    }
    // A failed zip_close leaves the archive allocated, so the guard still has to discard it when
    // Fail throws.
    if (zip_close(archive) != 0) Fail("cannot write " + compressFilePath + ": " + zip_strerror(archive));
    // A successful zip_close has already freed the archive; without this release the guard would
    // free it a second time.
    guard.release();
    return true;
}

bool CFileCompressor::ExtractToTextFiles(const std::string& compressFilePath, const std::string& extractPath) {
    return Extract(compressFilePath, extractPath, true);
}

bool CFileCompressor::ExtractToFiles(const std::string& compressFilePath, const std::string& extractPath) {
    return Extract(compressFilePath, extractPath, false);
}

bool CFileCompressor::_IsServerBuildFile(std::string_view fileName) {
    if (fileName.empty()) return false;
    // The comparison is case-sensitive: "game.dll" matches, "game.DLL" does not. A name without a
    // dot gives an empty extension, which is not in the list.
    std::string_view extension = ExtensionOf(FileNameOf(fileName));
    return std::find(m_ServerBuildFileExtensions.begin(), m_ServerBuildFileExtensions.end(), extension) !=
           m_ServerBuildFileExtensions.end();
}

}  // namespace YARQ::Engine::Utility
