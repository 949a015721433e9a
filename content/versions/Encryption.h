#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Unpacks the zip archives (no password) that carry the localisation file: only the entries a
// caller needs are inflated, each at most kMaxEntryBytes, so unpacking costs the archive plus
// the entry read.
class Encryption {
public:
    using Bytes = std::vector<uint8_t>;
    static constexpr uint64_t kMaxEntryBytes = 64ull << 20;

    // The bytes of the archive's first entry; none for absent or empty bytes, an archive
    // without entries, or a first entry that cannot be read (logged).
    static std::optional<Bytes> UnzipDataOneFile(const Bytes& bytes);
    // The same for an archive written as Base64 text; the entry read as UTF-16 (little
    // endian) text, given as UTF-8. None for text that is not Base64.
    static std::optional<std::string> UnzipDataOneFile(std::string_view base64);
};
