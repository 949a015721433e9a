/*
 * Checks that a template with script data is answered, when asked for, as a clone whose components
 * are already filled, and that this clone is shared between requests and lives no longer than its
 * bundle. AddProps writes the bundle and returns its asset-list line, which must be loaded before
 * the first request. Answers are collected through TemplateAnswers: the first after some frames,
 * later ones at once while the bundle is held.
 */
#include <gtest/gtest.h>

#include "content/BundleFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/TypeRegistry.h"

using YARQAssets::SaveFlag;


namespace {

// Records object-template answers.
struct TemplateAnswers {
    // Holding the assets keeps them readable after the bundle is released, so the last check can
    // still ask for the clone.
    std::vector<YARQAssets::AssetPtr> got;
    void OnObject(bool, const std::string&, const YARQAssets::AssetPtr& obj) { got.push_back(obj); }
    // The delegate is bound to this object, which must therefore outlive the requests made with
    // it.
    YARQAssets::delegateGameObjectLoading Callback() {
        return YARQAssets::delegateGameObjectLoading::Of<&TemplateAnswers::OnObject>(this);
    }
};

// A bundle "props" with one template "Stand" whose script data gives its child "Seat" a
// Foo component (the test component of the script-data tests) with speed 2.5.
std::string AddProps(BundleWorld& w) {
    // Stand is the only root in objLists, so 0/0 leads to its first child, Seat. ScriptData is a
    // text field, which is why this object is stored as dumped JSON.
    const engine::Json script = {{"Foo#1", {{"pos", "0/0"}, {"data", {{"speed", 2.5}}}}}};
    const engine::Json stand = {
        {"name", "Stand"},
        {"components", engine::Json::array({{{"type", "AssetBundleEtcData"}, {"objLists", {"Stand"}}, {"ScriptData", script.dump()}}})},
        {"children", engine::Json::array({{{"name", "Seat"}}})}};
    std::string error;
    const std::string bytes = bundles::BundleWriter::Write("props", {}, {{"templates/Stand.json", stand.dump()}}, error);
    // An EXPECT, since gtest's ASSERT macros can't be used in a function that returns a value.
    EXPECT_EQ(error, "");
    w.streaming.Write("Android/props.bundle", bytes);
    return BundleWorld::Line(1, "props", bytes, {"Stand"});
}

TEST(ScriptedClones, ARequestWithTheScriptFlagGetsTheFilledCloneOnceMadeAndReused) {
    BundleWorld w;
    w.assets().LoadAssetList(true, BundleWorld::Bytes(AddProps(w)), "1.av");
    TemplateAnswers plain, scripted;
    // The first flag after the callback asks for the scripted clone; the plain request further
    // down passes false there and gets the template.
    w.assets().LoadGameObject("props^Stand", SaveFlag::Global, scripted.Callback(), true, false, true);
    w.Frames(10);
    ASSERT_EQ(scripted.got.size(), 1u);
    ASSERT_TRUE(scripted.got[0]);
    engine::GameObject* clone = scripted.got[0]->clone.get();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Stand");
    EXPECT_FALSE(clone->activeSelf());
    engine::Transform* seat = clone->transform().Find("Seat");
    ASSERT_NE(seat, nullptr);
    ASSERT_EQ(seat->gameObject().GetComponents<engine::Behaviour>().size(), 1u);
    // Foo is declared in another test file, so its type is unknown here. The registry writes its
    // fields to JSON, and speed is read from that.
    const engine::Json fields = [&] {
        engine::Json out = engine::Json::object();
        engine::SaveContext ctx;
        const engine::Component* foo = seat->gameObject().GetComponents<engine::Behaviour>()[0];
        engine::TypeRegistry::Find("Foo")->writeFields(*foo, out, ctx);
        return out;
    }();
    EXPECT_FLOAT_EQ(fields["speed"].get<float>(), 2.5f);
    // Answered from the held bundle: the same clone; without the flag, the template itself.
    w.assets().LoadGameObject("props^Stand", SaveFlag::Global, scripted.Callback(), true);
    w.assets().LoadGameObject("props^Stand", SaveFlag::Global, plain.Callback(), false);
    // No frame has passed since the two requests, so both were answered within the call.
    ASSERT_EQ(scripted.got.size(), 2u);
    EXPECT_EQ(scripted.got[1]->clone.get(), clone);
    ASSERT_EQ(plain.got.size(), 1u);
    EXPECT_FALSE(plain.got[0]->clone);
    // Releasing the bundle destroys its clones.
    w.assets().Clear();
    w.Frames(1);
    EXPECT_FALSE(scripted.got[0]->clone);
}

}  // namespace
