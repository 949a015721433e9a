/*
 * Exercises the key agreement, the message writer, the cipher and the compressor in memory,
 * without a server. A key object offers its public key, takes the peer's in GenerateSharedKey and
 * then holds the shared key, so both objects must exist before either side can agree. One fixed
 * pair pins exact bytes; the other tests compare a result with its inverse or check how bad input
 * is refused.
 */
#include <gtest/gtest.h>

#include "Bytes.h"
#include "online/webengine/CCompressor.h"
#include "online/webengine/CCryptographicKey.h"
#include "online/webengine/CEncryptor.h"
#include "online/webengine/CMessage.h"
#include "online/webengine/DhPublicKeyDer.h"
#include "online/webengine/ProtocolLimits.h"
#include "online/webengine/SystemProtocols.h"

using namespace YARQ::WebEngine::NetworkCommon;

namespace {
// A fixed pair in the 256-bit group whose Z = B7 86 ... has a leading zero byte in 32 bytes.
const auto kClientPrivate = Hex("1234567890ABCDEF1234567890ABCDEF");
const auto kServerPrivate = Hex("10BE");
const char* kClientPublicDer =
    "307B305306092A864886F70D0103013046022100D8182097A59298150AF10BC844A97D14BCC3547F0EE5EFF4AD05B09D2655EBDF"
    "02210099A27EFC9B047EBDA4A8957D50B859B216650444FEE53D031542C186D084B03D03240002210085C4A5FC54DE3289884EB8"
    "29D5FCD18A924CD9FEA4A25F1A48A797CAB50C88CE";
}  // namespace

TEST(Crypto, FixedPairAgreesOnAKeyWithoutTheLeadingZero) {
    CCryptographicKey client(ECryptographicKeySize::KS256, kClientPrivate);
    CCryptographicKey server(ECryptographicKeySize::KS256, kServerPrivate);
    EXPECT_EQ(client.PublicKey(), Hex(kClientPublicDer));
    client.GenerateSharedKey(server.PublicKey());
    server.GenerateSharedKey(client.PublicKey());
    // The key starts at B7 because the leading zero byte is dropped first; padding the number to
    // 32 bytes would put 00 in front and shift the rest.
    EXPECT_EQ(client.SharedKey(), Hex("B7864F99B4C64B5E7CA4C2EF37935C3CE5ADBD391B5E1E2B"));
    EXPECT_EQ(server.SharedKey(), client.SharedKey());
}

TEST(Crypto, HandshakeRequestOfTheFixedPair) {
    CCryptographicKey client(ECryptographicKeySize::KS256, kClientPrivate);
    CPData_AuthReq request;
    request.PublicKey = client.PublicKey();
    request.KeySize = ECryptographicKeySize::KS256;
    CMessage message;
    message.SetSequenceNum(0);
    message.FromProtocolData(&request, {});
    // Numbers are little-endian: 8 bytes of sequence number, protocol ID -100 as 9CFFFFFF, one
    // option byte, then the data length A7 = 167. That is 2 leading bytes, 4 + 9 and 4 + 129 for
    // the first name and value, 4 + 7 and 4 + 4 for the second. The 129 is an inner 4-byte length
    // plus 125 DER bytes.
    EXPECT_EQ(message.ToArray(),
              Hex(std::string("0000000000000000 9CFFFFFF 00 A7000000 0002 09000000 5075626C69634B6579 81000000 7D000000") +
                  kClientPublicDer + "07000000 4B657953697A65 04000000 02000000"));
}

TEST(Crypto, KeyLengthsPerGroup) {
    // The first entry has to name std::pair, since the type of the list is deduced from it and not
    // from the bare braces.
    for (auto [size, length] : {std::pair{ECryptographicKeySize::KS256, 24u}, {ECryptographicKeySize::KS512, 32u},
                                {ECryptographicKeySize::KS1024, 32u}}) {
        CCryptographicKey a(size), b(size);
        a.GenerateSharedKey(b.PublicKey());
        b.GenerateSharedKey(a.PublicKey());
        EXPECT_EQ(a.SharedKey().size(), length);
        EXPECT_EQ(a.SharedKey(), b.SharedKey());
        EXPECT_NE(a.ToInt64(), 0);
    }
    try {
        CDiffieHellman bad(128);
        // FAIL() returns from the test and does not throw, so the catch below cannot swallow it.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Invalid key size: 128");
    }
}

TEST(Crypto, BadPeerKeysAreRefused) {
    CCryptographicKey client(ECryptographicKeySize::KS256);
    DhPublicKeyDer der = DhPublicKeyDer::Decode(client.PublicKey());
    // Swaps y inside an otherwise valid key, so a refusal can come only from y.
    auto withY = [&](std::vector<uint8_t> y) {
        DhPublicKeyDer copy = der;
        copy.y = std::move(y);
        return copy.Encode();
    };
    std::vector<uint8_t> pMinus1 = der.p;
    // p is odd, so its last byte can lose 1 without a borrow.
    pMinus1.back() -= 1;
    // The first two are not public keys in structure. The others are values of y that would fix
    // the result whatever the private value: 1 gives 1, p - 1 gives 1 or p - 1, and p gives 0.
    const std::vector<uint8_t> cases[] = {Hex("3003020101"), Hex("30"), withY({1}), withY(pMinus1), withY(der.p)};
    for (const auto& key : cases) {
        try {
            client.GenerateSharedKey(key);
            // ADD_FAILURE() lets the loop go on, so the remaining keys are still tried.
            ADD_FAILURE();
        } catch (const std::exception& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind("Invalid public key: ", 0), 0u) << text;
            EXPECT_NE(text.find("(" + std::to_string(key.size()) + ")"), std::string::npos) << text;
            // The bound is 20 + 48 + 3 = 71: the prefix, 16 bytes at three characters each, and
            // the dots. A text without a bracket gives npos, which fails here too.
            EXPECT_LE(text.find('('), std::string("Invalid public key: ").size() + 16 * 3 + 3) << "only the key's first bytes";
        }
    }
    EXPECT_THROW(client.GenerateSharedKey({}), std::invalid_argument);
    // The decoder also takes privateValueLength.
    DhPublicKeyDer parsed = DhPublicKeyDer::Decode(
        Hex("3020301606092A864886F70D01030130090201170201050201100306000203010001"));
    // The parameters hold the integers 17, 5 and 10 in hex, the last being the optional one. y is
    // what follows the bit string's 00 byte.
    EXPECT_EQ(parsed.p, Hex("17"));
    EXPECT_EQ(parsed.y, Hex("010001"));
}

TEST(Crypto, Cipher) {
    const auto key = Hex("000102030405060708090A0B0C0D0E0F1011121314151617");
    const auto empty = CEncryptor::Encrypt(key, {});
    // Empty data still becomes one full block of padding.
    EXPECT_EQ(empty.size(), 16u);
    EXPECT_TRUE(CEncryptor::Decrypt(key, empty).empty());
    const auto data = Hex("48656C6C6F");
    EXPECT_EQ(CEncryptor::Encrypt(key, data), CEncryptor::Encrypt(key, data));
    EXPECT_EQ(CEncryptor::Decrypt(key, CEncryptor::Encrypt(key, data)), data);
    try {
        // One whole block, so its length alone is no reason to refuse it.
        CEncryptor::Decrypt(key, Hex("00112233445566778899AABBCCDDEEFF"));
        FAIL();
    } catch (const std::exception& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Failed to Decrypt Data: msg=", 0), 0u);
        EXPECT_NE(text.find("00-11-22"), std::string::npos);
        EXPECT_EQ(text.find("00-01-02-03-04"), std::string::npos) << "the key is never shown";
    }
    // Of a large datum the text shows only its first bytes.
    try {
        CEncryptor::Decrypt(key, std::vector<uint8_t>(1 << 20, 0xAB));
        FAIL();
    } catch (const std::exception& e) {
        const std::string text = e.what();
        // At three characters a byte, a full dump of this 1 MiB input would run to over three
        // million characters.
        EXPECT_LT(text.size(), 200u);
        EXPECT_NE(text.find("AB-AB-...") , std::string::npos) << text;
    }
}

TEST(Crypto, TextHelper) {
    EXPECT_EQ(CEncryptor::Encrypt(std::string()), "");
    EXPECT_EQ(CEncryptor::Decrypt(std::string()), "");
    std::string cipher;
    // Find a text whose Base64 form has a '+', to check that spaces read as '+'.
    for (int i = 0; i < 200 && cipher.find('+') == std::string::npos; ++i) cipher = CEncryptor::Encrypt("cat " + std::to_string(i));
    // Without a '+' the replacement below would change nothing and the test would prove nothing.
    ASSERT_NE(cipher.find('+'), std::string::npos);
    const std::string plain = CEncryptor::Decrypt(cipher);
    std::string spaced = cipher;
    std::replace(spaced.begin(), spaced.end(), '+', ' ');
    EXPECT_EQ(CEncryptor::Decrypt(spaced), plain);
    // The accented letters take two bytes each in UTF-8, so lengths must count bytes and not
    // letters.
    EXPECT_EQ(CEncryptor::Decrypt(CEncryptor::Encrypt("Grüße")), "Grüße");
}

TEST(Crypto, Compression) {
    for (const auto& data : {std::vector<uint8_t>{}, Hex("00"), std::vector<uint8_t>(100000, 'a')})
        EXPECT_EQ(CCompressor::Decompress(CCompressor::Compress(data)), data);
    // A zlib header, then a stored block that ends inside its length field.
    EXPECT_THROW(CCompressor::Decompress(Hex("789C0102")), std::runtime_error);
    // One byte over the limit, yet tiny when packed, so the refusal must depend on the size of the
    // output and not of the input.
    const auto bomb = CCompressor::Compress(std::vector<uint8_t>(ProtocolLimits::maxBodyBytes() + 1, 0));
    EXPECT_LT(bomb.size(), 40000u);
    EXPECT_THROW(CCompressor::Decompress(bomb), std::runtime_error);
}
