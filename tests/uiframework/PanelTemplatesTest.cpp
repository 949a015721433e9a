#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/LogCapture.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/framework/UserTouchDefence.h"
#include "tests/uiframework/FrameworkFixture.h"
#include "platform/engine/DataFolders.h"

namespace fs = std::filesystem;
using engine::Json;

namespace {

struct PanelTemplates : FrameworkFixture {};

// The fields of a component as the engine writes them back (references as paths).
Json WrittenFields(const engine::Component& c, const engine::GameObject& root) {
    Json out = Json::object();
    engine::SaveContext ctx{&root};
    c.typeInfo()->writeFields(c, out, ctx);
    return out;
}

}  // namespace

// Every screen template under data/resources/UI builds without a logged error, carries its
// panel component at the root, and every field of that component is set: a reference that
// may stay empty must be written as null in the template.
TEST_F(PanelTemplates, EveryPanelTemplateBuildsAndItsReferencesResolve) {
    const fs::path folder = engine::DataFolders::BuiltIn() / "resources" / "UI";
    int panels = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const Json tree = Json::parse(text.str(), nullptr, false);
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        ASSERT_TRUE(tree.is_object());

        engine::LogCapture log;
        engine::GameObject* copy = engine::World::current().Instantiate(tree, name, factory->tranUI2DCamear.get());
        ASSERT_NE(copy, nullptr);
        for (const auto& e : log.entries()) EXPECT_NE(e.level, engine::Log::Level::Error) << e.text;

        const engine::Component* screen = copy->GetComponent<UIPopupPanel>();
        if (!screen) screen = copy->GetComponent<UserTouchDefence>();
        if (!screen) continue;  // not a screen (the UI root)
        ++panels;
        if (copy->GetComponent<UIPopupPanel>()) {
            EXPECT_EQ(screen->typeInfo()->name, name) << "a screen's template is named after its class";
        }
        EXPECT_NE(copy->GetComponent<widgets::Panel>(), nullptr) << "a screen has a toolkit panel at its root";

        Json given;
        for (const Json& c : tree["components"])
            if (c["type"] == screen->typeInfo()->name) given = c;
        const Json written = WrittenFields(*screen, *copy);
        for (const auto& [field, value] : written.items()) {
            if (value.is_null()) {
                EXPECT_TRUE(given.contains(field) && given[field].is_null()) << field << " is not set";
            }
        }
        engine::DestroyImmediate(copy);
    }
    EXPECT_GE(panels, 2);
}

TEST_F(PanelTemplates, EveryPanelClassOfTheGameHasATemplate) {
    const fs::path folder = engine::DataFolders::BuiltIn() / "resources" / PrefabManager::TemplateFolder;
    for (const std::string& name : PrefabManager::ExpectedTemplates()) {
        if (engine::TypeRegistry::Find(name)) {
            EXPECT_TRUE(fs::exists(folder / (name + ".json"))) << name;
        }
    }
}
