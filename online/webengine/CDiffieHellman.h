#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace YARQ::WebEngine::NetworkCommon {

// A Diffie-Hellman key pair in one of the three fixed groups (DhGroups.h) and, once a peer's
// public key has been processed, the shared message key: the first 24 bytes (256-bit group)
// or 32 bytes (larger groups) of Z = y^x mod p written big-endian without leading zero bytes.
// The private value is drawn uniformly from 2 .. q-1 (q = (p-1)/2) by the system's secure
// random source.
class CDiffieHellman {
public:
    // keySize is 256, 512 or 1024; another throws "Invalid key size: {0}".
    explicit CDiffieHellman(int32_t keySize);
    // A fixed private value (tests and test servers that need known keys).
    CDiffieHellman(int32_t keySize, std::span<const uint8_t> privateValue);
    ~CDiffieHellman();
    CDiffieHellman(const CDiffieHellman&) = delete;
    CDiffieHellman& operator=(const CDiffieHellman&) = delete;

    // This side's public key as DER SubjectPublicKeyInfo.
    const std::vector<uint8_t>& PublicKey() const { return m_publicKey; }
    // Computes and stores SharedKey from the peer's DER public key. Throws "Public key is null
    // or empty", or "Invalid public key: {leading bytes in hex}({length}). Exception: {reason}" for a key
    // that does not parse, names another group, or whose value lies outside 2 .. p-2.
    void _DeriveSharedKey(std::span<const uint8_t> otherPartyPublicKey);

    const std::vector<uint8_t>& SharedKey() const { return m_sharedKey; }
    void SetSharedKey(std::vector<uint8_t> key) { m_sharedKey = std::move(key); }
    int32_t KeySize() const { return m_KeySize; }

private:
    void Generate(std::span<const uint8_t> fixedPrivate);

    int32_t m_KeySize;
    struct Numbers;
    std::unique_ptr<Numbers> m_numbers;
    std::vector<uint8_t> m_publicKey;
    std::vector<uint8_t> m_sharedKey;
};

}  // namespace YARQ::WebEngine::NetworkCommon
