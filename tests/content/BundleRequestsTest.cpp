/*
 * Follows texture requests from the call to the answer, through AssetManager, the resource front,
 * the progress tracker, the preloader and the image widget. Bundles are packed into a temporary
 * folder and loaded while frames run, so a test makes its requests, runs a few frames and then
 * looks at the recorded answers. What is checked above all is timing: answers given inside the
 * call, answers given frames later, and requests that a clearing cuts off.
 */
#include <gtest/gtest.h>

#include "content/BundleFixture.h"
#include "content/bundles/AssetDownloadChecker.h"
#include "content/bundles/BaseAssetLoaderIngames.h"
#include "content/versions/AssetLoaderImage.h"
#include "content/versions/ResourceManager.h"
#include "platform/engine/LogCapture.h"

using YARQAssets::SaveFlag;

namespace {

class BundleRequests : public ::testing::Test {
protected:
    void SetUp() override {
        // AddBuiltIn writes the file and answers its list line, so the list can be installed only
        // after the bundles are packed. The lookup table is built last, from that list.
        list = w.AddBuiltIn("cats", {"cat_a", "cat_b"}) + w.AddBuiltIn("dishes", {"fish"});
        w.assets().LoadAssetList(true, BundleWorld::Bytes(list), "1.av");
        w.assets().LoadLookupTable();
    }
    BundleWorld w;
    // Kept so that a test can install a longer list that still names these two bundles.
    std::string list;
};

// Records every answer of the resource front: "<name>[ default] <asset name>|none".
struct ResourceAnswers {
    std::vector<std::string> got;
    void On(bool is_default, const std::string& name, AssetEnum, const YARQAssets::AssetPtr& obj) {
        got.push_back(name + (is_default ? " default" : "") + (obj ? " " + obj->name : " none"));
    }
    ResourceManager::RequestCallback Callback() { return ResourceManager::RequestCallback::Of<&ResourceAnswers::On>(this); }
};

}  // namespace

// The same callback asking twice for the same resource is answered once, while another callback on
// the same bundle gets its own answer.
TEST_F(BundleRequests, ARequestIsAnsweredOnceAfterItsBundleLoadsThenAtOnce) {
    Answers a, b;
    engine::LogCapture log;
    w.assets().LoadImage("cats^cat_a", SaveFlag::Global, a.Callback());
    w.assets().LoadImage("cats^cat_a", SaveFlag::Global, a.Callback());
    w.assets().LoadImage("cats^cat_b", SaveFlag::Global, b.Callback());
    // The bundle has yet to load, so nothing may be answered inside the calls.
    EXPECT_TRUE(a.got.empty());
    w.Frames(5);
    EXPECT_EQ(a.got, (std::vector<std::pair<std::string, std::string>>{{"cats^cat_a", "cat_a"}}))
        << "one answer per callback and resource";
    EXPECT_EQ(b.got.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "bundle cats 1: built-in"));

    w.assets().LoadImage("cats^cat_b", SaveFlag::Global, a.Callback());
    EXPECT_EQ(a.got.back(), (std::pair<std::string, std::string>{"cats^cat_b", "cat_b"})) << "held: answered at once";
    // The bundle is loaded but has no such asset: the answer still comes, with no texture.
    w.assets().LoadImage("cats^missing", SaveFlag::Global, a.Callback());
    w.Frames(3);
    EXPECT_EQ(a.got.back(), (std::pair<std::string, std::string>{"cats^missing", ""}));
}

TEST_F(BundleRequests, UnknownBundlesAnswerEmptyAtOnceAndMalformedNamesNever) {
    Answers a;
    w.assets().LoadImage("nowhere^x", SaveFlag::Global, a.Callback());
    ASSERT_EQ(a.got.size(), 1u);
    EXPECT_EQ(a.got[0].second, "");
    // Nothing follows the separator, so there is no resource to ask for; the callback is never
    // run, unlike for the unknown bundle above.
    w.assets().LoadImage("cats^", SaveFlag::Global, a.Callback());
    w.Frames(3);
    EXPECT_EQ(a.got.size(), 1u);
}

// A bundle collects the flags of its requests and stays loaded while one that holds it is left.
// Clearing the in-game assets takes Ingame away: cats keeps Global and stays, dishes had nothing
// else and goes.
TEST_F(BundleRequests, FlagsDecideWhatTheClearingsRelease) {
    w.assets().LoadImage("cats^cat_a", SaveFlag::Global | SaveFlag::Ingame, {});
    w.assets().LoadImage("dishes^fish", SaveFlag::Ingame, {});
    w.Frames(6);
    ASSERT_EQ(w.assets().loadedBundles().size(), 2u);
    w.assets().ClearIngameAssets();
    ASSERT_EQ(w.assets().loadedBundles().size(), 1u);
    EXPECT_EQ(w.assets().loadedBundles().begin()->second->saveFlag, SaveFlag::Global);

    w.assets().LoadImage("cats^cat_a", SaveFlag::None, {});
    w.assets().LoadImage("cats^cat_b", SaveFlag::Caching, {});
    // The list names only dishes, which is already released, so the clearing finds nothing to keep
    // and cats goes despite its Global flag.
    auto keep = w.assets().GetBundleListsToPass({"dishes^fish"});
    ASSERT_TRUE(keep.has_value());
    w.assets().ClearAssets(keep);
    EXPECT_TRUE(w.assets().loadedBundles().empty()) << "cats is not in use";
}

TEST_F(BundleRequests, ClearingAnswersDroppedRequestsEmptyWhenItHasFinished) {
    Answers a;
    w.assets().LoadImage("cats^cat_a", SaveFlag::Global, a.Callback());
    w.assets().Clear();
    // The dropped request is answered empty inside Clear itself, before any frame runs, so a
    // caller is not left waiting.
    ASSERT_EQ(a.got.size(), 1u);
    EXPECT_EQ(a.got[0].second, "");
    EXPECT_FALSE(w.assets().busy());
    w.Frames(5);
    EXPECT_EQ(a.got.size(), 1u) << "no later answer";
    EXPECT_TRUE(w.assets().loadedBundles().empty());
}

// A fetch wanted only for caching waits in the late queue. Its bundle is released again once
// fetched, so the answer carries no texture.
TEST_F(BundleRequests, CachingOnlyFetchesReleaseTheirBundleAndAnswerEmpty) {
    Answers a;
    w.assets().LoadImage("cats^cat_a", SaveFlag::Caching, a.Callback());
    EXPECT_EQ(w.assets().lateDownloadQueue().size(), 1u);
    w.assets().LoadImage("dishes^fish", SaveFlag::Caching, {});
    // The late queue holds cats and dishes before this line; the stronger flag takes dishes out of
    // it, leaving one fetch in each queue.
    w.assets().LoadImage("dishes^fish", SaveFlag::Global, {});
    EXPECT_EQ(w.assets().lateDownloadQueue().size(), 1u) << "a Global request moves its fetch to the normal queue";
    EXPECT_EQ(w.assets().downloadQueue().size(), 1u);
    w.Frames(8);
    ASSERT_EQ(a.got.size(), 1u);
    EXPECT_EQ(a.got[0].second, "");
    EXPECT_FALSE(w.assets().loadedBundles().contains("cats"));
}

TEST_F(BundleRequests, TheResourceFrontResolvesShortNamesAndRemembersAnswers) {
    ResourceAnswers answers;
    std::vector<std::string>& answered = answers.got;
    const auto cb = answers.Callback();
    ResourceManager::GetCatBody("cat_a", cb);
    ResourceManager::GetCatBody("cat_a", cb);
    ResourceManager::GetCookingIcon("unknown", cb);
    // The unknown name is answered within its call and so comes before cat_a, which was asked for
    // earlier but waits for its bundle.
    EXPECT_EQ(answered, (std::vector<std::string>{"unknown none"}));
    EXPECT_EQ(ResourceManager::HeldAsset("cat_a"), nullptr) << "its answers are still to come";
    EXPECT_EQ(ResourceManager::HeldAsset("unknown"), nullptr) << "answered empty, nothing held";
    w.Frames(5);
    // Unlike AssetManager, the front answers the same callback once per request, so cat_a appears
    // twice, under its full name.
    EXPECT_EQ(answered, (std::vector<std::string>{"unknown none", "cats^cat_a cat_a", "cats^cat_a cat_a"}));
    const YARQAssets::AssetPtr* held = ResourceManager::HeldAsset("cat_a");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ((*held)->name, "cat_a");
    ResourceManager::GetCatBody("cat_a", cb);
    EXPECT_EQ(answered.back(), "cats^cat_a cat_a") << "answered during the request";
    // Still waiting for the dishes bundle when Clear is called. The four answers counted below are
    // the unknown one, two for cat_a and the one given at once.
    ResourceManager::GetCookingIcon("fish", cb);
    ResourceManager::Clear();
    EXPECT_EQ(ResourceManager::HeldAsset("cat_a"), nullptr) << "cleared";
    w.Frames(5);
    EXPECT_EQ(answered.size(), 4u) << "a request pending at the clearing is never answered";
}

TEST(BundleRequestsWithoutData, ANameAnsweredEmptyIsRememberedWhileTheManagerHoldsNothing) {
    BundleWorld w;
    // Drops what the front remembers, so that the first check below starts from a name never asked
    // for.
    ResourceManager::Clear();
    ResourceAnswers answers;
    std::vector<std::string>& answered = answers.got;
    const auto cb = answers.Callback();
    EXPECT_FALSE(ResourceManager::KnownMissing("cats^cat_a")) << "never asked";
    ResourceManager::GetCatFace("cats^cat_a", cb);
    EXPECT_TRUE(ResourceManager::KnownMissing("cats^cat_a"));
    ResourceManager::GetCatFace("cats^cat_a", cb);
    EXPECT_EQ(answered, (std::vector<std::string>{"cats^cat_a none", "cats^cat_a none"})) << "both at once";

    // Once the manager holds a list naming its bundle, the name is asked for again.
    w.assets().LoadAssetList(true, BundleWorld::Bytes(w.AddBuiltIn("cats", {"cat_a"})), "1.av");
    // Installing the list is enough to forget the miss; no Clear is needed. The lookup table is
    // not built here because a name with a separator is already full.
    EXPECT_FALSE(ResourceManager::KnownMissing("cats^cat_a"));
    ResourceManager::GetCatFace("cats^cat_a", cb);
    w.Frames(5);
    EXPECT_EQ(answered.back(), "cats^cat_a cat_a");
    ResourceManager::Clear();
}

TEST_F(BundleRequests, TheProgressTrackerReportsTheMeanAndClearsItselfAtOne) {
    const std::string more = w.AddBuiltIn("extra", {"x"});
    w.assets().LoadAssetList(true, BundleWorld::Bytes(list + more), "1.av");
    // The requests come first: the tracker follows bundles that are still being fetched.
    w.assets().LoadImage("cats^cat_a", SaveFlag::Global, {});
    w.assets().LoadImage("dishes^fish", SaveFlag::Global, {});
    w.assets().LoadImage("extra^x", SaveFlag::Global, {});
    YARQAssets::AssetDownloadChecker checker;
    std::vector<float> means;
    struct Sink {
        std::vector<float>* out;
        void On(float mean) { out->push_back(mean); }
    } sink{&means};
    checker.CheckPreloadState({"cats^cat_a", "dishes^fish", "extra^x"},
                              YARQAssets::AssetDownloadChecker::ProgressObserver::Of<&Sink::On>(&sink));
    ASSERT_TRUE(checker.IsProcessing());
    checker.OnAssetProgress("cats", 1.0f);
    checker.OnAssetProgress("dishes", 0.5f);
    // The mean is over the three bundles, with the one not yet reported counted as 0: (1 + 0.5 +
    // 0) / 3 = 0.5.
    EXPECT_FLOAT_EQ(means.back(), 0.5f);
    w.Frames(10);
    EXPECT_FLOAT_EQ(means.back(), 1.0f);
    EXPECT_FALSE(checker.IsProcessing()) << "the report that reaches 1 clears the tracker";

    YARQAssets::AssetDownloadChecker idle;
    std::vector<float> once;
    Sink other{&once};
    // cats was loaded by the frames above, so the single report is made inside the call and
    // tracking never starts.
    idle.CheckPreloadState({"cats^cat_a"}, YARQAssets::AssetDownloadChecker::ProgressObserver::Of<&Sink::On>(&other));
    EXPECT_EQ(once, std::vector<float>{1.0f}) << "nothing to follow: 1 at once";
    EXPECT_FALSE(idle.IsProcessing());
}

TEST_F(BundleRequests, ThePreloaderRunsItsEndActionOneFrameAfterItsLastAnswerAndNotAfterClear) {
    for (const bool clear : {false, true}) {
        YARQAssets::BaseAssetLoaderIngames loader;
        int ends = 0;
        loader.SetEndAction([&] { ++ends; });
        using Type = YARQAssets::BaseAssetLoaderIngames::IngameAssetType;
        // An empty name is ignored and must not be awaited, or the end action would wait for an
        // answer that cannot come.
        loader.LoadAsset("", Type::Texture, false, SaveFlag::Ingame, false);
        EXPECT_TRUE(loader.awaited().empty());
        loader.LoadAsset("dishes^fish", Type::Texture, true, SaveFlag::Ingame, false);
        if (clear) loader.Clear();
        // The limit of 20 frames turns an answer that never comes into a failed check instead of
        // an endless loop.
        for (int frame = 0; frame < 20 && !loader.awaited().empty(); ++frame) w.Frames(1);
        EXPECT_TRUE(loader.awaited().empty());
        // The last answer has arrived but the end action waits for the next frame; the further
        // frames below show that it runs only once.
        EXPECT_EQ(ends, 0);
        w.Frames(1);
        EXPECT_EQ(ends, clear ? 0 : 1);
        w.Frames(3);
        EXPECT_EQ(ends, clear ? 0 : 1);
    }
    YARQAssets::BaseAssetLoaderIngames loader;
    EXPECT_TRUE(loader.NeedCaching("cats@cat_a"));  // awaited by its full name
    // Already awaited since the line above, so it is not needed a second time. A name without a
    // bundle part is refused too.
    EXPECT_FALSE(loader.NeedCaching("cats@cat_a"));
    EXPECT_FALSE(loader.NeedCaching("^x"));
    EXPECT_EQ(loader.awaited(), std::vector<std::string>{"cats@cat_a"});
}

TEST_F(BundleRequests, AnImageLoaderShowsTheTextureOrHidesItsWidget) {
    struct Case {
        const char* name;
        bool shown;
        std::string texture;
    };
    for (const Case& c : {Case{"cats^cat_a", true, "cat_a"}, Case{"cats^nothing", false, ""}}) {
        engine::GameObject* go = engine::GameObject::Create("Icon");
        // The texture must be added before the loader, which picks up its target from the same
        // object.
        auto* texture = go->AddComponent<widgets::Texture>();
        auto* loader = go->AddComponent<YARQAssets::AssetLoaderImage>();
        EXPECT_EQ(loader->texTarget.get(), texture);
        loader->SetUIImageNoDefault(c.name, SaveFlag::Global, false, false, true);
        w.Frames(5);
        EXPECT_EQ(go->activeSelf(), c.shown) << c.name;
        EXPECT_EQ(texture->mainTexture, c.texture) << c.name;
        if (c.shown) {
            // The width comes from the packed texture, which the fixture writes as 4 by 2.
            EXPECT_FLOAT_EQ(texture->width, 4.0f);
        }
    }
}
