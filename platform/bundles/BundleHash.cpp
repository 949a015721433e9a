/*
 * Computes and checks the text form of bundle hashes, which compare as plain strings once
 * lowercased.
 */
#include "platform/bundles/BundleHash.h"

#include <openssl/sha.h>

#include <cctype>

namespace bundles {

std::string BundleHash::Of(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    // Each byte gives two digits, high half first: 0x3F becomes "3f".
    for (int i = 0; i < 16; ++i) {
        text.push_back(kDigits[digest[i] >> 4]);
        text.push_back(kDigits[digest[i] & 0xF]);
    }
    return text;
}

bool BundleHash::IsValid(std::string_view text) {
    if (text.size() != 32) return false;
    // The cast matters: isxdigit is undefined for a negative char.
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string BundleHash::Normalised(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace bundles
