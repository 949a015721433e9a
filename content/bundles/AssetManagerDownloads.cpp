// The download side of the asset-bundle manager: the three fetch queues, the one fetch in
// progress, retries with back-off, the stand-in copies of bundles that cannot be fetched, and
// pre-caching.
#include <algorithm>
#include <cmath>

#include "content/bundles/AssetManager.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleFetch.h"
#include "platform/bundles/BundleHash.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace YARQAssets {
namespace {

using Queue = std::vector<std::shared_ptr<DownloadData>>;

// Compares bundle names one by one and gives end() when none matches. The result is valid only
// until the queue is next changed.
Queue::iterator FindIn(Queue& queue, const std::string& bundle_name) {
    return std::find_if(queue.begin(), queue.end(),
                        [&](const std::shared_ptr<DownloadData>& d) { return d->bundleName == bundle_name; });
}

// The record is copied out before the erase, which invalidates the iterator. It joins the end of
// the target queue, behind what already waits there.
void MoveTo(Queue& from, Queue::iterator it, Queue& to) {
    std::shared_ptr<DownloadData> data = *it;
    from.erase(it);
    to.push_back(std::move(data));
}

// Whole numbers print without decimals: 2.0 gives "2", while 1.5 gives "1.500000".
std::string Seconds(float s) {
    const float rounded = std::round(s);
    return std::abs(s - rounded) < 0.001f ? std::to_string(static_cast<int>(rounded)) : std::to_string(s);
}

}  // namespace

// The storage limit is 2147483648, one more than a signed 32-bit integer can hold, hence the
// 64-bit literal.
void AssetManager::InitDownloadEnvs() {
    bundles::BundleCache::SetCompression(true);
    bundles::BundleCache::SetMaximumAvailableStorageSpace(0x80000000LL);
}

bool AssetManager::ProcessDownLoad(const std::string& bundle_name, const std::string& base_bundle_name,
                                   int32_t save_type, bool load_first, bool parse_attached_script,
                                   const delegateProgress& callback_progress) {
    if (bundle_name.empty()) return false;
    if (!base_bundle_name.empty()) {
        auto held = m_dicSourceAssetBundles.find(base_bundle_name);
        // A source record of another version than the list names is dropped first, so that the
        // code below can make a new one.
        if (held != m_dicSourceAssetBundles.end() && held->second->version != GetAssetVersion(base_bundle_name)) {
            held->second->Clear();
            m_dicSourceAssetBundles.erase(held);
        }
        if (AddDownloadList(base_bundle_name, save_type, load_first, false, callback_progress) &&
            !m_dicSourceAssetBundles.contains(base_bundle_name)) {
            // The record starts without a bundle; HoldAndLoad fills it in when the base bundle
            // arrives.
            auto record = std::make_shared<SourceAssetbundleData>();
            record->version = GetAssetVersion(base_bundle_name);
            m_dicSourceAssetBundles.emplace(base_bundle_name, std::move(record));
        }
    }
    if (auto held = m_dicLoadedAssetBundles.find(bundle_name); held != m_dicLoadedAssetBundles.end()) {
        // A held bundle answers only if it is live and its version equals the listed one. With
        // version 4 held and 5 listed, it is released below and the request goes on to a fetch.
        if (held->second->version == GetAssetVersion(bundle_name) && held->second->live()) {
            if (parse_attached_script) held->second->ReadyToParseScript();
            AddLoadData(held->second->bundle, bundle_name, save_type, load_first);
            return true;
        }
        held->second->Clear();
        m_dicLoadedAssetBundles.erase(held);
    }
    if (std::shared_ptr<DownloadData> failing = WaitingAfterFailure(bundle_name)) {
        // A request does not wait for the back-off of a fetch that keeps failing: a stand-in copy
        // answers it now, or (after kTriesBeforeEmptyAnswer tries) an empty result.
        auto request = DownloadData::GetEmpty(bundle_name, failing->bundlePath, save_type, failing->version,
                                              failing->hash, parse_attached_script, load_first, callback_progress);
        // The temporary request record is never queued. It carries this request's own flags into
        // HoldAndLoad, so the failing record stays a caching-only fetch.
        if (!ServeStandInCopy(request).empty()) {
            request->Notify(1.0f);
            return true;
        }
        // Below the limit the request goes on to AddDownloadList, which finds the failing record
        // in the late queue and joins it.
        if (failing->failedTries >= kTriesBeforeEmptyAnswer) return false;
    }
    if (!AddDownloadList(bundle_name, save_type, load_first, parse_attached_script, callback_progress)) return false;
    RestartNextDownload();
    return true;
}

// Only the late queue is searched, because OnFetchFailed puts a fetch there once its requests have
// been answered. A late record that has not failed yet gives none.
std::shared_ptr<DownloadData> AssetManager::WaitingAfterFailure(const std::string& bundle_name) {
    auto it = FindIn(m_listBundlesToDownloadLate, bundle_name);
    return it != m_listBundlesToDownloadLate.end() && (*it)->failedTries > 0 ? *it : nullptr;
}

// Looks for the bundle in the queues, the active fetch and the load lists before making a new
// record, so a bundle is not fetched twice at the same time. True also covers a bundle already
// under way; false means it has no path or no listed version.
bool AssetManager::AddDownloadList(const std::string& bundle_name, int32_t save_type, bool load_first,
                                   bool parse_attached_script, const delegateProgress& callback_progress) {
    if (auto it = FindIn(m_listBundlesToDownloadLate, bundle_name); it != m_listBundlesToDownloadLate.end()) {
        (*it)->UpdateData(save_type, callback_progress);
        if (load_first) {
            (*it)->load_immediately = true;
            MoveTo(m_listBundlesToDownloadLate, it, m_listBundlesToDownloadFirst);
        } else if ((*it)->saveFlag != SaveFlag::Caching) {
            // A caching-only record moves up as soon as another purpose is added: Caching combined
            // with any other flag no longer equals Caching.
            MoveTo(m_listBundlesToDownloadLate, it, m_listBundlesToDownload);
        }
        return true;
    }
    if (auto it = FindIn(m_listBundlesToDownload, bundle_name); it != m_listBundlesToDownload.end()) {
        (*it)->UpdateData(save_type, callback_progress);
        if (load_first) {
            (*it)->load_immediately = true;
            MoveTo(m_listBundlesToDownload, it, m_listBundlesToDownloadFirst);
        }
        return true;
    }
    // A record in the first queue is not moved back by a later request without load_first.
    if (auto it = FindIn(m_listBundlesToDownloadFirst, bundle_name); it != m_listBundlesToDownloadFirst.end()) {
        (*it)->UpdateData(save_type, callback_progress);
        return true;
    }
    if (m_activatedDownloadData && m_activatedDownloadData->bundleName == bundle_name) {
        m_activatedDownloadData->UpdateData(save_type, callback_progress);
        return true;
    }
    // A bundle in the load lists has already been fetched, so no further record is needed.
    if (IsInLoadLists(bundle_name)) return true;
    const std::string path = GetBundlePath(bundle_name);
    if (path.empty()) return false;
    const int32_t version = GetAssetVersion(bundle_name);
    if (version < 0) return false;
    auto data = DownloadData::GetEmpty(bundle_name, path, save_type, version, GetAssetHash(bundle_name),
                                       parse_attached_script, load_first, callback_progress);
    // load_first outranks the save type: a caching request with load_first goes to the first
    // queue, not the late one.
    if (load_first) m_listBundlesToDownloadFirst.push_back(std::move(data));
    else if (save_type == SaveFlag::Caching) m_listBundlesToDownloadLate.push_back(std::move(data));
    else m_listBundlesToDownload.push_back(std::move(data));
    return true;
}

bool AssetManager::IsInLoadLists(const std::string& bundle_name) const {
    auto named = [&](const std::shared_ptr<ProcessData>& p) { return p->bundleName == bundle_name; };
    return (m_activatedLoadData && named(m_activatedLoadData)) ||
           std::any_of(m_listBundlesToLoad.begin(), m_listBundlesToLoad.end(), named) ||
           std::any_of(m_listBundlesToLoadFirst.begin(), m_listBundlesToLoadFirst.end(), named);
}

// Takes the record out of the queues only when its last reference is gone. A fetch already in
// progress is not stopped here; DownloadAssetbundle checks the count when it ends and unloads the
// bundle.
void AssetManager::ClearDownloadData(const std::shared_ptr<DownloadData>& data,
                                     const delegateProgress& callback_progress) {
    data->ClearData(callback_progress);
    if (data->referenceCount != 0) return;
    for (Queue* queue : {&m_listBundlesToDownload, &m_listBundlesToDownloadFirst, &m_listBundlesToDownloadLate})
        std::erase(*queue, data);
}

// Stopping the old routine first leaves one at a time choosing a fetch. It also cuts short a wait
// for a retry, so a new request need not sit out another bundle's back-off.
void AssetManager::RestartNextDownload() {
    StopCoroutine("GetNextDownload");
    StartCoroutine("GetNextDownload", GetNextDownload());
}

// Goes through the queues by rank and takes the oldest record that may run now. earliest_retry
// matters only when none is returned. A paused late queue is left out altogether, so its retry
// times do not wake the caller either.
std::shared_ptr<DownloadData> AssetManager::TakeNextDownload(std::optional<double>& earliest_retry) {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    std::vector<Queue*> queues{&m_listBundlesToDownloadFirst, &m_listBundlesToDownload};
    if (!m_bPauseLateQueue) queues.push_back(&m_listBundlesToDownloadLate);
    for (Queue* queue : queues)
        for (auto it = queue->begin(); it != queue->end(); ++it) {
            if ((*it)->retryAt > now) {
                // value_or supplies the record's own time on the first hit. With now at 100 and
                // retries at 104 and 102, the result is 102.
                earliest_retry = std::min(earliest_retry.value_or((*it)->retryAt), (*it)->retryAt);
                continue;
            }
            std::shared_ptr<DownloadData> data = *it;
            queue->erase(it);
            return data;
        }
    return nullptr;
}

engine::Routine AssetManager::GetNextDownload() {
    // Waiting one frame lets requests made in the same frame all reach the queues, so that a
    // load_first request can win over one made just before it.
    co_await engine::NextFrame();
    for (;;) {
        // Nothing to do while a fetch runs: DownloadAssetbundle starts the search again when it
        // ends.
        if (m_activatedDownloadData) co_return;
        std::optional<double> earliest_retry;
        if (std::shared_ptr<DownloadData> next = TakeNextDownload(earliest_retry)) {
            m_activatedDownloadData = std::move(next);
            StartCoroutine("DownloadAssetbundle", DownloadAssetbundle());
            co_return;
        }
        // With nothing queued the routine ends; a new request, the end of a fetch or
        // SetPauseCaching(false) starts it again.
        if (!earliest_retry) co_return;
        // Only fetches waiting for their retry are left: wake when the first may go again.
        co_await engine::WaitForSecondsRealtime(
            static_cast<float>(*earliest_retry - engine::Time::realtimeSinceStartupAsDouble()));
    }
}

engine::Routine AssetManager::DownloadAssetbundle() {
    while (!bundles::BundleCache::ready()) co_await engine::NextFrame();
    // Waiting for the cache can take several frames, so the active record is checked only
    // afterwards.
    if (!m_activatedDownloadData) co_return;
    // The local references keep the record and the fetch alive over the frames this routine waits,
    // even if the members are reset meanwhile.
    std::shared_ptr<DownloadData> data = m_activatedDownloadData;
    std::shared_ptr<bundles::BundleFetch> fetch =
        bundles::BundleFetch::Start(data->bundleName, data->bundlePath, data->hash, 0);
    m_activeFetch = fetch;
    while (!fetch->isDone()) {
        data->Notify(fetch->progress());
        co_await engine::NextFrame();
    }
    // The count is read only now because requests can be withdrawn while the fetch runs. With none
    // left, the bundle is unloaded and neither held nor retried.
    if (data->referenceCount > 0) {
        // A fetch that ends without an error but also without a bundle counts as failed.
        if (!fetch->error().empty() || !fetch->bundle()) OnFetchFailed(data, fetch->error().empty() ? "no bundle" : fetch->error());
        else OnFetched(data, *fetch);
    } else if (fetch->bundle()) {
        fetch->bundle()->Unload(true);
    }
    m_activeFetch.reset();
    // Only this routine's own record is reset, so that another one made active meanwhile is not
    // lost.
    if (m_activatedDownloadData == data) m_activatedDownloadData.reset();
    RestartNextDownload();
}

void AssetManager::OnFetchFailed(const std::shared_ptr<DownloadData>& data, const std::string& error) {
    ++data->failedTries;
    // The delay doubles up to the limit: 1, 2, 4, 8, 16, 32, then 60 seconds, since 64 is cut.
    data->retryDelay = data->retryDelay <= 0 ? kFirstRetrySeconds : std::min(kLongestRetrySeconds, data->retryDelay * 2);
    data->retryAt = engine::Time::realtimeSinceStartupAsDouble() + data->retryDelay;
    const std::string failed = "bundle " + data->bundleName + " " + std::to_string(data->version) + " failed: " + error;
    const std::string retry = "retry in " + Seconds(data->retryDelay) + " s";
    if (data->saveFlag == SaveFlag::Caching) {
        engine::Log::Warning(failed + "; " + retry);
        m_listBundlesToDownloadLate.push_back(data);
        return;
    }
    if (std::string copy = ServeStandInCopy(data); !copy.empty()) {
        engine::Log::Warning(failed + "; " + copy + " is used, " + retry + " in the background");
    } else if (data->failedTries >= kTriesBeforeEmptyAnswer) {
        engine::Log::Warning(failed + " (" + std::to_string(data->failedTries) +
                             " tries); its requests are answered empty, " + retry + " in the background");
        AnswerEmpty(data->bundleName);
    } else {
        engine::Log::Warning(failed + "; " + retry);
        (data->load_immediately ? m_listBundlesToDownloadFirst : m_listBundlesToDownload).push_back(data);
        return;
    }
    // The requests are answered; the fetch goes on for the cache only, so that a later start
    // finds the version the list names.
    data->Notify(1.0f);
    // The same record goes on as a caching-only fetch. failedTries and retryDelay are kept:
    // WaitingAfterFailure recognises the record by the first, and the back-off continues from the
    // second. The count of 1 stands for the cache itself; at 0, DownloadAssetbundle would throw
    // the fetched bundle away.
    data->callbackProgress.clear();
    data->saveFlag = SaveFlag::Caching;
    data->referenceCount = 1;
    data->load_immediately = false;
    data->parse_script = false;
    m_listBundlesToDownloadLate.push_back(data);
}

// Collects the candidates, cached copies before the built-in one, and uses the first that opens.
// HoldAndLoad then works on the record passed in, and takes the Caching flag off it.
std::string AssetManager::ServeStandInCopy(const std::shared_ptr<DownloadData>& data) {
    struct Copy {
        std::string address;
        std::string hash;
        std::string what;
    };
    std::vector<Copy> copies;
    // The cached version with the wanted hash is left out, because that is the one that failed.
    // Both hashes must be in normalised form for the comparison to hold.
    for (const std::string& hash : bundles::BundleCache::CachedVersions(data->bundleName))
        if (hash != bundles::BundleHash::Normalised(data->hash)) copies.push_back({"", hash, "the cached copy"});
    const bool skipped =
        std::find(m_listSkipAssets.begin(), m_listSkipAssets.end(), data->bundleName) != m_listSkipAssets.end();
    // The built-in copy is no candidate when the bundle is on the skip list, or when its address
    // is the very one that failed.
    if (const AssetVersionData* attached = m_dicAttachedAssetData ? m_dicAttachedAssetData->Find(data->bundleName) : nullptr;
        attached && !skipped) {
        const std::string address = GetStreamingAssetResourceFolder(false) + attached->filename;
        if (address != data->bundlePath)
            copies.push_back({address, attached->hash, "the built-in copy " + std::to_string(attached->version)});
    }
    for (const Copy& copy : copies) {
        // These fetches bypass the queues and m_activeFetch, so they can run beside the active
        // one. One that is not finished on return is passed over, not waited for.
        std::shared_ptr<bundles::BundleFetch> fetch = bundles::BundleFetch::Start(data->bundleName, copy.address, copy.hash, 0);
        // Cached and built-in copies are read at once.
        if (!fetch->isDone() || !fetch->bundle()) continue;
        HoldAndLoad(data, fetch->bundle());
        return copy.what;
    }
    return "";
}

void AssetManager::AnswerEmpty(const std::string& bundle_name) {
    auto it = m_dicCallbackData.find(bundle_name);
    if (it == m_dicCallbackData.end()) return;
    // The record and its names are copied because a callback may cancel or make requests, which
    // can change both the table and the list during the loop.
    std::shared_ptr<ProcessData> process = it->second;
    const auto names = process->listResNames;
    for (const auto& [res, type] : names) process->Execute(res, nullptr);
    // The old iterator may no longer be valid after the callbacks, hence the second search. The
    // record is erased only if it is still the one answered and no callback has added a new
    // request to it.
    auto again = m_dicCallbackData.find(bundle_name);
    if (again != m_dicCallbackData.end() && again->second == process && !process->IsExistDelegate())
        m_dicCallbackData.erase(again);
}

void AssetManager::OnFetched(const std::shared_ptr<DownloadData>& data, bundles::BundleFetch& fetch) {
    const std::shared_ptr<bundles::AssetBundle>& bundle = fetch.bundle();
    const std::string prefix = "bundle " + data->bundleName + " " + std::to_string(data->version) + ": ";
    switch (fetch.source()) {
        case bundles::BundleFetch::Source::BuiltIn: engine::Log::Info(prefix + "built-in"); break;
        case bundles::BundleFetch::Source::Cache: engine::Log::Info(prefix + "from cache"); break;
        default:
            engine::Log::Info(prefix + "downloaded " + std::to_string(fetch.downloadedBytes()) + " bytes");
            break;
    }
    data->Notify(1.0f);
    if (bundles::BundleHash::IsValid(data->hash)) {
        const std::string hash = bundles::BundleHash::Normalised(data->hash);
        bundles::BundleCache::MarkAsUsed(data->bundleName, hash);
        bundles::BundleCache::ClearOtherCachedVersions(data->bundleName, hash);
    }
    HoldAndLoad(data, bundle);
}

void AssetManager::HoldAndLoad(const std::shared_ptr<DownloadData>& data,
                               const std::shared_ptr<bundles::AssetBundle>& bundle) {
    // Caching is no reason to keep a bundle in memory. A record with that flag alone drops to 0
    // and its bundle is unloaded; with another flag beside it, the bundle is held under that one.
    data->saveFlag = DeleteFlag(data->saveFlag, SaveFlag::Caching);
    if (data->saveFlag == 0) {
        // A stand-in copy held meanwhile answers the requests of its bundle itself.
        if (!m_dicLoadedAssetBundles.contains(data->bundleName)) AnswerEmpty(data->bundleName);
        bundle->Unload(true);
        return;
    }
    // A base bundle is shared with its waiting source record, but a bundle already set there is
    // not replaced.
    if (auto source = m_dicSourceAssetBundles.find(data->bundleName);
        source != m_dicSourceAssetBundles.end() && !source->second->bundle)
        source->second->bundle = bundle;
    if (auto held = m_dicLoadedAssetBundles.find(data->bundleName); held != m_dicLoadedAssetBundles.end()) {
        held->second->saveFlag = data->saveFlag;
        held->second->bundle = bundle;
    } else {
        auto record = std::make_shared<AssetbundleData>();
        record->bundle = bundle;
        record->version = data->version;
        record->saveFlag = data->saveFlag;
        m_dicLoadedAssetBundles.emplace(data->bundleName, std::move(record));
    }
    // Must come before AddLoadData, so that the bundle is prepared for script parsing before its
    // load is queued.
    if (data->parse_script) m_dicLoadedAssetBundles[data->bundleName]->ReadyToParseScript();
    AddLoadData(bundle, data->bundleName, data->saveFlag, data->load_immediately);
}

// The pause only keeps TakeNextDownload away from the late queue; a late fetch already running
// goes on. On release the search is restarted only if no fetch is active, since the end of a fetch
// restarts it anyway.
void AssetManager::SetPauseCaching(bool set_pause) {
    m_bPauseLateQueue = set_pause;
    if (!set_pause && !m_listBundlesToDownloadLate.empty() && !m_activatedDownloadData) RestartNextDownload();
}

// Queues each listed bundle that is not yet cached, held or queued. The result is true in every
// case, also without a list, so it does not tell whether anything was queued.
bool AssetManager::PreCachedAssets(int32_t /*unlock_stage_id*/) {
    const AssetVersionList* active = GetActivatedAssetData();
    if (!active) return true;
    std::vector<std::string> collected;
    for (const auto& [bundle, entry] : *active) {
        if (IsPreCached(bundle) || m_dicLoadedAssetBundles.contains(bundle)) continue;
        if (FindIn(m_listBundlesToDownload, bundle) != m_listBundlesToDownload.end() ||
            FindIn(m_listBundlesToDownloadFirst, bundle) != m_listBundlesToDownloadFirst.end() ||
            FindIn(m_listBundlesToDownloadLate, bundle) != m_listBundlesToDownloadLate.end())
            continue;
        collected.push_back(bundle);
    }
    // The Caching type without load_first sends new records to the late queue, behind the bundles
    // the game is waiting for.
    for (const std::string& bundle : collected) ProcessDownLoad(bundle, "", SaveFlag::Caching, false, false, {});
    return true;
}

bool AssetManager::IsCached(const std::vector<std::string>& names) const {
    // all_of is true for an empty range, so no names must be ruled out first.
    if (names.empty()) return false;
    return std::all_of(names.begin(), names.end(), [this](const std::string& n) { return IsPreCached(n); });
}

// True means a queued or active fetch now reports to the observer. False means there is nothing to
// watch, either because no fetch was found or because isPreCached was set and the bundle is cached
// already.
bool AssetManager::AttachProgressState(bool isPreCached, const std::string& bundle_name,
                                       const delegateProgress& progress) {
    if (isPreCached && IsPreCached(bundle_name)) return false;
    const std::string bundle = GetBundleFileName(bundle_name);
    bool found = false;
    for (Queue* queue : {&m_listBundlesToDownloadFirst, &m_listBundlesToDownload, &m_listBundlesToDownloadLate})
        if (auto it = FindIn(*queue, bundle); it != queue->end()) {
            (*it)->AddObserver(progress);
            found = true;
        }
    if (m_activatedDownloadData && m_activatedDownloadData->bundleName == bundle) {
        m_activatedDownloadData->AddObserver(progress);
        return true;
    }
    return found;
}

// Removes the observer only: unlike ClearDownloadData, it leaves the records in their queues and
// the fetch goes on.
void AssetManager::DetachProgressState(const std::string& bundle_name, const delegateProgress& progress) {
    const std::string bundle = GetBundleFileName(bundle_name);
    for (Queue* queue : {&m_listBundlesToDownload, &m_listBundlesToDownloadFirst, &m_listBundlesToDownloadLate})
        for (const auto& data : *queue)
            if (data->bundleName == bundle) data->RemoveObserver(progress);
    if (m_activatedDownloadData && m_activatedDownloadData->bundleName == bundle)
        m_activatedDownloadData->RemoveObserver(progress);
}

}  // namespace YARQAssets
