/*
 * Runs the popup framework against panels that record their hooks. SetUp writes panel templates as
 * JSON into a temporary folder, points a new world at it, and then fetches the factory and
 * initialises the popup manager. Tests get panels by template name, advance time in frames and
 * compare the shared log. Both the log and the template cache are static, so each test has to
 * start by emptying them.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Json.h"
#include "platform/engine/Template.h"
#include "platform/engine/World.h"
#include "support/TempFolder.h"
#include "support/UiRoot.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanel.h"
#include "ui/framework/UIPopupPanelManager.h"

// A panel that writes its hooks into one shared log as "<template name>.<Hook>".
struct RecordingPanel : UIPopupPanel {
    // One list for all panels keeps the order of hooks across panels, such as one losing the focus
    // before another gains it.
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }
    std::string label;
    // Adds "label" to the inherited fields, so the name in the template's JSON ends up in the
    // member and prefixes each log entry.
    template <class Self = RecordingPanel>
    static constexpr auto Fields() { return engine::FieldList(UIPopupPanel::Fields<Self>(), engine::F("label", &Self::label)); }

    int backPresses = 0;
    void Note(const std::string& hook) { log().push_back(label + "." + hook); }
    void OnIn(bool first) override { Note(first ? "In(first)" : "In"); }
    void OnOut(bool all) override { Note(all ? "Out(all)" : "Out"); }
    void OnFocus() override { Note("Focus"); }
    void OnLostFocus() override { Note("LostFocus"); }
    void OnBackButton() override {
        ++backPresses;
        Note("Back");
    }
};

// A world with a UI root and camera, the factory and an initialised popup manager. The
// fixture's panel templates are written to a temporary second resource root: each named
// panel (A, B, C: popups; M, N: plain panels) is a RecordingPanel over a toolkit panel of
// depth 5 with a child panel of depth 7.
struct FrameworkFixture : ::testing::Test {
    // Declared before the world so that it is destroyed after it: the folder exists for as long as
    // the world does.
    TempFolder resources;
    std::unique_ptr<engine::World> world;
    PrefabManager* factory = nullptr;
    UIPopupPanelManager* manager = nullptr;

    static engine::Json PanelTemplate(const std::string& name, engine::Json panelFields = engine::Json::object(),
                                      engine::Json extraComponents = engine::Json::array()) {
        engine::Json recorder = {{"type", "RecordingPanel"}, {"label", name}};
        // Fields given by the caller overwrite equal keys, so a test could even replace the label.
        // Extra components follow the toolkit panel and the recorder.
        recorder.update(panelFields);
        engine::Json components = engine::Json::array({engine::Json{{"type", "Panel"}, {"depth", 5}}, recorder});
        for (const auto& c : extraComponents) components.push_back(c);
        return {{"name", name},
                {"components", components},
                {"children", engine::Json::array({engine::Json{{"name", "Inner"},
                                                               {"components", engine::Json::array({engine::Json{
                                                                                  {"type", "Panel"}, {"depth", 7}}})}}})}};
    }

    void WriteTemplate(const std::string& name, const engine::Json& tree) {
        resources.Write("resources/UI/Prefabs/" + name + ".json", tree.dump(2));
    }

    void SetUp() override {
        for (const char* name : {"A", "B", "C", "M", "N"}) WriteTemplate(name, PanelTemplate(name));
        // Runs before the world exists, so an override may write files but must not use the
        // factory, the manager or the world.
        WriteExtraTemplates();
        // Templates cached by an earlier test could have the same names but other contents.
        engine::Template::ClearCache();
        engine::WorldOptions options;
        options.services.generatedDataFolder = resources.path();
        world = std::make_unique<engine::World>(options);
        world->LoadSceneFromJson("ui", UiRootScene(), engine::LoadSceneMode::Single);
        // Cleared after the scene has loaded, so the log starts with what the test itself does.
        RecordingPanel::log().clear();
        factory = &PrefabManager::Instance();
        manager = &UIPopupPanelManager::Instance();
        manager->Init();
    }
    void TearDown() override { engine::Template::ClearCache(); }
    virtual void WriteExtraTemplates() {}

    RecordingPanel* Panel(const std::string& name) { return factory->Get<RecordingPanel>(name); }
    int Depth(const std::string& name) { return Panel(name)->MainPanel()->depth; }
    std::string Current() {
        UIPopupPanel* p = manager->CurrentPopup();
        // The cast is unchecked: call this only while the current popup is a RecordingPanel. With
        // no popup the answer is "-".
        return p ? static_cast<RecordingPanel*>(p)->label : "-";
    }
    void Frames(int n = 1) { world->RunFrames(n); }
    void PressBack() {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        // Two frames let the injected key arrive and be handled before the test goes on.
        Frames(2);
    }
};
