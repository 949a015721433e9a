#include "content/versions/VersionManager.h"

#include <algorithm>
#include <stdexcept>

#include "content/bundles/AssetVersionData.h"
#include "refdata/CFileCompressor.h"
#include "refdata/DataManager.h"
#include "refdata/ReferenceTables.h"

void VersionManager::CheckDownLoadVersion() {
    if (ClientVersion::RefVersionName.empty()) return;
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
            return true;
        } catch (const std::invalid_argument& e) {
            error = std::string("not an asset list: ") + e.what();
            return false;
        }
    }
    using YARQ::Engine::Utility::CFileCompressor;
    CFileCompressor::TableTexts tables;
    const auto namesATable = [](std::string_view name) { return YARQ::ReferenceTable::FindReferenceTable(name) != nullptr; };
    if (!CFileCompressor::ExtractToDataStrings(bytes, tables, &error, namesATable)) return false;
    for (const std::string& table : DataManager::RequiredTables()) {
        if (!tables.Find(table)) {
            error = "the archive lacks the table " + table;
            return false;
        }
    }
    return true;
}
