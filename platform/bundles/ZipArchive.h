#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct zip;

namespace bundles {

// A zip archive read in place from bytes it shares: the entry list is read at opening, an
// entry is inflated only when asked for, and never past the size cap the caller gives, so
// reading one entry costs the archive plus that entry (no password).
class ZipArchive {
public:
    // The archive in these bytes, or nullptr with the reason in error.
    static std::unique_ptr<ZipArchive> Open(std::shared_ptr<const std::string> bytes, std::string& error);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    size_t entryCount() const { return m_count; }
    // The entry's name and its inflated size as the archive states it; false when unreadable.
    bool Stat(size_t index, std::string& name, uint64_t& size) const;
    // The inflated entry; nothing with the reason in error when it is larger than maxBytes,
    // cannot be opened or is damaged (a wrong checksum included).
    std::optional<std::string> Read(size_t index, uint64_t maxBytes, std::string& error) const;
    // The same into `content`, whose storage is reused: false with the reason in error.
    bool Read(size_t index, uint64_t maxBytes, std::string& content, std::string& error) const;

private:
    ZipArchive() = default;
    std::shared_ptr<const std::string> m_bytes;
    zip* m_archive = nullptr;
    size_t m_count = 0;
};

// "<n> MiB" (or KiB, bytes) for a cap named in a refusal.
std::string DescribeBytes(uint64_t bytes);

}  // namespace bundles
