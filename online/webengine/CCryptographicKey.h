#pragma once
#include <cstdint>
#include <cstring>

#include "online/webengine/CDiffieHellman.h"
#include "online/webengine/SystemProtocols.h"

namespace YARQ::WebEngine::NetworkCommon {

// A key pair made from the protocol's key-size value.
class CCryptographicKey : public CDiffieHellman {
public:
    explicit CCryptographicKey(ECryptographicKeySize keySize) : CDiffieHellman(Bits(keySize)) {}
    CCryptographicKey(ECryptographicKeySize keySize, std::span<const uint8_t> privateValue)
        : CDiffieHellman(Bits(keySize), privateValue) {}

    void GenerateSharedKey(std::span<const uint8_t> targetPublicKey) { _DeriveSharedKey(targetPublicKey); }
    // The first 8 bytes of the shared key, little-endian (0 without a key).
    int64_t ToInt64() const {
        int64_t value = 0;
        if (SharedKey().size() >= 8) std::memcpy(&value, SharedKey().data(), 8);
        return value;
    }

    static int32_t Bits(ECryptographicKeySize keySize) {
        switch (keySize) {
            case ECryptographicKeySize::KS1024: return 1024;
            case ECryptographicKeySize::KS512: return 512;
            case ECryptographicKeySize::KS256: return 256;
        }
        return static_cast<int32_t>(keySize);  // refused by the constructor
    }
};

}  // namespace YARQ::WebEngine::NetworkCommon
