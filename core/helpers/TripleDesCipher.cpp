#include "core/helpers/TripleDesCipher.h"

#include <openssl/evp.h>

#include <memory>

namespace {

bool SameDesKey(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    for (std::size_t i = 0; i < TripleDesCipher::kBlockSize; ++i)
        if ((a[i] & 0xFE) != (b[i] & 0xFE)) return false;
    return true;
}

std::optional<std::vector<uint8_t>> Run(bool encrypt, std::span<const uint8_t> input,
                                        std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    if (key.size() != TripleDesCipher::kKeySize || iv.size() != TripleDesCipher::kBlockSize ||
        TripleDesCipher::IsWeakKey(key))
        return std::nullopt;
    if (!encrypt && input.size() % TripleDesCipher::kBlockSize != 0) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                         EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_cbc(), nullptr, key.data(), iv.data(),
                                  encrypt ? 1 : 0) != 1)
        return std::nullopt;
    std::vector<uint8_t> out(input.size() + TripleDesCipher::kBlockSize);
    int written = 0;
    int final = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &final) != 1)
        return std::nullopt;
    out.resize(static_cast<std::size_t>(written + final));
    return out;
}

}  // namespace

bool TripleDesCipher::IsWeakKey(std::span<const uint8_t> key) {
    return key.size() == kKeySize &&
           (SameDesKey(key.subspan(0, 8), key.subspan(8, 8)) || SameDesKey(key.subspan(8, 8), key.subspan(16, 8)));
}

std::optional<std::vector<uint8_t>> TripleDesCipher::Encrypt(std::span<const uint8_t> plain,
                                                             std::span<const uint8_t> key,
                                                             std::span<const uint8_t> iv) {
    return Run(true, plain, key, iv);
}

std::optional<std::vector<uint8_t>> TripleDesCipher::Decrypt(std::span<const uint8_t> cipher,
                                                             std::span<const uint8_t> key,
                                                             std::span<const uint8_t> iv) {
    return Run(false, cipher, key, iv);
}
