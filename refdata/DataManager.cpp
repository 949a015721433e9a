/*
 * Fetches the table archive from a replaceable source, loads it into the shared reference manager
 * and accepts it only if the required tables were read; otherwise the built-in archives are tried
 * in turn. The source, the rejection callback and the required list are process-wide statics, read
 * at load time, so they have to be set before Load to affect it. Load marks the tables as loaded
 * even when every archive failed, so another attempt needs Clear first.
 */
#include "refdata/DataManager.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "refdata/CReferenceManager.h"

using YARQ::ReferenceTable::CReferenceManager;
using YARQ::ReferenceTable::References;

namespace {

constexpr std::string_view kBuiltInArchive = "Data/table";
constexpr std::string_view kFallbackArchive = "table";

DataManager::ArchiveBytes BuiltInArchive() { return engine::Resources::LoadBytes(kBuiltInArchive); }

// A static inside the function is built on first use, so the source can be set during static
// initialisation in any order.
std::function<DataManager::ArchiveBytes()>& CacheDataSource() {
    static std::function<DataManager::ArchiveBytes()> source = BuiltInArchive;
    return source;
}

std::function<void()>& CacheDataRejected() {
    static std::function<void()> rejected;
    return rejected;
}

std::vector<std::string>& RequiredTableList() {
    static std::vector<std::string> tables = DataManager::DefaultRequiredTables();
    return tables;
}

}  // namespace

void DataManager::SetCacheDataSource(std::function<ArchiveBytes()> source, std::function<void()> onRejected) {
    // A null source restores the built-in one. The callback is replaced too, so a call that passes
    // only a source drops the earlier callback.
    CacheDataSource() = source ? std::move(source) : BuiltInArchive;
    CacheDataRejected() = std::move(onRejected);
}

void DataManager::SetRequiredTables(std::vector<std::string> entryNames) { RequiredTableList() = std::move(entryNames); }

const std::vector<std::string>& DataManager::RequiredTables() { return RequiredTableList(); }

const std::vector<std::string>& DataManager::DefaultRequiredTables() {
    static const std::vector<std::string> tables = {
        "RefBuilding", "RefBuildingGroup",    "RefBuildingGroupLevel", "RefCat",   "RefCollection",
        "RefCommonConfig", "RefCooking",      "RefRestUpgrade",        "RefRestUpgradeGroup", "RefStage",
        "RefStageClearReward", "RefWeather"};
    return tables;
}

void DataManager::Load() {
    if (m_isLoadTable) return;
    ReferenceManagerLoad();
    m_isLoadTable = true;
}

void DataManager::Load(std::span<const std::uint8_t> bytesFileData) {
    if (m_isLoadTable) return;
    // These bytes did not come from the cache source, so its rejection callback is not run.
    if (!LoadArchive(bytesFileData, "the table archive")) LoadBuiltInFallback();
    m_isLoadTable = true;
}

// Does not look at m_isLoadTable: a direct call loads again each time.
void DataManager::ReferenceManagerLoad() {
    ArchiveBytes bytes = CacheDataSource()();
    if (!bytes) {
        engine::Log::Error("Reference tables: no table archive is available");
        LoadBuiltInFallback();
        return;
    }
    if (LoadArchive(*bytes, "the table archive")) return;
    // Runs only when the source gave bytes that were refused; with no bytes there is nothing to
    // drop.
    if (const auto& rejected = CacheDataRejected()) rejected();
    LoadBuiltInFallback();
}

bool DataManager::LoadArchive(std::span<const std::uint8_t> bytes, std::string_view what) {
    CReferenceManager& manager = References();
    if (!manager.Load(bytes)) {
        engine::Log::Error("Reference tables: " + std::string(what) + " does not load: " + manager.lastLoadError());
        return false;
    }
    // The manager's tables are already replaced by now, so false here does not mean they are
    // unchanged. Without RefStage and RefWeather the log lists "RefStage, RefWeather", in the
    // order of the required list.
    std::string missing;
    const std::vector<std::string>& loaded = manager.loadedTables();
    for (const std::string& table : RequiredTables())
        if (std::find(loaded.begin(), loaded.end(), table) == loaded.end()) missing += (missing.empty() ? "" : ", ") + table;
    if (missing.empty()) return true;
    engine::Log::Error("Reference tables: " + std::string(what) + " lacks tables the game needs: " + missing);
    return false;
}

void DataManager::LoadBuiltInFallback() {
    for (std::string_view resource : {kBuiltInArchive, kFallbackArchive}) {
        ArchiveBytes bytes = engine::Resources::LoadBytes(resource);
        if (!bytes) continue;
        // Start from empty tables, so that nothing of the archive that failed stays; records
        // handed out before stay alive.
        References().Reset();
        if (LoadArchive(*bytes, "the built-in archive \"" + std::string(resource) + "\"")) {
            engine::Log::Warning("Reference tables: playing with the built-in archive \"" + std::string(resource) + "\"");
            return;
        }
    }
    engine::Log::Error("Reference tables: no built-in table archive loads; the game has no design data");
}

const std::string* DataManager::FindCommonConfigValue(const std::string& key) const {
    const auto* row = References().FindRefCommonConfig(key);
    // Null means a missing key only, which lets GetCommonConfig answer true for a value that
    // exists but does not convert.
    return row ? &row->Value() : nullptr;
}
