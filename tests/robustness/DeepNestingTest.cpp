#include <gtest/gtest.h>

#include "online/gameclient/CWebClientManager.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/World.h"
#include "refdata/SaveJson.h"
#include "tests/support/TempFolder.h"

namespace {

// Text nested `depth` levels deep: arrays, or objects whose one member is the next level.
std::string Nested(std::size_t depth, bool objects) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += objects ? "{\"children\":[" : "[";
    for (std::size_t i = 0; i < depth; ++i) text += objects ? "]}" : "]";
    return text;
}

constexpr std::size_t kDepth = 30000;

}  // namespace

// Every JSON reader takes absurdly deep nesting without exhausting the stack.
TEST(DeepNestingRobustness, JsonReadersTakeDeepNesting) {
    for (bool objects : {false, true}) {
        const std::string text = Nested(kDepth, objects);
        EXPECT_NO_THROW((void)SaveJson::Parse(text));

        TempFolder folder;
        folder.Write(engine::PlayerPrefs::FileName, text);
        engine::LogCapture log;
        engine::PlayerPrefs::Reset(folder.path());
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "damaged"));

        web::HttpResponse response;
        std::string error;
        response.body = R"({"ErrorCode":0,"Extra":)" + text + "}";
        (void)API::WebClient::CWebClientManager::ReadResourceServerAnswer(response, error);
        EXPECT_EQ(error, "") << "members the reader does not take are not looked into";
        response.body = R"({"ErrorCode":0,"AvFileName":)" + text + "}";
        (void)API::WebClient::CWebClientManager::ReadResourceServerAnswer(response, error);
        EXPECT_EQ(error, "Invalid AvFileName");
    }
}

// A scene tree nested deeper than the builder goes is cut off with an error.
TEST(DeepNestingRobustness, TheSceneBuilderRefusesTreesNestedTooDeep) {
    engine::World world;
    engine::LogCapture log;
    engine::LoadContext ctx("deep");
    const engine::Json tree = engine::Json::parse(Nested(5000, true));
    auto go = engine::SceneBuilder::Build(tree, ctx);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "nests deeper"));
}
