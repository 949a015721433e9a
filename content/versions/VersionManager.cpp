#include "content/versions/VersionManager.h"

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
