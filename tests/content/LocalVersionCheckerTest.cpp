#include "content/versions/LocalVersionChecker.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "content/versions/ClientVersion.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "support/TempFolder.h"

namespace {

// An unencrypted zip whose entries are these (name, text) pairs, in order.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, text] : entries) {
        zip_source_t* data = zip_source_buffer(archive, text.data(), text.size(), 0);
        zip_file_add(archive, name.c_str(), data, ZIP_FL_OVERWRITE);
    }
    zip_close(archive);
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    std::string bytes(static_cast<size_t>(zip_source_tell(buffer)), '\0');
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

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
    w.data.Write("cache/12.zip", Zip({{"Localization.csv", "Key,English [en],Korean [ko]\nTitle_Hello,Hello there,Annyeong\n"},
                                      {"Other.csv", "Key,English [en]\nTitle_Hello,Second entry\n"}}));
    int calls = 0;
    LocalVersionChecker::Instance().CheckLocalizationVersion("cdn.example/loc/12.zip", [&] { ++calls; });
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
