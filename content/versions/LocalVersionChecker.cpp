/*
 * Brings the localisation texts up to date from a zip file, either a cached copy or a fresh
 * download. CheckLocalizationVersion stores the callback and DownloadLocalFile picks the source;
 * both sources put their bytes in m_srcData, which Processing unpacks and ProcessData imports.
 * Every way out of a check goes through Close, which reports to the caller and destroys the scene
 * object. UnzipDataFile stands apart and leaves the state of a check alone.
 */
#include "content/versions/LocalVersionChecker.h"

#include <algorithm>
#include <filesystem>
#include <cctype>
#include <limits>

#include "content/versions/ClientVersion.h"
#include "core/numbers/IntegerText.h"
#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/web/HttpClient.h"
#include "content/versions/Encryption.h"
#include "core/formatting/CultureInfo.h"
#include "platform/bundles/ZipArchive.h"

namespace {

// Starting and stopping go by this one name, which is how a new check finds the download of an
// earlier one.
constexpr const char* kDownloadRoutine = "DownloadLocalization";
constexpr int kDownloadTimeoutMs = 15000;
constexpr size_t kMaxFileBytes = 32u * 1024u * 1024u;

// Joins the name to the folder unchanged, so callers test it with IsCacheableName first.
std::filesystem::path CachePath(const std::string& file_name) {
    return std::filesystem::path(engine::Application::temporaryCachePath()) / file_name;
}

}  // namespace

std::string LocalVersionChecker::FileName(const std::string& url) {
    // The query is cut before the last slash is sought, so a slash inside the query does not
    // count: "host/a/12.zip?p=x/y" gives "12.zip". An address ending in a slash gives an empty
    // name.
    std::string path = url.substr(0, url.find_first_of("?#"));
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool LocalVersionChecker::IsCacheableName(const std::string& file_name) {
    // "." and ".." would pass the character test below, yet they name folders.
    if (file_name.empty() || file_name == "." || file_name == "..") return false;
    for (char c : file_name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

int32_t LocalVersionChecker::GetLocalVersion(const std::string& url) {
    if (url.empty()) return 0;
    const std::string name = FileName(url);
    std::error_code ec;
    if (!IsCacheableName(name) || !std::filesystem::exists(CachePath(name), ec)) return 0;
    // "12.zip" has the stem "12" and so version 12.
    const std::string stem = std::filesystem::path(name).stem().string();
    return IntegerText::Read<int32_t>(stem).value;
}

void LocalVersionChecker::CheckLocalizationVersion(const std::string& file_url, std::function<void()> callback) {
    m_Callback = std::move(callback);
    if (file_url.empty()) {
        // Without an address the callback runs before this method returns.
        Close();
        return;
    }
    // Comes before the file is fetched because ProcessData imports into the first of the sources.
    LocalizationManager::UpdateSources();
    DownloadLocalFile(file_url);
}

void LocalVersionChecker::DownloadLocalFile(const std::string& file_url) {
    // A download still running from an earlier check would otherwise overwrite m_srcData and close
    // this check.
    StopCoroutine(kDownloadRoutine);
    const std::string name = FileName(file_url);
    // A cached copy ends the check within this call, whether or not it imports; only a missing,
    // empty or uncacheable one leads to a download.
    if (LoadFile(name)) {
        ClientVersion::CurrLocalizationVersion = GetLocalVersion(file_url);
        if (Processing()) {
            engine::Log::Info("localisation: " + name + " from cache, version " +
                              std::to_string(ClientVersion::CurrLocalizationVersion));
        } else {
            // An unreadable copy is dropped, so the next start downloads the file again.
            std::error_code ec;
            std::filesystem::remove(CachePath(name), ec);
        }
        Close();
        return;
    }
    StartCoroutine(kDownloadRoutine, DownloadLocalization(file_url));
}

bool LocalVersionChecker::LoadFile(const std::string& file_name) {
    if (!IsCacheableName(file_name)) return false;
    std::optional<std::string> bytes = engine::FileReader::ReadAll(CachePath(file_name));
    if (!bytes) return false;
    m_srcData.assign(bytes->begin(), bytes->end());
    // An empty file counts as no copy, so the download follows.
    return !m_srcData.empty();
}

bool LocalVersionChecker::WriteFile(const std::string& file_name, const Bytes& data) {
    if (!IsCacheableName(file_name)) {
        engine::Log::Warning("localisation file name \"" + file_name + "\" is not cached");
        return false;
    }
    std::error_code ec;
    const std::filesystem::path path = CachePath(file_name);
    // A failure here is not looked at, since the write below then fails and logs its own error.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string error;
    if (engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), error))
        return true;
    engine::Log::Warning("localisation file not cached: " + error);
    return false;
}

// The address is taken by value because the coroutine goes on after the caller's string may be
// gone.
engine::Routine LocalVersionChecker::DownloadLocalization(std::string file_url) {
    std::string url = file_url;
    if (url.find("://") == std::string::npos) url = "https://" + url;
    if (!url.starts_with("https://")) {
        engine::Log::Warning("localisation address " + engine::Log::Excerpt(file_url, 200) +
                             " is not https; not fetched, the texts stay as they are");
        Close();
        co_return;
    }
    // The random number makes addresses differ between downloads, so a web cache that goes by the
    // full address is unlikely to answer with an old copy.
    url += "?t=" + std::to_string(engine::Random::Platform().Range(0, std::numeric_limits<int32_t>::max()));
    web::HttpRequest request;
    request.url = url;
    request.timeoutMs = kDownloadTimeoutMs;
    request.maxResponseBytes = kMaxFileBytes;
    request.allowedSchemes = {"https"};
    std::shared_ptr<web::HttpTransfer> transfer = web::HttpClient::Start(std::move(request));
    while (!transfer->isDone()) co_await engine::NextFrame();
    const web::HttpResponse& response = transfer->response();
    if (response.ok()) {
        m_srcData.assign(response.body.begin(), response.body.end());
        const std::string name = FileName(file_url);
        // Cached only once it imported, so that a damaged download is fetched again next time.
        if (Processing()) {
            // The write comes first because GetLocalVersion returns 0 until the copy exists. If
            // the write fails, the new texts are in use but the version number stays as it was.
            if (WriteFile(name, m_srcData)) ClientVersion::CurrLocalizationVersion = GetLocalVersion(file_url);
            engine::Log::Info("localisation: " + name + " downloaded, version " +
                              std::to_string(ClientVersion::CurrLocalizationVersion));
        }
    } else {
        engine::Log::Warning("localisation file not downloaded: " + std::string(web::ToString(response.errorKind)) +
                             ": " + response.error);
    }
    // Reached after success and failure alike, so the caller is not left waiting. It must stay
    // last, as it destroys the checker's object.
    Close();
}

bool LocalVersionChecker::Processing() {
    // m_srcData is only read here, so the download can still be written to the cache afterwards.
    std::optional<Bytes> first = Encryption::UnzipDataOneFile(m_srcData);
    if (!first) {
        engine::Log::Warning("localisation file not imported: not a zip archive with an entry");
        return false;
    }
    return ProcessData(std::string(first->begin(), first->end()));
}

std::string LocalVersionChecker::GetLocale() {
    std::string name = CultureInfo::Current().name;
    // "zh-Hans-CN" becomes "zh_Hans_CN".
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

std::optional<std::vector<LocalVersionChecker::Category>> LocalVersionChecker::UnzipDataFile(const Bytes& bytes,
                                                                                             char separator) {
    std::string error;
    auto archive = bundles::ZipArchive::Open(std::make_shared<const std::string>(bytes.begin(), bytes.end()), error);
    if (!archive) return std::nullopt;
    std::vector<Category> categories;
    // All or nothing: one unreadable entry discards the categories already collected.
    for (size_t i = 0; i < archive->entryCount(); ++i) {
        std::optional<std::string> text = archive->Read(i, Encryption::kMaxEntryBytes, error);
        std::string name;
        uint64_t size = 0;
        if (!text || !archive->Stat(i, name, size)) {
            engine::Log::Warning("localisation archive: " + error);
            return std::nullopt;
        }
        // Names ending in a slash are folders and hold no rows.
        if (name.ends_with("/")) continue;
        Category category{std::filesystem::path(name).stem().string(), {}};
        // With a comma as separator, "a,b\r\n\r\nc" gives the rows {a, b} and {c}: the carriage
        // return is cut and the empty line skipped.
        for (size_t start = 0; start < text->size();) {
            size_t end = text->find('\n', start);
            if (end == std::string::npos) end = text->size();
            std::string_view line(text->data() + start, end - start);
            if (line.ends_with('\r')) line.remove_suffix(1);
            start = end + 1;
            if (line.empty()) continue;
            std::vector<std::string>& row = category.rows.emplace_back();
            // Empty fields are kept, so "a,,b," gives four fields with the second and last empty.
            // Quotes have no special meaning, and a separator inside them still splits.
            for (size_t at = 0;;) {
                const size_t next = line.find(separator, at);
                row.emplace_back(line.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
                if (next == std::string_view::npos) break;
                at = next + 1;
            }
        }
        categories.push_back(std::move(category));
    }
    return categories;
}

bool LocalVersionChecker::ProcessData(const std::string& data) {
    auto& sources = LocalizationManager::Sources();
    // Counts as success, so a downloaded file is still cached.
    if (sources.empty()) return true;  // nothing to import into
    if (auto error = sources.front().Import(data, LocalizationManager::LanguageSource::ImportMode::Replace)) {
        engine::Log::Warning("localisation file not imported: " + *error);
        return false;
    }
    // Runs only after a successful import; a failed one returns above without refreshing the
    // displayed texts.
    LocalizationManager::LocalizeAll();
    return true;
}

void LocalVersionChecker::Close() {
    m_srcData.clear();
    // The callback runs before the object is destroyed and finds m_srcData already empty.
    if (auto callback = std::move(m_Callback)) callback();
    m_Callback = nullptr;
    engine::Destroy(&gameObject());
}
