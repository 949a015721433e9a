#include "content/bundles/AssetManager.h"

#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "platform/engine/World.h"

using YARQAssets::AssetManager;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace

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
    EXPECT_EQ(assets.lookupTable().at("cat_a"), (std::vector<std::string>{"set1", "set2"}));
    EXPECT_EQ(assets.lookupTable().at("cat_b"), (std::vector<std::string>{"set1"}));

    engine::LogCapture log;
    assets.LoadAssetList(true, Bytes("1,a.bundle,x,h"));
    EXPECT_EQ(assets.GetActivatedAssetData(), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "malformed asset-list line"));
}
