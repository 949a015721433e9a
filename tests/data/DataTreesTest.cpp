#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/World.h"
#include "tests/support/JsonFile.h"
#include "platform/engine/DataFolders.h"

namespace fs = std::filesystem;
using engine::Json;

namespace {

// An object tree (a template) as opposed to a plain data asset.
bool IsObjectTree(const Json& j) {
    return j.is_object() && (j.contains("components") || j.contains("children") || j.contains("template"));
}

// Builds the trees detached (no life-cycle calls), resolves their references and answers
// every error the loader logged.
std::vector<std::string> BuildErrors(const std::vector<Json>& nodes, const std::string& source) {
    engine::LogCapture log;
    engine::LoadContext ctx(source);
    std::vector<std::unique_ptr<engine::GameObject>> built;
    std::vector<engine::GameObject*> roots;
    for (const Json& node : nodes)
        if (auto go = engine::SceneBuilder::Build(node, ctx)) {
            roots.push_back(go.get());
            built.push_back(std::move(go));
        }
    ctx.ResolveAgainst(roots);
    std::vector<std::string> errors;
    for (const auto& e : log.entries())
        if (e.level == engine::Log::Level::Error) errors.push_back(e.text);
    return errors;
}

}  // namespace

// Every scene and every template under data/ builds with known component types and fields,
// and every reference in it resolves.
TEST(DataTrees, EverySceneAndTemplateBuildsAndResolves) {
    engine::World world;
    const fs::path data = engine::DataFolders::BuiltIn();
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const fs::path relative = fs::relative(entry.path(), data);
        const bool isScene = *relative.begin() == "scenes";
        const bool isResource = *relative.begin() == "resources";
        if (!isScene && !isResource) continue;
        Json j = ReadJsonFile(entry.path());
        ASSERT_FALSE(j.is_discarded()) << relative << " is not valid JSON";
        std::vector<Json> nodes;
        if (isScene) {
            ASSERT_TRUE(j.contains("objects") && j["objects"].is_array()) << relative << " has no object list";
            for (const Json& node : j["objects"]) nodes.push_back(node);
        } else if (IsObjectTree(j)) {
            nodes.push_back(j);
        } else {
            continue;
        }
        EXPECT_EQ(BuildErrors(nodes, relative.string()), std::vector<std::string>{}) << relative;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// Every object of the interface's templates says that it lies on the layer "UI", as the
// interface's hit tests and probes expect.
TEST(DataTrees, EveryInterfaceTemplateObjectSaysItsLayer) {
    const fs::path folder = engine::DataFolders::BuiltIn() / "resources/UI/Prefabs";
    std::vector<std::string> unlayered;
    const std::function<void(const Json&, const std::string&)> walk = [&](const Json& node, const std::string& path) {
        const std::string here = path + "/" + node.value("name", std::string("?"));
        if (node.value("layer", std::string()) != "UI") unlayered.push_back(here);
        if (const auto it = node.find("children"); it != node.end())
            for (const Json& child : *it) walk(child, here);
    };
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const Json j = ReadJsonFile(entry.path());
        if (!IsObjectTree(j)) continue;
        walk(j, entry.path().stem().string());
        ++checked;
    }
    EXPECT_GT(checked, 20);
    EXPECT_EQ(unlayered, std::vector<std::string>{});
}
