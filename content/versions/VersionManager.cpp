/*
 * Guards the versioned files the game downloads: table archives and asset lists are checked by
 * reading them, and a finished archive download is recorded in ClientVersion. That record, a
 * version number and a file name, is the state CheckDownLoadVersion later compares with the disk.
 */
#include "content/versions/VersionManager.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "content/bundles/AssetVersionData.h"
#include "refdata/CFileCompressor.h"
#include "refdata/DataManager.h"
#include "refdata/ReferenceTables.h"

void VersionManager::CheckDownLoadVersion() {
    if (ClientVersion::RefVersionName.empty()) return;
    // With an error_code, exists does not throw; a failed lookup counts as a missing file and also
    // falls back to the built-in version.
    std::error_code ec;
    if (!std::filesystem::exists(GetVersionFilePath() + ClientVersion::RefVersionName + REFSFILE_EXTENTION, ec))
        ClientVersion::SetRefVersion(ClientVersion::BuiltInRefVersion);
}

void VersionManager::CompleteDownload(VersionType type, int32_t target_version, const std::string& file_name) {
    if (type != VersionType::Ref) return;
    ClientVersion::SetRefVersion(target_version);
    ClientVersion::SetRefFileName(file_name);
}

bool VersionManager::CheckDownload(VersionType type, const Bytes& bytes, std::string& error) {
    if (type == VersionType::Asset) {
        try {
            (void)YARQAssets::AssetVersions::Load(bytes);
            // Parsing is the whole test, and its result is discarded. Only std::invalid_argument
            // becomes an error text; another exception passes on to the caller.
            return true;
        } catch (const std::invalid_argument& e) {
            error = std::string("not an asset list: ") + e.what();
            return false;
        }
    }
    using YARQ::Engine::Utility::CFileCompressor;
    // The table entries are listed first (nothing inflated), then read and dropped one at a
    // time, so checking costs the archive plus its largest table.
    CFileCompressor::TableTexts tables;
    std::vector<std::string> names;
    const bool listed = CFileCompressor::ExtractToDataStrings(bytes, tables, &error, [&names](std::string_view name) {
        if (YARQ::ReferenceTable::FindReferenceTable(name) && std::find(names.begin(), names.end(), name) == names.end())
            names.emplace_back(name);
        // Refusing each entry makes this pass a listing only. Names unknown to the reference
        // tables are skipped and repeated ones kept once, so the next loop reads each table name
        // once.
        return false;
    });
    if (!listed) return false;
    for (const std::string& name : names)
        if (!CFileCompressor::ExtractToDataStrings(bytes, tables, &error,
                                                   [&name](std::string_view entry) { return entry == name; }))
            return false;
    // Readable entries are not enough: one absent required table also rejects the archive, and the
    // error names it.
    for (const std::string& table : DataManager::RequiredTables()) {
        if (std::find(names.begin(), names.end(), table) == names.end()) {
            error = "the archive lacks the table " + table;
            return false;
        }
    }
    return true;
}
