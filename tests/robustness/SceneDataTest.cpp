/*
 * Builds and runs scene data that was damaged at random or written wrong on purpose, to show that
 * the loader reports errors and carries on. The two random tests take their valid inputs from
 * DataTrees and damage them with a JsonMutator that also receives kTreeValues; one builds detached
 * objects through BuildDetached, the other loads whole scenes into a world and steps it. They make
 * no check on the result of a case, so they fail only by a crash or an escaping exception. The
 * remaining tests use small hand-written trees and check the logged or counted errors.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/Template.h"
#include "platform/engine/World.h"
#include "tests/support/JsonFile.h"
#include "platform/widgets/Panel.h"
#include "tests/robustness/JsonMutator.h"
#include "tests/support/TempFolder.h"
#include "platform/engine/DataFolders.h"

namespace fs = std::filesystem;
using engine::Json;

namespace {

// Every scene and object tree of the built-in data: the valid inputs to damage.
std::vector<std::pair<std::string, Json>> DataTrees() {
    std::vector<std::pair<std::string, Json>> trees;
    // Directory iteration has no specified order, so the same seed can pick different trees on
    // another file system; the file name passed along as the source helps to tell which tree was
    // in use.
    for (const auto& entry : fs::recursive_directory_iterator(engine::DataFolders::BuiltIn())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        Json j = ReadJsonFile(entry.path());
        // The top-level keys decide what counts as input: "objects" marks a scene, "components" or
        // "children" an object tree, and other JSON files are left out.
        const bool scene = j.is_object() && j.contains("objects");
        const bool tree = j.is_object() && (j.contains("components") || j.contains("children"));
        if (scene || tree) trees.emplace_back(entry.path().filename().string(), std::move(j));
    }
    return trees;
}

// Values that reach deeper into the loader: references, templates, enumeration names.
const std::vector<Json> kTreeValues = {
    Json{{"template", "UI/UIRoot"}}, Json{{"template", "../scenes/Main"}}, Json{{"template", 5}},
    Json{{"type", 5}}, Json{{"type", "Panel"}, {"depth", 1e300}}, Json{{"type", "Label"}, {"fontSize", -1}},
    Json{{"name", "x"}, {"layer", 40}}, Json{{"name", "x"}, {"layer", -1}}, "TopLeft", "NoSuchName",
    Json{{"path", ""}}, "UIRoot/UICamera", Json{{"type", "Grid"}, {"maxPerLine", -5}},
    Json{{"position", Json::array({1e300, -1e300, 1e39})}}, Json::array({1e300, 0, 0}), Json::array({1e39, 0, 0, 1})};

void BuildDetached(const Json& scene, const std::string& source) {
    engine::LoadContext ctx(source);
    // This list owns the built objects until the function returns, while roots holds plain
    // pointers to the same objects; it must therefore outlive the ResolveAgainst call.
    std::vector<std::unique_ptr<engine::GameObject>> built;
    std::vector<engine::GameObject*> roots;
    auto build = [&](const Json& node) {
        // A damaged node may give no object at all; it is skipped, so roots never holds a null
        // pointer.
        if (auto go = engine::SceneBuilder::Build(node, ctx)) {
            roots.push_back(go.get());
            built.push_back(std::move(go));
        }
    };
    // Damage can turn "objects" into something other than an array. Such a scene goes to the else
    // branch and is built as if it were a single object node.
    if (scene.is_object() && scene.contains("objects") && scene["objects"].is_array())
        for (const Json& node : scene["objects"]) build(node);
    else
        build(scene);
    // References are resolved only after all the roots exist, because an object may refer to one
    // that comes later in the list.
    ctx.ResolveAgainst(roots);
}

}  // namespace

// Damaged trees are built as far as they make sense, with errors logged; never a crash.
TEST(SceneDataRobustness, DamagedTreesBuildWithLoggedErrors) {
    engine::World world;
    engine::LogCapture log;
    robustness::Mutator random(4242);
    robustness::JsonMutator json(random);
    const auto trees = DataTrees();
    // Below(0) returns 0, so with no trees the loop would index into an empty vector; the test has
    // to stop here instead.
    ASSERT_FALSE(trees.empty());
    for (int i = 0; i < 3000; ++i) {
        const auto& [name, tree] = trees[random.Below(trees.size())];
        BuildDetached(json.Mutate(tree, kTreeValues), name);
        log.Clear();
    }
}

// Damaged scenes load into a running world and play a few frames.
TEST(SceneDataRobustness, DamagedScenesLoadAndRun) {
    engine::LogCapture log;
    robustness::Mutator random(77);
    robustness::JsonMutator json(random);
    std::vector<std::pair<std::string, Json>> scenes;
    for (auto& [name, tree] : DataTrees())
        if (tree.contains("objects")) scenes.emplace_back(name, tree);
    ASSERT_FALSE(scenes.empty());
    for (int i = 0; i < 150; ++i) {
        // A new world for each case keeps the objects of one damaged scene from affecting the
        // next.
        engine::World world;
        const auto& [name, scene] = scenes[random.Below(scenes.size())];
        world.LoadSceneFromJson("Damaged", json.Mutate(scene, kTreeValues), engine::LoadSceneMode::Single);
        for (int frame = 0; frame < 3; ++frame) world.Step();
        log.Clear();
    }
}

// A template that contains itself, directly or through another, is refused with an error
// instead of being built without end.
TEST(SceneDataRobustness, ATemplateThatContainsItselfIsRefused) {
    TempFolder data;
    data.Write("resources/Loop/Self.json", R"({"name": "Self", "children": [{"template": "Loop/Self"}]})");
    // A and B form the indirect loop: building A asks for B, whose child asks for A again while A
    // is still being built.
    data.Write("resources/Loop/A.json", R"({"name": "A", "children": [{"template": "Loop/B"}]})");
    data.Write("resources/Loop/B.json", R"({"name": "B", "children": [{"template": "Loop/A"}]})");
    engine::WorldOptions options;
    options.services.builtInDataFolder = data.path();
    engine::World world(options);
    // Templates cached by earlier tests would hide the files in the temporary folder. The second
    // call at the end likewise drops the templates read from that folder before other tests run.
    engine::Template::ClearCache();
    for (const char* path : {"Loop/Self", "Loop/A"}) {
        // A capture for each path ensures that the error logged for Loop/Self cannot satisfy the
        // check for Loop/A.
        engine::LogCapture log;
        engine::LoadContext ctx("test");
        std::unique_ptr<engine::GameObject> go = engine::SceneBuilder::Build(Json{{"template", path}}, ctx);
        // Only the inner repetition is refused; the outer object is still built and returned.
        ASSERT_NE(go, nullptr) << path;
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "contains itself")) << path;
    }
    engine::Template::ClearCache();
}

// A component whose "type" is not a text is reported like an unknown type.
TEST(SceneDataRobustness, AComponentTypeThatIsNotATextIsAnUnknownType) {
    engine::World world;
    engine::LogCapture log;
    engine::LoadContext ctx("test");
    auto go = engine::SceneBuilder::Build(Json::parse(R"({"name": "X", "components": [{"type": 5}, 7]})"), ctx);
    ASSERT_NE(go, nullptr);
    // One error comes from the component whose type is the number 5, the other from the bare 7,
    // which is not an object at all.
    EXPECT_EQ(ctx.errorCount(), 2);
}

// Numbers beyond their field's range, and references whose parts are not texts or handles,
// are errors that leave the field as it was.
TEST(SceneDataRobustness, FieldValuesOfTheWrongRangeOrKindAreErrors) {
    engine::World world;
    engine::LogCapture log;
    // 2147483648 and -2147483649 lie one step outside the signed 32-bit range, and
    // 18446744073709551615 is 2^64 - 1, which would become -1 if it were simply cut to 32 bits.
    // The check for a depth of 0 catches such wrapped values.
    for (const char* depth : {"1e300", "-1e20", "2147483648", "18446744073709551615", "-2147483649"}) {
        engine::LoadContext ctx("test");
        auto go = engine::SceneBuilder::Build(
            Json::parse(std::string(R"({"name": "X", "components": [{"type": "Panel", "depth": )") + depth + "}]}"), ctx);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(ctx.errorCount(), 1) << depth;
        EXPECT_EQ(go->GetComponent<widgets::Panel>()->depth, 0) << depth;
    }
    // In turn: a path that is a number, an id that is a text, and a gen that is an array. Each
    // must count as exactly one error, not one for each part of the reference.
    for (const char* reference : {R"({"path": 5})", R"({"id": "x", "gen": 1})", R"({"id": 1, "gen": [1]})"}) {
        engine::LoadContext ctx("test");
        auto go = engine::SceneBuilder::Build(
            Json::parse(std::string(R"({"name": "X", "components": [{"type": "SplashPanel", "_CI": )") + reference + "}]}"), ctx);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(ctx.errorCount(), 1) << reference;
    }
}
