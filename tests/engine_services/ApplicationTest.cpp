/*
 * Drives the engine's static services through whole runs: Start takes a ServicesOptions, the
 * checks read state back through Application, Input and Time, and Shutdown ends the run. State is
 * global to the process, so a test that starts the services also shuts them down. Start may be
 * called again without a Shutdown, which the device id cases use to switch seed or folder. The
 * layer table test needs no running services.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineServices.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/DataFolders.h"

using engine::Application;

TEST(Application, FoldersAndADeviceIdStablePerDataFolder) {
    TempFolder first, second;
    engine::ServicesOptions options;
    // The test never creates this subfolder, so the engine has to make it before the cache folder
    // below it can exist.
    options.dataFolder = first.path() / "save";
    options.deviceIdSeed = 7;
    options.systemLanguage = engine::SystemLanguage::Korean;
    engine::EngineServices::Start(options);
    EXPECT_EQ(Application::persistentDataPath(), options.dataFolder.string());
    EXPECT_EQ(Application::temporaryCachePath(), (options.dataFolder / "cache").string());
    EXPECT_TRUE(std::filesystem::is_directory(Application::temporaryCachePath()));
    EXPECT_EQ(Application::streamingAssetsPath(), (engine::DataFolders::Generated() / "streaming").string());
    EXPECT_EQ(Application::builtInDataPath(), engine::DataFolders::BuiltIn().string());
    EXPECT_EQ(Application::systemLanguage(), engine::SystemLanguage::Korean);
    EXPECT_TRUE(Application::isPlaying());
    // Kept as a copy, to compare with the ids of the later runs.
    const std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    Application::Quit();
    // Quit shows up as a request to be polled. The next Start clears it, as checked further down.
    EXPECT_TRUE(Application::quitRequested());
    engine::EngineServices::Shutdown();
    EXPECT_FALSE(Application::isPlaying());

    // The same folder keeps its id under another seed; a new folder with the same seed gets the same id.
    options.deviceIdSeed = 8;
    engine::EngineServices::Start(options);
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
    EXPECT_FALSE(Application::quitRequested());
    options.dataFolder = second.path();
    // This Start follows a running session with no Shutdown between. The second folder is new and
    // the seed is 8, so the id differs from the one made with seed 7.
    engine::EngineServices::Start(options);
    EXPECT_NE(Application::deviceUniqueIdentifier(), id);
    options.deviceIdSeed = 7;
    // Deleting the stored id makes the folder count as new. Otherwise the id made with seed 8
    // would be kept and seed 7 would have no effect.
    std::filesystem::remove(second.path() / "device_id");
    engine::EngineServices::Start(options);
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
    engine::EngineServices::Shutdown();
}

TEST(Application, WithoutADeviceIdSeedEachNewFolderGetsARandomIdItKeeps) {
    TempFolder first, second;
    engine::ServicesOptions options;
    options.dataFolder = first.path();
    engine::EngineServices::Start(options);
    const std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // With no seed, a newly made id would differ, so equality here means that the first id was
    // stored in the folder and read back.
    engine::EngineServices::Start(options);
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
    options.dataFolder = second.path();
    engine::EngineServices::Start(options);
    EXPECT_NE(Application::deviceUniqueIdentifier(), id);
    engine::EngineServices::Shutdown();
}

TEST(Application, RunWithoutADataFolderUsesATemporaryOneAndRemovesIt) {
    engine::EngineServices::Start({});
    // Read before Shutdown, because the path is still needed afterwards to check that the folder
    // is gone.
    const std::filesystem::path folder = Application::persistentDataPath();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    engine::EngineServices::Shutdown();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(EngineServices, FrameRunsClockInputQueueThenAsyncLoads) {
    TempFolder folder;
    engine::ServicesOptions options;
    options.dataFolder = folder.path();
    engine::EngineServices::Start(options);
    std::vector<std::string> order;
    engine::Input::InjectTap({5, 5});
    // The tap, this task and the load are all queued before the frame begins. The task reads the
    // frame count and touch count when it runs, so "frame 1, touches 1" proves that clock and
    // input had already advanced.
    engine::MainThreadQueue::Post([&] {
        order.push_back("queue: frame " + std::to_string(engine::Time::frameCount()) + ", touches " +
                        std::to_string(engine::Input::touchCount()));
    });
    // The callback runs even for a resource that does not exist, so the test needs no file.
    engine::Resources::LoadAsync("no/such/resource", [&](auto) { order.push_back("async load"); });
    engine::EngineServices::BeginFrame(engine::Time::FrameStep);
    EXPECT_EQ(order, (std::vector<std::string>{"queue: frame 1, touches 1", "async load"}));
    engine::EngineServices::Shutdown();
}

TEST(LayerMask, NamedTable) {
    struct Case {
        const char* name;
        int layer;
    };
    // Layer 3 is left out because it has no name. The last two rows show that lookup is
    // case-sensitive and that an unknown name gives -1.
    const Case cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
                          {"UI", 5},      {"Tip", 8},           {"Cat", 9},            {"Obstacle", 10},
                          {"Building", 11}, {"Ground", 12},     {"Player", 13},        {"OutRange", 14},
                          {"ui", -1},     {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::LayerMask::NameToLayer(c.name), c.layer);
        // -1 means "not found" and is no layer, so only real layers are looked up in reverse.
        if (c.layer >= 0) {
            EXPECT_EQ(engine::LayerMask::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(engine::LayerMask::LayerToName(3), "");
    EXPECT_EQ(engine::LayerMask::LayerToName(40), "");
    // An unknown name adds no bit: layers 5 and 8 give 32 | 256 = 288.
    EXPECT_EQ(engine::LayerMask::GetMask("UI", "Tip", "Nothing"), (1 << 5) | (1 << 8));
}
