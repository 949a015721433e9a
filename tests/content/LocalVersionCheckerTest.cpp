/*
 * Takes localisation addresses through LocalVersionChecker and checks the texts, version number,
 * callback count and log that result, then checks zip unpacking and the spelling of the locale on
 * their own. The checker tests put a file into the cache folder or serve it from a loopback
 * server, start a check and count its callbacks; stepping the world lets the checker remove
 * itself. Texts, version numbers and the current culture are process-wide, so a test that changes
 * the texts or the culture has to put them back. The unpacking test works on bytes in memory and
 * needs no world.
 */
#include "content/versions/LocalVersionChecker.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <atomic>

#include "content/versions/ClientVersion.h"
#include "content/versions/Encryption.h"
#include "core/formatting/CultureInfo.h"
#include "platform/engine/LogCapture.h"
#include "platform/web/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/StepUntil.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "support/TempFolder.h"
#include "tests/refdata/ArchiveFixture.h"

namespace {

using testing_refdata::MakePlainZip;

// The folder is declared before the world, so the world is destroyed first and its data folder
// still exists while it shuts down. The texts are reset on both sides, because they would
// otherwise carry over from one test to the next.
struct CheckerWorld {
    TempFolder data;
    std::unique_ptr<engine::World> world;
    CheckerWorld() {
        engine::WorldOptions options;
        options.services.dataFolder = data.path();
        world = std::make_unique<engine::World>(options);
        LocalizationManager::Reset();
    }
    ~CheckerWorld() { LocalizationManager::Reset(); }
};

}  // namespace

TEST(LocalVersionChecker, ACachedFileIsImportedAndTheCheckerGoes) {
    CheckerWorld w;
    // The cached name is the last part of the address below, 12.zip. Both entries define
    // Title_Hello with different texts, so the lookup shows which entry was read.
    w.data.Write("cache/12.zip", MakePlainZip({{"Localization.csv", "Key,English [en],Korean [ko]\nTitle_Hello,Hello there,Annyeong\n"},
                                      {"Other.csv", "Key,English [en]\nTitle_Hello,Second entry\n"}}));
    int calls = 0;
    LocalVersionChecker::Instance().CheckLocalizationVersion("cdn.example/loc/12.zip", [&] { ++calls; });
    // No step lies between the call and this check: with a cached file the callback has run by the
    // time the call returns.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ClientVersion::CurrLocalizationVersion, 12);
    EXPECT_EQ(LocalizationManager::GetTranslation("Title_Hello"), "Hello there") << "only the first entry counts";
    w.world->Step();
    EXPECT_EQ(engine::FindObjectOfType<LocalVersionChecker>(true), nullptr) << "the checker removes itself";
}

TEST(LocalVersionChecker, EveryCheckCallsBackOnce) {
    CheckerWorld w;
    w.data.Write("cache/broken.zip", "not a zip");
    engine::LogCapture log;
    // Neither address gives anything to import: the first is empty, the second finds a cached file
    // that is no zip. The callback must still come, or a caller waiting for it would hang.
    for (const std::string url : {"", "cdn.example/broken.zip"}) {
        int calls = 0;
        LocalVersionChecker::Instance().CheckLocalizationVersion(url, [&] { ++calls; });
        EXPECT_EQ(calls, 1) << url;
        w.world->Step();
    }
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "localisation file not imported"));
    EXPECT_FALSE(std::filesystem::exists(w.data.path() / "cache/broken.zip")) << "removed, to be downloaded again";
    EXPECT_EQ(LocalVersionChecker::GetLocalVersion("cdn.example/broken.zip"), 0) << "not a number";
}

TEST(LocalVersionChecker, OnlyHttpsIsFetchedAndTheCachedTextsStay) {
    CheckerWorld w;
    // Atomic because the server runs its handler on a thread of its own.
    std::atomic<int> hits{0};
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/12.zip", [&](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(MakePlainZip({{"a.csv", "Key,English [en]\nTitle_Hello,Clear text\n"}}), "application/zip");
        });
    });
    engine::LogCapture log;
    int calls = 0;
    LocalVersionChecker::Instance().CheckLocalizationVersion(server.Url("/12.zip"), [&] { ++calls; });
    ASSERT_TRUE(StepUntil(*w.world, [&] { return calls == 1; }));
    // Waits for requests still under way before the count is read, so that a late one could not be
    // missed.
    web::HttpClient::WaitForAll();
    EXPECT_EQ(hits, 0) << "an http address is never fetched";
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "is not https; not fetched"));
    EXPECT_NE(LocalizationManager::GetTranslation("Title_Hello"), "Clear text");
}

TEST(Encryption, OnlyTheFirstEntryIsUnpacked) {
    // The second entry claims far more than the cap; it is never inflated.
    const std::string zip = MakePlainZip({{"first.csv", "one"}, {"bomb.csv", std::string(80u << 20, '0')}});
    const Encryption::Bytes bytes(zip.begin(), zip.end());
    std::optional<Encryption::Bytes> first = Encryption::UnzipDataOneFile(bytes);
    ASSERT_TRUE(first);
    EXPECT_EQ(std::string(first->begin(), first->end()), "one");
    // Input that is no zip gives an empty optional, which differs from a first entry that is
    // merely empty.
    EXPECT_FALSE(Encryption::UnzipDataOneFile(Encryption::Bytes{}));
    EXPECT_FALSE(Encryption::UnzipDataOneFile(Encryption::Bytes{'n', 'o'}));

    // The text form: Base64 of a zip whose first entry is UTF-16 text with a byte-order mark.
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("h\0\xE9\0", 4);
    const std::string packed = MakePlainZip({{"t.txt", utf16}});
    // Base64 writes 4 characters for each started group of 3 bytes, so 100 bytes would need 4 * 34
    // = 136. EVP_EncodeBlock adds a zero byte after them, which falls on the string's own
    // terminator.
    std::string base64(4 * ((packed.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), reinterpret_cast<const unsigned char*>(packed.data()),
                    static_cast<int>(packed.size()));
    // FF FE marks little-endian text, so 68 00 is h and E9 00 is U+00E9, written C3 A9 in UTF-8.
    // The mark itself is not part of the result.
    EXPECT_EQ(Encryption::UnzipDataOneFile(std::string_view(base64)), "h\xC3\xA9");
    EXPECT_FALSE(Encryption::UnzipDataOneFile(std::string_view("not base64!")));

    // Every entry as rows, named after its file.
    auto categories = LocalVersionChecker::UnzipDataFile(Encryption::Bytes{}, ',');
    EXPECT_FALSE(categories);
    // Mixes both line endings and ends with one: the rows must carry no stray carriage return, and
    // no empty third row may follow. The folder and the extension are dropped from the name.
    const std::string two = MakePlainZip({{"dir/Menu.csv", "a,b\r\nc,d\n"}, {"Stage.txt", "x"}});
    categories = LocalVersionChecker::UnzipDataFile(Encryption::Bytes(two.begin(), two.end()), ',');
    ASSERT_TRUE(categories);
    ASSERT_EQ(categories->size(), 2u);
    EXPECT_EQ((*categories)[0].name, "Menu");
    EXPECT_EQ((*categories)[0].rows, (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ((*categories)[1].name, "Stage");
}

TEST(LocalVersionChecker, TheLocaleIsWrittenAsAndroidWritesIt) {
    // A copy of the name, put back at the end. The checks between are EXPECTs, so a failing one
    // does not skip that.
    const std::string before = CultureInfo::Current().name;
    CultureInfo::SetCurrent("ko-KR");
    EXPECT_EQ(LocalVersionChecker::GetLocale(), "ko_KR");
    CultureInfo::SetCurrent("en-US");
    EXPECT_EQ(LocalVersionChecker::GetLocale(), "en_US");
    CultureInfo::SetCurrent(before);
}
