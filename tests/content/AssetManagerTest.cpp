/*
 * Feeds small asset lists to AssetManager and checks how they are read, refused and looked up. A
 * list line gives version, file name, revision, hash and, optionally, asset names joined by
 * colons. LoadAssetList installs the list as built-in (true) or downloaded (false);
 * LoadLookupTable must follow it before asset names resolve to bundles, and the addresses come
 * from comparing the two lists.
 */
#include "content/bundles/AssetManager.h"

#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "platform/engine/World.h"

using YARQAssets::AssetManager;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace

// The text mixes CRLF, LF and CR line ends and has a blank line, which is skipped. Four entries
// give three names because set1 appears twice and its later version 5 is ignored.
TEST(AssetManager, ReadsAnAssetListAndBuildsTheLookupTableInListOrder) {
    engine::World world;
    AssetManager& assets = AssetManager::Instance();
    assets.LoadAssetList(false, Bytes("3,set1.bundle,1,h1,cat_a:cat_b\r\n\n4,set2.bundle,2,h2,cat_a\r"
                                      "5,set1.bundle,9,h9\n6,plain,1,h6"));
    const auto* active = assets.GetActivatedAssetData();
    ASSERT_NE(active, nullptr);
    ASSERT_EQ(active->size(), 3u);
    EXPECT_EQ(active->Find("set1")->version, 3) << "the first line of a name wins";
    EXPECT_FALSE(active->Find("plain")->lookuptable.has_value());

    assets.LoadLookupTable();
    // The order of the bundles matters: a lookup without a prefix answers with the first one.
    EXPECT_EQ(assets.lookupTable().at("cat_a"), (std::vector<std::string>{"set1", "set2"}));
    EXPECT_EQ(assets.lookupTable().at("cat_b"), (std::vector<std::string>{"set1"}));

    engine::LogCapture log;
    // One bad field refuses the whole list, including its good first line. The name passed last is
    // used only to label the error here.
    EXPECT_FALSE(assets.LoadAssetList(true, Bytes("1,a.bundle,1,h\n1,b.bundle,x,h"), "1.av"));
    EXPECT_EQ(assets.GetActivatedAssetData(), active) << "the downloaded list stays active";
    EXPECT_FALSE(assets.IsLoadFromAttached("a")) << "no built-in list was installed";
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error,
                             "asset list refused: 1.av line 2: revision \"x\" is not a whole number"));
}

// Full names, the lookup and the addresses.
TEST(AssetManager, NameFormsSplitAsTheSeparatorsSay) {
    // An @ makes the whole name, in lower case, the bundle, with the part before it as base; it
    // wins over a ^, as in A@b^c. Otherwise ^ splits bundle from resource and a third part is
    // dropped. A name with neither serves as both. The resource part keeps its capitals.
    struct Case {
        const char* full;
        bool ok;
        const char* bundle;
        const char* res;
        const char* base;
    } cases[] = {
        {"Cats@Hat", true, "cats@hat", "Hat", "cats"}, {"Cats^Hat", true, "cats", "Hat", ""},
        {"Hat", true, "hat", "Hat", ""},               {"a^", false, "a", "", ""},
        {"^b", false, "", "b", ""},                    {"a^b^c", true, "a", "b", ""},
        {"A@b^c", true, "a@b^c", "b^c", "a"},
    };
    // The outputs are filled in even when the answer is false: "a^" still reports bundle "a".
    for (const Case& c : cases) {
        std::string bundle, res, base;
        EXPECT_EQ(AssetManager::GetBundleNames(c.full, bundle, res, base), c.ok) << c.full;
        EXPECT_EQ(bundle, c.bundle) << c.full;
        EXPECT_EQ(res, c.res) << c.full;
        EXPECT_EQ(base, c.base) << c.full;
    }
    EXPECT_EQ(AssetManager::GetBundleFileName("Set^x"), "set");
    EXPECT_EQ(AssetManager::GetBundleFileName("a@b"), "a@b");
}

TEST(AssetManager, LookupAndAddressesFollowTheActiveList) {
    engine::World world;
    AssetManager& assets = AssetManager::Instance();
    // The byte order mark at the start must be skipped, or the first version would not read as a
    // number. A negative version is accepted as well.
    assets.LoadAssetList(true, Bytes("\xEF\xBB\xBF" "1,set1.bundle,1,h,cat_a:cat_b\n1,set2.bundle,1,h,cat_a\n"
                                     "-5,neg.bundle,1,h\n"),
                         "1.av");
    assets.LoadLookupTable();
    EXPECT_EQ(assets.GetFullAssetNameFromLookup("cat_a", ""), "set1^cat_a");
    // The prefix picks among the bundles that hold the name, ignoring case.
    EXPECT_EQ(assets.GetFullAssetNameFromLookup("cat_a", "SET2"), "set2^cat_a");
    EXPECT_EQ(assets.GetFullAssetNameFromLookup("x^y", ""), "x^y");
    // The two lookups differ on a miss: Find answers an empty string, Get hands the name back.
    EXPECT_EQ(assets.FindFullAssetNameFromLookup("unknown", ""), "");
    EXPECT_EQ(assets.GetFullAssetNameFromLookup("unknown", ""), "unknown");
    // The version can still be read, but an entry with a negative version has no version data and
    // no path.
    EXPECT_EQ(assets.GetAssetVersion("neg"), -5);
    EXPECT_EQ(assets.GetVersionData("neg"), nullptr);
    EXPECT_EQ(assets.GetBundlePath("neg"), "");
    EXPECT_EQ(assets.GetBundlePath("set1"), AssetManager::GetStreamingAssetResourceFolder(false) + "set1.bundle");

    assets.SetBaseUrl("https://cdn.example/b");
    // set1 rises from version 1 to 2 and so gets an address made of base, version and file name;
    // set2 is 1 in both lists and stays local.
    assets.LoadAssetList(false, Bytes("2,set1.bundle,1,h\n1,set2.bundle,1,h\n"), "2.av");
    EXPECT_EQ(assets.GetBundlePath("set1"), "https://cdn.example/b/2/set1.bundle") << "a newer version downloads";
    EXPECT_EQ(assets.GetBundlePath("set2"), AssetManager::GetStreamingAssetResourceFolder(false) + "set2.bundle")
        << "the same version is served from the built-in copy";
}

// The full names kept for requests answer as the lookup without a prefix does, and those of a
// table loaded again replace the old ones.
TEST(AssetManager, KeptFullNamesAnswerAsTheLookupAndFollowTheTableLoadedAgain) {
    engine::World world;
    AssetManager& assets = AssetManager::Instance();
    // The second list swaps the bundles and drops cat_b, so a name kept from the first table would
    // give a wrong answer: cat_a must move from set1 to set2.
    const char* lists[] = {"1,set1.bundle,1,h,cat_a:cat_b\n1,set2.bundle,1,h,cat_a\n",
                           "1,set2.bundle,1,h,cat_a:cat_c\n1,set1.bundle,1,h,cat_a\n"};
    for (const char* list : lists) {
        assets.LoadAssetList(false, Bytes(list), "1.av");
        assets.LoadLookupTable();
        for (const std::string name : {"cat_a", "cat_b", "cat_c", "x^y", "unknown", ""})
            EXPECT_EQ(assets.FullAssetName(name), assets.GetFullAssetNameFromLookup(name, "")) << list << name;
    }
    EXPECT_EQ(assets.FullAssetName("cat_a"), "set2^cat_a");
    EXPECT_EQ(assets.FullAssetName("cat_b"), "cat_b") << "no longer listed";
}

TEST(AssetManager, AHostileFileNameRefusesTheList) {
    engine::World world;
    AssetManager& assets = AssetManager::Instance();
    // Parent steps, doubled slashes, leading dots, blanks and backslashes each refuse the list,
    // with the line number in the error.
    for (const char* name : {"../x.bundle", "a//b.bundle", "..bundle", "...bundle", ".cats.bundle", "./a.bundle",
                             "a b.bundle", "a\\b.bundle"}) {
        engine::LogCapture log;
        EXPECT_FALSE(assets.LoadAssetList(false, Bytes(std::string("1,") + name + ",1,h"), "1.av")) << name;
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "asset list refused: 1.av line 1:")) << name;
    }
    // The folder part and the extension are not part of the key, and the extension may be written
    // in capitals.
    EXPECT_TRUE(assets.LoadAssetList(false, Bytes("1,sub/cats@hat.bundle,1,h\n2,Dogs.Bundle,1,h"), "1.av"));
    EXPECT_EQ(assets.GetAssetVersion("cats@hat"), 1);
    EXPECT_EQ(assets.GetAssetVersion("Dogs"), 2) << "capitals are kept as written";
    EXPECT_FALSE(assets.LoadAssetList(false, Bytes("1,..bundle,1,h"), "2.av"));
    EXPECT_EQ(assets.GetAssetVersion("cats@hat"), 1) << "a refused list leaves the one installed before";
}
