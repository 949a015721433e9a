#include <gtest/gtest.h>

#include <filesystem>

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
        ASSERT_TRUE(certs.ok()) << "the openssl tool made no certificates";
        server = std::make_unique<HttpsContentServer>(certs);
        web::HttpClient::SetExtraCaFile(certs.ca());
        bundle = BundleWorld::Pack("cats", {"cat_a"});
    }
    void TearDown() override {
        web::HttpClient::SetExtraCaFile("");
        bundles::BundleFetch::timeoutMs = 60000;
    }

    // A world over `data` with the built-in cats 1 and the server's cats 2 in the lists.
    std::unique_ptr<BundleWorld> Start(const std::string& hash) {
        auto w = std::make_unique<BundleWorld>();
        const std::string builtIn = w->AddBuiltIn("cats", {"cat_a"});
        w->assets().LoadAssetList(true, BundleWorld::Bytes(builtIn), "1.av");
        w->assets().LoadAssetList(false, BundleWorld::Bytes("2,cats.bundle,1," + hash + ",cat_a\n"), "2.av");
        w->assets().SetBaseUrl(server->Url("/content"));
        return w;
    }
    // Asks for cat_a and steps until it is answered or the time runs out.
    bool Request(BundleWorld& w, Answers& a, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        w.assets().LoadImage("cats^cat_a", SaveFlag::Global, a.Callback());
        return StepUntil(*w.world, [&] { return !a.got.empty(); }, limit);
    }
    std::filesystem::path CachedFile(BundleWorld& w, const std::string& hash) {
        return w.data.path() / "cache" / "bundles" / "cats" / (hash + ".bundle");
    }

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
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info,
                             "bundle cats 2: downloaded " + std::to_string(bundle.size()) + " bytes"));
    EXPECT_TRUE(std::filesystem::exists(CachedFile(*w, hash)));

    // A later start with the same data folder reads the cached version.
    w->assets().Clear();
    Answers again;
    ASSERT_TRUE(Request(*w, again));
    EXPECT_EQ(again.got[0].second, "cat_a");
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "bundle cats 2: from cache"));
    EXPECT_EQ(server->Hits("/content/2/cats.bundle"), 1);
}

TEST_F(ContentServer, ADamagedOrMissingBundleIsRefusedNotCachedAndRetriedWithBackOff) {
    struct Case {
        const char* what;
        HttpsContentServer::Fault fault;
        std::string body;
        const char* logged;
    } cases[] = {
        {"wrong hash", HttpsContentServer::Fault::None, BundleWorld::Pack("cats", {"other"}),
         "bundle cats 2 failed: hash mismatch; retry in 1 s"},
        {"404", HttpsContentServer::Fault::NotFound, "", "bundle cats 2 failed: HTTP status 404; retry in 1 s"},
        {"cut body", HttpsContentServer::Fault::CutBody, bundle, "bundle cats 2 failed: "},
    };
    const std::string hash = bundles::BundleHash::Of(bundle);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->Put("/content/2/cats.bundle", c.body, c.fault);
        auto w = Start(hash);
        engine::LogCapture log;
        Answers a;
        EXPECT_FALSE(Request(*w, a, std::chrono::milliseconds(1500))) << "no answer while the fetch fails";
        EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, c.logged));
        EXPECT_FALSE(std::filesystem::exists(CachedFile(*w, hash)));
        const int hits = server->Hits("/content/2/cats.bundle");
        w->Frames(30);
        EXPECT_LE(server->Hits("/content/2/cats.bundle"), hits + 1) << "not every frame";

        server->Put("/content/2/cats.bundle", bundle);
        ASSERT_TRUE(Request(*w, a, std::chrono::seconds(20))) << "a later success still answers";
        EXPECT_EQ(a.got.back().second, "cat_a");
    }
}

TEST_F(ContentServer, ASlowServerTimesOutAndAServerNamedFileAddressIsRefused) {
    const std::string hash = bundles::BundleHash::Of(bundle);
    server->Put("/content/2/cats.bundle", bundle, HttpsContentServer::Fault::Slow);
    bundles::BundleFetch::timeoutMs = 300;
    {
        auto w = Start(hash);
        engine::LogCapture log;
        Answers a;
        EXPECT_FALSE(Request(*w, a, std::chrono::milliseconds(1200)));
        EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "bundle cats 2 failed: "));
    }
    auto w = Start(hash);
    w->assets().SetBaseUrl("file://" + w->data.path().string());
    w->data.Write("2/cats.bundle", bundle);
    engine::LogCapture log;
    Answers a;
    EXPECT_FALSE(Request(*w, a, std::chrono::milliseconds(500)));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning,
                             "bundle cats 2 failed: file address outside the streaming-assets folder"));
}

TEST_F(ContentServer, AnUnverifiableHashServesTheBundleWithoutCachingIt) {
    server->Put("/content/2/cats.bundle", bundle);
    auto w = Start("not-a-hash");
    engine::LogCapture log;
    Answers a;
    ASSERT_TRUE(Request(*w, a));
    EXPECT_EQ(a.got[0].second, "cat_a");
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "cannot be checked; not cached"));
    EXPECT_FALSE(std::filesystem::exists(w->data.path() / "cache" / "bundles" / "cats"));
}
