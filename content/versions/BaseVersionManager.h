#pragma once
#include <cstdint>
#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/bundles/AssetManager.h"
#include "content/versions/ClientVersion.h"
#include "core/helpers/ExtensionFunction.h"
#include "core/numbers/IntegerText.h"
#include "core/singletons/MonoSingleton.h"
#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/web/HttpClient.h"

namespace YARQAssets {

// The versioned-file downloader: turns the addresses of the table archive (".refs") and of
// the asset list (".av"), whose file names are version numbers, into bytes. It takes the copy
// built into the application when the version is the built-in one, a copy cached by an earlier
// run (in the version-file cache folder, named version plus extension) when there is one, and
// downloads otherwise, one file at a time with one retry, reporting progress. Only local
// copies are read from files: a server-given address must be http or https. A fetched file is
// checked (CheckDownload) before it is used or cached; a cached copy that fails the check is
// removed and downloaded again. A downloaded file that fails the check is refused: it is not
// fetched again in that version (a marker "<version><ext>.refused" in the cache folder); a
// refused archive ends the run as a failure, a refused asset list is left out alone (the one
// accepted before stands in when it is cached) and the run goes on. Downloads are cached
// atomically, so an interrupted write never leaves a partial file under the cached name.
// Waiting is bounded: each try, each file's tries together and the whole run have a time-out
// (tryTimeoutMs, kindTimeoutMs, runTimeoutMs; docs/web.md).
template <class T>
class BaseVersionManager : public MonoSingleton<T> {
public:
    enum class VersionType : int32_t { None = 0, Ref = 1, Asset = 2 };

    struct VersionData {
        int32_t attached = 0;  // version built into the application (0: none)
        int32_t download = 0;  // version the server asked for (0: none)
        int32_t revision = 0;
        std::string extension;

        void Init(const std::string& ext) {
            extension = ext;
            attached = download = revision = 0;
        }
        std::string GetAttachedFileName() const { return std::to_string(attached) + extension; }
    };

    struct DownloadData {
        VersionType type = VersionType::None;
        int32_t target_version = 0;  // 0 for a built-in copy
        std::string target_url;
        int32_t try_count = 0;
        bool is_local = false;   // a built-in or cached copy, read from a local file
        std::string server_url;  // for a cached copy: the address it was downloaded from
        std::chrono::steady_clock::time_point kind_start{};  // when its first try began
    };

    using Bytes = std::vector<uint8_t>;
    using ProcessingEvent = std::function<void(VersionType, float)>;
    using EndEvent = std::function<void(bool)>;
    using TablesEvent = std::function<void(const Bytes&)>;
    // Answers whether the list was accepted; a cached list that is refused is deleted.
    using AssetListsEvent = std::function<bool(bool is_attached, const Bytes&, const std::string& file_name)>;

    static constexpr const char* REFSFILE_EXTENTION = ".refs";
    static constexpr const char* ASSETLIST_EXTENTION = ".av";
    static constexpr int32_t TRY_MAX_COUNT = 2;
    // The built-in version record: "<archive version>,<asset-list version>", named after the
    // operating-system kind of the build.
    static constexpr const char* ATTACHED_VERSION_RESOURCE = "Android";

    VersionData m_RefsData;
    VersionData m_AssetData;
    std::deque<DownloadData> m_listDownload;
    std::optional<DownloadData> m_activatedDownload;
    ProcessingEvent m_eventProcessing;
    EndEvent m_eventEnd;
    TablesEvent m_eventLoadTables;
    AssetListsEvent m_eventLoadAssetLists;

    // Time-outs of one try, of one file's tries together and of the whole run (tests shorten them).
    static inline int tryTimeoutMs = 15000;
    static inline int kindTimeoutMs = 20000;
    static inline int runTimeoutMs = 30000;

    // The folder in which the versioned files are cached, ending in a separator; absolute, so
    // that a cached copy's "file://" address reads it whatever the working folder.
    static std::string GetVersionFilePath() {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::absolute(engine::Application::temporaryCachePath(), ec);
        return (ec ? engine::Application::temporaryCachePath() : folder.string()) + "/";
    }

    // The file name of url without its last extension, read as a decimal number; 0 when empty
    // or not a number.
    static int32_t GetVersionFromUrl(const std::string& url) {
        std::string name = url.substr(url.find_last_of('/') == std::string::npos ? 0 : url.find_last_of('/') + 1);
        if (size_t query = name.find_first_of("?#"); query != std::string::npos) name.resize(query);
        if (size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
        return IntegerText::Read<int32_t>(name).value;
    }

    // Starts a run: queues the archive and the asset list and fetches them in turn; eventEnd
    // receives true at the end, or false when a file failed twice.
    void LoadResourceData(int32_t revision, const std::string& fileURL, const std::string& avURL,
                          TablesEvent eventTables, AssetListsEvent eventAssetLists, EndEvent eventEnd) {
        // A run starts afresh: nothing left from an earlier failed run, and no asset lists, so
        // only what this run installs is active.
        this->StopCoroutine(m_wwwEnum);
        m_listDownload.clear();
        m_activatedDownload.reset();
        m_runStart = std::chrono::steady_clock::now();
        AssetManager::Instance().ClearAssetLists();
        m_eventLoadTables = std::move(eventTables);
        m_eventLoadAssetLists = std::move(eventAssetLists);
        m_eventEnd = std::move(eventEnd);
        CheckDownloadData(VersionType::Ref, fileURL, revision, m_RefsData, 0);
        CheckDownloadData(VersionType::Asset, avURL, 0, m_AssetData, avURL.empty() ? m_AssetData.attached : 0);
        SetNextDownload(true);
    }

    // The version the server asked for when there is one and not only the built-in one is
    // asked, else the built-in version.
    int32_t GetRefFileVersion(bool builtInOnly) const { return FileVersion(m_RefsData, builtInOnly); }
    int32_t GetAssetFileVersion(bool builtInOnly) const { return FileVersion(m_AssetData, builtInOnly); }

    // Empties the queue, drops the active fetch and the handlers, stops the running fetch.
    void Clear() {
        m_listDownload.clear();
        m_activatedDownload.reset();
        m_eventProcessing = nullptr;
        m_eventEnd = nullptr;
        m_eventLoadTables = nullptr;
        m_eventLoadAssetLists = nullptr;
        this->StopCoroutine(m_wwwEnum);
    }

protected:
    void OnAwake() override { LoadVersion(); }

    virtual void LoadVersion() {
        m_RefsData.Init(REFSFILE_EXTENTION);
        m_AssetData.Init(ASSETLIST_EXTENTION);
        ReadAttachedVersion(ATTACHED_VERSION_RESOURCE, m_RefsData.attached, m_AssetData.attached);
    }

    // Records a finished download; nothing here.
    virtual void CompleteDownload(VersionType, int32_t /*target_version*/, const std::string& /*file_name*/) {}
    // Whether fetched bytes are a usable file of their type; false with the reason in error.
    virtual bool CheckDownload(VersionType, const Bytes&, std::string& /*error*/) { return true; }

private:
    static int32_t FileVersion(const VersionData& data, bool builtInOnly) {
        return data.download > 0 && !builtInOnly ? data.download : data.attached;
    }

    // Both outputs 0 first; true when the record held two numbers.
    static bool ReadAttachedVersion(const char* type, int32_t& refVersion, int32_t& assetVersion) {
        refVersion = assetVersion = 0;
        std::optional<std::string> text = engine::Resources::LoadText(type);
        if (!text) return false;
        size_t comma = text->find(',');
        bool bothRead = ReadLeadingNumber(text->substr(0, comma), refVersion);
        if (comma == std::string::npos) return false;
        size_t next = text->find(',', comma + 1);
        return ReadLeadingNumber(text->substr(comma + 1, next == std::string::npos ? next : next - comma - 1),
                                 assetVersion) &&
               bothRead;
    }

    static bool ReadLeadingNumber(std::string text, int32_t& out) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        size_t start = text.find_first_not_of(" \t\r\n");
        if (start == std::string::npos) return false;
        return IntegerText::TryRead(std::string_view(text).substr(start), out);
    }

    void CheckDownloadData(VersionType type, const std::string& url, int32_t revision, VersionData& data,
                           int32_t target_version) {
        if (target_version == 0) target_version = GetVersionFromUrl(url);
        if (target_version == 0 && type == VersionType::Asset && data.attached > 0) {
            // The built-in list stays in use rather than none at all.
            engine::Log::Warning("asset list address " + engine::Log::Excerpt(url, 200) +
                                 " names no version; the built-in list " + data.GetAttachedFileName() + " is used");
            target_version = data.attached;
        }
        if (target_version == 0) return;
        data.download = target_version;
        data.revision = revision != 0 ? revision : target_version;
        if (type == VersionType::Ref) {
            if (target_version == data.attached)
                AddBuiltInCopy(type, AssetManager::GetStreamingAssetResourceFolder(true) + data.GetAttachedFileName());
            else
                AddDownloadList(type, url, target_version, REFSFILE_EXTENTION);
            return;
        }
        if (data.attached > 0)
            AddBuiltInCopy(type, AssetManager::GetStreamingAssetResourceFolder(false) + data.GetAttachedFileName());
        if (target_version != data.attached) AddDownloadList(type, url, target_version, ASSETLIST_EXTENTION);
    }

    void AddBuiltInCopy(VersionType type, const std::string& url) {
        m_listDownload.push_back({type, 0, url, 0, true, {}, {}});
    }

    static std::string RefusedMarker(int32_t version, const std::string& ext) {
        return GetVersionFilePath() + std::to_string(version) + ext + ".refused";
    }
    // Remembers that this version was refused, so that it is not fetched again.
    static void MarkRefused(int32_t version, const std::string& ext, const std::string& reason) {
        std::string error;
        std::error_code ec;
        std::filesystem::create_directories(GetVersionFilePath(), ec);
        if (!engine::AtomicFile::Write(RefusedMarker(version, ext), reason + "\n", error))
            engine::Log::Warning("versioned file " + std::to_string(version) + ext + ": refusal not kept: " + error);
    }

    void AddDownloadList(VersionType type, std::string url, int32_t target_version, const std::string& ext) {
        const std::string cached = GetVersionFilePath() + std::to_string(target_version) + ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(cached, ec)) {
            m_listDownload.push_back({type, target_version, "file://" + cached, 0, true, std::move(url), {}});
            return;
        }
        if (url.empty()) return;
        if (std::filesystem::exists(RefusedMarker(target_version, ext), ec)) {
            engine::Log::Warning("versioned file " + std::to_string(target_version) + ext +
                                 " was refused before; not fetched again in this version");
            // A refused archive fails the run as its download did; a refused list is left out.
            if (type == VersionType::Ref) m_refusedBefore = true;
            else AddPreviousAssetList(target_version, false);
            return;
        }
        m_listDownload.push_back({type, target_version, std::move(url), 0, false, {}, {}});
    }

    // In place of a refused asset list, the last one accepted (ClientVersion's asset-list
    // version) when it is cached and is not the built-in one; `next` reads it before the rest.
    void AddPreviousAssetList(int32_t refused_version, bool next) {
        const int32_t previous = ClientVersion::CurrABVersion;
        if (previous <= 0 || previous == refused_version || previous == m_AssetData.attached) return;
        const std::string cached = GetVersionFilePath() + std::to_string(previous) + ASSETLIST_EXTENTION;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(cached, ec)) return;
        engine::Log::Warning("the asset list " + std::to_string(previous) + ASSETLIST_EXTENTION +
                             " accepted before is used in place of " + std::to_string(refused_version) +
                             ASSETLIST_EXTENTION);
        DownloadData previousList{VersionType::Asset, previous, "file://" + cached, 0, true, {}, {}};
        if (next) m_listDownload.push_front(std::move(previousList));
        else m_listDownload.push_back(std::move(previousList));
    }

    void SetNextDownload(bool is_success) {
        if (m_activatedDownload) return;
        if (std::exchange(m_refusedBefore, false)) is_success = false;
        if (!is_success || m_listDownload.empty()) {
            ExtensionFunction::SafeInvoke(m_eventProcessing, VersionType::None, 0.0f);
            ExtensionFunction::SafeInvoke(m_eventEnd, is_success);
            return;
        }
        m_activatedDownload = m_listDownload.front();
        m_listDownload.pop_front();
        m_activatedDownload->kind_start = std::chrono::steady_clock::now();
        SendWWW(*m_activatedDownload);
    }

    // What is left of the try, kind and run time-outs for the next try of the active fetch.
    int RemainingMs() const {
        const auto now = std::chrono::steady_clock::now();
        auto left = [&](std::chrono::steady_clock::time_point since, int limitMs) {
            return limitMs - static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now - since).count());
        };
        return std::min({tryTimeoutMs, left(m_activatedDownload->kind_start, kindTimeoutMs),
                         left(m_runStart, runTimeoutMs)});
    }

    void SendWWW(const DownloadData& download) {
        m_wwwEnum = this->StartCoroutine(ProcessWWW(download.target_url, download.is_local, download.type, RemainingMs()));
    }

    engine::Routine ProcessWWW(std::string url, bool is_local, VersionType type, int timeoutMs) {
        web::HttpRequest request;
        request.url = url;
        // Past its time-outs a fetch still runs once, briefly, and ends as timed out.
        request.timeoutMs = std::max(timeoutMs, 1);
        if (is_local) request.allowedSchemes = {"file"};
        request.maxResponseBytes = type == VersionType::Ref ? kMaxArchiveBytes : kMaxAssetListBytes;
        std::shared_ptr<web::HttpTransfer> transfer = web::HttpClient::Start(std::move(request));
        // A fetch stopped with its routine (Clear, or the manager going away) is aborted.
        struct AbortWhenStopped {
            std::shared_ptr<web::HttpTransfer> transfer;
            ~AbortWhenStopped() {
                if (!transfer->isDone()) transfer->Abort();
            }
        } guard{transfer};
        while (!transfer->isDone()) {
            UpdateProcessing(transfer->progress());
            co_await engine::NextFrame();
        }
        if (transfer->response().ok()) UpdateProcessing(1.0f);
        OnCallbackDownload(transfer->response());
    }

    void UpdateProcessing(float rate) {
        if (m_activatedDownload) ExtensionFunction::SafeInvoke(m_eventProcessing, m_activatedDownload->type, rate);
    }

    void OnCallbackDownload(const web::HttpResponse& response) {
        if (!m_activatedDownload) return;
        DownloadData& active = *m_activatedDownload;
        const Bytes bytes(response.body.begin(), response.body.end());
        std::string problem = !response.ok() ? std::string(web::ToString(response.errorKind)) + ": " + response.error
                              : bytes.empty() ? std::string("no bytes")
                                              : std::string();
        VersionData& data = active.type == VersionType::Ref ? m_RefsData : m_AssetData;
        const bool refused = problem.empty() && !CheckDownload(active.type, bytes, problem);
        if (refused && problem.empty()) problem = "damaged";
        if (refused && !active.is_local) {
            engine::Log::Warning("versioned file " + engine::Log::Excerpt(active.target_url, 200) + " refused: " + problem);
            if (active.target_version > 0) MarkRefused(active.target_version, data.extension, problem);
            const bool goOn = active.type == VersionType::Asset;
            if (goOn) AddPreviousAssetList(active.target_version, true);
            m_activatedDownload.reset();
            SetNextDownload(goOn);
            return;
        }
        if (!problem.empty()) {
            engine::Log::Warning("versioned file " + engine::Log::Excerpt(active.target_url, 200) +
                                 " not used: " + problem);
            if (active.is_local && !active.server_url.empty()) {
                // A damaged cached copy: removed, and downloaded again.
                std::error_code ec;
                std::filesystem::remove(active.target_url.substr(std::string_view("file://").size()), ec);
                active.target_url = std::exchange(active.server_url, std::string());
                active.is_local = false;
                SendWWW(active);
                return;
            }
            ++active.try_count;
            if (active.try_count < TRY_MAX_COUNT && RemainingMs() > 0) {
                SendWWW(active);
                return;
            }
            m_activatedDownload.reset();
            SetNextDownload(false);
            return;
        }
        if (active.target_version > 0 && !active.is_local)
            WriteData(bytes, std::to_string(active.target_version) + data.extension);
        if (active.type == VersionType::Ref) {
            CompleteDownload(VersionType::Ref, m_RefsData.revision, std::to_string(active.target_version));
            ExtensionFunction::SafeInvoke(m_eventLoadTables, bytes);
        } else if (active.target_version > 0) {
            const std::string name = std::to_string(active.target_version) + m_AssetData.extension;
            const bool accepted = !m_eventLoadAssetLists || m_eventLoadAssetLists(false, bytes, name);
            if (accepted) {
                ClientVersion::SetABVersion(active.target_version);
                CompleteDownload(VersionType::Asset, active.target_version, std::to_string(active.target_version));
            } else {
                // A refused list is left out alone, not kept and not fetched again.
                std::error_code ec;
                std::filesystem::remove(GetVersionFilePath() + name, ec);
                MarkRefused(active.target_version, m_AssetData.extension, "refused by its reader");
                AddPreviousAssetList(active.target_version, true);
            }
        } else if (m_eventLoadAssetLists) {
            m_eventLoadAssetLists(true, bytes, m_AssetData.GetAttachedFileName());
        }
        m_activatedDownload.reset();
        SetNextDownload(true);
    }

    // Stores a fetched file in the cache folder unless a file of that name is there already,
    // atomically: the cached name holds the whole file or nothing.
    static bool WriteData(const Bytes& data, const std::string& target_file_name) {
        const std::filesystem::path path = GetVersionFilePath() + target_file_name;
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return true;
        std::filesystem::create_directories(path.parent_path(), ec);
        std::string error;
        if (engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
                                      error))
            return true;
        engine::Log::Warning("versioned file " + target_file_name + " not cached: " + error);
        return false;
    }

    // The largest table archive and asset list fetched; real ones are far smaller.
    static constexpr size_t kMaxArchiveBytes = size_t(1) << 30;
    static constexpr size_t kMaxAssetListBytes = size_t(64) << 20;
    engine::Coroutine m_wwwEnum;
    std::chrono::steady_clock::time_point m_runStart = std::chrono::steady_clock::now();
    bool m_refusedBefore = false;
};

}  // namespace YARQAssets
