/*
 * Turns asset names into bundles, versions and addresses, and queues the preloads. Two version
 * lists feed it, a downloaded one and a built-in one, and most queries go to whichever is active.
 * The lookup table is derived from the active list, so a list must be loaded before
 * LoadLookupTable runs. The skip list overrides the choice of the built-in copy of a bundle.
 */
#include "content/bundles/AssetManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "content/versions/AssetDefines.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleHash.h"
#include "platform/engine/Application.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace YARQAssets {

namespace {

// The folder of this build's system kind among the built-in bundles.
std::string OSFolder() { return std::string(AssetDefines::GetOSTypeName(AssetDefines::GetOSType())); }

// Changes only A to Z, independent of the locale; other bytes, such as those of UTF-8 letters,
// pass unchanged.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// "bundle^name".
std::string FullName(std::string_view bundle, std::string_view name) {
    std::string full;
    full.reserve(bundle.size() + 1 + name.size());
    full.append(bundle).append("^").append(name);
    return full;
}

// The first and second parts of a name split at every separator.
std::pair<std::string_view, std::string_view> FirstTwoParts(std::string_view name, char separator) {
    // The separator must occur in the name, which callers check first. Without it, npos + 1 wraps
    // to 0 and the second part would be the whole name. "a@b@c" gives "a" and "b"; the rest is
    // dropped.
    const size_t first = name.find(separator);
    std::string_view second = name.substr(first + 1);
    if (size_t next = second.find(separator); next != std::string_view::npos) second = second.substr(0, next);
    return {name.substr(0, first), second};
}

std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cleaned;
    for (char c : text)
        if (c != '\r') cleaned.push_back(c);
    // The <= yields a last empty line when the text ends in a newline: "a\n" gives "a" and "".
    // Callers must therefore skip blank lines.
    for (size_t start = 0; start <= cleaned.size();) {
        size_t end = cleaned.find('\n', start);
        if (end == std::string::npos) end = cleaned.size();
        lines.push_back(cleaned.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The version a list's file name stands for ("12.av" -> 12), for the log.
std::string VersionOfFileName(std::string_view file_name) {
    return std::string(file_name.substr(0, file_name.find('.')));
}

}  // namespace

void AssetManager::OnAwake() {
    InitDownloadEnvs();
    LoadSkipAssetsList();
}

void AssetManager::Initialize() {
    InitDownloadEnvs();
    LoadSkipAssetsList();
}

// '@' is tested before '^'. "Hero@Run" gives bundle "hero@run", resource "Run" and base "hero";
// "UI^Icon" gives "ui" and "Icon" with no base; plain "Icon" gives "icon" and "Icon". Resource
// names keep their case. The outputs are cleared first, so full_name must not view one of them.
bool AssetManager::GetBundleNames(std::string_view full_name, std::string& bundle_name, std::string& res_name,
                                  std::string& base_bundle_name) {
    bundle_name.clear();
    res_name.clear();
    base_bundle_name.clear();
    if (full_name.find('@') != std::string_view::npos) {
        auto [base, res] = FirstTwoParts(full_name, '@');
        bundle_name = Lower(full_name);
        res_name = res;
        base_bundle_name = Lower(base);
    } else if (full_name.find('^') != std::string_view::npos) {
        auto [bundle, res] = FirstTwoParts(full_name, '^');
        bundle_name = Lower(bundle);
        res_name = res;
    } else {
        bundle_name = Lower(full_name);
        res_name = full_name;
    }
    return !bundle_name.empty() && !res_name.empty();
}

// "UI^Icon" gives "ui". A name without '^' is taken as a bundle name in full, including any '@'.
std::string AssetManager::GetBundleFileName(std::string_view name) {
    if (name.empty()) return "";
    return Lower(name.substr(0, name.find('^')));
}

bool AssetManager::LoadAssetList(bool is_attached, std::span<const uint8_t> data, std::string_view file_name) {
    std::optional<AssetVersionList>& target = is_attached ? m_dicAttachedAssetData : m_dicAssetData;
    try {
        // The assignment happens only after Load has returned, so a refused list leaves the
        // previous one in place.
        target = AssetVersions::Load(data);
    } catch (const std::invalid_argument& e) {
        engine::Log::Error("asset list refused: " + std::string(file_name.empty() ? "list" : file_name) + " " +
                           e.what());
        return false;
    }
    engine::Log::Info("asset list: " + std::string(is_attached ? "built-in " : "downloaded ") +
                      VersionOfFileName(file_name) + ", " + std::to_string(target->size()) + " bundles");
    return true;
}

// The lookup tables are left as they were; only LoadLookupTable empties them.
void AssetManager::ClearAssetLists() {
    m_dicAssetData.reset();
    m_dicAttachedAssetData.reset();
}

bool AssetManager::LoadAttachedAssetList(int32_t version) {
    if (version <= 0) return false;
    const std::string name = std::to_string(version) + AssetVersions::FILE_EXTENTION;
    const std::filesystem::path path =
        std::filesystem::path(engine::Application::streamingAssetsPath()) / OSFolder() / name;
    std::optional<std::string> bytes = engine::FileReader::ReadAll(path);
    if (!bytes) {
        engine::Log::Error("built-in asset list " + name + " not found");
        return false;
    }
    return LoadAssetList(true, std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), name);
}

// The lists are not merged: once a downloaded list is present, a bundle found only in the built-in
// one counts as unknown. The pointer leads into a member and must not be kept across a reload or
// ClearAssetLists.
const AssetVersionList* AssetManager::GetActivatedAssetData() const {
    if (m_dicAssetData) return &*m_dicAssetData;
    if (m_dicAttachedAssetData) return &*m_dicAttachedAssetData;
    return nullptr;
}

// The -1 is the mark for "not listed" that GetVersionData and PreloadAssetData test for.
int32_t AssetManager::GetAssetVersion(const std::string& bundle_name) const {
    const AssetVersionList* active = GetActivatedAssetData();
    const AssetVersionData* entry = active ? active->Find(bundle_name) : nullptr;
    return entry ? entry->version : -1;
}

std::string AssetManager::GetAssetHash(const std::string& bundle_name) const {
    const AssetVersionList* active = GetActivatedAssetData();
    const AssetVersionData* entry = active ? active->Find(bundle_name) : nullptr;
    return entry ? entry->hash : "";
}

const AssetVersionData* AssetManager::GetVersionData(const std::string& bundle_name) const {
    if (GetAssetVersion(bundle_name) < 0) return nullptr;
    // A version of 0 or more proves that a list is active, so the pointer needs no check here.
    return GetActivatedAssetData()->Find(bundle_name);
}

// Inverts the active list, from bundle to names into name to bundles. It has to run again after a
// list changes, or names keep resolving to the old bundles. If bundle "ui" has the table
// "Icon:Hero", both names map to "ui", with "ui^Icon" and "ui^Hero" as full names.
void AssetManager::LoadLookupTable() {
    m_dicLookupTable.clear();
    m_fullNames.clear();
    const AssetVersionList* active = GetActivatedAssetData();
    if (!active) return;
    for (const auto& [bundle, entry] : *active) {
        if (!entry.lookuptable || entry.lookuptable->empty()) continue;
        const std::string& names = *entry.lookuptable;
        for (size_t start = 0;;) {
            size_t colon = names.find(':', start);
            const std::string name = names.substr(start, colon == std::string::npos ? colon : colon - start);
            auto it = m_dicLookupTable.find(name);
            if (it == m_dicLookupTable.end()) {
                it = m_dicLookupTable.emplace(name, std::vector<std::string>{}).first;
                // Stored at the first sighting only, so it matches the front of the name's bundle
                // list, which is also the choice made without a prefix.
                m_fullNames.emplace(name, FullName(bundle, name));
            }
            it->second.push_back(bundle);
            if (colon == std::string::npos) break;
            start = colon + 1;
        }
    }
}

// The prefix matters only when several bundles hold the name, and it may match anywhere in a
// bundle name. With "common" and "shop_ui" holding "Icon", the prefix "Shop" gives "shop_ui^Icon";
// a prefix that matches neither gives "common^Icon". An unknown name gives an empty string.
std::string AssetManager::FindFullAssetNameFromLookup(std::string_view name, std::string_view prefix) const {
    if (name.find('^') != std::string_view::npos) return std::string(name);
    auto it = m_dicLookupTable.find(name);
    if (it == m_dicLookupTable.end() || it->second.empty()) return "";
    const std::string* chosen = &it->second.front();
    if (it->second.size() > 1 && !prefix.empty()) {
        const std::string lowered = Lower(prefix);
        for (const std::string& bundle : it->second)
            if (bundle.find(lowered) != std::string::npos) {
                chosen = &bundle;
                break;
            }
    }
    return FullName(*chosen, name);
}

std::string AssetManager::GetFullAssetNameFromLookup(std::string_view name, std::string_view prefix) const {
    std::string full = FindFullAssetNameFromLookup(name, prefix);
    if (full.empty()) return std::string(name);
    return full;  // moved out, not copied as a conditional expression would
}

// Avoids building a string by returning a reference, either to the argument or into m_fullNames.
// It must not outlive the argument or the next LoadLookupTable, and a temporary argument dies at
// the end of the full expression.
const std::string& AssetManager::FullAssetName(const std::string& name) const {
    if (name.find('^') != std::string::npos) return name;
    auto it = m_fullNames.find(name);
    return it == m_fullNames.end() ? name : it->second;
}

std::string AssetManager::GetBundlePath(const std::string& bundle_name) const {
    const AssetVersionData* entry = GetVersionData(bundle_name);
    if (!entry) return "";
    if (IsLoadFromAttached(bundle_name)) return GetStreamingAssetResourceFolder(false) + entry->filename;
    // The version is a folder of its own: version 12 lies under "/12/" below the base address.
    return m_assetBaseUrl + "/" + std::to_string(entry->version) + "/" + entry->filename;
}

std::string AssetManager::GetStreamingAssetResourceFolder(bool is_common_os) {
    const std::string streaming = engine::Application::streamingAssetsPath();
    std::string folder = streaming.find("://") == std::string::npos ? "file://" : "";
    folder += is_common_os ? streaming : (std::filesystem::path(streaming) / OSFolder()).string();
    return folder + "/";
}

// The built-in copy serves only while its version equals the active one: built-in 5 against active
// 7 means a download. Skip list entries are compared exactly, including case, and rule the
// built-in copy out whatever its version.
bool AssetManager::IsLoadFromAttached(const std::string& bundle_name) const {
    if (std::find(m_listSkipAssets.begin(), m_listSkipAssets.end(), bundle_name) != m_listSkipAssets.end()) return false;
    if (!m_dicAttachedAssetData) return false;
    const AssetVersionData* attached = m_dicAttachedAssetData->Find(bundle_name);
    return attached && attached->version == GetAssetVersion(bundle_name);
}

bool AssetManager::IsPreCached(std::string_view name) const {
    if (name.empty()) return false;
    const std::string bundle = GetBundleFileName(name);
    const std::string hash = GetAssetHash(bundle);
    // An empty hash means an unlisted bundle or an entry without a hash, and neither can be looked
    // up in the cache.
    if (hash.empty()) return false;
    return bundles::BundleCache::IsVersionCached(bundle, bundles::BundleHash::Normalised(hash));
}

bool AssetManager::IsLoadFromLocal(std::string_view name) const {
    if (name.empty()) return false;
    return IsPreCached(name) || IsLoadFromAttached(GetBundleFileName(name));
}

void AssetManager::LoadSkipAssetsList() {
    // Both OnAwake and Initialize load this list, so clearing first keeps the entries from
    // doubling.
    m_listSkipAssets.clear();
    std::optional<std::string> text = engine::Resources::LoadText(SKIPLIST_FILENAME);
    if (!text || text->empty()) return;
    for (std::string& line : TextLines(*text))
        if (!line.empty()) m_listSkipAssets.push_back(std::move(line));
}

// Needs an active version list, since lines of the preload file that name an unlisted bundle are
// passed over silently. The file's entries use save_flag, while those of list_to_preload go out
// with SaveFlag::Caching.
void AssetManager::PreloadAssetData(int32_t save_flag, const std::vector<std::string>& list_to_preload) {
    m_listPreloadAssets.clear();
    if (std::optional<std::string> text = engine::Resources::LoadText(PRELOADLIST_FILENAME)) {
        int lineNumber = 0;
        for (const std::string& line : TextLines(*text)) {
            ++lineNumber;
            const size_t comma = line.find(',');
            // Requires exactly one comma, which also drops blank lines.
            if (comma == std::string::npos || line.find(',', comma + 1) != std::string::npos) continue;
            const std::string bundle = line.substr(0, comma);
            const std::string flag = Lower(line.substr(comma + 1));
            if (GetAssetVersion(bundle) < 0) continue;
            // Case does not matter but spaces do: "True" is accepted, " true" is logged and
            // skipped.
            if (flag != "true" && flag != "false") {
                engine::Log::Warning("preloadasset line " + std::to_string(lineNumber) + ": \"" + line.substr(comma + 1) +
                                     "\" is not True or False; skipped");
                continue;
            }
            m_listPreloadAssets.push_back(bundle);
            ProcessDownLoad(bundle, "", save_flag, true, flag == "true", {});
        }
    }
    std::vector<std::string> seen;
    for (const std::string& entry : list_to_preload) {
        const std::string bundle = GetBundleFileName(entry);
        // Compared after reduction to the bundle, so "ui^A" and "UI^B" start one request for "ui".
        if (bundle.empty() || std::find(seen.begin(), seen.end(), bundle) != seen.end()) continue;
        seen.push_back(bundle);
        ProcessDownLoad(bundle, "", SaveFlag::Caching, false, false, {});
    }
}

// Bundles waiting in m_listBundlesToDownloadLate do not count as work in progress; HoldsNothing
// tests them separately.
bool AssetManager::busy() const {
    return m_activatedDownloadData || m_activatedLoadData || !m_listBundlesToDownload.empty() ||
           !m_listBundlesToDownloadFirst.empty() || !m_listBundlesToLoad.empty() || !m_listBundlesToLoadFirst.empty();
}

// Loaded version lists count as held, so this stays false until ClearAssetLists has run, even with
// no bundles left.
bool AssetManager::HoldsNothing() const {
    return !busy() && m_listBundlesToDownloadLate.empty() && m_dicCallbackData.empty() &&
           m_dicLoadedAssetBundles.empty() && m_dicSourceAssetBundles.empty() && !m_dicAssetData &&
           !m_dicAttachedAssetData;
}

}  // namespace YARQAssets
