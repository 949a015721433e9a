#include "online/webengine/CDiffieHellman.h"

#include <openssl/bn.h>

#include <stdexcept>
#include <string>

#include "online/webengine/CExtensionMethod.h"
#include "online/webengine/DhGroups.h"
#include "online/webengine/DhPublicKeyDer.h"

namespace YARQ::WebEngine::NetworkCommon {
namespace {

struct BnFree {
    void operator()(BIGNUM* n) const { BN_clear_free(n); }
};
struct CtxFree {
    void operator()(BN_CTX* c) const { BN_CTX_free(c); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;
using Ctx = std::unique_ptr<BN_CTX, CtxFree>;

Bn FromHex(const char* hex) {
    BIGNUM* n = nullptr;
    if (!BN_hex2bn(&n, hex)) throw std::runtime_error("bad group parameter");
    return Bn(n);
}

Bn FromBytes(std::span<const uint8_t> bytes) {
    Bn n(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
    if (!n) throw std::bad_alloc();
    return n;
}

std::vector<uint8_t> ToBytes(const BIGNUM* n) {
    std::vector<uint8_t> bytes(static_cast<size_t>(BN_num_bytes(n)));
    BN_bn2bin(n, bytes.data());  // unsigned big-endian, no leading zero bytes
    return bytes;
}

// The group parameters, parsed once.
struct Params {
    Bn p, g, q;
};

const Params& GroupOf(int32_t keySize) {
    static const auto make = [](const char* p, const char* g) {
        Params params{FromHex(p), FromHex(g), Bn(BN_new())};
        BN_rshift1(params.q.get(), params.p.get());
        return params;
    };
    static const Params k256 = make(DhGroups::P_256, DhGroups::G_256);
    static const Params k512 = make(DhGroups::P_512, DhGroups::G_512);
    static const Params k1024 = make(DhGroups::P_1024, DhGroups::G_1024);
    switch (keySize) {
        case 256: return k256;
        case 512: return k512;
        case 1024: return k1024;
        default: throw std::invalid_argument("Invalid key size: " + std::to_string(keySize));
    }
}

}  // namespace

struct CDiffieHellman::Numbers {
    Bn x;  // private
    Bn y;  // public
};

CDiffieHellman::CDiffieHellman(int32_t keySize) : m_KeySize(keySize) { Generate({}); }

CDiffieHellman::CDiffieHellman(int32_t keySize, std::span<const uint8_t> privateValue) : m_KeySize(keySize) {
    Generate(privateValue);
}

CDiffieHellman::~CDiffieHellman() = default;

void CDiffieHellman::Generate(std::span<const uint8_t> fixedPrivate) {
    const Params& group = GroupOf(m_KeySize);
    Ctx ctx(BN_CTX_new());
    m_numbers = std::make_unique<Numbers>();
    if (fixedPrivate.empty()) {
        // x in 2 .. q-1: a value below q-2, plus 2.
        Bn range(BN_dup(group.q.get()));
        BN_sub_word(range.get(), 2);
        m_numbers->x.reset(BN_new());
        if (!BN_priv_rand_range(m_numbers->x.get(), range.get())) throw std::runtime_error("no secure random source");
        BN_add_word(m_numbers->x.get(), 2);
    } else {
        m_numbers->x = FromBytes(fixedPrivate);
    }
    m_numbers->y.reset(BN_new());
    if (!BN_mod_exp(m_numbers->y.get(), group.g.get(), m_numbers->x.get(), group.p.get(), ctx.get()))
        throw std::runtime_error("key generation failed");
    m_publicKey = DhPublicKeyDer{ToBytes(group.p.get()), ToBytes(group.g.get()), ToBytes(m_numbers->y.get())}.Encode();
}

void CDiffieHellman::_DeriveSharedKey(std::span<const uint8_t> otherPartyPublicKey) {
    if (otherPartyPublicKey.empty()) throw std::invalid_argument("Public key is null or empty");
    try {
        const Params& group = GroupOf(m_KeySize);
        const DhPublicKeyDer peer = DhPublicKeyDer::Decode(otherPartyPublicKey);
        if (BN_cmp(FromBytes(peer.p).get(), group.p.get()) != 0 || BN_cmp(FromBytes(peer.g).get(), group.g.get()) != 0)
            throw std::runtime_error("the key belongs to another group");
        Bn y = FromBytes(peer.y);
        Bn pMinus2(BN_dup(group.p.get()));
        BN_sub_word(pMinus2.get(), 2);
        if (BN_cmp(y.get(), BN_value_one()) <= 0 || BN_cmp(y.get(), pMinus2.get()) > 0)
            throw std::runtime_error("the public value lies outside 2 .. p-2");
        Ctx ctx(BN_CTX_new());
        Bn z(BN_new());
        if (!BN_mod_exp(z.get(), y.get(), m_numbers->x.get(), group.p.get(), ctx.get()))
            throw std::runtime_error("the agreement failed");
        std::vector<uint8_t> secret = ToBytes(z.get());
        const size_t keyLength = m_KeySize == 256 ? 24 : 32;
        if (secret.size() < keyLength) throw std::runtime_error("the shared number is too short for a key");
        secret.resize(keyLength);
        m_sharedKey = std::move(secret);
    } catch (const std::exception& e) {
        throw std::runtime_error("Invalid public key: " + CExtensionMethod::ToHexPairs(otherPartyPublicKey) + "(" +
                                 std::to_string(otherPartyPublicKey.size()) + "). Exception: " + e.what());
    }
}

}  // namespace YARQ::WebEngine::NetworkCommon
