#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// TripleDES in cipher-block chaining with PKCS #7 padding: a 24-byte key (three DES keys) and an
// 8-byte initialisation vector. Any cipher failure (wrong key or vector length, a key that
// degenerates to single DES, damaged data, bad padding) gives nullopt.
class TripleDesCipher {
public:
    static constexpr std::size_t kKeySize = 24;
    static constexpr std::size_t kBlockSize = 8;

    static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> plain,
                                                       std::span<const uint8_t> key,
                                                       std::span<const uint8_t> iv);
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher,
                                                       std::span<const uint8_t> key,
                                                       std::span<const uint8_t> iv);

    // True when the first and second or the second and third DES keys are equal (ignoring the
    // parity bits): such a key is no stronger than single DES and is refused.
    static bool IsWeakKey(std::span<const uint8_t> key);
};
