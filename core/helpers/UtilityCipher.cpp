/*
 * Encrypts and decrypts text with Triple DES under a key built from the device's unique
 * identifier. The callers' key argument serves as the initialization vector, while GetKey supplies
 * the cipher key on each call. Data encrypted on one device therefore needs the same identifier to
 * be read back. A missing key or a failed cipher step comes back as nullopt.
 */
#include "core/helpers/TripleDesCipher.h"
#include "core/formatting/Utf8.h"
#include "core/helpers/Utility.h"
#include "platform/engine/Application.h"

namespace {

std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> plain, std::span<const uint8_t> iv) {
    const std::optional<std::vector<uint8_t>> key = Utility::GetKey();
    if (!key) return std::nullopt;
    return TripleDesCipher::Encrypt(plain, *key, iv);
}

}  // namespace

// Repeats the identifier's bytes until c_KEY_SIZE is filled: a three-byte identifier a b c gives a
// b c a b c and so on. An identifier with a character above 255 yields no key.
std::optional<std::vector<uint8_t>> Utility::GetKey() {
    const std::optional<std::vector<uint8_t>> id = ToByteArray(engine::Application::deviceUniqueIdentifier());
    // An empty identifier must stop here, since the modulo below would divide by zero.
    if (!id || id->empty()) return std::nullopt;
    std::vector<uint8_t> key(c_KEY_SIZE);
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = (*id)[i % id->size()];
    return key;
}

std::vector<uint8_t> Utility::GetKeyOpt() {
    const std::u16string id = Utf8::ToUtf16(engine::Application::deviceUniqueIdentifier());
    std::vector<uint8_t> key(c_KEY_SIZE, 0);
    const std::size_t count = std::min<std::size_t>(id.size(), key.size());
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t unit = id[i / 2];
        key[i] = static_cast<uint8_t>(i % 2 == 0 ? unit & 0xFF : unit >> 8);
    }
    return key;
}

std::optional<std::vector<uint8_t>> Utility::EncryptTextToMemory(std::string_view Data, std::span<const uint8_t> key) {
    return Encrypt(Bytes(Data), key);
}

std::future<std::optional<std::vector<uint8_t>>> Utility::EncryptTextToMemoryAsync(std::string data,
                                                                                  std::vector<uint8_t> key) {
    // The key is read on the calling thread, so the task touches only values it owns and never
    // queries the engine.
    std::optional<std::vector<uint8_t>> cipherKey = GetKey();
    // The future from std::async waits for the task in its destructor, so dropping the result
    // blocks the caller until encryption ends.
    return std::async(std::launch::async, [data = std::move(data), iv = std::move(key), cipherKey = std::move(cipherKey)]() {
        if (!cipherKey) return std::optional<std::vector<uint8_t>>();
        return TripleDesCipher::Encrypt(Bytes(data), *cipherKey, iv);
    });
}

std::optional<std::string> Utility::DecryptTextFromMemory(std::span<const uint8_t> Data, std::span<const uint8_t> key) {
    const std::optional<std::vector<uint8_t>> cipherKey = GetKey();
    if (!cipherKey) return std::nullopt;
    const std::optional<std::vector<uint8_t>> plain = TripleDesCipher::Decrypt(Data, *cipherKey, key);
    if (!plain) return std::nullopt;
    return ToString(*plain);
}

std::optional<std::string> Utility::DecryptTextFromMemoryOpt(std::span<const uint8_t> data,
                                                             std::span<const uint8_t> key) {
    return DecryptTextFromMemory(data, key);
}
