// The game server's key-agreement answer: a Diffie-Hellman public key in DER, decoded, and the
// shared key derived from it in each of the three groups.
#include <array>
#include <cstdlib>
#include <exception>
#include <memory>

#include "online/webengine/CDiffieHellman.h"
#include "online/webengine/DhPublicKeyDer.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    using namespace YARQ::WebEngine::NetworkCommon;
    static const std::array<uint8_t, 1> kPrivate{7};
    static const std::array<std::unique_ptr<CDiffieHellman>, 3> sides = {
        std::make_unique<CDiffieHellman>(256, kPrivate), std::make_unique<CDiffieHellman>(512, kPrivate),
        std::make_unique<CDiffieHellman>(1024, kPrivate)};
    const std::span<const uint8_t> der(data, size);
    try {
        const DhPublicKeyDer key = DhPublicKeyDer::Decode(der);
        // Strict DER: what decodes encodes back to the same bytes.
        if (key.Encode() != std::vector<uint8_t>(der.begin(), der.end())) std::abort();
    } catch (const std::exception&) {
    }
    for (const auto& side : sides) {
        try {
            side->_DeriveSharedKey(der);
            if (side->SharedKey().size() != (side->KeySize() == 256 ? 24u : 32u)) std::abort();
        } catch (const std::exception&) {
        }
    }
    return 0;
}
