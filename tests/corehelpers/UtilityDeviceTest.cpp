/*
 * Checks the helpers that reach outside the program: sharing and opening addresses through
 * Android, deleting folders on disk, and converting between numbers, bytes and text. The Android
 * tests call a helper and then compare what AndroidBridge recorded, in order, with the expected
 * requests. That record is shared between tests, so a test that reads it resets the bridge first.
 * The folder tests work on a small tree in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "core/helpers/ApplicationUtil.h"
#include "core/helpers/UIUtility.h"
#include "core/helpers/Utility.h"
#include "platform/android/AndroidBridge.h"
#include "platform/engine/LogCapture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Turns each recorded request into text, in the order in which it was made.
std::vector<std::string> RequestLog() {
    std::vector<std::string> out;
    for (const auto& r : android::AndroidBridge::Requests()) out.push_back(r.ToString());
    return out;
}

TEST(UtilityShareTest, ShareAsksForTheTextShareSheet) {
    android::AndroidBridge::Reset();
    EXPECT_TRUE(Utility::Share("", "https://invite.example/x"));
    // The numbers behind # follow the order in which objects appear: the intent is 1, the activity
    // 2 and the chooser 3. Reading a constant such as ACTION_SEND is a request too, so reordering
    // the calls in Share changes this list.
    const std::vector<std::string> expected = {
        "android.content.Intent.<init>()",
        "android.content.Intent.ACTION_SEND",
        "android.content.Intent#1.setAction(\"android.intent.action.SEND\")",
        "android.content.Intent#1.setType(\"text/plain\")",
        "android.content.Intent.EXTRA_SUBJECT",
        "android.content.Intent#1.putExtra(\"android.intent.extra.SUBJECT\", \"\")",
        "android.content.Intent.EXTRA_TEXT",
        "android.content.Intent#1.putExtra(\"android.intent.extra.TEXT\", \"https://invite.example/x\")",
        "whisk.engine.Player.currentActivity",
        "android.content.Intent.createChooser(android.content.Intent#1, \"Share Via\")",
        "android.app.Activity#2.startActivity(android.content.Intent#3)",
    };
    EXPECT_EQ(RequestLog(), expected);
}

TEST(UtilityShareTest, AFailedCallIsReported) {
    android::AndroidBridge::Reset();
    // Makes the next call of that name fail, which is the last step of Share, so everything before
    // it still runs.
    android::AndroidBridge::FailNext("startActivity");
    engine::LogCapture log;
    EXPECT_FALSE(Utility::Share("s", "t"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "startActivity"));
    EXPECT_TRUE(Utility::Share("s", "t"));  // the failure was for one call only
}

class FolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Builds three nested folders with one file in each, so only a/b/c has no subfolder.
        for (const char* dir : {"a", "a/b", "a/b/c"}) temp_.Write(fs::path(dir) / "file.txt", "x");
    }
    TempFolder temp_;
    // Refers into temp_ and so must stay declared after it, since members are initialised in the
    // order of declaration.
    const fs::path& root_ = temp_.path();
};

TEST_F(FolderTest, DeleteFolderRemovesOnlyTheLeafFolders) {
    // The result is true although the folder itself and a/b are still there, so it does not mean
    // that the folder is gone.
    EXPECT_TRUE(Utility::DeleteFolder((root_ / "a").string()));
    EXPECT_TRUE(fs::exists(root_ / "a/b/file.txt"));
    EXPECT_FALSE(fs::exists(root_ / "a/b/c"));
}

TEST_F(FolderTest, DeleteFolderOptRemovesTheTree) {
    EXPECT_TRUE(Utility::DeleteFolderOpt((root_ / "a").string()));
    EXPECT_FALSE(fs::exists(root_ / "a"));
    // A missing folder and an empty path count as success, as there is nothing to delete.
    EXPECT_TRUE(Utility::DeleteFolderOpt((root_ / "missing").string()));
    EXPECT_TRUE(Utility::DeleteFolderOpt(""));
}

TEST_F(FolderTest, DeleteFolderFileRefusesAFolderWithSubfolders) {
    // A false result does not mean that nothing happened: the folder's own files are deleted
    // before the subfolder makes the call fail.
    EXPECT_FALSE(Utility::DeleteFolderFile((root_ / "a").string()));
    EXPECT_FALSE(fs::exists(root_ / "a/file.txt"));  // its own files went
    EXPECT_TRUE(fs::exists(root_ / "a/b"));
    EXPECT_TRUE(Utility::DeleteFolderAndFilesOpt((root_ / "a/b/c").string()));
    EXPECT_FALSE(fs::exists(root_ / "a/b/c"));
}

TEST(UtilityConvertTest, HexAndBytes) {
    EXPECT_EQ(Utility::ToHexString(-1), "ffffffff");
    EXPECT_EQ(Utility::ToHexString(255u), "ff");
    EXPECT_EQ(Utility::ToInt("0xff"), 255);
    // All 32 bits are accepted as a pattern, so ffffffff is -1 as a signed number and 4294967295
    // as an unsigned one.
    EXPECT_EQ(Utility::ToInt("ffffffff"), -1);
    EXPECT_EQ(Utility::ToInt(" 7FFFFFFF "), 2147483647);
    EXPECT_EQ(Utility::ToUInt("ffffffff"), 4294967295u);
    // Every "0x" is removed, not only the leading one.
    EXPECT_EQ(Utility::DeleteHexPrefix("0x120x34"), "1234");
    // Refused are an empty text, a letter outside hex, a sign, a number of 33 bits and a prefix
    // without digits.
    for (const char* bad : {"", "g1", "-1", "100000000", "0x"}) EXPECT_FALSE(Utility::ToUInt(bad).has_value()) << bad;

    // Each character becomes one byte, so U+00E9 gives E9, while the euro sign, U+20AC, does not
    // fit and the whole conversion fails.
    EXPECT_EQ(Utility::ToByteArray("A\u00e9"), (std::vector<uint8_t>{0x41, 0xE9}));
    EXPECT_FALSE(Utility::ToByteArray("\u20ac").has_value());
    const std::vector<uint8_t> utf8{0xED, 0x95, 0x9C, 0xFF};
    // This direction reads UTF-8, so it does not undo ToByteArray for characters beyond ASCII. The
    // stray FF becomes U+FFFD and does not fail the call.
    EXPECT_EQ(Utility::ToString(utf8), "\uD55C\uFFFD");

    const std::u16string text = u"cat \uD55C";
    // XOR with the same key undoes itself, so one function serves both directions, even with a key
    // wider than a 16-bit character.
    const std::u16string scrambled = Utility::XOR_EncryptDecrypt(text, 0x12345);
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(Utility::XOR_EncryptDecrypt(scrambled, 0x12345), text);
}

}  // namespace

namespace {

TEST(ApplicationUtilTest, OpenURLAsksForAViewIntent) {
    android::AndroidBridge::Reset();
    // An empty address counts as success but sends no request.
    EXPECT_TRUE(ApplicationUtil::OpenURL(""));
    EXPECT_TRUE(android::AndroidBridge::Requests().empty());
    EXPECT_TRUE(ApplicationUtil::OpenURL("https://support.example/qna"));
    const std::vector<std::string> log = RequestLog();
    ASSERT_FALSE(log.empty());
    // Only the first and last requests are compared, so the steps between them may change without
    // breaking this test.
    EXPECT_EQ(log.front(), "android.net.Uri.parse(\"https://support.example/qna\")");
    EXPECT_EQ(log.back(), "android.app.Activity#3.startActivity(android.content.Intent#2)");
}

}  // namespace

namespace {

// Searches for a part of a request, since the shared address is only one argument inside a longer
// line.
bool AnyRequestContains(const std::string& fragment) {
    for (const std::string& r : RequestLog())
        if (r.find(fragment) != std::string::npos) return true;
    return false;
}

TEST(UtilityShareTest, SendShareSharesTheInvitationAddressOnlyWithEveryPart) {
    std::string country = "kr";
    // The hook reads the local by reference, so assigning country in the loop below changes what
    // SendShare sees.
    UIUtility::countryCode = [&] { return country; };
    UIUtility::inviteBaseUrl = "https://invite.example";
    android::AndroidBridge::Reset();
    UIUtility::SendShare("t1", "abc");
    // The country code is put into capitals for the address: kr becomes KR.
    EXPECT_TRUE(AnyRequestContains("\"https://invite.example/invite/friend?country=KR&tag=t1&token=abc\""));

    // Each row leaves out one of tag, token and country; any gap must stop the share before the
    // first request.
    for (auto [tag, token, code] : {std::tuple{"", "abc", "kr"}, {"t1", "", "kr"}, {"t1", "abc", ""}}) {
        country = code;
        android::AndroidBridge::Reset();
        UIUtility::SendShare(tag, token);
        EXPECT_TRUE(RequestLog().empty()) << tag << "/" << token << "/" << code;
    }
    // Clearing the hook tests the case without a country source, and also drops its reference to
    // the local country before the test ends.
    UIUtility::countryCode = nullptr;
    android::AndroidBridge::Reset();
    UIUtility::SendShare("t1", "abc");
    EXPECT_TRUE(RequestLog().empty());
}

}  // namespace
