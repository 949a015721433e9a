/*
 * Pins how CommonDefine reads raw text and codes: which strings count as null, which OS lists are
 * accepted, and which language tag a number becomes.
 */
#include <gtest/gtest.h>

#include "core/helpers/CommonDefine.h"

namespace {

TEST(CommonDefineTest, NullStrings) {
    EXPECT_TRUE(CommonDefine::IsNullString(""));
    EXPECT_TRUE(CommonDefine::IsNullString("-"));
    EXPECT_FALSE(CommonDefine::IsNullString(" "));
    EXPECT_FALSE(CommonDefine::IsNullString("0"));
}

// A list passes when one comma-separated piece reads as exactly 1: "x,1" skips the bad piece and
// passes, while "11" and "-1" fail.
TEST(CommonDefineTest, OsTypeListsAndBadPieces) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"2,1", true}, {"2,,3", false}, {"1", true},   {"", false},
        {",,1,", true}, {" 1 ", true},  {"x,1", true}, {"x", false},
        {"99999999999,1", true}, {"11", false}, {"-1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(CommonDefine::IsValidOsType(c.text), c.expected) << c.text;
}

TEST(CommonDefineTest, LanguageCodes) {
    EXPECT_EQ(CommonDefine::ConvertToLanguageCode(23), "Ko");
    EXPECT_EQ(CommonDefine::ConvertToLanguageCode(10), "En");
    EXPECT_EQ(CommonDefine::ConvertToLanguageCode(0), "Af");
    EXPECT_EQ(CommonDefine::ConvertToLanguageCode(41), "Ch");
    // Codes without a tag of their own, negative ones included, fall back to "En".
    for (int english : {27, 28, 32, 33, 42, -1}) EXPECT_EQ(CommonDefine::ConvertToLanguageCode(english), "En") << english;
    EXPECT_EQ(CommonDefine::ConvertToLanguageCode(34), "Sp");
    EXPECT_EQ(CommonDefine::ConvertToLanguageCode(31), "Se");
}

}  // namespace
