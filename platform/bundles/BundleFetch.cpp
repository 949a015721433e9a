/*
 * Runs one bundle fetch as a small state machine driven by polling. Start only records what is
 * wanted; the first isDone call begins the work, and later calls look at the transfer. Begin
 * settles on one source: a cached or built-in file is read and finished within that same call,
 * while a download leaves m_transfer behind for later polls. Results pass through Finish, which
 * checks and opens the bytes, or end in Fail; both set m_done and drop the transfer.
 */
#include "platform/bundles/BundleFetch.h"

#include <filesystem>

#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleHash.h"
#include "platform/engine/Application.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"
#include "platform/web/HttpClient.h"

namespace bundles {
namespace fs = std::filesystem;
namespace {

// The file of a "file://" address when it lies inside the streaming-assets folder.
std::optional<fs::path> StreamingFile(const std::string& url) {
    std::error_code ec;
    const fs::path file = fs::weakly_canonical(fs::path(url.substr(7)), ec);
    const fs::path root = fs::weakly_canonical(fs::path(engine::Application::streamingAssetsPath()), ec);
    if (ec) return std::nullopt;
    // Compares whole path components, so "/data/assets2" does not count as lying inside
    // "/data/assets".
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end()) return std::nullopt;
    return file;
}

}  // namespace

std::shared_ptr<BundleFetch> BundleFetch::Start(std::string name, std::string url, std::string hash,
                                                uint32_t /*checksum*/) {
    auto fetch = std::shared_ptr<BundleFetch>(new BundleFetch());
    fetch->m_url = std::move(url);
    // Finish compares this text with BundleHash::Of, which writes lowercase; an uncheckable hash
    // is kept as given and shows up in the warning.
    fetch->m_hash = BundleHash::IsValid(hash) ? BundleHash::Normalised(hash) : hash;
    fetch->m_name = std::move(name);
    return fetch;
}

BundleFetch::~BundleFetch() { Dispose(); }

void BundleFetch::Dispose() {
    if (m_transfer && !m_transfer->isDone()) m_transfer->Abort();
    m_transfer.reset();
}

float BundleFetch::progress() const {
    if (m_done) return 1.0f;
    return m_transfer ? m_transfer->progress() : 0.0f;
}

bool BundleFetch::isDone() {
    if (m_done) return true;
    if (!m_begun) Begin();
    // Begin may already have settled the fetch, so m_done is tested again before the transfer is
    // looked at.
    if (!m_done && m_transfer && m_transfer->isDone()) {
        const web::HttpResponse& response = m_transfer->response();
        // The body is copied because Finish drops the transfer that holds the response.
        if (response.ok()) Finish(std::make_shared<const std::string>(response.body), true);
        else Fail(response.error);
    }
    return m_done;
}

void BundleFetch::Begin() {
    m_begun = true;
    const bool verifiable = BundleHash::IsValid(m_hash);
    if (verifiable && BundleCache::IsVersionCached(m_name, m_hash)) {
        m_source = Source::Cache;
        // Once the cache reports the version, the address is no longer tried, even if the read
        // fails.
        std::optional<std::string> bytes = BundleCache::Read(m_name, m_hash);
        if (bytes) Finish(std::make_shared<const std::string>(std::move(*bytes)), false);
        else Fail("cached copy unreadable");
        return;
    }
    if (m_url.empty()) return Fail("not cached");
    if (m_url.starts_with("file://")) {
        m_source = Source::BuiltIn;
        std::optional<fs::path> file = StreamingFile(m_url);
        if (!file) return Fail("file address outside the streaming-assets folder");
        std::optional<std::string> bytes = engine::FileReader::ReadAll(*file);
        if (!bytes) return Fail("file not found");
        Finish(std::make_shared<const std::string>(std::move(*bytes)), false);
        return;
    }
    m_source = Source::Download;
    web::HttpRequest request;
    request.url = m_url;
    request.timeoutMs = timeoutMs;
    request.maxResponseBytes = maxBundleBytes;
    m_transfer = web::HttpClient::Start(std::move(request));
}

void BundleFetch::Finish(std::shared_ptr<const std::string> bytes, bool fromNetwork) {
    const bool verifiable = BundleHash::IsValid(m_hash);
    if (verifiable && BundleHash::Of(*bytes) != m_hash) {
        // Removing the bad copy keeps the next fetch from picking it up again.
        if (m_source == Source::Cache) BundleCache::Remove(m_name, m_hash);
        return Fail("hash mismatch");
    }
    std::string error;
    std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(bytes, error);
    if (!bundle) {
        if (m_source == Source::Cache) BundleCache::Remove(m_name, m_hash);
        return Fail("bundle refused: " + error);
    }
    if (fromNetwork) {
        // Counted only for a download that was accepted; otherwise it stays 0. A failed store is
        // only logged, and m_error stays empty because the reason goes to the local string.
        m_downloadedBytes = bytes->size();
        if (!verifiable)
            engine::Log::Warning("bundle " + m_name + ": hash \"" + m_hash + "\" cannot be checked; not cached");
        else if (!BundleCache::Store(m_name, m_hash, *bytes, error))
            engine::Log::Warning("bundle " + m_name + " not cached: " + error);
    }
    m_bundle = std::move(bundle);
    m_done = true;
    m_transfer.reset();
}

void BundleFetch::Fail(std::string error) {
    m_error = std::move(error);
    m_done = true;
    m_transfer.reset();
}

}  // namespace bundles
