/*
 * Checks how resource paths are turned into files and when asynchronous loads complete. The
 * fixture fills a built-in and a generated folder with files that share names but differ in root
 * or extension, so the contents returned show which file won. Paths carry no extension and are
 * relative to the resources folder inside each root. Asynchronous loads are delivered by
 * BeginFrame, which the test calls by hand.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "platform/engine/EngineServices.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

using engine::Resources;

namespace {

// Each test gets fresh folders, filled before Start, and the services are shut down while those
// folders still exist, since members are destroyed after TearDown.
struct ResourcesFixture : testing::Test {
    TempFolder builtIn, generated, data;
    void SetUp() override {
        builtIn.Write("resources/ui/Panel.json", "built-in json");
        builtIn.Write("resources/ui/Panel.bytes", "built-in bytes");
        generated.Write("resources/ui/Panel.txt", "generated txt");
        builtIn.Write("resources/text/Hello.csv", "built-in csv");
        builtIn.Write("resources/text/Hello.json", "built-in json hello");
        // The length is given because the data begins with a zero byte; built from a plain C
        // string it would end there and be empty.
        generated.Write("resources/tables/Packed.bytes", std::string("\0\x01\xff", 3));
        // Sits beside the resources folder, where "../secret" would lead if the path were
        // followed.
        builtIn.Write("secret.txt", "outside the resources folder");
        engine::ServicesOptions options;
        options.dataFolder = data.path();
        options.builtInDataFolder = builtIn.path();
        options.generatedDataFolder = generated.path();
        engine::EngineServices::Start(options);
    }
    void TearDown() override { engine::EngineServices::Shutdown(); }
};

}  // namespace

TEST_F(ResourcesFixture, LooksInEachRootInTurnThenByExtension) {
    struct Case {
        const char* path;
        std::optional<std::string> expected;
    };
    // The root outranks the extension: ui/Panel exists as .json and .bytes in the built-in folder
    // and as .txt in the generated one, and the built-in .json wins. tables/Packed is found in the
    // second root because the first has none.
    const Case cases[] = {
        {"ui/Panel", "built-in json"},          // the built-in folder first, whatever the extension
        {"text/Hello", "built-in json hello"},  // .json before .csv
        {"tables/Packed", std::string("\0\x01\xff", 3)},
        {"ui/Missing", std::nullopt},
        {"ui", std::nullopt},  // a folder is no resource
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Resources::LoadText(c.path), c.expected);
    }
    EXPECT_EQ(Resources::LoadBytes("tables/Packed"), (std::vector<uint8_t>{0, 1, 255}));
}

TEST_F(ResourcesFixture, RefusesPathsThatCouldLeaveTheResourcesFolder) {
    // The rule is about the form of the path, not only where it ends: "ui//Panel" and "./ui/Panel"
    // stay inside the folder and are refused all the same.
    for (const char* path : {"../secret", "ui/../../secret", "..", "/etc/passwd", "", "ui//Panel", "./ui/Panel",
                             "ui\\Panel", "ui/Panel/"}) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        EXPECT_FALSE(Resources::LoadText(path));
        // An absent file also loads as nothing, so the log is what proves a refusal.
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "refused"));
    }
}

TEST_F(ResourcesFixture, AsyncLoadCompletesAtTheNextFrame) {
    std::vector<std::string> done;
    // Both callbacks hold done by reference, so it has to outlive the two frames below.
    Resources::LoadAsync("ui/Panel", [&](std::optional<std::vector<uint8_t>> bytes) {
        done.push_back(bytes ? std::string(bytes->begin(), bytes->end()) : "missing");
        // A load asked for from a completion waits for the frame after.
        Resources::LoadAsync("ui/Missing", [&](std::optional<std::vector<uint8_t>> more) {
            done.push_back(more ? "found" : "missing");
        });
    });
    EXPECT_TRUE(done.empty());
    engine::EngineServices::BeginFrame(engine::Time::FrameStep);
    EXPECT_EQ(done, std::vector<std::string>{"built-in json"});
    engine::EngineServices::BeginFrame(engine::Time::FrameStep);
    EXPECT_EQ(done, (std::vector<std::string>{"built-in json", "missing"}));
}
