#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/bundles/AssetCallbacks.h"
#include "content/bundles/AssetVersionData.h"
#include "content/bundles/AssetbundleData.h"
#include "content/bundles/DownloadData.h"
#include "content/bundles/ProcessData.h"
#include "content/bundles/SaveFlag.h"
#include "core/singletons/MonoSingleton.h"
#include "platform/engine/Routine.h"

namespace bundles {
class BundleFetch;
}

namespace YARQAssets {

// The asset-bundle manager: every bundle is named, fetched, loaded and released here.
// Names and lists: a full name is "bundle^resource", "base@resource" or a bare name; the
// asset lists (built-in and downloaded) say which bundles exist in which version, and the
// lookup table maps resource names to bundles. Requests are answered at once from a held
// bundle, else queued: one fetch at a time (first, normal, late queue), then one load at a
// time, each answer delivered to the request's callback. Retention flags decide when a held
// bundle is released; the clearings drop what the game no longer needs (docs/bundles.md).
class AssetManager : public MonoSingleton<AssetManager> {
public:
    static constexpr const char* SKIPLIST_FILENAME = "skipassets";
    static constexpr const char* PRELOADLIST_FILENAME = "preloadasset";
    static constexpr float kFirstRetrySeconds = 1.0f;
    static constexpr float kLongestRetrySeconds = 60.0f;
    // A bundle with no stand-in copy (cached or built-in) answers its requests empty after
    // this many failed fetches.
    static constexpr int32_t kTriesBeforeEmptyAnswer = 3;

    std::string m_assetBaseUrl;

    // --- names, lists, lookup, addresses ---
    static bool GetBundleNames(std::string_view full_name, std::string& bundle_name, std::string& res_name,
                               std::string& base_bundle_name);
    static std::string GetBundleFileName(std::string_view name);

    // Installs the parsed list as the built-in (is_attached) or downloaded list, replacing only
    // that kind. A malformed list is refused (logged with the file and line; the list of that
    // kind installed before stays) and false returned. file_name names the list in the log.
    bool LoadAssetList(bool is_attached, std::span<const uint8_t> data, std::string_view file_name = "");
    // Drops both lists (a new version run starts without any).
    void ClearAssetLists();
    // Installs the built-in list of the given version from the streaming-assets folder.
    bool LoadAttachedAssetList(int32_t version);
    const AssetVersionList* GetActivatedAssetData() const;
    int32_t GetAssetVersion(const std::string& bundle_name) const;
    std::string GetAssetHash(const std::string& bundle_name) const;
    const AssetVersionData* GetVersionData(const std::string& bundle_name) const;

    void LoadLookupTable();
    const std::map<std::string, std::vector<std::string>, std::less<>>& lookupTable() const { return m_dicLookupTable; }
    std::string FindFullAssetNameFromLookup(std::string_view name, std::string_view prefix) const;
    std::string GetFullAssetNameFromLookup(std::string_view name, std::string_view prefix) const;
    // GetFullAssetNameFromLookup without a prefix, made once per name when the table loads: the
    // answer is `name` itself or a text of the table, valid until the table loads again.
    const std::string& FullAssetName(const std::string& name) const;

    void SetBaseUrl(const std::string& path) { m_assetBaseUrl = path; }
    std::string GetBundlePath(const std::string& bundle_name) const;
    static std::string GetStreamingAssetResourceFolder(bool is_common_os);
    bool IsLoadFromAttached(const std::string& bundle_name) const;
    bool IsPreCached(std::string_view name) const;
    bool IsLoadFromLocal(std::string_view name) const;

    void LoadSkipAssetsList();
    const std::vector<std::string>& skipAssets() const { return m_listSkipAssets; }
    // Queues the bundles of "preloadasset" first and those of the list for caching only.
    void PreloadAssetData(int32_t save_flag, const std::vector<std::string>& list_to_preload);
    const std::vector<std::string>& preloadAssets() const { return m_listPreloadAssets; }
    void Initialize();

    // --- requests ---
    void LoadImage(const std::string& img_name, int32_t save_type, const delegateImageLoading& callback,
                   bool load_first = false, bool use_async_load = false, const delegateProgress& callback_progress = {});
    void LoadGameObject(const std::string& name, int32_t save_type, const delegateGameObjectLoading& callback,
                        bool parse_attached_script = false, bool load_first = false, bool use_async_load = false,
                        const delegateProgress& callback_progress = {});
    void LoadSound(const std::string& name, int32_t save_type, const delegateSoundLoading& callback,
                   bool load_first = false, const delegateProgress& callback_progress = {});
    void LoadAni(const std::string& name, int32_t save_type, const delegateAniLoading& callback,
                 bool load_first = false, const delegateProgress& callback_progress = {});
    void LoadAtlas(const std::string& img_name, int32_t save_type, const delegateAtlasLoading& callback,
                   bool load_first = false, bool use_async_load = false, const delegateProgress& callback_progress = {});
    void LoadScene(const std::string& img_name, int32_t save_type, const delegateSceneLoading& callback,
                   bool use_async_load = false, bool load_first = false, bool parse_attached_script = false,
                   const delegateProgress& callback_progress = {});
    void LoadScriptInfo(const std::string& name, int32_t save_type, const delegateTextLoading& callback,
                        bool use_async_load = false, bool load_first = false,
                        const delegateProgress& callback_progress = {});
    void LoadMaterial(const std::string& img_name, int32_t save_type, const delegateMaterialLoading& callback,
                      bool load_first = false, bool use_async_load = false,
                      const delegateProgress& callback_progress = {});

    // The asset of that kind from a held bundle, or none.
    // get_cloned: a template comes as its script-data clone when the bundle keeps clones.
    AssetPtr GetLoadedData(const std::string& img_name, ResType type, int32_t save_flag, bool get_cloned = false);
    // Withdraws a request (one reference on its fetches, its callback).
    template <class Tag>
    void CancelReserve(const std::string& data_name, const typename Tag::Cb& callback,
                       const delegateProgress& callback_progress = {});

    static bool IsExistFlag(int32_t target, int32_t flags) { return (target & flags) != 0; }
    static int32_t DeleteFlag(int32_t target, int32_t flag) { return target & ~flag; }

    // --- downloads ---
    void InitDownloadEnvs();
    bool ProcessDownLoad(const std::string& bundle_name, const std::string& base_bundle_name, int32_t save_type,
                         bool load_first, bool parse_attached_script, const delegateProgress& callback_progress);
    bool AddDownloadList(const std::string& bundle_name, int32_t save_type, bool load_first,
                         bool parse_attached_script, const delegateProgress& callback_progress);
    void ClearDownloadData(const std::shared_ptr<DownloadData>& data, const delegateProgress& callback_progress);
    void SetPauseCaching(bool set_pause);
    bool PreCachedAssets(int32_t unlock_stage_id);
    bool IsCached(const std::vector<std::string>& names) const;
    static bool GetAvailableStage(int32_t, bool) { return false; }
    bool AttachProgressState(bool isPreCached, const std::string& bundle_name, const delegateProgress& progress);
    void DetachProgressState(const std::string& bundle_name, const delegateProgress& progress);

    // --- loading ---
    void AddLoadData(const std::shared_ptr<bundles::AssetBundle>& bundle, const std::string& bundle_name,
                     int32_t save_flag, bool load_first);
    void SetNextLoad();

    // --- retention and clearing ---
    void Clear();
    void ClearIngameAssets();
    void ClearAssets();
    std::optional<std::vector<std::string>> GetBundleListsToPass(const std::vector<std::string>& list_assets) const;
    // Keeps only the bundles named; none keeps nothing.
    void ClearAssets(const std::optional<std::vector<std::string>>& list_using_bundles);

    // Read-only views for the progress tracker, the tests and the benchmarks.
    const std::map<std::string, std::shared_ptr<AssetbundleData>>& loadedBundles() const { return m_dicLoadedAssetBundles; }
    const std::map<std::string, std::shared_ptr<ProcessData>>& pendingRequests() const { return m_dicCallbackData; }
    const std::vector<std::shared_ptr<DownloadData>>& downloadQueue() const { return m_listBundlesToDownload; }
    const std::vector<std::shared_ptr<DownloadData>>& firstDownloadQueue() const { return m_listBundlesToDownloadFirst; }
    const std::vector<std::shared_ptr<DownloadData>>& lateDownloadQueue() const { return m_listBundlesToDownloadLate; }
    const std::shared_ptr<DownloadData>& activeDownload() const { return m_activatedDownloadData; }
    bool busy() const;
    // No asset list, no bundle held, fetched or loaded, and no request waiting: every request
    // is answered empty at once (from within the call).
    bool HoldsNothing() const;

protected:
    void OnAwake() override;

private:
    template <class Tag>
    void Request(const std::string& name, int32_t save_type, const typename Tag::Cb& callback, bool load_first,
                 bool use_async_load, bool parse_attached_script, const delegateProgress& callback_progress,
                 bool answer_from_memory);
    template <class Tag>
    void AddToDownload(const typename Tag::Cb& callback, const std::string& file_name, int32_t save_type,
                       bool use_async_load, bool load_first, bool parse_attached_script,
                       const delegateProgress& callback_progress);
    void ReleaseProcess(const std::string& bundle_name);
    void WithdrawFetches(const std::string& bundle_name, const delegateProgress& progress);

    bool IsInLoadLists(const std::string& bundle_name) const;
    std::shared_ptr<DownloadData> TakeNextDownload(std::optional<double>& earliest_retry);
    void RestartNextDownload();
    engine::Routine GetNextDownload();
    engine::Routine DownloadAssetbundle();
    void OnFetched(const std::shared_ptr<DownloadData>& data, bundles::BundleFetch& fetch);
    // A failed fetch: the requests get a stand-in copy, wait for a retry, or (after
    // kTriesBeforeEmptyAnswer tries) an empty answer; the fetch goes on with back-off.
    void OnFetchFailed(const std::shared_ptr<DownloadData>& data, const std::string& error);
    // Holds and loads a cached or built-in copy of the bundle in place of the version that
    // failed; answers which copy ("the cached copy"), or "" when there is none.
    std::string ServeStandInCopy(const std::shared_ptr<DownloadData>& data);
    void HoldAndLoad(const std::shared_ptr<DownloadData>& data, const std::shared_ptr<bundles::AssetBundle>& bundle);
    void AnswerEmpty(const std::string& bundle_name);
    // The caching-only fetch that goes on after failed tries, or none.
    std::shared_ptr<DownloadData> WaitingAfterFailure(const std::string& bundle_name);

    void CheckSyncLoad();
    bool LoadAssetsDirect(const std::shared_ptr<ProcessData>& entry);
    engine::Routine LoadAssets();
    engine::Routine LoadAssetbundle();
    engine::Routine IvkSetNextLoad();
    void ScheduleSetNextLoad();

    // Answers every request of the records with an empty result (after a clearing).
    static void AnswerDropped(const std::vector<std::shared_ptr<ProcessData>>& dropped);

    std::map<std::string, std::shared_ptr<AssetbundleData>> m_dicLoadedAssetBundles;
    std::map<std::string, std::shared_ptr<SourceAssetbundleData>> m_dicSourceAssetBundles;
    std::vector<std::string> m_listSkipAssets;
    std::vector<std::shared_ptr<DownloadData>> m_listBundlesToDownload;
    std::vector<std::shared_ptr<DownloadData>> m_listBundlesToDownloadFirst;
    std::vector<std::shared_ptr<DownloadData>> m_listBundlesToDownloadLate;
    std::shared_ptr<DownloadData> m_activatedDownloadData;
    std::shared_ptr<bundles::BundleFetch> m_activeFetch;
    bool m_bPauseLateQueue = false;
    std::map<std::string, std::shared_ptr<ProcessData>> m_dicCallbackData;
    std::vector<std::shared_ptr<ProcessData>> m_listBundlesToLoad;
    std::vector<std::shared_ptr<ProcessData>> m_listBundlesToLoadFirst;
    std::shared_ptr<ProcessData> m_activatedLoadData;
    std::optional<AssetVersionList> m_dicAssetData;
    std::optional<AssetVersionList> m_dicAttachedAssetData;
    std::map<std::string, std::vector<std::string>, std::less<>> m_dicLookupTable;
    // Each name of the table with its first bundle: "bundle^name".
    std::map<std::string, std::string, std::less<>> m_fullNames;
    std::vector<std::string> m_listPreloadAssets;
    engine::Coroutine m_loadBundleRoutine;
    engine::Coroutine m_setNextLoadRoutine;
};

template <class Tag>
void AssetManager::CancelReserve(const std::string& data_name, const typename Tag::Cb& callback,
                                 const delegateProgress& callback_progress) {
    std::string bundle, res, base;
    if (!GetBundleNames(data_name, bundle, res, base)) return;
    WithdrawFetches(bundle, callback_progress);
    if (!base.empty()) {
        m_dicCallbackData.erase(base);
        WithdrawFetches(base, callback_progress);
    }
    auto it = m_dicCallbackData.find(bundle);
    if (it == m_dicCallbackData.end()) return;
    it->second->template CancelCallback<Tag>(callback, res);
    if (it->second->IsExistDelegate()) return;
    ReleaseProcess(bundle);
}

}  // namespace YARQAssets
