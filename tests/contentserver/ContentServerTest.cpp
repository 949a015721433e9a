/*
 * Drives bundle loading against an HTTPS server on the loopback address, from download and hash
 * check to the disk cache and the fallback copies. The fixture makes certificates, starts the
 * server and packs one bundle. A test then puts a body or a fault at a path, builds a world whose
 * lists lead to that path, asks for an image and steps the world until the callback has answered.
 * Results are read from the answered name, the captured log, the cache folder and the server's
 * request counts. The CA file, the timeout and the size cap are shared by the process, so teardown
 * sets them again after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "content/BundleFixture.h"
#include "contentserver/HttpsContentServer.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleFetch.h"
#include "platform/engine/LogCapture.h"
#include "support/StepUntil.h"

using YARQAssets::SaveFlag;

namespace {

class ContentServer : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp and makes gtest skip the test body, so no test meets a
        // null server. TearDown still runs.
        ASSERT_TRUE(certs.ok()) << "the openssl tool made no certificates";
        server = std::make_unique<HttpsContentServer>(certs);
        // The server's certificate is signed by the throwaway CA, so the client must know that CA
        // before the first handshake.
        web::HttpClient::SetExtraCaFile(certs.ca());
        bundle = BundleWorld::Pack("cats", {"cat_a"});
    }
    void TearDown() override {
        web::HttpClient::SetExtraCaFile("");
        // Both limits are set here rather than at the end of the test that lowers them, because a
        // failed ASSERT leaves a test early. 256u << 20 is 268,435,456 bytes.
        bundles::BundleFetch::timeoutMs = 15000;
        bundles::BundleFetch::maxBundleBytes = 256u << 20;
    }

    // A world over `data` with the built-in cats 1 and the server's cats 2 in the lists.
    std::unique_ptr<BundleWorld> Start(const std::string& hash) {
        auto w = std::make_unique<BundleWorld>();
        const std::string builtIn = w->AddBuiltIn("cats", {"cat_a"});
        w->assets().LoadAssetList(true, BundleWorld::Bytes(builtIn), "1.av");
        // Version 2 and the file name are appended to the base address, giving
        // /content/2/cats.bundle, the path the tests fill with Put. The downloaded bytes are
        // checked against the hash in this row.
        w->assets().LoadAssetList(false, BundleWorld::Bytes("2,cats.bundle,1," + hash + ",cat_a\n"), "2.av");
        w->assets().SetBaseUrl(server->Url("/content"));
        return w;
    }
    // Asks for cat_a and steps until it is answered or the time runs out.
    bool Request(BundleWorld& w, Answers& a, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        w.assets().LoadImage("cats^cat_a", SaveFlag::Global, a.Callback());
        // Any entry in got ends the wait, so each call needs a fresh Answers; one that already
        // held an answer would return at once.
        return StepUntil(*w.world, [&] { return !a.got.empty(); }, limit);
    }
    // The file is named by its content hash, so two versions of one bundle can lie side by side in
    // the folder.
    std::filesystem::path CachedFile(BundleWorld& w, const std::string& hash) {
        return w.data.path() / "cache" / "bundles" / "cats" / (hash + ".bundle");
    }

    // Members are destroyed in reverse order, so the server has stopped before the certificates
    // go.
    TestCertificates certs;
    std::unique_ptr<HttpsContentServer> server;
    std::string bundle;
};

}  // namespace

TEST_F(ContentServer, ABundleIsDownloadedCheckedCachedAndReusedByHash) {
    const std::string hash = bundles::BundleHash::Of(bundle);
    server->Put("/content/2/cats.bundle", bundle);
    auto w = Start(hash);
    engine::LogCapture log;
    Answers a;
    ASSERT_TRUE(Request(*w, a));
    EXPECT_EQ(a.got[0].second, "cat_a");
    // The built-in copy holds cat_a as well, so the answered name does not tell which version was
    // used; this log line does.
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info,
                             "bundle cats 2: downloaded " + std::to_string(bundle.size()) + " bytes"));
    EXPECT_TRUE(std::filesystem::exists(CachedFile(*w, hash)));

    // A later start with the same data folder reads the cached version.
    w->assets().Clear();
    Answers again;
    ASSERT_TRUE(Request(*w, again));
    EXPECT_EQ(again.got[0].second, "cat_a");
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "bundle cats 2: from cache"));
    // The count covers both requests, so 1 means the second was answered without asking the
    // server.
    EXPECT_EQ(server->Hits("/content/2/cats.bundle"), 1);
}

// Every way a fetch can fail, served by the loopback server.
struct Failure {
    // Shown in the failure trace, and also compared with "wrong hash" in the first test that loops
    // over the cases; a changed label there would change which hash gets listed.
    const char* what;
    HttpsContentServer::Fault fault;
    std::string body;
    // A fragment the warning must contain. The cut body expects just "failed: ", which leaves the
    // wording of the transport error open.
    const char* cause;
};
// The cut body case takes the good bundle, so the cut is the sole thing wrong with it. The big
// entry is 70u << 20 = 73,400,320 bytes, above the 67,108,864 bytes of 64 MiB.
std::vector<Failure> Failures(const std::string& good) {
    return {
        {"wrong hash", HttpsContentServer::Fault::None, BundleWorld::Pack("cats", {"other"}), "hash mismatch"},
        {"500", HttpsContentServer::Fault::ServerError, "", "HTTP status 500"},
        {"cut body", HttpsContentServer::Fault::CutBody, good, "failed: "},
        {"bundle.json of the wrong types", HttpsContentServer::Fault::None,
         BundleWorld::PackRaw({{"bundle.json", R"({"format":"1","name":"cats"})"}}), "\"format\" is not 1"},
        {"entry over the cap", HttpsContentServer::Fault::None, BundleWorld::PackRaw({{"bundle.json", R"({"format":1,"name":"cats"})"},
                                                                                      {"texts/big.txt", std::string(70u << 20, ' ')}}),
         "over the 64 MiB cap of one entry"},
        {"a malformed scene", HttpsContentServer::Fault::None,
         BundleWorld::PackRaw({{"bundle.json", R"({"format":1,"name":"cats","scenes":["scenes/s.json"]})"},
                               {"scenes/s.json", "[1]"}}),
         "scene scenes/s.json is not a JSON object"},
    };
}

TEST_F(ContentServer, AFailingBundleIsServedFromItsBuiltInCopyAndFetchedOnInTheBackground) {
    const std::string hash = bundles::BundleHash::Of(bundle);
    for (const Failure& f : Failures(bundle)) {
        SCOPED_TRACE(f.what);
        server->Put("/content/2/cats.bundle", f.body, f.fault);
        // The failing file's own hash, so that only its content is refused.
        const std::string listed = std::string(f.what) == "wrong hash" || f.fault != HttpsContentServer::Fault::None
                                       ? hash
                                       : bundles::BundleHash::Of(f.body);
        // Each pass needs a world of its own: a good bundle cached by the pass before would break
        // the check below that nothing was stored.
        auto w = Start(listed);
        engine::LogCapture log;
        Answers a;
        ASSERT_TRUE(Request(*w, a)) << "answered at the first failure";
        EXPECT_EQ(a.got[0].second, "cat_a");
        EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "bundle cats 2 failed: "));
        EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, f.cause));
        EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "the built-in copy 1 is used, retry in 1 s in the background"));
        EXPECT_FALSE(std::filesystem::exists(CachedFile(*w, listed)));
        // Cases that listed the bad body's own hash end here, since the good bundle would not
        // match it. "wrong hash", "500" and "cut body" go on.
        if (listed != hash) continue;

        // The server mends: the retry in the background caches the version the list names.
        server->Put("/content/2/cats.bundle", bundle);
        EXPECT_TRUE(StepUntil(*w->world, [&] { return std::filesystem::exists(CachedFile(*w, hash)); },
                              std::chrono::seconds(20)));
    }
}

TEST_F(ContentServer, AFailingBundleWithoutACopyIsAnsweredEmptyAfterThreeTriesAndLaterSucceeds) {
    const std::string hash = bundles::BundleHash::Of(bundle);
    for (const Failure& f : Failures(bundle)) {
        SCOPED_TRACE(f.what);
        server->Put("/content/2/cats.bundle", f.body, f.fault);
        // The server lives through the whole loop and its counts add up, so each case compares
        // with the count at its start.
        const int before = server->Hits("/content/2/cats.bundle");
        auto w = std::make_unique<BundleWorld>();
        // No built-in list is loaded, so there is no copy to fall back on. The good bundle's hash
        // is listed in each case, so the fetch can succeed later without a new list.
        w->assets().LoadAssetList(false, BundleWorld::Bytes("2,cats.bundle,1," + hash + ",cat_a\n"), "2.av");
        w->assets().SetBaseUrl(server->Url("/content"));
        engine::LogCapture log;
        Answers a;
        ASSERT_TRUE(Request(*w, a, std::chrono::seconds(20))) << "never a stall";
        EXPECT_EQ(a.got[0].second, "") << "answered empty";
        EXPECT_EQ(server->Hits("/content/2/cats.bundle") - before, 3);
        EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "(3 tries); its requests are answered empty"));
        Answers next;
        w->assets().LoadImage("cats^cat_a", SaveFlag::Global, next.Callback());
        // The world is not stepped between the request and this check, so the callback must have
        // run inside LoadImage itself.
        ASSERT_EQ(next.got.size(), 1u) << "a later request does not wait for the back-off";
        EXPECT_EQ(next.got[0].second, "");

        // The fetch goes on in the background; once it succeeds, requests are answered again.
        server->Put("/content/2/cats.bundle", bundle);
        ASSERT_TRUE(StepUntil(*w->world, [&] { return std::filesystem::exists(CachedFile(*w, hash)); },
                              std::chrono::seconds(30)));
        Answers later;
        ASSERT_TRUE(Request(*w, later));
        EXPECT_EQ(later.got.back().second, "cat_a");
    }
}

TEST_F(ContentServer, ASilentServerTimesOutAndAnAnswerOverTheCapOrAServerNamedFileAddressIsRefused) {
    const std::string hash = bundles::BundleHash::Of(bundle);
    server->Put("/content/2/cats.bundle", bundle, HttpsContentServer::Fault::Slow);
    // Shorter than the 1500 ms the Slow fault waits, so the fetch gives up before the body
    // arrives.
    bundles::BundleFetch::timeoutMs = 300;
    {
        auto w = Start(hash);
        engine::LogCapture log;
        Answers a;
        ASSERT_TRUE(Request(*w, a, std::chrono::seconds(5)));
        EXPECT_EQ(a.got[0].second, "cat_a");
        EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "bundle cats 2 failed: "));
    }
    // The rest must not time out: a busy machine's handshake alone can take 300 ms.
    bundles::BundleFetch::timeoutMs = 15000;
    {
        server->Put("/content/2/cats.bundle", bundle);
        bundles::BundleFetch::maxBundleBytes = 100;
        auto w = Start(hash);
        engine::LogCapture log;
        Answers a;
        ASSERT_TRUE(Request(*w, a));
        EXPECT_TRUE(log.Contains(engine::Log::Level::Warning,
                                 "bundle cats 2 failed: the answer is larger than 100 bytes; the built-in copy 1 is used"));
    }
    // The 100 byte cap still holds here, yet the expected warning names the address: a file
    // address has to be refused before size matters.
    auto w = Start(hash);
    w->assets().SetBaseUrl("file://" + w->data.path().string());
    // The bundle really is at that address, so the refusal cannot be put down to a missing file.
    w->data.Write("2/cats.bundle", bundle);
    engine::LogCapture log;
    Answers a;
    ASSERT_TRUE(Request(*w, a));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning,
                             "bundle cats 2 failed: file address outside the streaming-assets folder; the built-in copy 1"));
}

TEST_F(ContentServer, ACachedEarlierVersionStandsInBeforeTheBuiltInCopy) {
    const std::string hash = bundles::BundleHash::Of(bundle);
    auto w = Start(hash);
    // cat_b is in neither the built-in copy nor the server's bundle, so an answer of cat_b can
    // have come from this version alone.
    const std::string earlier = BundleWorld::Pack("cats", {"cat_a", "cat_b"});
    std::string error;
    // Stored under its own hash, not the listed one, so it does not count as version 2 and the
    // server is still asked first.
    ASSERT_TRUE(bundles::BundleCache::Store("cats", bundles::BundleHash::Of(earlier), earlier, error)) << error;
    server->Put("/content/2/cats.bundle", "", HttpsContentServer::Fault::ServerError);
    engine::LogCapture log;
    Answers a;
    w->assets().LoadImage("cats^cat_b", SaveFlag::Global, a.Callback());
    ASSERT_TRUE(StepUntil(*w->world, [&] { return !a.got.empty(); }));
    EXPECT_EQ(a.got[0].second, "cat_b");
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "the cached copy is used"));
}

TEST_F(ContentServer, CacheNamesComeFromTheListsKeyAndNeverLeaveTheirFolder) {
    auto w = Start(bundles::BundleHash::Of(bundle));
    // These two files are the bystanders: the name ".." would turn cache/bundles/.. into cache,
    // where 12.av lies.
    w->data.Write("cache/12.av", "list");
    w->data.Write("cache/bundles/cats/x.bundle", "bundle");
    for (const char* name : {"..", ".", "", "a/b", "a\\b"}) {
        bundles::BundleCache::ClearOtherCachedVersions(name, "h");
        std::string error;
        EXPECT_FALSE(bundles::BundleCache::Store(name, "h", "x", error)) << name;
    }
    EXPECT_TRUE(std::filesystem::exists(w->data.path() / "cache/12.av"));
    EXPECT_TRUE(std::filesystem::exists(w->data.path() / "cache/bundles/cats/x.bundle"));

    // A server's base address ending in "...?z=" once named the cache folder "..".
    const std::string hash = bundles::BundleHash::Of(bundle);
    server->Put("/content/...", bundle);
    // The fetch appends /2/cats.bundle after the question mark, so the request path stays
    // /content/... and the rest becomes the query. That is why the bundle was put at that path.
    w->assets().SetBaseUrl(server->Url("/content/...?z="));
    w->assets().LoadAssetList(false, BundleWorld::Bytes("2,cats.bundle,1," + hash + ",cat_a\n"), "2.av");
    Answers a;
    ASSERT_TRUE(Request(*w, a));
    EXPECT_EQ(a.got[0].second, "cat_a");
    EXPECT_TRUE(std::filesystem::exists(CachedFile(*w, hash)));
    EXPECT_TRUE(std::filesystem::exists(w->data.path() / "cache/12.av"));
}

TEST_F(ContentServer, AnUnverifiableHashServesTheBundleWithoutCachingIt) {
    server->Put("/content/2/cats.bundle", bundle);
    auto w = Start("not-a-hash");
    engine::LogCapture log;
    Answers a;
    ASSERT_TRUE(Request(*w, a));
    EXPECT_EQ(a.got[0].second, "cat_a");
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "cannot be checked; not cached"));
    // Checks the bundle's whole folder, so a file stored under any other name would be noticed
    // too.
    EXPECT_FALSE(std::filesystem::exists(w->data.path() / "cache" / "bundles" / "cats"));
}
