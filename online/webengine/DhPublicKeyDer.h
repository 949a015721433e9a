#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace YARQ::WebEngine::NetworkCommon {

// The DER form of a Diffie-Hellman public key, an X.509 SubjectPublicKeyInfo:
//   SEQUENCE { SEQUENCE { OID 1.2.840.113549.1.3.1 (dhKeyAgreement),
//                         SEQUENCE { INTEGER p, INTEGER g [, INTEGER privateValueLength] } },
//              BIT STRING (no unused bits) { INTEGER y } }
// Numbers are unsigned big-endian magnitudes here.
struct DhPublicKeyDer {
    std::vector<uint8_t> p;
    std::vector<uint8_t> g;
    std::vector<uint8_t> y;

    std::vector<uint8_t> Encode() const;
    // Throws std::runtime_error for anything but that structure in strict DER (definite
    // minimal lengths, positive minimal INTEGERs, nothing after the end).
    static DhPublicKeyDer Decode(std::span<const uint8_t> der);
};

}  // namespace YARQ::WebEngine::NetworkCommon
