#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bundles/AssetBundle.h"

namespace web {
class HttpTransfer;
}

namespace bundles {

// One fetch of a bundle by address and version hash: from the cache when that version is
// there, else from a "file://" address inside the streaming-assets folder, else over http(s).
// The bundle is cached under the name it is given (its key in the asset list), never under a
// name taken from the address.
// A downloaded file is checked against the hash before it is opened or cached; a hash that is
// not 32 hexadecimal digits cannot be checked: the bundle is used but never cached (warned).
// Polled once per frame by its owner; everything but the transfer runs on the main thread.
class BundleFetch {
public:
    enum class Source { None, Cache, BuiltIn, Download };

    // Caps of a download; a bundle larger than the size cap fails as too large.
    static inline int timeoutMs = 15000;
    static inline size_t maxBundleBytes = 256u * 1024u * 1024u;

    // An empty address fetches from the cache only.
    static std::shared_ptr<BundleFetch> Start(std::string name, std::string url, std::string hash, uint32_t checksum);
    ~BundleFetch();

    bool isDone();
    float progress() const;
    // Empty when the fetch succeeded; "hash mismatch" for a file whose hash is not the list's.
    const std::string& error() const { return m_error; }
    std::shared_ptr<AssetBundle> bundle() const { return m_bundle; }
    Source source() const { return m_source; }
    size_t downloadedBytes() const { return m_downloadedBytes; }
    // Stops a running transfer; the fetch ends without a bundle.
    void Dispose();

private:
    void Begin();
    void Finish(std::shared_ptr<const std::string> bytes, bool fromNetwork);
    void Fail(std::string error);

    std::string m_url;
    std::string m_hash;
    std::string m_name;
    bool m_begun = false;
    bool m_done = false;
    std::shared_ptr<web::HttpTransfer> m_transfer;
    std::string m_error;
    std::shared_ptr<AssetBundle> m_bundle;
    Source m_source = Source::None;
    size_t m_downloadedBytes = 0;
};

}  // namespace bundles
