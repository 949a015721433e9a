/*
 * Checks TripleDesCipher against a known first cipher block and by decrypting back to the plain
 * bytes, then goes through inputs that must give an empty result. Keys, vectors and expected
 * blocks are written as hex text and turned into bytes by Hex.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/TripleDesCipher.h"

namespace {

// Reads two digits for each byte, so the text needs an even length; std::stoi throws if a pair
// does not start with a hex digit.
std::vector<uint8_t> Hex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (std::size_t i = 0; i < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// 24 bytes, made of three different eight-byte parts.
const std::vector<uint8_t> kKey = Hex("0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123");

TEST(TripleDesCipherTest, KnownVectorAndRoundTrip) {
    // With a zero vector the first CBC block is the plain block cipher's block.
    const std::string text = "The qufck brown fox jump";
    const std::vector<uint8_t> plain(text.begin(), text.end());
    const auto cipher = TripleDesCipher::Encrypt(plain, kKey, std::vector<uint8_t>(8, 0));
    ASSERT_TRUE(cipher.has_value());
    ASSERT_EQ(cipher->size(), 32u);  // three blocks and a whole padding block
    EXPECT_EQ(std::vector<uint8_t>(cipher->begin(), cipher->begin() + 8), Hex("A826FD8CE53B855F"));
    EXPECT_EQ(TripleDesCipher::Decrypt(*cipher, kKey, std::vector<uint8_t>(8, 0)), plain);
}

TEST(TripleDesCipherTest, FailuresGiveNothing) {
    const std::vector<uint8_t> iv = Hex("0102030405060708");
    const std::vector<uint8_t> plain{'h', 'i'};
    const auto cipher = TripleDesCipher::Encrypt(plain, kKey, iv);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(cipher->size(), 8u);
    // In CBC the vector is XORed into the first block, so changing its last byte changes only the
    // last plain byte. The text has two bytes, which makes that one padding.
    EXPECT_FALSE(TripleDesCipher::Decrypt(*cipher, kKey, Hex("0102030405060709")).has_value());  // padding breaks
    EXPECT_FALSE(TripleDesCipher::Decrypt(*cipher, kKey, Hex("01020304050607")).has_value());
    EXPECT_FALSE(TripleDesCipher::Encrypt(plain, Hex("0123456789ABCDEF"), iv).has_value());
    // Seven bytes are not a whole cipher block.
    EXPECT_FALSE(TripleDesCipher::Decrypt(std::vector<uint8_t>(7, 1), kKey, iv).has_value());
    // The first two eight-byte parts are equal, which IsWeakKey reports and Encrypt refuses.
    const std::vector<uint8_t> weak = Hex("0123456789ABCDEF0123456789ABCDEF456789ABCDEF0123");
    EXPECT_TRUE(TripleDesCipher::IsWeakKey(weak));
    EXPECT_FALSE(TripleDesCipher::Encrypt(plain, weak, iv).has_value());
}

}  // namespace
