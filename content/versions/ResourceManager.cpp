#include "content/versions/ResourceManager.h"

#include <filesystem>

#include "content/versions/ClientVersion.h"
#include "content/versions/VersionManager.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "refdata/DataManager.h"

namespace {

// The table loader reads the archive of the current version through this front.
[[maybe_unused]] const bool kCacheDataSourceInstalled =
    (DataManager::SetCacheDataSource(&ResourceManager::GetCacheData, &ResourceManager::DiscardCacheData), true);

std::filesystem::path CachedArchivePath() {
    return VersionManager::GetVersionFilePath() + ClientVersion::RefVersionName + VersionManager::REFSFILE_EXTENTION;
}

}  // namespace

std::shared_ptr<const ResourceManager::Bytes> ResourceManager::Load(const std::string& path, bool save) {
    if (path.empty()) return nullptr;
    if (auto it = m_LoadObjects.find(path); it != m_LoadObjects.end()) return it->second;
    std::optional<Bytes> bytes = engine::Resources::LoadBytes(path);
    if (!bytes) return nullptr;
    auto loaded = std::make_shared<const Bytes>(std::move(*bytes));
    if (save) m_LoadObjects.emplace(path, loaded);
    return loaded;
}

std::optional<ResourceManager::Bytes> ResourceManager::GetCacheData() {
    if (ClientVersion::CurrRefVersion > ClientVersion::BuiltInRefVersion) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(CachedArchivePath(), ec))
            if (std::optional<std::string> text = engine::FileReader::ReadAll(CachedArchivePath()))
                return Bytes(text->begin(), text->end());
    }
    if (auto builtIn = Load("Data/table", false)) return *builtIn;
    return std::nullopt;
}

void ResourceManager::DiscardCacheData() {
    if (ClientVersion::CurrRefVersion <= ClientVersion::BuiltInRefVersion) return;
    std::error_code ec;
    if (std::filesystem::remove(CachedArchivePath(), ec))
        engine::Log::Warning("the cached table archive " + CachedArchivePath().filename().string() +
                             " does not load; it was removed and is downloaded again at the next start");
    ClientVersion::SetRefVersion(ClientVersion::BuiltInRefVersion);
}

void ResourceManager::Clear() { m_LoadObjects.clear(); }
