/*
 * Compares three things on disk: the authored bundle folders, the packed files and the list that
 * describes them. Each authored folder leads to its list entry, that entry to the packed file, and
 * the opened bundle to its textures. The counts at the end catch the reverse case, something
 * packed or listed that was never authored.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/bundles/AssetManager.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleHash.h"
#include "platform/engine/DataFolders.h"
#include "platform/engine/Application.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/World.h"

namespace fs = std::filesystem;

// The packed built-in bundles hold every authored asset, and the built-in list names each
// packed file with its hash and asset names.
TEST(BuiltInBundles, EveryAuthoredAssetLoadsAndTheListMatchesThePackedFiles) {
    engine::World world;
    const fs::path android = fs::path(engine::Application::streamingAssetsPath()) / "Android";
    std::optional<std::string> listText = engine::FileReader::ReadAll(android / "1.av");
    ASSERT_TRUE(listText);
    // The list is parsed from a view of listText's bytes, with no copy made for the call.
    const auto list = YARQAssets::AssetVersions::Load(std::span(reinterpret_cast<const uint8_t*>(listText->data()), listText->size()));
    size_t folders = 0;
    for (const fs::directory_entry& folder : fs::directory_iterator(engine::DataFolders::BuiltIn() / "bundles")) {
        ++folders;
        const std::string name = folder.path().filename().string();
        SCOPED_TRACE(name);
        const YARQAssets::AssetVersionData* entry = list.Find(name);
        // Stops the test here, since entry is dereferenced below.
        ASSERT_NE(entry, nullptr);
        std::optional<std::string> bytes = engine::FileReader::ReadAll(android / entry->filename);
        ASSERT_TRUE(bytes);
        // The hash covers the packed file's bytes exactly as read, so repacking a bundle requires
        // a new list entry.
        EXPECT_EQ(entry->hash, bundles::BundleHash::Of(*bytes));
        std::string error;
        auto bundle = bundles::AssetBundle::Open(*bytes, error);
        ASSERT_NE(bundle, nullptr) << error;
        size_t textures = 0;
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path() / "textures")) {
            const std::string asset = file.path().stem().string();
            bundles::AssetPtr texture = bundle->LoadAsset(asset, bundles::AssetKind::Texture);
            ASSERT_NE(texture, nullptr) << asset;
            EXPECT_GT(texture->width, 0);
            EXPECT_NE(entry->lookuptable->find(asset), std::string::npos) << asset;
            ++textures;
        }
        // With each authored texture found above, equal counts mean the bundle holds no further
        // ones.
        EXPECT_EQ(bundle->GetAllAssetNames(bundles::AssetKind::Texture).size(), textures);
    }
    EXPECT_EQ(list.size(), folders);
    // A fixed number, so that an empty or incomplete data folder cannot pass; it changes whenever
    // a bundle is added or removed.
    EXPECT_EQ(folders, 4u);
}
