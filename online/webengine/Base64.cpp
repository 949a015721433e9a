/*
 * Converts bytes to and from padded Base64 text with OpenSSL's block functions, sizing each output
 * before the call and cutting it to the real length afterwards.
 */
#include "online/webengine/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace YARQ::WebEngine::NetworkCommon {

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::vector<uint8_t> Base64::Decode(const std::string& text) {
    if (text.size() % 4 != 0) throw std::invalid_argument("The input is not a valid Base-64 string.");
    std::vector<uint8_t> out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) throw std::invalid_argument("The input is not a valid Base-64 string.");
    // EVP_DecodeBlock counts padding as decoded zero bytes, so each trailing '=' takes one byte
    // off: "TQ==" gives n = 3 and padding = 2, leaving 1 byte.
    size_t padding = 0;
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && padding < 2; --i) ++padding;
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

}  // namespace YARQ::WebEngine::NetworkCommon
