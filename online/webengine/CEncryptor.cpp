#include "online/webengine/CEncryptor.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "online/webengine/Base64.h"
#include "online/webengine/CExtensionMethod.h"

#ifndef WHISK_PROTOCOL_TEXT_KEY
#error "WHISK_PROTOCOL_TEXT_KEY (the text helper's key, a build setting) is not defined"
#endif

namespace YARQ::WebEngine::NetworkCommon {
namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

const EVP_CIPHER* CipherFor(size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::invalid_argument("Specified key is not a valid size for this algorithm.");
    }
}

std::string LastError() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (!code) return "Padding is invalid and cannot be removed.";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

// Throws std::runtime_error(LastError()) on a cipher failure.
std::vector<uint8_t> Transform(std::span<const uint8_t> key, std::span<const uint8_t> data, bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    const uint8_t iv[16] = {};
    if (!ctx || !EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv, encrypt ? 1 : 0))
        throw std::runtime_error(LastError());
    std::vector<uint8_t> out(data.size() + 16);
    int written = 0, last = 0;
    if (!EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) ||
        !EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last))
        throw std::runtime_error(LastError());
    out.resize(static_cast<size_t>(written + last));
    return out;
}

std::vector<uint8_t> TextKey() {
    const std::string text = WHISK_PROTOCOL_TEXT_KEY;
    std::vector<uint8_t> key;
    for (unsigned char c : text) {  // the key text is ASCII: one UTF-16 unit per character
        key.push_back(c);
        key.push_back(0);
    }
    return key;
}

}  // namespace

std::vector<uint8_t> CEncryptor::Encrypt(std::span<const uint8_t> sharedKey, std::span<const uint8_t> data) {
    return Transform(sharedKey, data, true);
}

std::vector<uint8_t> CEncryptor::Decrypt(std::span<const uint8_t> sharedKey, std::span<const uint8_t> data) {
    try {
        return Transform(sharedKey, data, false);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Failed to Decrypt Data: msg=") + e.what() +
                                 ", data=" + CExtensionMethod::ToHexPairs(data));
    }
}

std::string CEncryptor::Encrypt(const std::string& dataString) {
    if (dataString.empty()) return dataString;
    const auto cipher = Encrypt(TextKey(), std::span(reinterpret_cast<const uint8_t*>(dataString.data()), dataString.size()));
    return Base64::Encode(cipher);
}

std::string CEncryptor::Decrypt(const std::string& encrytString) {
    if (encrytString.empty()) return encrytString;
    std::string text = encrytString;
    std::replace(text.begin(), text.end(), ' ', '+');
    const auto plain = Decrypt(TextKey(), Base64::Decode(text));
    return std::string(plain.begin(), plain.end());
}

}  // namespace YARQ::WebEngine::NetworkCommon
