#pragma once
#include <string>
#include <string_view>

namespace bundles {

// A bundle's content hash: the first 16 bytes of the SHA-256 of its file, as 32 lowercase
// hexadecimal digits.
class BundleHash {
public:
    static std::string Of(std::string_view bytes);
    // 32 hexadecimal digits (either case): a hash that can be checked and keys the cache.
    static bool IsValid(std::string_view text);
    // Lower-cases a valid hash text, so that the list's spelling and ours compare.
    static std::string Normalised(std::string_view text);
};

}  // namespace bundles
