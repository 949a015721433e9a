/*
 * Follows JSON resources from a data folder through parsing into structs that list their members
 * in a Fields() table. The fixture writes small good and bad files into a temporary folder, starts
 * the services on it and captures the log, so a case can check the status and the error text
 * together. A missing file is silent, while bad content is logged as an error. Asset references
 * are tested both ways, read from JSON and written back by name.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/engine/AssetRef.h"
#include "platform/engine/EngineServices.h"
#include "platform/engine/JsonResource.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Template.h"
#include "support/TempFolder.h"

using engine::Json;
using engine::JsonResourceStatus;

namespace {

struct Entry {
    std::string name;
    // The default gives an entry without a count, such as "b" in BadEntry, a defined value.
    int count = 0;
    // Ties JSON keys to members; the generic reader works from this table, so a member left out of
    // it would not be read.
    static constexpr auto Fields() { return engine::FieldList(engine::F("name", &Entry::name), engine::F("count", &Entry::count)); }
};

struct Listing {
    std::vector<Entry> entries;
    std::string title;
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("entries", &Listing::entries), engine::F("title", &Listing::title));
    }
};

// The test framework builds a new fixture for each test. TearDown runs before the members are
// destroyed, so the folders outlast the services that use them.
struct JsonResources : testing::Test {
    TempFolder builtIn, generated, data;
    engine::LogCapture log;
    void SetUp() override {
        // "title" stands before "entries" so that written order differs from sorted order. "extra"
        // matches no field and must not count as an error.
        builtIn.Write("resources/lists/Good.json", R"({"title": "t", "entries": [{"name": "a", "count": 2}], "extra": 1})");
        // The first entry has a count of the wrong type and the second is usable, to show that
        // reading goes on past an error.
        builtIn.Write("resources/lists/BadEntry.json", R"({"entries": [{"name": "a", "count": "two"}, {"name": "b"}]})");
        builtIn.Write("resources/lists/NoEntries.json", R"({"title": "t"})");
        builtIn.Write("resources/lists/Array.json", R"([1, 2])");
        builtIn.Write("resources/lists/Broken.json", R"({"entries": [)");
        engine::ServicesOptions options;
        options.dataFolder = data.path();
        options.builtInDataFolder = builtIn.path();
        options.generatedDataFolder = generated.path();
        engine::EngineServices::Start(options);
    }
    void TearDown() override { engine::EngineServices::Shutdown(); }
    int Errors() const {
        int n = 0;
        for (const auto& e : log.entries()) n += e.level == engine::Log::Level::Error;
        return n;
    }
};

}  // namespace

TEST_F(JsonResources, LoadJsonParsesInWrittenOrderAndNamesTheBrokenFile) {
    const std::optional<Json> good = engine::Resources::LoadJson("lists/Good");
    ASSERT_TRUE(good);
    // Sorted keys would put "entries" first.
    EXPECT_EQ(good->begin().key(), "title");
    EXPECT_FALSE(engine::Resources::LoadJson("lists/Missing"));
    EXPECT_EQ(Errors(), 0) << "a missing resource is silent";
    EXPECT_FALSE(engine::Resources::LoadJson("lists/Broken"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "lists/Broken: not valid JSON ([json.exception.parse_error"))
        << "with the parser's own words";
}

TEST_F(JsonResources, AReflectedValueIsReadThroughItsFieldTable) {
    struct Case {
        const char* path;
        JsonResourceStatus status;
        bool hasValue;
        const char* logged;
    };
    // Status and value are separate results. BadEntry is malformed but still gives a value, since
    // its required key is there and only a nested field is wrong. Without the required key, or
    // without an object at the top, there is no value.
    const Case cases[] = {
        {"lists/Good", JsonResourceStatus::Read, true, ""},
        {"lists/Missing", JsonResourceStatus::Missing, false, ""},
        {"lists/BadEntry", JsonResourceStatus::Malformed, true, "lists/BadEntry: expected a number"},
        {"lists/NoEntries", JsonResourceStatus::Malformed, false, "the key \"entries\" is missing"},
        {"lists/Array", JsonResourceStatus::Malformed, false, "lists/Array: expected a JSON object"},
        {"lists/Broken", JsonResourceStatus::Malformed, false, "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Errors of the previous row would otherwise count against this one.
        log.Clear();
        const auto result = engine::ReadJsonResourceWithStatus<Listing>(c.path, {"entries"});
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.value.has_value(), c.hasValue);
        if (*c.logged) EXPECT_TRUE(log.Contains(engine::Log::Level::Error, c.logged));
        else EXPECT_EQ(Errors(), 0);
        // The short form returns a value only for status Read, so it holds back the partial
        // BadEntry value. It runs after the log checks because it reads the file again and may log
        // again.
        EXPECT_EQ(engine::ReadJsonResource<Listing>(c.path, {"entries"}).has_value(), c.status == JsonResourceStatus::Read);
    }
    const Listing good = *engine::ReadJsonResource<Listing>("lists/Good");
    EXPECT_EQ(good.title, "t");
    ASSERT_EQ(good.entries.size(), 1u);
    EXPECT_EQ(good.entries[0].count, 2);
    // A malformed list keeps its good entries for a reader that wants them.
    const auto partial = engine::ReadJsonResourceWithStatus<Listing>("lists/BadEntry");
    // The entry with the bad count is kept in the list, so "b" stays at index 1.
    ASSERT_EQ(partial.value->entries.size(), 2u);
    EXPECT_EQ(partial.value->entries[1].name, "b");
}

namespace {

struct WithAssets {
    engine::TemplateRef prefab;
    engine::AudioClipPtr clip;
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("prefab", &WithAssets::prefab), engine::F("clip", &WithAssets::clip));
    }
};

}  // namespace

TEST_F(JsonResources, AssetReferencesAreTheirNamesOrNull) {
    // A clip is looked up by name while reading, so it has to exist first.
    const engine::AudioClipPtr beep = engine::AudioClip::Create("Beep", 0.5f);
    engine::SaveContext save;
    // This name is the prefix of the messages checked at the end.
    engine::LoadContext load{"assets"};
    WithAssets value;
    // The template reference keeps just the path, so "ui/Panel" reads without error although the
    // fixture writes no such file.
    engine::ReadJson(Json{{"prefab", "ui/Panel"}, {"clip", "Beep"}}, value, load);
    EXPECT_EQ(load.errorCount(), 0);
    EXPECT_EQ(value.prefab.path, "ui/Panel");
    EXPECT_EQ(value.clip, beep);
    EXPECT_EQ(engine::WriteJson(value, save).dump(), R"({"prefab":"ui/Panel","clip":"Beep"})");

    // Reads into the same value, so null has to clear the references set before.
    engine::ReadJson(Json{{"prefab", nullptr}, {"clip", nullptr}}, value, load);
    EXPECT_FALSE(value.prefab);
    EXPECT_EQ(value.clip, nullptr);
    EXPECT_EQ(engine::WriteJson(value, save).dump(), R"({"prefab":null,"clip":null})");

    engine::ReadJson(Json{{"prefab", 3}, {"clip", "NoSuchClip"}}, value, load);
    // The context adds up errors over all its reads: one for the number given as prefab, one for
    // the unknown clip.
    EXPECT_EQ(load.errorCount(), 2);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "assets: template: expected a name or null"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "assets: unknown audio clip: NoSuchClip"));
}
