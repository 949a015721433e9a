#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace YARQ::WebEngine::NetworkCommon {

// The message cipher: AES-CBC (a 24-byte key gives AES-192, 32 bytes AES-256) with PKCS#7
// padding and an all-zero IV, the whole data in one call. Equal plaintexts under one key give
// equal ciphertexts; the protocol accepts that.
struct CEncryptor {
    // Throws for a key that is not 16, 24 or 32 bytes.
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> sharedKey, std::span<const uint8_t> data);
    // Throws "Failed to Decrypt Data: msg={reason}, data={leading bytes in hex}" for a wrong key or data
    // that is no padded ciphertext; the key never appears in the text.
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> sharedKey, std::span<const uint8_t> data);

    // The text helper (not used by the protocol): UTF-8 bytes encrypted under the library key
    // (a build setting of 16 characters, taken as its UTF-16LE bytes: AES-256), as Base64. An
    // empty text is returned unchanged.
    static std::string Encrypt(const std::string& dataString);
    // The inverse; spaces are read as '+' first. Throws for text that is not such a cipher.
    static std::string Decrypt(const std::string& encrytString);
};

}  // namespace YARQ::WebEngine::NetworkCommon
