#include "content/versions/ResourceManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/versions/ClientVersion.h"
#include "content/versions/VersionManager.h"
#include "platform/engine/Resources.h"
#include "refdata/DataManager.h"

namespace {

// The table loader reads the archive of the current version through this front.
[[maybe_unused]] const bool kCacheDataSourceInstalled =
    (DataManager::SetCacheDataSource(&ResourceManager::GetCacheData), true);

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
        const std::filesystem::path cached =
            VersionManager::GetVersionFilePath() + ClientVersion::RefVersionName + VersionManager::REFSFILE_EXTENTION;
        std::error_code ec;
        std::ifstream in;
        if (std::filesystem::is_regular_file(cached, ec)) in.open(cached, std::ios::binary);
        if (in) return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (auto builtIn = Load("Data/table", false)) return *builtIn;
    return std::nullopt;
}

void ResourceManager::Clear() { m_LoadObjects.clear(); }
