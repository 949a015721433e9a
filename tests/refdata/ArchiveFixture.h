#pragma once
// Real password zips for the reference-data tests.
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "refdata/TableArchivePassword.h"
#include "tests/support/TempFolder.h"

namespace testing_refdata {

struct ZipEntry {
    std::string name;  // full name; a trailing "/" makes a folder entry
    std::string content;
    bool encrypted = true;
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A zip archive of the given entries, deflated; encrypted entries use the traditional PKWARE
// encryption with `password` (the archive password by default).
inline std::vector<std::uint8_t> MakeZip(const std::vector<ZipEntry>& entries,
                                         std::string password = std::string(TableArchivePassword())) {
    TempFolder folder;
    std::filesystem::path file = folder.path() / "archive.zip";
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("zip_open");
    for (const ZipEntry& entry : entries) {
        zip_int64_t index;
        if (!entry.name.empty() && entry.name.back() == '/') {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
            if (index >= 0) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
            if (index >= 0 && entry.encrypted)
                zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE, password.c_str());
        }
        if (index < 0) throw std::runtime_error("zip_file_add");
    }
    if (entries.empty()) {
        zip_discard(archive);
        return {0x50, 0x4B, 0x05, 0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close");
    return ReadBytes(file);
}

// An unencrypted zip of these (name, content) entries, as bytes in a text.
inline std::string MakePlainZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<ZipEntry> plain;
    for (const auto& [name, content] : entries) plain.push_back({name, content, false});
    const std::vector<std::uint8_t> zip = MakeZip(plain);
    return std::string(zip.begin(), zip.end());
}

}  // namespace testing_refdata
